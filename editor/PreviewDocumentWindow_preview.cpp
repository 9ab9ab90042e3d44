// Preview handlers of the document window with a preview pane.
#include "editor/PreviewDocumentWindow.h"

#include "editor/DocumentHost.h"
#include "editor/MultiResolutionPreview.h"
#include "editor/PreviewPage.h"
#include "editor/PreviewWebPage.h"
#include "platform/Dialogs.h"
#include "platform/RichTextBox.h"

#include <QCheckBox>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QWebEngineView>

namespace {

// Reads the pane's scroll offset (0 for the manual) and hands it to `done`, unless the
// window has gone meanwhile.
void ReadPreviewScroll(Form16* window, std::function<void(int)> done)
{
    QPointer<Form16> guard(window);
    window->WebBrowser1->page()->runJavaScript(
        kScrollProbeScript, [guard, done = std::move(done)](const QVariant& shown) {
            if (guard)
                done(PreviewScrollValue(shown));
        });
}

} // namespace

void Form16::SetUpPreviewPane()
{
    InstallPreviewPage(WebBrowser1);
    connect(WebBrowser1, &QWebEngineView::loadFinished, this,
            [this] { WebBrowser1_NavigateComplete2(); });
    const char* tips[] = {
        "Previews the HTML Document", "Opens Multi-Resolution Preview",
        "Launches Visual VL, a WYSIWYG editor.",
        "Shifts Between A Vertical and Horizontal Split of the Editing and Preview Panes."};
    for (int i = 0; i < TabStrip1Buttons.size() && i < 4; ++i)
        TabStrip1Buttons[i]->setToolTip(QString::fromLatin1(tips[i]));
    Check1->setChecked(false);
    // The automatic preview runs from the start; with AutoPreview unticked a tick does nothing.
    Timer2->start();
}

void Form16::TabStrip1_Click(int index)
{
    switch (index) {
    case 1:
        PreviewNow();
        break;
    case 2:
        if (Text1->Length() > 0) {
            MultiPreview preview(Text1->Text(), PreviewCachePath(m_host.WebsiteFolder()), this);
            vb::ShowModal(&preview);
        }
        break;
    case 3:
        // Hand-over to the visual editor (refuses framesets, writes the page, opens modally).
        m_host.ShowVisualEditor();
        break;
    case 4:
        Vertical = !Vertical;
        Form_Resize();
        break;
    default:
        break;
    }
    // The strip's buttons act as push buttons: none stays down after a click.
    for (QToolButton* b : TabStrip1Buttons)
        b->setDown(false);
}

void Form16::PreviewNow()
{
    Timer2->stop(); // a pending automatic refresh is dropped
    if (Text1->Length() == 0)
        return; // the pane keeps what it shows
    ReadPreviewScroll(this, [this](int scroll) {
        if (Text1->Length() == 0)
            return;
        if (!ShowPreviewPage(scroll))
            vb::MsgBox(QStringLiteral("Trouble with IE"));
    });
}

bool Form16::ShowPreviewPage(int scroll)
{
    const QString path = PreviewCachePath(m_host.WebsiteFolder());
    if (!WritePreviewCache(path, PreviewPage(Text1->Text(), scroll)))
        return false;
    WebBrowser1->load(QUrl::fromLocalFile(path));
    return true;
}

void Form16::Timer1_Timer()
{
    Timer1->stop();
    // The manual is a courtesy of a new window: where the website folder cannot take the
    // page, the pane stays empty rather than greeting every new window with an error.
    m_host.ShowManual(PageErrors::Quiet);
    for (QToolButton* b : TabStrip1Buttons)
        b->setDown(false);
}

void Form16::Timer2_Timer()
{
    if (!Check1->isChecked() || Text1->Length() == 0)
        return; // the timer keeps running
    ReadPreviewScroll(this, [this](int scroll) {
        if (Text1->Length() == 0)
            return;
        ShowPreviewPage(scroll); // a failure is silent; the timer stops all the same
        Timer2->stop();
        Text1->setFocus();
    });
}

void Form16::Check1_Click()
{
    // Nothing to do here: each tick of the automatic preview reads the box.
}

void Form16::WebBrowser1_NavigateComplete2()
{
    // Typing goes on in the editor without a click; only the active window takes the
    // focus, so a page finishing in a background window does not bring it forward.
    if (m_host.ActiveDocument() == this)
        Text1->setFocus();
}
