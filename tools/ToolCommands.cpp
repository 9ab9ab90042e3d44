#include "tools/ToolCommands.h"

#include "editor/DialogSupport.h"
#include "tools/AboutBox.h"
#include "tools/MultiFileReplaceDialog.h"

#include <vector>

DialogCommandTable ToolCommands()
{
    static const std::vector<DialogCommand> table = {
        {"mnuAboutItem", &ShowDialog<Form31>},
        {"mnuFileReplaceItem", &ShowDialog<Form35>},
    };
    return table;
}
