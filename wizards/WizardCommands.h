#pragma once
// Which menu items open the New chooser, the document wizards and the importers. The main
// window registers every line at start-up; the toolbar pop-ups reach them through the same
// item names.
#include "editor/DialogCommand.h"

DialogCommandTable WizardCommands();
