#pragma once
// "Visual VL": edits the active document as a rendered page. The page comes in through the
// preview cache file, is edited in a web view in design mode with a small formatting
// toolbar and a pop-up menu, and goes back into the document when the window closes and
// the user agrees to save.
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <optional>

class QComboBox;
class QMenu;
class QAction;
class QTimer;
class QToolButton;
class QWebEngineView;

class MarkupHost;
class VisualEditPage;

class VisualEdit : public QWidget {
    Q_OBJECT
public:
    // The page comes from, and goes back to, the host's active document.
    explicit VisualEdit(MarkupHost& host, QWidget* parent = nullptr);
    ~VisualEdit() override;

    // Controls, by their designer names.
    QComboBox* FontNameCombo = nullptr;
    QComboBox* FontSizeCombo = nullptr;
    QList<QToolButton*> texttool;  // 0..9
    QToolButton* Command1 = nullptr;
    QWebEngineView* DHTMLEdit1 = nullptr;
    QTimer* Timer1 = nullptr;      // loads the hand-over file once, shortly after opening
    QTimer* Timer2 = nullptr;      // clears the font boxes so the same entry can be chosen again
    QMenu* mnuPopMenu = nullptr;
    QList<QAction*> Popper;        // 0..3

    // Handlers.
    void Form_Load();
    void Form_Unload();
    void Timer1_Timer();
    void Timer2_Timer();
    void texttool_Click(int index);
    void Command1_Click();
    void FontNameCombo_Click();
    void FontSizeCombo_Click();
    void Popper_Click(int index);
    void DHTMLEdit1_ContextMenu(const QPoint& pos);

    // The editing control's own operations.
    // Loads a page from a file without asking anything; the page is editable once
    // PageLoaded(true) has been emitted.
    void LoadDocument(const QString& path);
    // Loads markup directly, with relative addresses resolved against base.
    void LoadMarkup(const QString& markup, const QUrl& base);
    bool IsPageLoaded() const { return m_loaded; }
    // The page being edited as editor text; nullopt when the page could not be read.
    std::optional<QString> DocumentMarkup();
    // Runs an editing command (identifier, option, optional argument) in the page.
    void ExecCommand(int id, int option, const std::optional<QString>& argument = std::nullopt);
    // Runs a script in the page and waits for its result (invalid on failure).
    QVariant EvaluateScript(const QString& script);

signals:
    void PageLoaded(bool ok);
    // The window has finished closing: the document has been handed back or left alone.
    void Unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void onLoadFinished(bool ok);
    void buildToolbar();
    void buildPopMenu();
    void focusEditor();
    std::optional<QString> askImageAddress();
    std::optional<QString> askHyperlinkAddress();

    MarkupHost& m_host;
    VisualEditPage* m_page = nullptr;
    QString m_baseFolder;
    bool m_loaded = false;
    bool m_unloading = false;
    bool m_unloaded = false;
};

// The one visual editor window while it is open (nullptr otherwise).
VisualEdit* VisualEditWindow();

// Opens the host's active document in the visual editor, modeless, or brings the open one
// forward (the hand-over file is written again either way).
void mnuVisualItem_Click(MarkupHost& host);

// Opens the host's active document in the visual editor, modally: refuses frameset pages,
// writes the hand-over file and shows the window until it closes. Does nothing while the
// window is already open from the menu.
void ShowVisualEditModal(MarkupHost& host);

// Puts the edited page into the host's active document (undo point first, then
// colouring); tells the user when no document is open.
void HandBackToActiveDocument(MarkupHost& host, const QString& markup);
