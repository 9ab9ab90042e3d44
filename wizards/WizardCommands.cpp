/*
 * Binds four menu item names to functions that open the matching wizard or chooser window, each
 * through the shared ShowDialog template.
 */
#include "wizards/WizardCommands.h"

#include "editor/DialogSupport.h"
#include "wizards/FrameBuilder.h"
#include "wizards/NewWizards.h"
#include "wizards/VrmlOrbiter.h"
#include "wizards/QuickStartDialog.h"

#include <vector>

DialogCommandTable WizardCommands()
{
    // Static, so the list is built once, on the first call, and later calls reuse it.
    static const std::vector<DialogCommand> table = {
        {"mnuNewItem", &ShowDialog<NewWizards>},
        {"mnuVRMLItem", &ShowDialog<Orbiter>},
        {"mnuQuickstartItem", &ShowDialog<Form7>},
        {"mnuFrameBuilderItem", &ShowDialog<FormWizard>},
    };
    return table;
}
