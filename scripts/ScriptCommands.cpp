#include "scripts/ScriptCommands.h"

#include "editor/DialogSupport.h"
#include "scripts/StyleSheetEditor.h"
#include "scripts/SpecialEffectsDialog.h"

#include <vector>

DialogCommandTable ScriptCommands()
{
    static const std::vector<DialogCommand> table = {
        {"mnuStyleItem", [](MarkupHost& h) { ShowStyleSheetEditor(h, StyleSheetMode::Full); }},
        {"mnuInlineItem", [](MarkupHost& h) { ShowStyleSheetEditor(h, StyleSheetMode::Inline); }},
        {"inStyleItem", [](MarkupHost& h) { ShowStyleSheetEditor(h, StyleSheetMode::InTag); }},
        {"mnuSpecialEffectsItem", &ShowDialog<CStuff>},
    };
    return table;
}
