// The colour bar, the website panel's ties to the main window, and the frame's commands.
#include "app/MDIform1.h"

#include "app/ColorBar.h"
#include "app/WebsitePanel.h"
#include "editor/DocumentWindow.h"
#include "platform/Dialogs.h"
#include "platform/RichTextBox.h"

#include <QAction>
#include <QBoxLayout>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>

namespace {

// What the website panel needs of the main window.
class MainWindowWebsiteHost : public QObject, public WebsiteHost {
public:
    explicit MainWindowWebsiteHost(MDIform1& w) : QObject(&w), m_w(w) {}

    bool documentOpen() const override { return m_w.OpenDocumentCount() > 0; }

    QStringList pictureTypes() const override { return m_w.ImageTypes(); }

    void openDocument(const QString& path) override
    {
        QString error;
        DocumentWindow* doc = m_w.OpenDocumentFile(path, &error);
        if (!error.isEmpty()) {
            // Leave nothing behind: the empty window goes, and its close lowers the count.
            doc->Saver = true;
            if (QWidget* sub = doc->parentWidget())
                sub->close();
            vb::MsgBox(QStringLiteral("Cannot Open File\n\n%1\n%2").arg(path, error));
        }
    }

    void setHint(const QString& text) override { m_w.SetHint(text); }
    void treeMouseMove() override { m_w.TreeView1_MouseMove(); }

private:
    MDIform1& m_w;
};

// Moving the mouse over the bare surface of the document area or the main tool bar
// empties the hint panel.
class SurfaceHintFilter : public QObject {
public:
    explicit SurfaceHintFilter(MDIform1& w) : QObject(&w), m_w(w) {}
    void watch(QWidget* surface)
    {
        surface->setMouseTracking(true);
        surface->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove)
            m_w.SetHint(QString());
        return QObject::eventFilter(watched, event);
    }

private:
    MDIform1& m_w;
};

ColorBar* colorBarOf(MDIform1& w)
{
    return qobject_cast<ColorBar*>(w.Picture14);
}

// Puts the colour bar in the place the frame keeps for it.
ColorBar* installColorBar(MDIform1& w)
{
    if (ColorBar* bar = colorBarOf(w))
        return bar;
    QWidget* old = w.Picture14;
    QWidget* holder = old ? old->parentWidget() : nullptr;
    auto* bar = new ColorBar(holder);
    if (holder && holder->layout()) {
        delete holder->layout()->replaceWidget(old, bar);
        bar->setVisible(!old->isHidden());
        delete old;
    }
    w.Picture14 = bar;
    QObject::connect(bar, &ColorBar::colorChosen, &w, &MDIform1::TypeColor);
    return bar;
}

// The website pop-up: the menu tree's own when it has one, otherwise its four items.
QMenu* websitePopup(MDIform1& w)
{
    if (w.hasMenuItem(QStringLiteral("mnuWebsite")))
        if (QMenu* m = w.menuItem(QStringLiteral("mnuWebsite"))->menu())
            return m;
    auto* menu = new QMenu(QStringLiteral("Website"), &w);
    const struct { const char* name; const char* caption; } items[] = {
        {"mnuWebsiteLinkItem", "&Create a Link To File..."},
        {"mnuWebsiteRenameItem", "&Rename File..."},
        {"mnuWebsiteDeleteItem", "&Delete File"},
        {"mnuPropertiesItem", "&Properties..."}};
    for (const auto& i : items) {
        QAction* a = w.menuItem(QLatin1String(i.name));
        if (a->text().isEmpty())
            a->setText(QLatin1String(i.caption));
        menu->addAction(a);
    }
    w.menuItem(QStringLiteral("mnuWebsite"))->setMenu(menu);
    return menu;
}

} // namespace

void MDIform1::ColorBarSetup()
{
    installColorBar(*this)->paintSwatches();
}

void MDIform1::TypeColor(const QString& htmlHex)
{
    DocumentWindow* doc = ActiveForm();
    if (!doc)
        return;
    // Straight into the editor: no undo point, no colouring pass.
    doc->Text1->setSelText(htmlHex);
    doc->Text1->setFocus();
}

void RegisterWebsiteCommands(MDIform1& w)
{
    installColorBar(w);

    WebsitePanel* panel = w.Picture11;
    panel->setHost(new MainWindowWebsiteHost(w));
    QObject::connect(panel, &WebsitePanel::Command44_Click, &w, [&w](int index) {
        w.Dispatch(QStringLiteral("Command44(%1)").arg(index));
    });
    QObject::connect(panel, &WebsitePanel::popupRequested, &w, [&w](const QPoint& at) {
        websitePopup(w)->popup(at);
    });
    w.onCommand("mnuWebsiteLinkItem", [panel] { panel->mnuWebsiteLinkItem_Click(); });
    w.onCommand("mnuWebsiteRenameItem", [panel] { panel->mnuWebsiteRenameItem_Click(); });
    w.onCommand("mnuWebsiteDeleteItem", [panel] { panel->mnuWebsiteDeleteItem_Click(); });
    w.onCommand("mnuPropertiesItem", [panel] { panel->mnuPropertiesItem_Click(); });
    w.onCommand("mnuFTPItem", [panel] { panel->Command93_Click(2); });

    w.onCommand("mnuToolBarItem", [&w] { w.mnuToolBarItem_Click(); });
    w.onCommand("mnuColorBarItem", [&w] { w.mnuColorBarItem_Click(); });
    w.onCommand("mnuCustomItem", [&w] { w.mnuCustomItem_Click(); });
    w.onCommand("mnuSetWebItem", [&w] { w.mnuSetWebItem_Click(); });
    for (int i = 0; i < 4; ++i)
        w.onCommand(QStringLiteral("mnuWindowItem(%1)").arg(i), [&w, i] { w.mnuWindowItem_Click(i); });

    QObject::connect(w.Text5, &QLineEdit::textChanged, &w, [&w] { w.Text5_Change(); });

    auto* surfaces = new SurfaceHintFilter(w);
    surfaces->watch(w.mdiArea->viewport());
    surfaces->watch(w.Picture1);
}
