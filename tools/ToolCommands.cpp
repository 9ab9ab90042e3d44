#include "tools/ToolCommands.h"

#include "editor/DialogSupport.h"
#include "tools/TipsDialog.h"

#include <vector>

DialogCommandTable ToolCommands()
{
    static const std::vector<DialogCommand> table = {
        {"mnuDidYouKnow", &ShowTips},
    };
    return table;
}
