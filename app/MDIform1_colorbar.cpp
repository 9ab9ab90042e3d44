// The colour bar and the frame's own commands.
#include "app/MDIform1.h"

void MDIform1::ColorBarSetup() {}

void RegisterWebsiteCommands(MDIform1&) {}
