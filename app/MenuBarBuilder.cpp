#include "app/MenuBarBuilder.h"

#include "app/MenuTreeData.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <vector>

namespace menus {

namespace {

// A shortcut works only while every menu holding its item is enabled, as a disabled menu
// cannot be opened to reach the item either (the Edit menu while no document is open).
void bindShortcut(QAction* item, const QKeySequence& key, const std::vector<QAction*>& menus,
                  QObject* context)
{
    // The menu list is captured by copy, so the lambda stays valid after the caller's vector
    // changes or goes away.
    auto apply = [item, key, menus] {
        bool usable = true;
        for (QAction* m : menus)
            usable = usable && m->isEnabled();
        item->setShortcut(usable ? key : QKeySequence());
    };
    // Every enclosing menu item re-runs the check when it changes; with 'context' as receiver, the
    // connections end when the owner is destroyed.
    for (QAction* m : menus)
        QObject::connect(m, &QAction::enabledChanged, context, apply);
    item->setShortcutContext(Qt::WindowShortcut);
    // Sets the shortcut for the current enabled state at once, before any change is signalled.
    apply();
}

} // namespace

void BuildMenuTree(QMenuBar* bar, const ActionLookup& actionFor, QWidget* owner)
{
    // The menu that receives the items of each level while walking the tree, and the
    // items that hold those menus.
    std::vector<QMenu*> open;
    std::vector<QAction*> openItems;
    for (const MenuRecord& r : MenuTree()) {
        QAction* a = actionFor(r.actionName());
        // Cutting both stacks to the record's level leaves only its parents, e.g. a level-1 record
        // after a level-3 one keeps just open[0]. The records must come in tree order, each at
        // most one level deeper than the last submenu.
        open.resize(size_t(r.level));
        openItems.resize(size_t(r.level));
        if (r.isSeparator()) {
            a->setSeparator(true);
        } else {
            a->setText(r.caption);
        }
        // At this point openItems holds only the ancestors' items, so the shortcut depends on
        // exactly the menus that hold this item.
        if (!r.shortcut.isEmpty())
            bindShortcut(a, QKeySequence(r.shortcut, QKeySequence::PortableText), openItems, owner);
        if (r.ticked) {
            a->setCheckable(true);
            a->setChecked(true);
        }
        a->setVisible(r.visible);
        a->setEnabled(r.enabled);
        if (r.hasSubmenu) {
            QMenu* m = a->menu();
            // An existing menu is reused and emptied, so building again does not duplicate its
            // items.
            if (!m) {
                m = new QMenu(owner);
                a->setMenu(m);
            } else {
                m->clear();
            }
            m->setObjectName(r.name);
            m->setTitle(r.caption);
            if (r.level == 0)
                bar->addAction(a);
            else
                open.back()->addAction(a);
            // Pushed after the submenu item is placed, so the following deeper records land inside
            // this menu.
            open.push_back(m);
            openItems.push_back(a);
        } else if (r.level == 0) {
            bar->addAction(a);
        } else {
            open.back()->addAction(a);
        }
    }
}

QMenu* SubmenuOf(const ActionLookup& actionFor, const QString& name)
{
    QAction* a = actionFor(name);
    return a ? a->menu() : nullptr;
}

bool IsMenuShortcut(int keyWithModifiers)
{
    // Built once on first use from the shortcuts of all records; later changes to the tree are not
    // seen.
    static const QSet<int> keys = [] {
        QSet<int> s;
        for (const MenuRecord& r : MenuTree())
            if (!r.shortcut.isEmpty())
                s.insert(QKeySequence(r.shortcut, QKeySequence::PortableText)[0].toCombined());
        return s;
    }();
    return keys.contains(keyWithModifiers);
}

} // namespace menus

#include <QCursor>

namespace menus {

namespace {
std::function<void(QMenu*)>& popupShower()
{
    // Empty until setPopupShower stores one.
    static std::function<void(QMenu*)> shower;
    return shower;
}
} // namespace

void ShowPopup(QMenu* menu)
{
    if (!menu)
        return;
    if (popupShower())
        popupShower()(menu);
    else
        menu->exec(QCursor::pos());
}

void setPopupShower(std::function<void(QMenu*)> shower)
{
    popupShower() = std::move(shower);
}

} // namespace menus
