// The main window's menu bar, pop-up menus and bars, and the commands wired here.
#include "app/MDIform1.h"

#include "app/ButtonStrip.h"
#include "app/MenuBarBuilder.h"
#include "app/MenuTreeData.h"
#include "app/ToolbarCommands.h"
#include "editor/DocumentWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

namespace {

// The menu shortcuts belong to the main window: a focused editor (or any other control
// of the window) must not take them for its own bindings, such as Ctrl+C for copy.
class MenuShortcutFilter : public QObject {
public:
    explicit MenuShortcutFilter(MDIform1* w) : QObject(w), m_window(w) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != m_window)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const int combined = key->key() | int(key->modifiers() & ~Qt::KeypadModifier);
        if (!menus::IsMenuShortcut(combined))
            return false;
        // Not accepted: the key is looked up among the shortcuts instead of going to the widget.
        event->ignore();
        return true;
    }

private:
    MDIform1* m_window;
};

// The open document windows listed below the Window menu's own items.
void fillWindowList(MDIform1& w, QMenu* menu)
{
    for (QAction* a : menu->actions())
        if (a->property("windowListEntry").toBool()) {
            menu->removeAction(a);
            a->deleteLater();
        }
    const QList<QMdiSubWindow*> subs = w.mdiArea->subWindowList();
    if (subs.isEmpty())
        return;
    QAction* sep = menu->addSeparator();
    sep->setProperty("windowListEntry", true);
    int n = 0;
    for (QMdiSubWindow* sub : subs) {
        ++n;
        const QString title = sub->windowTitle();
        QAction* a = menu->addAction((n < 10 ? QStringLiteral("&%1 ").arg(n) : QString()) +
                                     QString(title).replace(QLatin1Char('&'), QStringLiteral("&&")));
        a->setProperty("windowListEntry", true);
        a->setCheckable(true);
        a->setChecked(sub == w.mdiArea->activeSubWindow());
        QObject::connect(a, &QAction::triggered, &w, [&w, sub] { w.mdiArea->setActiveSubWindow(sub); });
    }
}

// A document window's own system menu binds Ctrl+W to close it; the menu shortcuts win.
void dropConflictingShortcuts(QMdiSubWindow* sub)
{
    if (!sub || !sub->systemMenu())
        return;
    for (QAction* a : sub->systemMenu()->actions()) {
        QList<QKeySequence> keep;
        for (const QKeySequence& k : a->shortcuts())
            if (k.isEmpty() || !menus::IsMenuShortcut(k[0].toCombined()))
                keep << k;
        if (keep.size() != a->shortcuts().size())
            a->setShortcuts(keep);
    }
}

ButtonStrip* placeStrip(QWidget* bar, const char* name)
{
    auto* layout = bar->layout() ? bar->layout() : new QVBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* strip = new ButtonStrip(bar);
    strip->setObjectName(QLatin1String(name));
    layout->addWidget(strip);
    return strip;
}

} // namespace

void BuildMenus(MDIform1& w)
{
    const menus::ActionLookup lookup = [&w](const QString& name) { return w.menuItem(name); };
    menus::BuildMenuTree(w.menuBar(), lookup, &w);

    for (const menus::MenuRecord& r : menus::MenuTree())
        if (r.windowList)
            if (QMenu* m = menus::SubmenuOf(lookup, r.name))
                QObject::connect(m, &QMenu::aboutToShow, &w, [&w, m] { fillWindowList(w, m); });

    qApp->installEventFilter(new MenuShortcutFilter(&w));
    QObject::connect(w.mdiArea, &QMdiArea::subWindowActivated, &w, dropConflictingShortcuts);
    for (QMdiSubWindow* sub : w.mdiArea->subWindowList())
        dropConflictingShortcuts(sub);

    w.TabStrip1 = placeStrip(w.Picture1, "TabStrip1");
    for (const QString& caption : toolbar::MainTabCaptions())
        w.TabStrip1->addTab(caption);
    QObject::connect(w.TabStrip1, &ButtonStrip::Click, &w, [&w] { w.TabStrip1_Click(); });

    w.TabStrip2 = placeStrip(w.Picture15, "TabStrip2");
    w.TabStrip2->addTab(QStringLiteral("Customize"), QStringLiteral("Opens the Veltrane Settings Dialog Box"));
    for (int n = 0; n < toolbar::kCustomButtons; ++n)
        w.TabStrip2->addTab(QStringLiteral("Custom") + QString::number(n + 1));
    QObject::connect(w.TabStrip2, &ButtonStrip::Click, &w, [&w] { w.TabStrip2_Click(); });
}

// The commands of the toolbar pop-ups, the MS Apps items and the imports. Dialogs are wired
// in their own folder's command table (see DialogRegistry.cpp).
void RegisterMenuCommands(MDIform1& w)
{
    using Handler = void (MDIform1::*)(int);
    const std::pair<const char*, Handler> popups[] = {
        {"popNonCodingToolsItem", &MDIform1::popNonCodingToolsItem_Click},
        {"popFontItem", &MDIform1::popFontItem_Click},
        {"popFormsItem", &MDIform1::popFormsItem_Click},
        {"popFramesItem", &MDIform1::popFramesItem_Click},
        {"popGraphicsSoundItem", &MDIform1::popGraphicsSoundItem_Click},
        {"popListsItem", &MDIform1::popListsItem_Click},
        {"popTablesItem", &MDIform1::popTablesItem_Click},
        {"popScriptingTools", &MDIform1::popScriptingTools_Click},
        {"popStyleItem", &MDIform1::popStyleItem_Click},
    };
    for (const auto& [array, handler] : popups)
        for (int i = 0; menus::FindMenuRecord(menus::ArrayItemName(QLatin1String(array), i)); ++i)
            w.onCommand(menus::ArrayItemName(QLatin1String(array), i), [&w, handler, i] { (w.*handler)(i); });

    for (int i = 0; i < 3; ++i)
        w.onCommand(menus::ArrayItemName(QStringLiteral("mnuMSAppsItem"), i), [&w, i] { w.mnuMSAppsItem_Click(i); });

    w.onCommand("mnuImport1", [&w] { w.mnuImport1_Click(); });
    w.onCommand("mnuImport2", [&w] { w.mnuImport2_Click(); });
    w.onCommand("mnuImport3", [&w] { w.mnuImport3_Click(); });
}
