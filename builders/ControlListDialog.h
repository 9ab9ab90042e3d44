#pragma once
// The registered controls: lists them by display name and inserts the OBJECT or INSERT
// tags of the chosen one, shaped by the tag options.
#include "builders/ObjectTagMarkup.h"

#include <QDialog>
#include <array>
#include <vector>

class MarkupHost;
class QAction;
class QListWidget;
class QMenu;
class QPushButton;
class frmOptions;

class frmControls : public QDialog {
    Q_OBJECT
public:
    explicit frmControls(MarkupHost& host, QWidget* parent = nullptr);
    ~frmControls() override;

    // One row per control, in catalogue order; the list's item data is the row.
    std::vector<ControlRow> ControlTable;

    QListWidget* lstControls = nullptr;
    QPushButton* Command1 = nullptr; // "&Cancel"
    QMenu* mnuSub = nullptr;         // the list's pop-up
    std::array<QAction*, 3> mnuCopy{}; // "Copy", a separator, "&Options..."
    frmOptions* Options() const { return m_options; }

    void Form_Load();
    // The right mouse button released over the list opens the pop-up there.
    void lstControls_MouseUp(Qt::MouseButton Button, const QPoint& globalPos);
    void lstControls_DblClick();
    void mnuCopy_Click(int Index);
    void Command1_Click();

    // Inserts the tags of the selected items of the list and closes the dialog.
    void CopyIt(QListWidget* lst);
    // The tag of one row of the control table under the options in force.
    QString BuildObjTag(int ctlIndex) const;
    // What the options dialog previews under the given options.
    QString PreviewTag(const ObjectTagOptions& options) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void QueryUnload();

    MarkupHost& m_host;
    frmOptions* m_options = nullptr;
    bool m_unloaded = false;
};
