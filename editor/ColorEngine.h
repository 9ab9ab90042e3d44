#pragma once
// Colouring of the active editor: the whole-document and range runs of Smartcolor and the
// colouring of a tag as its ">" is typed. The main window supplies the shared state.
#include <QColor>
#include <QString>

#include "platform/RichTextBox.h"

namespace editor {

// What a colouring run needs of the main window.
class ColoringHost {
public:
    virtual ~ColoringHost() = default;
    virtual vb::RichTextBox* colorTarget() = 0;      // the active document's editor
    virtual long long tagColor(int index) const = 0; // Color1..Color6, blue-green-red
    virtual int& rangeStart() = 0;                   // TextStart
    virtual int& rangeLength() = 0;                  // TextLength
    virtual void showColorStatus(const QString&) {}  // status-bar panel 4
    virtual void setBusy(bool) {}                    // hourglass pointer
};

// Colours the whole text, or the one-shot range, then clears the range.
void RunSmartcolor(ColoringHost& host);

// Shows a file just read in the box with the colours a whole-document run would give it
// painted as the text goes in, so that the run that follows, as after every opening, finds
// nothing left to paint (on a big page that halves the time to open it). A rich-text file is
// shown as it is.
void ShowFilePainted(ColoringHost& host, vb::RichTextBox& box, const vb::RichTextBox::DocumentFile& file);

// The colour rules at the caret that typing and paste share (the plain colour given):
// an unknown colour becomes plain; inside a comment, before its "-->", the comment colour
// goes on; after a ">" or at the start of a line (outside a comment) the colour is plain.
void PlainUnlessTagColor(ColoringHost& host, vb::RichTextBox& box, const QColor& plain);
bool InsideComment(ColoringHost& host, const vb::RichTextBox& box);
void PlainAfterTagOrLineEnd(ColoringHost& host, vb::RichTextBox& box, const QColor& plain);

// The key-press rules of the editor for one typed character (before it is inserted); the
// key is always typed afterwards by the control, in the colour this leaves at the caret.
void ColorTypedKey(ColoringHost& host, vb::RichTextBox& box, int key);

} // namespace editor
