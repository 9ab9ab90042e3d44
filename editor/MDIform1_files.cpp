// File commands and recent files.
#include "app/MDIform1.h"

void MDIform1::AddRecentFile(const QString&) {}
void MDIform1::ShowRecentFiles() {}
void MDIform1::mnuOpenItem_Click() {}

void RegisterFileCommands(MDIform1&) {}
