#include "tools/ToolCommands.h"

#include "editor/DialogSupport.h"

#include <vector>

DialogCommandTable ToolCommands()
{
    static const std::vector<DialogCommand> table = {
    };
    return table;
}
