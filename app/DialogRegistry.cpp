// Wires the command tables of the dialog folders to the main window's menu items.
#include "app/MDIform1.h"

#include "builders/BuilderCommands.h"
#include "scripts/ScriptCommands.h"
#include "tools/ToolCommands.h"
#include "wizards/WizardCommands.h"

void RegisterDialogCommands(MDIform1& w)
{
    for (DialogCommandTable table : {BuilderCommands(), ScriptCommands(), WizardCommands(), ToolCommands()})
        for (const DialogCommand& c : table) {
            auto open = c.open;
            w.onCommand(QString::fromLatin1(c.item), [&w, open] { open(w); });
        }
}
