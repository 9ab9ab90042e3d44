#include "builders/BuilderCommands.h"

#include "builders/TableBuilder.h"
#include "editor/DialogSupport.h"

#include <vector>

DialogCommandTable BuilderCommands()
{
    static const std::vector<DialogCommand> table = {
        {"mnuTableItem", &ShowTableBuilder}, // one retained instance, not ShowDialog<>
    };
    return table;
}
