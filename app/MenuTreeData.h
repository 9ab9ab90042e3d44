#pragma once
// The main window's menu tree as design data: every menu bar item, the three pop-up
// roots that never show in the bar, and the toolbar's nine pop-up menus, in tree order.
#include <QString>
#include <vector>

namespace menus {

struct MenuRecord {
    int level = 0;        // 0: a root (bar menu or hidden pop-up root)
    QString name;         // designer name; items of a control array share it
    int index = -1;       // 0-based index within a control array, -1 when none
    QString caption;      // "&" marks the access key, "&&" a literal "&", "-" a separator
    QString shortcut;     // portable key text ("F1", "Ctrl+T"), empty for none
    bool ticked = false;
    bool visible = true;
    bool enabled = true;
    bool hasSubmenu = false;
    bool windowList = false;

    // The name under which the main window keeps the item's action: "mnuHItem(2)" for
    // an array item, the plain name otherwise.
    QString actionName() const;
    bool isSeparator() const { return caption == QLatin1String("-"); }
};

// The whole tree, in design order.
const std::vector<MenuRecord>& MenuTree();

// The record of an action name, or nullptr.
const MenuRecord* FindMenuRecord(const QString& actionName);

// The action name of an array item: "popFontItem" and 2 give "popFontItem(2)".
QString ArrayItemName(const QString& name, int index);

} // namespace menus
