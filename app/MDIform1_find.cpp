// Edit > Find and Replace: the one Find window, owned by the main window, modeless.
#include "app/MDIform1.h"

#include "editor/FindWindow.h"

Form25* MDIform1::ShowFindWindow(bool replaceMode)
{
    if (!findWindow) {
        // A guarded pointer: the window may go before the main window or with it.
        findWindow = new Form25(*this, this);
        findWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    findWindow->show();
    findWindow->raise();
    findWindow->activateWindow();
    if (replaceMode)
        findWindow->SwitchToReplaceMode();
    return findWindow;
}

void MDIform1::mnuFindItem_Click()
{
    ShowFindWindow(false);
}

void MDIform1::mnuReplaceItem_Click()
{
    ShowFindWindow(true);
}

void RegisterFindCommands(MDIform1& w)
{
    w.onCommand("mnuFindItem", [&w] { w.mnuFindItem_Click(); });
    w.onCommand("mnuReplaceItem", [&w] { w.mnuReplaceItem_Click(); });
}
