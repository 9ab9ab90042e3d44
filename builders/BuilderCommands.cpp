/*
 * Returns a static table of dialog commands, which holds no entries.
 */
#include "builders/BuilderCommands.h"

#include "editor/DialogSupport.h"

#include <vector>

DialogCommandTable BuilderCommands()
{
    static const std::vector<DialogCommand> table = {
    };
    return table;
}
