#include "scripts/ScriptCommands.h"

#include "editor/DialogSupport.h"
#include "scripts/SpecialEffectsDialog.h"

#include <vector>

DialogCommandTable ScriptCommands()
{
    static const std::vector<DialogCommand> table = {
        {"mnuSpecialEffectsItem", &ShowDialog<CStuff>},
    };
    return table;
}
