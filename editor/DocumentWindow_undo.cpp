// Undo and redo history of a document window. The history is made when the first snapshot
// is taken: until then the undo stack is empty and the redo stack holds only its marker.
#include "editor/DocumentWindow.h"

#include "editor/UndoHistory.h"

UndoHistory& DocumentUndo(DocumentWindow& d)
{
    if (!d.Undo)
        d.Undo = std::make_shared<UndoHistory>(d.Text1);
    return *d.Undo;
}

void DocumentWindow::TakeUndoPoint(bool resetRedo)
{
    usingKeys = false;
    ProcessUndo();
    if (resetRedo)
        ResetRedo();
}

void DocumentWindow::ProcessUndo()
{
    DocumentUndo(*this).ProcessUndo();
}

void DocumentWindow::ResetRedo()
{
    if (Undo)
        Undo->ResetRedo();
}

void DocumentWindow::HandleUndo()
{
    if (Undo)
        Undo->HandleUndo();
}

void DocumentWindow::ProcessRedo()
{
    DocumentUndo(*this).ProcessRedo();
}

void DocumentWindow::HandleRedo()
{
    if (Undo)
        Undo->HandleRedo();
}
