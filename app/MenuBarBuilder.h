#pragma once
// Builds the menu bar and the hidden pop-up menus from the menu tree. Every item is the
// action the caller's lookup gives for its name, so commands wired to those actions by
// name work whichever is built first.
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace menus {

using ActionLookup = std::function<QAction*(const QString& actionName)>;

// Fills 'bar' with the root menus (hidden roots are added invisible) and gives every item
// its caption, shortcut and flags. Menus are owned by 'owner'.
void BuildMenuTree(QMenuBar* bar, const ActionLookup& actionFor, QWidget* owner);

// The menu behind a submenu or root item, or nullptr.
QMenu* SubmenuOf(const ActionLookup& actionFor, const QString& name);

// True for the key sequences bound to menu items; the editors let these through to the
// main window.
bool IsMenuShortcut(int keyWithModifiers);

} // namespace menus

namespace menus {

// Shows a pop-up menu at the mouse pointer and returns once the picked item's command
// has run or the menu was dismissed. Tests replace how the menu is shown.
void ShowPopup(QMenu* menu);
void setPopupShower(std::function<void(QMenu*)> shower); // empty restores the real one

} // namespace menus
