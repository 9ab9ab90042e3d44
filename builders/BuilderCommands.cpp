#include "builders/BuilderCommands.h"

#include "builders/ControlListDialog.h"
#include "builders/GraphicsDialog.h"
#include "builders/ImageMapBuilder.h"
#include "editor/DialogSupport.h"

#include <vector>

DialogCommandTable BuilderCommands()
{
    static const std::vector<DialogCommand> table = {
        {"mnuObjectTags", &ShowDialog<frmControls>},
        {"mnuImageItem", &ShowDialog<Form4>},
        {"mnuImageMapItem", &ShowDialog<Form30>},
    };
    return table;
}
