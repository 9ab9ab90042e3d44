#include "app/MenuBarBuilder.h"

#include "app/MenuTreeData.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <vector>

namespace menus {

void BuildMenuTree(QMenuBar* bar, const ActionLookup& actionFor, QWidget* owner)
{
    // The menu that receives the items of each level while walking the tree.
    std::vector<QMenu*> open;
    for (const MenuRecord& r : MenuTree()) {
        QAction* a = actionFor(r.actionName());
        open.resize(size_t(r.level));
        if (r.isSeparator()) {
            a->setSeparator(true);
        } else {
            a->setText(r.caption);
        }
        if (!r.shortcut.isEmpty()) {
            a->setShortcut(QKeySequence(r.shortcut, QKeySequence::PortableText));
            a->setShortcutContext(Qt::WindowShortcut);
        }
        if (r.ticked) {
            a->setCheckable(true);
            a->setChecked(true);
        }
        a->setVisible(r.visible);
        a->setEnabled(r.enabled);
        if (r.hasSubmenu) {
            QMenu* m = a->menu();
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
            open.push_back(m);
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
