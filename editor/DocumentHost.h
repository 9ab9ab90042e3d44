#pragma once
// What a document window needs of the main window that holds it. The main window hands
// itself in as this when it makes a document window; tests hand in a recording double
// (tests/support/RecordingDocumentHost.h). Document windows never see the main window
// class itself.
#include "editor/MarkupHost.h"

#include <QString>
#include <optional>

class DocumentWindow;

// How a page that cannot be written to the preview cache is reported.
enum class PageErrors {
    Say,   // a message box with the reason
    Quiet, // left unshown without a message (the greeting of a new window)
};

// The editor font size in points from its stored text: the default 8.5 when the text holds
// no size the editor can draw (no number, or one outside 1 to 1638 points).
double EditorFontPoints(const QString& stored);

class DocumentHost {
public:
    virtual ~DocumentHost() = default;

    // The editor font: its name and its size as stored ("8.5"; see EditorFontPoints).
    virtual QString EditorFontName() const = 0;
    virtual QString EditorFontSize() const = 0;
    // Seconds between automatic previews.
    virtual int PreviewRefreshSeconds() const = 0;

    // The status bar: the hint panel, and the panel showing the document's size.
    virtual void SetHint(const QString& text) = 0;
    virtual void SetSizeText(const QString& text) = 0;
    // The editing pop-up menu at the mouse pointer.
    virtual void ShowEditingPopup() = 0;
    // Colours the key about to be typed into the document's editor with the shared tag
    // colours (the typing run's own undo rules included).
    virtual void ColorTypedKey(DocumentWindow& document, int keyAscii) = 0;
    // The active document window (null while none is open).
    virtual DocumentWindow* ActiveDocument() const = 0;

    // Closing: a closed document lowers the open-document count; a cancelled save
    // question stops the program's exit.
    virtual void DocumentClosed() = 0;
    virtual void CancelExit() = 0;
    // The shared file dialog (see MarkupHost::AskFile) and the recent files.
    virtual std::optional<QString> AskFile(const FileAsk& ask) = 0;
    virtual void AddRecentFile(const QString& path) = 0;

    // Pages: the website folder holds the preview cache page; the manual is shown as
    // LoadPage shows pages; the visual editor opens modally on the active document.
    virtual QString WebsiteFolder() const = 0;
    virtual void ShowManual(PageErrors errors) = 0;
    virtual void ShowVisualEditor() = 0;
};
