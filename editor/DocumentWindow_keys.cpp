// Key handling of the editor: typing runs and colouring while typing.
#include "editor/DocumentWindow.h"

#include "editor/DocumentHost.h"
#include "editor/UndoHistory.h"

void DocumentWindow::Text1_KeyDown(int& keyCode, int)
{
    TypingRunKeyDown(*this, keyCode);
}

void DocumentWindow::Text1_KeyPress(int& keyAscii)
{
    m_host.ColorTypedKey(*this, keyAscii);
}
