// The website panel's ties to the main window: what it needs of it, its pop-up menu and
// the commands of its buttons and items.
#include "app/MDIform1.h"

#include "app/WebsitePanel.h"

#include <QAction>
#include <QMenu>

namespace {

// What the website panel needs of the main window.
class MainWindowWebsiteHost : public QObject, public WebsiteHost {
public:
    explicit MainWindowWebsiteHost(MDIform1& w) : QObject(&w), m_w(w) {}

    bool documentOpen() const override { return m_w.OpenDocumentCount() > 0; }

    QStringList pictureTypes() const override { return m_w.ImageTypes(); }

    void openDocument(const QString& path) override { m_w.OpenDocumentFile(path); }

    void setHint(const QString& text) override { m_w.SetHint(text); }
    void treeMouseMove() override { m_w.TreeView1_MouseMove(); }
    MarkupHost& markupHost() override { return m_w; }

private:
    MDIform1& m_w;
};

} // namespace

void RegisterWebsiteCommands(MDIform1& w)
{
    WebsitePanel* panel = w.Picture11;
    panel->setHost(new MainWindowWebsiteHost(w));
    QObject::connect(panel, &WebsitePanel::Command44_Click, &w, [&w](int index) {
        w.Dispatch(QStringLiteral("Command44(%1)").arg(index));
    });
    QObject::connect(panel, &WebsitePanel::popupRequested, &w, [&w](const QPoint& at) {
        w.menuItem(QStringLiteral("mnuWebsite"))->menu()->popup(at); // built with the menus
    });
    w.onCommand("mnuWebsiteLinkItem", [panel] { panel->mnuWebsiteLinkItem_Click(); });
    w.onCommand("mnuWebsiteRenameItem", [panel] { panel->mnuWebsiteRenameItem_Click(); });
    w.onCommand("mnuWebsiteDeleteItem", [panel] { panel->mnuWebsiteDeleteItem_Click(); });
    w.onCommand("mnuPropertiesItem", [panel] { panel->mnuPropertiesItem_Click(); });
    w.onCommand("mnuFTPItem", [panel] { panel->Command93_Click(2); });
}
