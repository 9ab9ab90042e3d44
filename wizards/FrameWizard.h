#pragma once
// The frame wizards: a count page for the number of bands, then a layout page with one grid
// per band, where frames are added, removed and selected, and a panel that edits the
// selected frame. FormWizard2 starts with columns, FormWizard3 with rows; both are one
// design in two orientations. While one is open the main window is disabled.
#include "wizards/FramesetMarkup.h"

#include <QDialog>
#include <array>

class MarkupHost;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace vb { class FlexGrid; }

class FrameWizard : public QDialog, public FrameTable {
    Q_OBJECT
public:
    ~FrameWizard() override;

    const FrameOrientation orientation;

    QWidget* Stepper[2];          // 0 the count page, 1 the layout page
    QLabel* Label1;               // "Number Of Columns (1 - 4)" / "Number Of Rows (1 - 4)"
    QLineEdit* Text1;             // the count
    vb::FlexGrid* Row1[kFrameBands];
    QLabel* LabelRow[kFrameBands];
    QPushButton* cmdMinus[kFrameBands];
    QWidget* picControl;          // the property panel
    QLineEdit* txtName;
    QLineEdit* txtSource;
    QPushButton* Command3;        // Find
    QLineEdit* txtWidth;
    QLineEdit* txtHeight;
    QCheckBox* chkScrollbars;
    QCheckBox* chkBorder;
    QCheckBox* chkResize;
    QPushButton* Command1;        // Next, then Finish
    QPushButton* Command2;        // Cancel

    int LastBand = 0;             // bands less one
    int SelectedCell = 0;
    int SelectedBand = 0;
    QLineEdit* LastBox = nullptr; // gets the focus after each selection

    // Cells of a band: the rows (columns first) or columns (rows first) of its grid.
    int CellCount(int band) const;
    // What the layout page holds, as the writer takes it.
    Frameset frameset() const;

    void Form_Load();
    void Form_Unload();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Row1_MouseDown(int index);
    void cmdMinus_Click(int index);
    void txtName_Change();
    void txtSource_Change();
    void txtWidth_Change();
    void txtHeight_Change();
    void chkScrollbars_Click();
    void chkBorder_Click();
    void chkResize_Click();
    void txtName_Click() { LastBox = txtName; }
    void txtSource_Click() { LastBox = txtSource; }
    void txtWidth_Click() { LastBox = txtWidth; }
    void txtHeight_Click() { LastBox = txtHeight; }

protected:
    FrameWizard(MarkupHost& host, FrameOrientation orientation, const char* objectName,
                QWidget* parent);
    // The add buttons, named by each wizard (cndPlus, cmdPlus).
    QPushButton* m_plus[kFrameBands];
    void plus_Click(int index);
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Escape and the close box unload it as Cancel does.
    void done(int result) override;

private:
    void buildColumnsFirst();
    void buildRowsFirst();
    QWidget* buildPanel(bool threeColumns);
    // A band's grid, caption and its two buttons, shown and hidden together.
    std::array<QWidget*, 4> bandWidgets(int band) const;
    void acceptCount();
    void writeFrameset();
    void respread(int band);
    void setCellCount(int band, int n);
    void showSelectedFrame();
    QLineEdit* bandSizeBox() const;
    QLineEdit* cellSizeBox() const;

    MarkupHost& m_host;
    bool m_unloaded = false;
};

// Columns first: the bands are columns, each divided into rows.
class FormWizard2 : public FrameWizard {
    Q_OBJECT
public:
    explicit FormWizard2(MarkupHost& host, QWidget* parent = nullptr);
    QPushButton* (&cndPlus)[kFrameBands] = m_plus;
    void cndPlus_Click(int index) { plus_Click(index); }
};

// Rows first: the bands are rows, each divided into columns.
class FormWizard3 : public FrameWizard {
    Q_OBJECT
public:
    explicit FormWizard3(MarkupHost& host, QWidget* parent = nullptr);
    QPushButton* (&cmdPlus)[kFrameBands] = m_plus;
    void cmdPlus_Click(int index) { plus_Click(index); }
};
