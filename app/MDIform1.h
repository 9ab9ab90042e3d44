#pragma once
// The main window: a multiple-document frame holding the document windows, the bars
// around them, the status bar and the hidden stores that every window shares.
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

#include "editor/DocumentHost.h"
#include "editor/MarkupHost.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace vb { class RichTextBox; }
class DocumentWindow;
class WebsitePanel;
class ButtonStrip;

// The class keeps its designer name; its members are defined in app/MDIform1*.cpp, one file
// per concern, named in the section headings below. Dialogs, wizards and tools never see it:
// they get the MarkupHost it implements, document windows the DocumentHost.
class MDIform1 : public QMainWindow, public MarkupHost, public DocumentHost {
    Q_OBJECT
public:
    // useIE and the command-line argument text are fixed before the window loads.
    explicit MDIform1(bool useIE, const QString& commandLine = QString(), QWidget* parent = nullptr);
    ~MDIform1() override;

    // ---- Shared members, read from the settings at load ----
    double Color1 = 8388736; // tables
    double Color2 = 192;     // frames
    double Color3 = 8388608; // links
    double Color4 = 8421504; // comments
    double Color5 = 32768;   // other tags
    int Color6 = 12583104;   // server-page blocks
    QString Fonter = "8.5";
    QString FonterName = "Arial";
    QString BrowserName = "None";
    int RefreshRate = 7;
    bool UseIE = false;
    int NewNum = 0;
    bool Canceler = false;
    int TextStart = 0;
    int TextLength = 0;

    // ---- Hidden stores ----
    QLineEdit* Text5 = nullptr;      // open-document count as decimal text
    QListWidget* List6 = nullptr;    // installed font names, sorted
    QListWidget* List4 = nullptr;    // image file extensions
    QString RecentFiles[4] = {"1", "2", "3", "4"};
    // The shared file dialog offers the file name last chosen in any of its uses.
    QString CommonDialogFileName;
    vb::RichTextBox* RichTextBox1 = nullptr; // scratch box
    vb::RichTextBox* Text2 = nullptr;        // scratch box of the rich-text conversion

    // ---- Frame ----
    QMdiArea* mdiArea = nullptr;
    QWidget* Picture1 = nullptr;   // main tool bar
    QWidget* Picture14 = nullptr;  // colour bar
    QWidget* Picture15 = nullptr;  // custom bar
    WebsitePanel* Picture11 = nullptr; // website panel (bottom)
    QWidget* TreeView1 = nullptr;  // reference tree, placed in the website panel
    ButtonStrip* TabStrip1 = nullptr; // main toolbar's category tabs, in Picture1
    ButtonStrip* TabStrip2 = nullptr; // custom bar, in Picture15

    // ---- The frame, the document area and the command dispatch (MDIform1.cpp) ----
    // Status bar panels 1..4.
    void setPanelText(int panel, const QString& text);
    QString panelText(int panel) const;
    int OpenDocumentCount() const override;
    void setOpenDocumentCount(int count);
    DocumentWindow* ActiveForm() const;
    QList<DocumentWindow*> documentWindows() const;
    // A new Form16 (UseIE) or Form26, shown maximised in the document area. Captions and
    // counts are the caller's business (see NewUntitledDocument).
    DocumentWindow* NewDocumentWindow();
    // The website directory: the folder of the website file list.
    QString WebsiteFolder() const override;
    // Menu items by designer name; created on first use so any area can wire them.
    QAction* menuItem(const QString& name);
    bool hasMenuItem(const QString& name) const { return m_actions.contains(name); }
    void onCommand(const QString& name, std::function<void()> handler);
    // Runs the command wired to a menu item; false when none is wired.
    bool Dispatch(const QString& name);
    QString CommandLine() const { return m_commandLine; }
    // Shows or hides a bar with its View check mark.
    void setBarVisible(QWidget* bar, const QString& viewItem, bool visible);
    void mnuExitItem_Click();

    // ---- Start-up and shut-down (MDIform1_startup.cpp) ----
    // Runs the load sequence: settings into members, bars, website folders, the tree, the
    // first document window (with the command-line file) and the tips.
    void MDIForm_Load(const QStringList& fontNames);
    // The tips at start-up, while they are enabled.
    void startup();
    void mnuDidYouKnow_Click();
    // Closes the documents one by one; true when the program may end.
    bool MDIForm_QueryUnload();

    // ---- What dialogs use (MarkupHost; MDIform1_markuphost.cpp) ----
    void WriteSelection(const QString& text) override;
    DocumentWindow* ActiveDocument() const override { return ActiveForm(); }
    vb::RichTextBox* ActiveEditor() const override;
    void TakeUndoPoint() override;
    DocumentWindow* NewUntitledDocument() override;
    // The one way a command opens an untitled document window: shown, active, counted
    // among the open documents, captioned "New" and the next untitled number (unless told
    // to take none, or none is left: numbered says which), and coloured.
    enum class UntitledNumber { Next, None };
    DocumentWindow* NewUntitledDocument(UntitledNumber number, bool* numbered = nullptr);
    QWidget* MainWidget() override { return this; }
    void SetMainEnabled(bool enabled) override { setEnabled(enabled); }
    // The status bar's panel 4, the one hint and message panel of every window.
    void SetHint(const QString& text) override { setPanelText(4, text); }
    QString WebsiteSelectedFile() const override;
    QStringList FontNames() const override;
    QStringList ImageTypes() const override;
    std::optional<QString> AskFile(const FileAsk& ask) override;
    void ApplySettings(const QString& fontSizeAsTyped) override;
    void RunCommand(const QString& item) override { Dispatch(item); }

    // ---- What document windows use (DocumentHost; MDIform1_documenthost.cpp) ----
    QString EditorFontName() const override { return FonterName; }
    QString EditorFontSize() const override { return Fonter; }
    int PreviewRefreshSeconds() const override { return RefreshRate; }
    void SetSizeText(const QString& text) override { setPanelText(2, text); }
    void ShowEditingPopup() override;
    void ColorTypedKey(DocumentWindow& document, int keyAscii) override;
    void DocumentClosed() override { setOpenDocumentCount(OpenDocumentCount() - 1); }
    void CancelExit() override { Canceler = true; }
    void ShowManual(PageErrors errors) override;
    void ShowVisualEditor() override;

    // ---- The insertion routine, colouring and the Edit menu (MDIform1_editing.cpp) ----
    void PortableColor(const QString& text) override;
    void Addstuff(const QString& openTag, const QString& closeTag) override;
    void Smartcolor() override;
    void ChangeCase(bool upper);
    // The text with the letters inside its tags in lower ("LCase") or upper ("UCase") case,
    // quoted values and comments left alone; any other mode returns it unchanged.
    QString ChangeCase(const QString& Moder, const QString& Maintext) const;
    // Edit menu (the editing pop-up's items of the same names run the same code).
    void mnuUndoItem_Click();
    void mnuRedoItem_Click();
    void mnuCutItem_Click();
    void mnuCopyItem_Click();
    void mnuItemPaste_Click();
    void mnuDeleteItem_Click();
    void mnuSelectItem_Click();
    void mnuCaseUpperItem_Click();
    void mnuCaseLowerItem_Click();
    // HTML menu > Headings, index 0 to 5. The other tag items are wired to Addstuff with
    // their texts (see RegisterEditingCommands).
    void mnuHItem_Click(int index);

    // ---- File commands and recent files (MDIform1_files.cpp) ----
    void mnuNewItem_Click();
    void mnuOpenItem_Click();
    void mnuInternetItem_Click();
    void mnuRecents_Click(int Index);
    void mnuSaveregItem_Click();
    void mnuSaveItem_Click();
    void mnuPrintItem_Click();
    void mnuClose_Click();
    void mnuCloseAll_Click();
    void Command44_Click(int Index);
    void AddRecentFile(const QString& path) override;
    void ShowRecentFiles();
    // A new document window holding the file, counted among the open documents. Null when
    // nothing was opened: the file cannot be read (the user is told which and why), or it
    // does not look like text and the user chose not to open it.
    DocumentWindow* OpenDocumentFile(const QString& path);
    // Writes the document's text to a file; on failure says which file and why, and
    // leaves the file on disk as it was.
    bool WriteDocument(DocumentWindow* doc, const QString& path);
    // Closes one document window through its own close handling; false when it stayed.
    bool CloseDocumentWindow(DocumentWindow* doc);
    // The window of a running Open From Internet (null when none), and how long a
    // transfer may go without data before it fails.
    class FetchProgress* fetchWindow = nullptr;
    int FetchTimeoutMs = 30000;

    // ---- Find and Replace (MDIform1_find.cpp) ----
    void mnuFindItem_Click();
    void mnuReplaceItem_Click();
    // Shows the Find window (created on first use), in replace mode when asked.
    class Form25* ShowFindWindow(bool replaceMode);
    QPointer<class Form25> findWindow; // null while closed

    // ---- Imports (MDIform1_imports.cpp) ----
    void mnuImport1_Click();
    void mnuImport2_Click();
    void mnuImport3_Click();

    // ---- Pages and previews (MDIform1_preview.cpp) ----
    void LoadPage(const QString& html) override { LoadPage(html, PageErrors::Say); }
    // Shows generated HTML in the active preview pane or the browser; errors says whether
    // a page that cannot be written is reported.
    void LoadPage(const QString& html, PageErrors errors);
    void mnuManualItem_Click();
    void mnuLessonItem_Click(int index); // 0 to 5
    void mnuW3CItem_Click();
    // Document button "Previews The HTML Document In An External Browser" (Command44(5)).
    void PreviewInExternalBrowser();

    // ---- The reference tree (MDIform1_tree.cpp) ----
    void AddTags();
    void AddNoder(int& P, const QString& NewNode);
    void TreeView1_DblClick();
    // A node of the reference tree was expanded.
    void TreeView1_Expand(int index);
    void TreeView1_MouseMove();

    // ---- Toolbar tabs, their pop-ups and the custom bar (MDIform1_toolbar.cpp) ----
    // Custom-bar captions from the settings, no tab left selected.
    void CustomBarSetup();
    void TabStrip1_Click();
    void TabStrip2_Click();
    void popNonCodingToolsItem_Click(int index);
    void popFontItem_Click(int index);
    void popFormsItem_Click(int index);
    void popFramesItem_Click(int index);
    void popGraphicsSoundItem_Click(int index);
    void popListsItem_Click(int index);
    void popTablesItem_Click(int index);
    void popScriptingTools_Click(int index);
    void popStyleItem_Click(int index);

    // ---- The MS Apps menu (MDIform1_accessories.cpp) ----
    void mnuMSAppsItem_Click(int index);

    // ---- Document-command gating, bars and windows (MDIform1_frame.cpp) ----
    // Every document command follows the open-document count text in Text5.
    void Text5_Change();
    // View items: each shows or hides its bar, the check mark following.
    void mnuToolBarItem_Click();
    void mnuColorBarItem_Click();
    void mnuCustomItem_Click();
    void mnuSetWebItem_Click();
    // Window menu: 0 cascade, 1 tile horizontally, 2 tile vertically, 3 arrange icons.
    void mnuWindowItem_Click(int index);

    // ---- The colour bar (MDIform1_colorbar.cpp) ----
    void ColorBarSetup();
    // The colour bar types a colour into the active document, without an undo point.
    void TypeColor(const QString& htmlHex);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildFrame();
    void applyStoredPlacement();
    void saveLayout();
    void loadFirstDocument();

    QHash<QString, QAction*> m_actions;
    QHash<QString, std::function<void()>> m_commands;
    QList<QLabel*> m_panels;
    QString m_commandLine;
    bool m_ending = false;
    int m_windowState = 2;
};

// Each concern wires its commands in one function, defined in its own file.
void RegisterEditingCommands(MDIform1& w);   // MDIform1_editing.cpp
void RegisterPreviewCommands(MDIform1& w);   // MDIform1_preview.cpp
void RegisterWysiwygCommands(MDIform1& w);   // MDIform1_preview.cpp
void RegisterFileCommands(MDIform1& w);      // MDIform1_files.cpp
void RegisterFindCommands(MDIform1& w);      // MDIform1_find.cpp
void RegisterTreeCommands(MDIform1& w);      // MDIform1_tree.cpp
void RegisterColorBarCommands(MDIform1& w);  // MDIform1_colorbar.cpp
void RegisterWebsiteCommands(MDIform1& w);   // MDIform1_website.cpp
void RegisterFrameCommands(MDIform1& w);     // MDIform1_frame.cpp
void RegisterMenuCommands(MDIform1& w);      // MDIform1_menus.cpp
// Builds the menu bar, the pop-up menus and the two button bars from the menu tree.
void BuildMenus(MDIform1& w);                // MDIform1_menus.cpp
// The command tables of builders/, scripts/, wizards/ and tools/ (DialogRegistry.cpp).
void RegisterDialogCommands(MDIform1& w);
