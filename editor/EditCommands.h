#pragma once
// The insertion routine and the editing commands on the active document's editor: insert
// at the caret, wrap the selection in tags, cut, copy, paste, delete, select all and the
// tag-case commands. The main window supplies the shared state and the active document.
#include "editor/ColorEngine.h"
#include "editor/TextRules.h"

#include <QString>
#include <vector>

namespace editor {

class EditingHost : public ColoringHost {
public:
    virtual void enableMainWindow() {}
    // The undo point of the active document: usingKeys false, ProcessUndo and, when asked,
    // ResetRedo.
    virtual void takeUndoPoint(bool resetRedo) = 0;
};

// PortableColor: replaces the selection with 'text' (line ends taken as CR LF), with an
// undo point, the lower-case option, the plain colour and range colouring.
void InsertText(EditingHost& host, const QString& text);
// Addstuff: 'first', the selected text and 'last'; with 'last' empty, 'first' alone.
void WrapSelection(EditingHost& host, const QString& first, const QString& last);

void CutSelection(EditingHost& host);
void CopySelection(EditingHost& host);
void PasteClipboard(EditingHost& host);
void DeleteSelection(EditingHost& host);
void SelectAllText(EditingHost& host);
// The two case commands: the whole document's tags in upper or lower case.
void ChangeCaseOfDocument(EditingHost& host, bool upper);

// The tag items of the HTML menu and the editing pop-up: item name and its two texts.
struct TagItem {
    QString item;
    QString first;
    QString last; // empty: 'first' replaces the selection
};
const std::vector<TagItem>& TagItems();
// Texts of the heading item with the given index (0 gives "<H1>" and "</H1>").
TagItem HeadingItem(int index);

} // namespace editor
