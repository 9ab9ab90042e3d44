#pragma once
// What a dialog, a wizard or a tool needs of the main window and of the active document.
// The main window implements it; tests hand in a recording double
// (tests/support/RecordingMarkupHost.h). Dialogs never see the main window class itself.
#include <QString>
#include <QStringList>
#include <optional>

class DocumentWindow;
class QWidget;
namespace vb { class RichTextBox; }

// A request for the shared file dialog.
struct FileAsk {
    QString filter;        // in the "Name|*.ext|Name|*.ext" form, "Pictures|*.gif;*.jpg"
    QString title;         // empty: the dialog's own title
    int filterIndex = 0;   // 0-based
    bool save = false;     // a save dialog instead of an open dialog
};

class MarkupHost {
public:
    virtual ~MarkupHost() = default;

    // ---- The active document ----
    // The insertion routine: enables the main window, takes an undo point, applies the
    // lower-case option, replaces the selection with the text and colours it.
    virtual void PortableColor(const QString& text) = 0;
    // Inserts 'open', the selected text and 'close' through PortableColor.
    virtual void Addstuff(const QString& open, const QString& close) = 0;
    // Writes straight into the active editor's selection: no undo point, no case change,
    // no colouring. Nothing when no document is open.
    virtual void WriteSelection(const QString& text) = 0;
    // The active document window and its editor; null while no document is open.
    virtual DocumentWindow* ActiveDocument() const = 0;
    virtual vb::RichTextBox* ActiveEditor() const = 0;
    // An undo point on the active document (typing run ended, snapshot taken, redo emptied).
    virtual void TakeUndoPoint() = 0;
    // Colours the active document as a whole.
    virtual void Smartcolor() = 0;
    // Opens a new untitled document window ("New" and the next number), counted among the
    // open documents, coloured and active; null when none could be opened.
    virtual DocumentWindow* NewUntitledDocument() = 0;
    virtual int OpenDocumentCount() const = 0;

    // ---- The main window ----
    virtual QWidget* MainWidget() = 0;           // parent for boxes that need one
    virtual void SetMainEnabled(bool enabled) = 0;
    virtual void SetHint(const QString& text) = 0; // the status bar's hint panel
    // Shows generated HTML as a page (the preview pane, or the browser).
    virtual void LoadPage(const QString& html) = 0;
    // The website folder and the bare name of the file selected in its file list ("" when
    // none is selected).
    virtual QString WebsiteFolder() const = 0;
    virtual QString WebsiteSelectedFile() const = 0;
    virtual QStringList FontNames() const = 0;   // installed font names, sorted
    virtual QStringList ImageTypes() const = 0;  // picture file extensions (".gif" ...)
    // The shared file dialog: starts in the website folder and offers the file name last
    // chosen in any of its uses. The chosen full path, or nullopt on Cancel.
    virtual std::optional<QString> AskFile(const FileAsk& ask) = 0;
    // Re-reads the preferences from the settings store into the main window's shared
    // members and applies them (fonts, colours, custom bar, tree, preview interval).
    // fontSizeAsTyped is the editor font size as the user typed it ("10.0"): the main
    // window keeps that text while the store holds its number ("10"); empty: the stored text.
    virtual void ApplySettings(const QString& fontSizeAsTyped) = 0;
    // Runs a main window command by its menu item name, as a click on it does.
    virtual void RunCommand(const QString& item) = 0;
};
