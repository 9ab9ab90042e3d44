// The reference tree of the main window.
#include "app/MDIform1.h"

void MDIform1::AddTags() {}
void MDIform1::AddNoder(int&, const QString&) {}
void MDIform1::TreeView1_DblClick() {}
void MDIform1::TreeView1_MouseMove()
{
    setPanelText(4, "Allows access to HTML language and other references.");
}

void RegisterTreeCommands(MDIform1&) {}
