// What document windows use of the main window (DocumentHost).
#include "app/MDIform1.h"

#include "app/MDIform1_editinghost.h"
#include "editor/ColorEngine.h"
#include "editor/DocumentWindow.h"
#include "editor/WysiwygEditor.h"
#include "tools/Documentation.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

// Looks the item up with hasMenuItem before menuItem, so a missing "mnuPop" item, or one with no
// submenu, shows nothing; otherwise the popup opens at the mouse pointer and blocks until it
// closes.
void MDIform1::ShowEditingPopup()
{
    if (hasMenuItem("mnuPop"))
        if (QMenu* pop = menuItem("mnuPop")->menu())
            pop->exec(QCursor::pos());
}

void MDIform1::ColorTypedKey(DocumentWindow& document, int keyAscii)
{
    // The host gets the document the key was typed in, so colouring and its undo point go to that
    // window even when another one is active.
    MainEditingHost host(*this, &document);
    editor::ColorTypedKey(host, *document.Text1, keyAscii);
}

void MDIform1::ShowManual(PageErrors errors)
{
    LoadPage(Documentation::ManualText(), errors);
}

void MDIform1::ShowVisualEditor()
{
    ShowVisualEditModal(*this);
}
