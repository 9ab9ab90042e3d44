/*
 * Pairs each menu item's object name with the routine that opens its window, in one table built on
 * the first call and returned by every call after it.
 */
#include "tools/ToolCommands.h"

#include "editor/DialogSupport.h"
#include "tools/AboutBox.h"
#include "tools/TipsDialog.h"
#include "tools/SettingsDialog.h"
#include "tools/Organizer.h"
#include "tools/MultiFileReplaceDialog.h"

#include <vector>

DialogCommandTable ToolCommands()
{
    static const std::vector<DialogCommand> table = {
        {"mnuAboutItem", &ShowDialog<Form31>},
        {"mnuDidYouKnow", &ShowTips},
        {"mnuSettingsItem", &ShowDialog<Form21>},
        {"mnuPIMItem", &ShowDialog<Calender1>},
        {"mnuFileReplaceItem", &ShowDialog<Form35>},
    };
    return table;
}
