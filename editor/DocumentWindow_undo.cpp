// Undo and redo history of a document window.
#include "editor/DocumentWindow.h"

#include "editor/UndoHistory.h"

UndoHistory& DocumentUndo(DocumentWindow& d)
{
    if (!d.Undo)
        d.Undo = std::make_shared<UndoHistory>(d.Text1);
    return *d.Undo;
}

void DocumentWindow::ProcessUndo()
{
    DocumentUndo(*this).ProcessUndo();
}

void DocumentWindow::ResetRedo()
{
    DocumentUndo(*this).ResetRedo();
}

void DocumentWindow::HandleUndo()
{
    DocumentUndo(*this).HandleUndo();
}

void DocumentWindow::ProcessRedo()
{
    DocumentUndo(*this).ProcessRedo();
}

void DocumentWindow::HandleRedo()
{
    DocumentUndo(*this).HandleRedo();
}
