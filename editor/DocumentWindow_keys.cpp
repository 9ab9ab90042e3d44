// Key handling of the editor: typing runs and colouring while typing.
#include "editor/DocumentWindow.h"

#include "app/MDIform1.h"
#include "editor/ColorEngine.h"
#include "app/MainEditingHost.h"
#include "editor/UndoHistory.h"

void DocumentWindow::Text1_KeyDown(int& keyCode, int)
{
    TypingRunKeyDown(*this, keyCode);
}

void DocumentWindow::Text1_KeyPress(int& keyAscii)
{
    MDIform1* main = MainWindow();
    if (!main)
        return;
    MainEditingHost host(*main, this);
    editor::ColorTypedKey(host, *Text1, keyAscii);
}
