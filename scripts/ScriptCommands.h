#pragma once
// Which menu items open which of the script, effect and style sheet dialogs. The main window registers every line at
// start-up; the toolbar pop-ups reach them through the same item names.
#include "editor/DialogCommand.h"

DialogCommandTable ScriptCommands();
