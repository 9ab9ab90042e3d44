// Key handling of the editor: typing runs and colouring while typing.
#include "editor/DocumentWindow.h"

void DocumentWindow::Text1_KeyDown(int&, int) {}
void DocumentWindow::Text1_KeyPress(int&) {}
