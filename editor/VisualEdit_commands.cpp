// Commands of the WYSIWYG editor.
#include "app/MDIform1.h"

void RegisterWysiwygCommands(MDIform1&) {}
