// Showing generated pages and the preview commands.
#include "app/MDIform1.h"

void MDIform1::LoadPage(const QString&) {}

void RegisterPreviewCommands(MDIform1&) {}
