// Undo and redo history of a document window.
#include "editor/DocumentWindow.h"

void DocumentWindow::ProcessUndo() {}
void DocumentWindow::ResetRedo() {}
void DocumentWindow::HandleUndo() {}
void DocumentWindow::ProcessRedo() {}
void DocumentWindow::HandleRedo() {}
