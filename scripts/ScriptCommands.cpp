#include "scripts/ScriptCommands.h"

#include "editor/DialogSupport.h"

#include <vector>

DialogCommandTable ScriptCommands()
{
    static const std::vector<DialogCommand> table = {
    };
    return table;
}
