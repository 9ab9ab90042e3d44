/*
 * Implements the visual editor window: a web view holding the hand-over page in design mode, font
 * name and size boxes, ten toolbar buttons, a hyperlink button and a pop-up menu. The constructor
 * builds the controls and calls Form_Load, whose Timer1 reads the hand-over file later from the
 * event loop; onLoadFinished then turns design mode on and locks navigation. Every control ends in
 * ExecCommand, which runs a script without waiting. Closing runs Form_Unload once, which asks the
 * user, reads the page back through the blocking EvaluateScript, rewrites the hand-over file and
 * hands the markup to the host.
 */
#include "editor/WysiwygEditor.h"

#include "platform/Universal.h"
#include "editor/PreviewPage.h"
#include "editor/WysiwygCommands.h"
#include "editor/MarkupHost.h"
#include "platform/Dialogs.h"
#include "platform/VbColor.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <memory>

namespace {

// QPointer turns null by itself once the window is deleted; it is set in the constructor, cleared
// in closeEvent and read by VisualEditWindow.
QPointer<VisualEdit> g_window;

// Guard against a page that never answers (a crashed renderer): the user gets the window
// back instead of a frozen program.
constexpr int kScriptGuardMs = 15000;

// Markup above this size goes to the page as a file address rather than inline content,
// which the engine limits to about 2 MB.
constexpr qsizetype kInlineLimitBytes = 1400000;

// Pixels from the twips of the window's design.
constexpr int px(int twips) { return twips / 15; }

} // namespace

// The page under edit: its own scripts stay off (whatever they would do to the document
// must not be saved back into it), it may not navigate away once loaded (a refresh tag or
// a link would otherwise replace the document being edited), and it logs nothing.
class VisualEditPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;
    // True only from one of this class's own loads until its loadFinished. While false, the main
    // frame stays on the loaded page.
    bool allowNavigation = true;

protected:
    // Sub-frames may always navigate; the main frame only while allowNavigation is set.
    bool acceptNavigationRequest(const QUrl&, NavigationType, bool isMainFrame) override
    {
        return allowNavigation || !isMainFrame;
    }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                  const QString&) override {}
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }
};

namespace {

// Small faces for the toolbar buttons.
QIcon toolFace(int index)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::black);
    QFont f(QStringLiteral("Serif"));
    f.setPixelSize(14);
    auto letter = [&](const QString& text, bool bold, bool italic, bool underline) {
        f.setBold(bold);
        f.setItalic(italic);
        f.setUnderline(underline);
        p.setFont(f);
        p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, text);
    };
    auto lines = [&](Qt::Alignment align) {
        // Five rows at y 2, 5, 8, 11 and 14 with widths alternating 14 and 9. A 9-pixel row starts
        // at x 1 when left-aligned, 6 when right-aligned and 3 when centred.
        const int widths[] = {14, 9, 14, 9, 14};
        for (int i = 0; i < 5; ++i) {
            const int w = widths[i];
            const int x = align == Qt::AlignLeft ? 1 : align == Qt::AlignRight ? 15 - w : (16 - w) / 2;
            p.drawLine(x, 2 + i * 3, x + w - 1, 2 + i * 3);
        }
    };
    // Indices 6 and 7 have no face because their kTools entries carry text captions, so
    // buildToolbar never asks for one.
    switch (index) {
    case 0: letter(QStringLiteral("B"), true, false, false); break;
    case 1: letter(QStringLiteral("I"), false, true, false); break;
    case 2: letter(QStringLiteral("U"), false, false, true); break;
    case 3: lines(Qt::AlignLeft); break;
    case 4: lines(Qt::AlignHCenter); break;
    case 5: lines(Qt::AlignRight); break;
    case 8:
        f.setPixelSize(12);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRect(0, -2, 16, 14), Qt::AlignCenter, QStringLiteral("A"));
        p.fillRect(1, 12, 14, 3, QColor(220, 0, 0));
        break;
    case 9:
        p.drawRect(0, 2, 15, 12);
        p.fillRect(1, 3, 14, 11, QColor(170, 210, 255));
        p.setBrush(QColor(40, 140, 40));
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygon({QPoint(1, 13), QPoint(6, 6), QPoint(10, 11), QPoint(12, 9), QPoint(15, 13)}));
        p.setBrush(QColor(255, 200, 0));
        p.drawEllipse(QPoint(11, 6), 2, 2);
        break;
    default: break;
    }
    return QIcon(pm);
}

struct ToolEntry {
    const char* tip;
    int command;
    const char* caption; // text face instead of a picture
    int widthTwips;
};

// The index order is shared with texttool, toolFace and texttool_Click, which treats 8 (colour
// dialog) and 9 (picture prompt) by position.
const ToolEntry kTools[10] = {
    {"Bolds Text", visual::cmdBold, nullptr, 375},
    {"Italicizes Text", visual::cmdItalic, nullptr, 375},
    {"Underlines Text", visual::cmdUnderline, nullptr, 375},
    {"Left Alignment", visual::cmdJustifyLeft, nullptr, 375},
    {"Center Alignment", visual::cmdJustifyCenter, nullptr, 375},
    {"Right Alignment", visual::cmdJustifyRight, nullptr, 375},
    {"Ordered List", visual::cmdOrderedList, "1,2,3", 585},
    {"Bulleted List", visual::cmdBulletedList, "o", 390},
    {"Sets ForeColor", visual::cmdForeColor, nullptr, 375},
    {"Inserts a picture", visual::cmdImage, nullptr, 375},
};

const int kPopCommands[4] = {visual::cmdCut, visual::cmdCopy, visual::cmdPaste, visual::cmdDelete};

} // namespace

VisualEdit::VisualEdit(MarkupHost& host, QWidget* parent)
    : QWidget(parent, Qt::Window), m_host(host)
{
    setObjectName(QStringLiteral("VisualEdit"));
    setWindowTitle(QStringLiteral("Visual VL"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // This must run before the bar is filled, since the combo boxes and buttons are created there.
    buildToolbar();
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(0, 2, 0, 2);
    bar->setSpacing(3);
    bar->addWidget(FontNameCombo);
    bar->addWidget(FontSizeCombo);
    for (QToolButton* b : texttool)
        bar->addWidget(b);
    bar->addWidget(Command1);
    bar->addStretch(1);
    layout->addLayout(bar);

    DHTMLEdit1 = new QWebEngineView(this);
    DHTMLEdit1->setObjectName(QStringLiteral("DHTMLEdit1"));
    // The page is a child of the view but is deleted by the destructor.
    m_page = new VisualEditPage(DHTMLEdit1);
    QWebEngineSettings* s = m_page->settings();
    // This stops only the page's own scripts; this class runs its scripts in the application
    // world, which the setting does not cover.
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    // The pop-up's cut, copy and paste are the page's own clipboard commands.
    s->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, true);
    s->setAttribute(QWebEngineSettings::JavascriptCanPaste, true);
    // Lets a page with a file base address show local pictures by relative path.
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    DHTMLEdit1->setPage(m_page);
    // The engine's own menu is replaced by mnuPopMenu, shown at the click position.
    DHTMLEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DHTMLEdit1, &QWidget::customContextMenuRequested, this, &VisualEdit::DHTMLEdit1_ContextMenu);
    connect(m_page, &QWebEnginePage::loadFinished, this, &VisualEdit::onLoadFinished);
    layout->addWidget(DHTMLEdit1, 1);

    buildPopMenu();

    Timer1 = new QTimer(this);
    // Timer1 stops itself on its first timeout, so it acts as a 400 ms one-shot. Timer2 repeats
    // every 2 seconds while running.
    Timer1->setInterval(400);
    connect(Timer1, &QTimer::timeout, this, &VisualEdit::Timer1_Timer);
    Timer2 = new QTimer(this);
    Timer2->setInterval(2000);
    connect(Timer2, &QTimer::timeout, this, &VisualEdit::Timer2_Timer);

    // Twips divided by 15 with truncation: 8385 by 5595 twips gives 559 by 373 pixels, centred on
    // the available screen area.
    resize(px(8385), px(5595));
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    g_window = this;
    Form_Load();
}

VisualEdit::~VisualEdit()
{
    // Detach the page before the view goes, so the view never holds a deleted page.
    DHTMLEdit1->setPage(nullptr);
    // Deleting the page also removes it from the view's children, so the view's teardown does not
    // delete it again.
    delete m_page;
}

void VisualEdit::buildToolbar()
{
    FontNameCombo = new QComboBox(this);
    FontNameCombo->setObjectName(QStringLiteral("FontNameCombo"));
    FontNameCombo->setToolTip(QStringLiteral("Sets Font Name"));
    FontNameCombo->setFixedWidth(px(1695));
    // currentIndexChanged also fires for changes made in code. After a choice, FontNameCombo_Click
    // restarts Timer2. Two seconds later Timer2_Timer sets the index to -1, and this handler runs
    // again, stops Timer2 and returns, so the timer fires once per choice.
    connect(FontNameCombo, &QComboBox::currentIndexChanged, this, &VisualEdit::FontNameCombo_Click);

    FontSizeCombo = new QComboBox(this);
    FontSizeCombo->setObjectName(QStringLiteral("FontSizeCombo"));
    FontSizeCombo->setToolTip(QStringLiteral("Sets Font Size"));
    // 615 twips give 41 pixels, plus 6. The items "1" to "7" sit at indices 0 to 6.
    FontSizeCombo->setFixedWidth(px(615) + 6);
    for (int i = 1; i <= 7; ++i)
        FontSizeCombo->addItem(QString::number(i));
    FontSizeCombo->setCurrentIndex(-1);
    connect(FontSizeCombo, &QComboBox::currentIndexChanged, this, &VisualEdit::FontSizeCombo_Click);

    for (int i = 0; i < 10; ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("texttool(%1)").arg(i));
        b->setToolTip(QString::fromLatin1(kTools[i].tip));
        b->setFixedSize(px(kTools[i].widthTwips), px(375));
        if (kTools[i].caption) {
            b->setText(QString::fromLatin1(kTools[i].caption));
            QFont f = b->font();
            f.setBold(true);
            b->setFont(f);
        } else {
            b->setIcon(toolFace(i));
        }
        connect(b, &QToolButton::clicked, this, [this, i] { texttool_Click(i); });
        texttool << b;
    }

    Command1 = new QToolButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setText(QStringLiteral("A"));
    Command1->setToolTip(QStringLiteral("Inserts a Hyperlink"));
    QFont f = Command1->font();
    f.setBold(true);
    f.setUnderline(true);
    Command1->setFont(f);
    Command1->setFixedSize(px(375), px(375));
    connect(Command1, &QToolButton::clicked, this, &VisualEdit::Command1_Click);
}

void VisualEdit::buildPopMenu()
{
    mnuPopMenu = new QMenu(this);
    mnuPopMenu->setObjectName(QStringLiteral("mnuPopMenu"));
    const char* captions[4] = {"&Cut", "Cop&y", "&Paste", "&Delete"};
    for (int i = 0; i < 4; ++i) {
        QAction* a = mnuPopMenu->addAction(QString::fromLatin1(captions[i]));
        a->setObjectName(QStringLiteral("Popper(%1)").arg(i));
        connect(a, &QAction::triggered, this, [this, i] { Popper_Click(i); });
        Popper << a;
    }
}

void VisualEdit::Form_Load()
{
    // addItems on the emptied box would select entry 0 and fire FontNameCombo_Click; blocking the
    // signals keeps that from starting Timer2 or issuing a font command.
    const QSignalBlocker block(FontNameCombo);
    FontNameCombo->clear();
    FontNameCombo->addItems(m_host.FontNames());
    FontNameCombo->setCurrentIndex(-1);
    // Timer1 moves the file load into the event loop, after the constructor has returned.
    Timer1->start();
    Timer2->start();
}

void VisualEdit::Timer1_Timer()
{
    Timer1->stop();
    LoadDocument(PreviewCachePath(m_host.WebsiteFolder()));
}

void VisualEdit::Timer2_Timer()
{
    FontNameCombo->setCurrentIndex(-1);
    FontSizeCombo->setCurrentIndex(-1);
}

void VisualEdit::LoadDocument(const QString& path)
{
    bool ok = false;
    const QString markup = visual::ReadTextFile(path, &ok);
    const QUrl base = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    // Set even when the read fails, so the picture dialog still starts in that folder.
    m_baseFolder = QFileInfo(path).absolutePath();
    if (!ok) {
        // A failed read is reported at once through PageLoaded(false), and the page is left as it
        // is.
        m_loaded = false;
        emit PageLoaded(false);
        return;
    }
    // The size is measured in UTF-8 bytes. Above 1,400,000 bytes the engine loads the file itself
    // by address, so the file is read twice, and m_loaded stays false until loadFinished.
    if (markup.toUtf8().size() > kInlineLimitBytes) {
        m_loaded = false;
        m_page->allowNavigation = true;
        m_page->load(base);
        return;
    }
    LoadMarkup(markup, base);
}

void VisualEdit::LoadMarkup(const QString& markup, const QUrl& base)
{
    m_loaded = false;
    // A base that is not a local file leaves m_baseFolder empty, and PictureAddress then gives
    // only file addresses.
    m_baseFolder = base.isLocalFile() ? QFileInfo(base.toLocalFile()).absolutePath() : QString();
    m_page->allowNavigation = true;
    m_page->setHtml(markup, base);
}

void VisualEdit::onLoadFinished(bool ok)
{
    // Only our own loads count; a refused navigation away from the page reports too.
    if (!m_page->allowNavigation)
        return;
    // Once one load has finished, later reports from refused navigations return above and leave
    // m_loaded and the document untouched.
    m_page->allowNavigation = false;
    m_loaded = ok;
    // designMode makes the whole document editable; m_loaded is already true while that script is
    // still pending.
    if (ok)
        m_page->runJavaScript(QStringLiteral("document.designMode = 'on'"), QWebEngineScript::ApplicationWorld);
    emit PageLoaded(ok);
}

QVariant VisualEdit::EvaluateScript(const QString& script)
{
    struct Pending {
        QVariant result;
        bool done = false;
        QEventLoop loop;
    };
    // The callback holds only a weak reference. If the guard ends the wait and this function
    // returns, a late result finds nothing to lock and is dropped.
    auto pending = std::make_shared<Pending>();
    std::weak_ptr<Pending> weak = pending;
    m_page->runJavaScript(script, QWebEngineScript::ApplicationWorld, [weak](const QVariant& v) {
        if (auto p = weak.lock()) {
            p->result = v;
            p->done = true;
            p->loop.quit();
        }
    });
    if (!pending->done) {
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, &pending->loop, &QEventLoop::quit);
        guard.start(kScriptGuardMs);
        // The nested loop keeps timers and painting going but holds back user input. It ends on
        // the result or after 15 seconds, whichever comes first; a timeout leaves an invalid
        // QVariant.
        pending->loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return pending->done ? pending->result : QVariant();
}

std::optional<QString> VisualEdit::DocumentMarkup()
{
    if (!m_loaded)
        return std::nullopt;
    const QVariant v = EvaluateScript(visual::PageMarkupScript());
    // Anything but a string, including the invalid result of a timeout, counts as unreadable.
    if (v.typeId() != QMetaType::QString)
        return std::nullopt;
    return visual::PageMarkupToText(v.toString());
}

void VisualEdit::ExecCommand(int id, int option, const std::optional<QString>& argument)
{
    // Nothing runs before the page has loaded, or for an identifier outside the command set.
    if (!m_loaded || !visual::EngineCommandName(id))
        return;
    std::optional<QString> arg = argument;
    // Only optPromptUser without an argument prompts, and only for pictures and hyperlinks. Any
    // other identifier under that option returns unexecuted, and optDefault runs like
    // optDontPrompt.
    if (option == visual::optPromptUser && !arg) {
        if (id == visual::cmdImage)
            arg = askImageAddress();
        else if (id == visual::cmdHyperlink)
            arg = askHyperlinkAddress();
        if (!arg)
            return; // the user cancelled
    }
    // The script runs without waiting for, or checking, its result.
    m_page->runJavaScript(visual::ExecCommandScript(id, arg), QWebEngineScript::ApplicationWorld);
}

std::optional<QString> VisualEdit::askImageAddress()
{
    vb::FileDialogRequest r;
    r.title = QStringLiteral("Insert Picture");
    r.folder = m_baseFolder;
    r.filter = QStringLiteral("Pictures (*.gif *.jpg *.jpeg *.png *.bmp *.svg *.webp);;All Files (*)");
    const auto path = vb::dialogs().openFile(r);
    if (!path || path->isEmpty())
        return std::nullopt;
    // Pictures inside the page's folder get relative addresses, and all others get file addresses.
    return visual::PictureAddress(*path, m_baseFolder);
}

std::optional<QString> VisualEdit::askHyperlinkAddress()
{
    const auto address = vb::dialogs().inputBox(QStringLiteral("Hyperlink address:"),
                                                QStringLiteral("Hyperlink"), QStringLiteral("http://"));
    if (!address || address->trimmed().isEmpty())
        return std::nullopt;
    return address->trimmed();
}

void VisualEdit::focusEditor()
{
    DHTMLEdit1->setFocus();
}

void VisualEdit::texttool_Click(int index)
{
    if (index < 0 || index >= 10)
        return;
    // ExecCommand has no prompt for the colour, so it is chosen here and passed as the argument; a
    // cancelled or invalid colour does nothing.
    if (index == 8) {
        const auto colour = vb::dialogs().chooseColor(Qt::black);
        if (colour && colour->isValid())
            ExecCommand(visual::cmdForeColor, visual::optDontPrompt,
                        ColorToHtmlHex(vb::ToVbColor(*colour)));
    } else {
        // Only the picture button, index 9, prompts; the rest run without an argument.
        ExecCommand(kTools[index].command, index == 9 ? visual::optPromptUser : visual::optDontPrompt);
    }
    // Keyboard focus goes back to the page after a button click.
    focusEditor();
}

void VisualEdit::Command1_Click()
{
    ExecCommand(visual::cmdHyperlink, visual::optPromptUser);
}

void VisualEdit::FontNameCombo_Click()
{
    Timer2->stop();
    if (FontNameCombo->currentIndex() < 0)
        return;
    ExecCommand(visual::cmdFontName, visual::optDontPrompt, FontNameCombo->currentText());
    Timer2->start();
}

void VisualEdit::FontSizeCombo_Click()
{
    Timer2->stop();
    if (FontSizeCombo->currentIndex() < 0)
        return;
    // Indices 0 to 6 become the execCommand sizes "1" to "7".
    ExecCommand(visual::cmdFontSize, visual::optDontPrompt, QString::number(FontSizeCombo->currentIndex() + 1));
    Timer2->start();
}

void VisualEdit::DHTMLEdit1_ContextMenu(const QPoint& pos)
{
    mnuPopMenu->popup(DHTMLEdit1->mapToGlobal(pos));
}

void VisualEdit::Popper_Click(int index)
{
    if (index < 0 || index >= 4)
        return;
    ExecCommand(kPopCommands[index], visual::optDefault);
}

void VisualEdit::closeEvent(QCloseEvent* event)
{
    // Form_Unload shows message boxes and waits in EvaluateScript, during which another close can
    // arrive; that close is refused until the first one has finished.
    if (m_unloading) {
        // Already closing, waiting for the page to be read back.
        event->ignore();
        return;
    }
    // m_unloaded makes the save question appear only once, even if closeEvent runs again.
    if (!m_unloaded) {
        m_unloading = true;
        Form_Unload();
        m_unloading = false;
        m_unloaded = true;
    }
    // Accepting closes the window, and WA_DeleteOnClose then deletes it.
    event->accept();
    if (g_window == this)
        g_window = nullptr;
    emit Unloaded();
}

void VisualEdit::Form_Unload()
{
    // The timers stop first, so Timer1 cannot start a load and Timer2 cannot touch the boxes while
    // the page is read back.
    Timer1->stop();
    Timer2->stop();
    const vb::MsgResult answer = vb::MsgBox(QStringLiteral("Save changes to document"), vb::MsgButtons::YesNo);
    // Any answer but Yes leaves the document unchanged and re-enables the main window.
    if (answer != vb::MsgResult::Yes) {
        m_host.SetMainEnabled(true);
        return;
    }
    const std::optional<QString> markup = DocumentMarkup();
    if (!markup) {
        vb::MsgBox(QStringLiteral("The edited page could not be read. The document is unchanged."),
                   vb::MsgButtons::OK, vb::MsgIcon::Exclamation);
        m_host.SetMainEnabled(true);
        return;
    }
    // The previews share the hand-over file; it holds what went back, as it always has.
    // Failing to write it loses nothing, the page goes back into the document either way.
    WritePreviewCache(PreviewCachePath(m_host.WebsiteFolder()), *markup);
    HandBackToActiveDocument(m_host, *markup);
}

VisualEdit* VisualEditWindow()
{
    return g_window.data();
}
