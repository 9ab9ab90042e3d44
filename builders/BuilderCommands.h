#pragma once
// Which menu items open which of the markup builder dialogs. The main window registers every line at
// start-up; the toolbar pop-ups reach them through the same item names.
#include "editor/DialogCommand.h"

DialogCommandTable BuilderCommands();
