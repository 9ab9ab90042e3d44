/*
 * Builds the main window's frame and its command dispatch. Menu actions are created lazily by name
 * in menuItem. When triggered, each one looks up its handler in m_commands through Dispatch, so a
 * handler can be wired or replaced at any time without touching the action. The constructor builds
 * the widgets first and then lets each concern register its handlers; a later onCommand for the
 * same name replaces the earlier one. Hidden widgets serve as shared stores, and the status bar
 * holds four panels addressed from 1.
 */
#include "app/MDIform1.h"
#include "app/OpenProgress.h"

#include "app/WebsitePanel.h"
#include "app/WindowStateKeeper.h"
#include "editor/DocumentWindow.h"
#include "editor/PreviewDocumentWindow.h"
#include "editor/PlainDocumentWindow.h"
#include "platform/RichTextBox.h"
#include "platform/Settings.h"

#include <QAction>
#include <algorithm>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QVBoxLayout>

using namespace vb;

MDIform1::MDIform1(bool useIE, const QString& commandLine, QWidget* parent)
    : QMainWindow(parent), UseIE(useIE), m_commandLine(commandLine)
{
    setObjectName("MDIform1");
    setWindowTitle("Veltrane 8.0");
    buildFrame();
    KeepWindowStateAcrossNativeChanges(this);
    BuildMenus(*this);
    RegisterMenuCommands(*this);
    RegisterEditingCommands(*this);
    RegisterPreviewCommands(*this);
    RegisterFileCommands(*this);
    RegisterFindCommands(*this);
    RegisterTreeCommands(*this);
    RegisterColorBarCommands(*this);
    RegisterWebsiteCommands(*this);
    RegisterFrameCommands(*this);
    RegisterWysiwygCommands(*this);
    RegisterDialogCommands(*this);
    // Exit is wired last, so it replaces any handler registered earlier for mnuExitItem.
    onCommand("mnuExitItem", [this] { mnuExitItem_Click(); });
}

MDIform1::~MDIform1() = default;

void MDIform1::buildFrame()
{
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Picture1 = new QWidget(central);
    Picture1->setObjectName("Picture1");
    // Heights are twips divided by 15: 24, 20 and 21 pixels.
    Picture1->setMinimumHeight(360 / 15);
    Picture14 = new QWidget(central);
    Picture14->setObjectName("Picture14");
    Picture14->setMinimumHeight(300 / 15);
    Picture15 = new QWidget(central);
    Picture15->setObjectName("Picture15");
    Picture15->setMinimumHeight(315 / 15);
    mdiArea = new QMdiArea(central);
    mdiArea->setObjectName("mdiArea");
    Picture11 = new WebsitePanel(central);

    layout->addWidget(Picture1);
    layout->addWidget(Picture14);
    layout->addWidget(Picture15);
    layout->addWidget(mdiArea, 1);
    layout->addWidget(Picture11);
    setCentralWidget(central);

    // Hidden stores.
    Text5 = new QLineEdit("1", this);
    Text5->setObjectName("Text5");
    Text5->hide();
    List6 = new QListWidget(this);
    List6->setObjectName("List6");
    List6->setSortingEnabled(true);
    List6->hide();
    List4 = new QListWidget(this);
    List4->setObjectName("List4");
    List4->addItems({".bmp", ".jpg", ".gif", ".png", ".wrl"});
    List4->hide();
    RichTextBox1 = new RichTextBox(this);
    RichTextBox1->setObjectName("RichTextBox1");
    RichTextBox1->hide();
    Text2 = new RichTextBox(this);
    Text2->setObjectName("Text2");
    Text2->hide();

    // Status bar: "File Size", the size, "Message", the hint panel.
    const struct { int width; const char* text; } panels[] = {
        {1323, "File Size"}, {2540, ""}, {2540, "Message"}, {17639, ""}};
    for (const auto& p : panels) {
        auto* label = new QLabel(p.text, this);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // Only the 17639 panel stretches, taking the bar's leftover width.
        statusBar()->addWidget(label, p.width == 17639 ? 1 : 0);
        // Never narrower than its own label ("File Size", "Message"), however tight the bar.
        label->ensurePolished();
        // The minimum is half the twips width in pixels, or the label's own width if that is
        // larger: 1323 gives 44 pixels, and 2540 gives 84.
        label->setMinimumWidth(std::max(p.width / 15 / 2, label->sizeHint().width()));
        m_panels << label;
    }
    statusBar()->setObjectName("StatusBar1");
    resize(800, 600);
}

void MDIform1::setPanelText(int panel, const QString& text)
{
    // Panels are numbered 1 to 4; setPanelText ignores other numbers, and panelText returns an
    // empty string for them.
    if (panel >= 1 && panel <= m_panels.size())
        m_panels[panel - 1]->setText(text);
}

QString MDIform1::panelText(int panel) const
{
    if (panel >= 1 && panel <= m_panels.size())
        return m_panels[panel - 1]->text();
    return QString();
}

int MDIform1::OpenDocumentCount() const
{
    // The count lives only as Text5's text, which buildFrame sets to "1".
    return int(Val(Text5->text()));
}

void MDIform1::setOpenDocumentCount(int count)
{
    Text5->setText(QString::number(count));
}

DocumentWindow* MDIform1::ActiveForm() const
{
    QMdiSubWindow* sub = mdiArea->activeSubWindow();
    if (!sub) {
        // Without a focused window (offscreen, or the frame inactive) the top one is active.
        const auto list = mdiArea->subWindowList(QMdiArea::StackingOrder);
        if (list.isEmpty())
            return nullptr;
        // The last window in stacking order is the topmost one.
        sub = list.last();
    }
    // The result is also null when the active sub-window holds something other than a
    // DocumentWindow.
    return qobject_cast<DocumentWindow*>(sub->widget());
}

QList<DocumentWindow*> MDIform1::documentWindows() const
{
    QList<DocumentWindow*> docs;
    // Windows come in creation order, skipping sub-windows without a DocumentWindow.
    for (QMdiSubWindow* sub : mdiArea->subWindowList(QMdiArea::CreationOrder))
        if (auto* d = qobject_cast<DocumentWindow*>(sub->widget()))
            docs << d;
    return docs;
}

DocumentWindow* MDIform1::NewDocumentWindow()
{
    DocumentWindow* doc = UseIE ? static_cast<DocumentWindow*>(new Form16(*this)) : new Form26(*this);
    QMdiSubWindow* sub = mdiArea->addSubWindow(doc);
    // Closing the sub-window deletes it along with the document window inside.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowTitle(doc->Caption());
    sub->resize(600, 400);
    sub->showMaximized();
    mdiArea->setActiveSubWindow(sub);
    return doc;
}

QString MDIform1::WebsiteFolder() const
{
    return Picture11->FilePath();
}

QAction* MDIform1::menuItem(const QString& name)
{
    auto it = m_actions.find(name);
    if (it != m_actions.end())
        return *it;
    auto* a = new QAction(this);
    a->setObjectName(name);
    // The action holds only the name; the handler is looked up on each trigger.
    connect(a, &QAction::triggered, this, [this, name] { Dispatch(name); });
    // The action is added to the window so its shortcut works even while it sits in no menu.
    addAction(a);
    m_actions.insert(name, a);
    return a;
}

void MDIform1::onCommand(const QString& name, std::function<void()> handler)
{
    menuItem(name);
    // QHash::insert replaces any handler already wired to the name.
    m_commands.insert(name, std::move(handler));
}

bool MDIform1::Dispatch(const QString& name)
{
    auto it = m_commands.find(name);
    if (it == m_commands.end())
        return false;
    auto handler = *it; // the handler may rewire commands while it runs
    handler();
    return true;
}

void MDIform1::setBarVisible(QWidget* bar, const QString& viewItem, bool visible)
{
    bar->setVisible(visible);
    // Creates the View item if needed and makes it checkable before setting the mark.
    menuItem(viewItem)->setCheckable(true);
    menuItem(viewItem)->setChecked(visible);
}

void MDIform1::mnuExitItem_Click()
{
    close();
}

void MDIform1::closeEvent(QCloseEvent* event)
{
    // m_ending skips both the busy check and the per-document questions.
    if (!m_ending && OpenProgress::Busy()) {
        event->ignore(); // a page is being put into its window: close once it is in
        return;
    }
    // Otherwise the window closes only when MDIForm_QueryUnload agrees.
    if (m_ending || MDIForm_QueryUnload())
        event->accept();
    else
        event->ignore();
}
