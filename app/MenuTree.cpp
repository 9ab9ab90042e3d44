// Menu bar and pop-up menus. (Provisional tree: the items start-up and the document
// windows need.)
#include "app/MDIform1.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {
// One bar item: the action's name, its caption, and its shortcut text, which is empty for none and
// must not be null.
struct Item { const char* name; const char* caption; const char* shortcut; };

// Adds a bar menu titled caption, hangs it on the root's action, and fills it with the items in
// the order given.
void addMenu(MDIform1& w, const char* name, const char* caption, std::initializer_list<Item> items)
{
    QMenu* menu = w.menuBar()->addMenu(caption);
    // The root's own action carries the new menu, so that action is the one that opens it.
    w.menuItem(name)->setMenu(menu);
    for (const Item& i : items) {
        QAction* a = w.menuItem(i.name);
        a->setText(i.caption);
        // Tests only the first character, so an empty string leaves the action without a shortcut.
        if (*i.shortcut)
            a->setShortcut(QKeySequence(i.shortcut));
        menu->addAction(a);
    }
}
} // namespace

void BuildMenus(MDIform1& w)
{
    addMenu(w, "mnuFile", "&File", {{"mnuNewItem", "&New...", ""}, {"mnuOpenItem", "&Open...", ""},
                                    {"mnuClose", "&Close", ""}, {"mnuCloseAll", "Close All", ""},
                                    {"mnuSaveItem", "Save &As...", ""}, {"mnuSaveregItem", "&Save", "F2"},
                                    {"mnuExitItem", "E&xit", ""}});
    addMenu(w, "mnuView", "&View", {{"mnuToolBarItem", "&Main Toolbar", "Ctrl+T"},
                                    {"mnuColorBarItem", "&Color Bar", "Ctrl+C"},
                                    {"mnuCustomItem", "Custom &Bar", "Ctrl+B"},
                                    {"mnuSetWebItem", "&Website Manager", "Ctrl+W"}});
    addMenu(w, "mnuTools", "&Tools", {{"mnuVisualItem", "WYSIWYG Editor", ""}});
    addMenu(w, "mnuHelp", "&Help", {{"mnuDidYouKnow", "&Did you know?", ""}});
    // The four View toggles start checkable and ticked, as the Ticked flags in the record tree
    // have them.
    for (const char* name : {"mnuToolBarItem", "mnuColorBarItem", "mnuCustomItem", "mnuSetWebItem"}) {
        w.menuItem(name)->setCheckable(true);
        w.menuItem(name)->setChecked(true);
    }
    // The pop-up root gets a menu owned by the window but not placed on the bar.
    w.menuItem("mnuPop")->setMenu(new QMenu(&w));
}

void RegisterMenuCommands(MDIform1&) {}

void MDIform1::CustomBarSetup() {}
