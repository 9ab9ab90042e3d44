#include "tools/ToolCommands.h"

#include "editor/DialogSupport.h"
#include "tools/AboutBox.h"
#include "tools/Organizer.h"

#include <vector>

DialogCommandTable ToolCommands()
{
    static const std::vector<DialogCommand> table = {
        {"mnuAboutItem", &ShowDialog<Form31>},
        {"mnuPIMItem", &ShowDialog<Calender1>},
        {"Command44(7)", &ShowDialog<Calender1>}, // the organizer document button
    };
    return table;
}
