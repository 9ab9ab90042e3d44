#pragma once
// Small reads of an editor's text by position, without moving its selection or caret
// (moving the caret would drop the colour set for the next typed character), and the
// settings the colouring reads at each use.
#include <QColor>
#include <QString>

#include "editor/TextRules.h"

namespace vb {
class RichTextBox;
}

namespace editor {

// Characters [start, start + length) of the editor's text, CR LF line ends, clipped to the
// text. Costs the length read, not the document's size.
QString TextAt(const vb::RichTextBox& box, int start, int length);

// Whether the editor's text holds the character c (searched line by line, stopping at the
// first one).
bool ContainsChar(const vb::RichTextBox& box, QChar c);

// Position of the nearest c before 'pos', or -1; scans backwards only as far as needed.
int LastIndexOfBefore(const vb::RichTextBox& box, QChar c, int pos);

// Colours of the settings at the point of use (never cached).
QColor PlainColor();      // Veltrane8/Colors/ForeColor, default black
QColor BackgroundColor(); // Veltrane8/Colors/BackColor, default white
bool ColorCodingOff();    // Veltrane8/Colors/OnOff read as a Boolean
bool LowerCaseOn();       // Veltrane8/Settings/LowerCase is "True"

} // namespace editor
