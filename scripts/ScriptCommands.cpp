/*
 * Maps menu item names to functions that open the script, effect and style sheet dialogs. Three
 * names open the style sheet editor in different modes, and the rest open a dialog type through
 * ShowDialog.
 */
#include "scripts/ScriptCommands.h"

#include "editor/DialogSupport.h"
#include "scripts/InTagScriptDialog.h"
#include "scripts/PremadeScriptsDialog.h"
#include "scripts/ScriptTagDialog.h"
#include "scripts/SearchFormDialog.h"
#include "scripts/ServerPageDialog.h"
#include "scripts/StyleSheetEditor.h"
#include "scripts/TextEffectsDialog.h"

#include <vector>

DialogCommandTable ScriptCommands()
{
    // The table is static, so it is built on the first call, and each later call returns the same
    // entries.
    static const std::vector<DialogCommand> table = {
        {"mnuStyleItem", [](MarkupHost& h) { ShowStyleSheetEditor(h, StyleSheetMode::Full); }},
        {"mnuInlineItem", [](MarkupHost& h) { ShowStyleSheetEditor(h, StyleSheetMode::Inline); }},
        {"inStyleItem", [](MarkupHost& h) { ShowStyleSheetEditor(h, StyleSheetMode::InTag); }},
        {"mnuSpecialEffectsItem", &ShowDialog<CStuff>},
        {"mnuPrescriptsItem", &ShowDialog<Form28>},
        {"mnuScriptsItem", &ShowDialog<Form27>},
        {"mnuIntagItem", &ShowDialog<InScript>},
        {"mnuASPItem", &ShowDialog<ASP>},
        {"mnuSearchEnginesItem", &ShowDialog<Form38>},
    };
    return table;
}
