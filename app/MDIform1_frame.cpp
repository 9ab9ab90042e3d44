// The frame around the documents: which commands need an open document, the View items
// that show and hide the bars, the Window menu's arrange commands and the surface hints.
#include "app/MDIform1.h"

#include "app/ButtonStrip.h"
#include "app/WebsitePanel.h"
#include "app/WindowArrange.h"

#include <QAction>
#include <QEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QToolButton>

namespace {

// Menu items (and whole menus) usable only while a document is open.
const char* const kDocumentMenuItems[] = {
    "mnuEdit", "mnuHTMLbasic", "mnuTools", "mnuPrintItem", "mnuSaveregItem", "mnuSaveItem",
    "mnuImport2", "mnuImport3", "mnuClose", "mnuCloseAll", "mnuSettingsItem",
    "mnuTutorialItem", "mnuW3CItem", "mnuWebsiteLinkItem"};


// Document buttons that act on the active document: Save, Save As, Print, Preview, Close
// and colour-code.
const int kDocumentButtons[] = {2, 3, 4, 5, 6, 8};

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

} // namespace

void MDIform1::Text5_Change()
{
    // Only the exact text "0" counts as "no document"; the windows are not looked at.
    const bool enable = Text5->text() != QLatin1String("0");
    for (const char* name : kDocumentMenuItems)
        menuItem(QLatin1String(name))->setEnabled(enable);
    // The bars and the tab strips they hold.
    for (QWidget* strip : {static_cast<QWidget*>(TabStrip1), static_cast<QWidget*>(TabStrip2)})
        if (strip)
            strip->setEnabled(enable);
    Picture14->setEnabled(enable);
    Picture15->setEnabled(enable);
    for (int i : kDocumentButtons)
        Picture11->Command44(i)->setEnabled(enable);
}

void MDIform1::mnuToolBarItem_Click()
{
    setBarVisible(Picture1, QStringLiteral("mnuToolBarItem"), Picture1->isHidden());
}

void MDIform1::mnuColorBarItem_Click()
{
    setBarVisible(Picture14, QStringLiteral("mnuColorBarItem"), Picture14->isHidden());
}

void MDIform1::mnuCustomItem_Click()
{
    setBarVisible(Picture15, QStringLiteral("mnuCustomItem"), Picture15->isHidden());
}

void MDIform1::mnuSetWebItem_Click()
{
    // The reference tree and the website lists live in the panel and go with it.
    setBarVisible(Picture11, QStringLiteral("mnuSetWebItem"), Picture11->isHidden());
}

void MDIform1::mnuWindowItem_Click(int index)
{
    if (index >= 0 && index <= 3)
        ArrangeDocumentWindows(*mdiArea, static_cast<WindowArrangement>(index));
}

void RegisterFrameCommands(MDIform1& w)
{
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
