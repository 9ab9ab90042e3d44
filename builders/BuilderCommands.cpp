#include "builders/BuilderCommands.h"

#include "builders/AppletDialog.h"
#include "builders/FloatingFrameDialog.h"
#include "builders/FontDialog.h"
#include "builders/HorizontalRuleDialog.h"
#include "builders/LinkDialog.h"
#include "builders/MarqueeDialog.h"
#include "builders/ParameterDialog.h"
#include "builders/SoundDialog.h"
#include "builders/FormBuilder.h"
#include "builders/FormInputDialog.h"
#include "builders/ListBuilder.h"
#include "builders/ParagraphBuilder.h"
#include "builders/ControlListDialog.h"
#include "builders/GraphicsDialog.h"
#include "builders/ImageMapBuilder.h"
#include "builders/TableBuilder.h"
#include "editor/DialogSupport.h"

#include <vector>

DialogCommandTable BuilderCommands()
{
    static const std::vector<DialogCommand> table = {
        {"mnuAnchorItem", &ShowDialog<Form3>},
        {"mnuFloatingFrameItem", &ShowDialog<Form20>},
        {"mnuFontItem", &ShowDialog<Form8>},
        {"mnuHRule", &ShowDialog<HRule>},
        {"mnuMarqueeItem", &ShowDialog<Form5>},
        {"mnuBGSItem", &ShowDialog<Form6>},
        {"mnuJavaItem", &ShowDialog<Form41>},
        {"mnuParametersItem", &ShowDialog<Form33>},
        {"mnuListBuilderItem", &ShowDialog<Form9>},
        {"mnuFormInputItem", &ShowDialog<Form23>},
        {"mnuFormWItem", &ShowDialog<Form11>},
        {"mnuParagraphItem", &ShowDialog<Form10>},
        {"mnuObjectTags", &ShowDialog<frmControls>},
        {"mnuImageItem", &ShowDialog<Form4>},
        {"mnuImageMapItem", &ShowDialog<Form30>},
        {"mnuTableItem", &ShowTableBuilder}, // one retained instance, not ShowDialog<>
    };
    return table;
}
