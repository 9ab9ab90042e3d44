#include "builders/BuilderCommands.h"

#include "builders/FormBuilder.h"
#include "builders/FormInputDialog.h"
#include "builders/ListBuilder.h"
#include "builders/ParagraphBuilder.h"
#include "editor/DialogSupport.h"

#include <vector>

DialogCommandTable BuilderCommands()
{
    static const std::vector<DialogCommand> table = {
        {"mnuListBuilderItem", &ShowDialog<Form9>},
        {"mnuFormInputItem", &ShowDialog<Form23>},
        {"mnuFormWItem", &ShowDialog<Form11>},
        {"mnuParagraphItem", &ShowDialog<Form10>},
    };
    return table;
}
