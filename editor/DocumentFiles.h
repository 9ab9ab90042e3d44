#pragma once
// What the user is told and asked around reading a document file and writing one back,
// so no file is opened, or overwritten, without their knowing it. Every command that opens
// a document (File > Open, the recent files, the command line, the website panel) and every
// save to a document's own file goes through these.
#include "platform/RichTextBox.h"

#include <QString>

// Reads a file to open as a document. A file that cannot be read (missing, a folder, a
// FIFO, a device, no permission) is reported with its name and the reason; a file that does
// not look like text is read only when the user agrees to open it as text. False: nothing
// to open.
bool ReadDocumentForOpening(const QString& path, vb::RichTextBox::DocumentFile* file);

// After such a file is shown: tells the user, once, that its mixed line ends will be written
// in one style when it is saved.
void TellAboutLineEnds(const QString& path, const vb::RichTextBox::DocumentFile& file);

// Before a document is written to the file it was read from or last written to: true when
// that file still holds what the editor read or wrote there, or the user agrees to replace
// what another window or program has put there since.
bool MayReplaceFile(const vb::RichTextBox& editor, const QString& path);

