// The main toolbar's category tabs with their pop-up menus, and the custom bar.
#include "app/MDIform1.h"

#include "app/ButtonStrip.h"
#include "app/MenuBarBuilder.h"
#include "app/ToolbarCommands.h"

#include <QAction>
#include <QMenu>

namespace {

// Clears a strip's selection however its click ends, so its tabs act as push buttons.
struct ClearSelectionAtEnd {
    // Must be non-null and outlive the guard, because the destructor calls it without a check.
    ButtonStrip* strip;
    // Runs on every way out of the click handler, including early returns and exceptions.
    ~ClearSelectionAtEnd() { strip->ClearSelection(); }
};

void runPopupItem(MDIform1& w, const char* array, int index)
{
    toolbar::RunPopupItem(w, QLatin1String(array), index);
}

} // namespace

void MDIform1::TabStrip1_Click()
{
    // The pop-up waits until its picked item's command has run.
    ClearSelectionAtEnd clear{TabStrip1};
    // An empty name means the selected tab has no pop-up. A name whose item has no menu gives
    // null, which ShowPopup ignores.
    const QString popup = toolbar::PopupMenuForTab(TabStrip1->SelectedItem());
    if (!popup.isEmpty())
        menus::ShowPopup(menuItem(popup)->menu());
}

void MDIform1::TabStrip2_Click()
{
    ClearSelectionAtEnd clear{TabStrip2};
    const int index = TabStrip2->SelectedItem();
    // Tab 1 is the "Customize" tab that BuildMenus adds first, so tab numbers here start at 1.
    if (index == 1) {
        Dispatch(QStringLiteral("mnuSettingsItem"));
    } else {
        // Every other tab is passed on as its own tab number, not as a custom-button position.
        toolbar::RunCustomTab(*this, index);
    }
}

void MDIform1::CustomBarSetup()
{
    if (!TabStrip2)
        return;
    // Custom button n is tab n + 2, e.g. the first custom button (n = 0) is tab 2, right after
    // Customize.
    for (int n = 0; n < toolbar::kCustomButtons; ++n)
        TabStrip2->setTabCaption(n + 2, toolbar::CustomCaption(n));
    TabStrip2->ClearSelection();
}

// Each handler passes its own array name, the same name RegisterMenuCommands uses to find the
// items.
void MDIform1::popNonCodingToolsItem_Click(int index) { runPopupItem(*this, "popNonCodingToolsItem", index); }
void MDIform1::popFontItem_Click(int index) { runPopupItem(*this, "popFontItem", index); }
void MDIform1::popFormsItem_Click(int index) { runPopupItem(*this, "popFormsItem", index); }
void MDIform1::popFramesItem_Click(int index) { runPopupItem(*this, "popFramesItem", index); }
void MDIform1::popGraphicsSoundItem_Click(int index) { runPopupItem(*this, "popGraphicsSoundItem", index); }
void MDIform1::popListsItem_Click(int index) { runPopupItem(*this, "popListsItem", index); }
void MDIform1::popTablesItem_Click(int index) { runPopupItem(*this, "popTablesItem", index); }
void MDIform1::popScriptingTools_Click(int index) { runPopupItem(*this, "popScriptingTools", index); }
void MDIform1::popStyleItem_Click(int index) { runPopupItem(*this, "popStyleItem", index); }
