/*
 * Form16 lays out an editor, a live preview pane, a splitter slider, a column of four buttons and
 * the AutoPreview box, side by side when Vertical is true and stacked otherwise. Positions are
 * worked out in twips and turned into pixels by place. Form_Resize rescales the slider so its
 * maximum is the length it spans in twips, which lets Slider1_Change use the slider value directly
 * as the editor's width or height. m_inLayout keeps layout steps from nesting. Timer1 shows the
 * manual once after opening; Timer2 drives the automatic preview.
 */
#include "editor/PreviewDocumentWindow.h"

#include "editor/DocumentHost.h"
#include "platform/RichTextBox.h"
#include "platform/Settings.h"

#include <QCheckBox>
#include <QEvent>
#include <QMouseEvent>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QWebEngineView>
#include <cmath>

using namespace vb;

Form16::Form16(DocumentHost& host, QWidget* parent) : DocumentWindow(host, parent)
{
    setObjectName("Form16");
    setCaption("New");
    setMouseTracking(true);

    Slider1 = new QSlider(Qt::Horizontal, this);
    Slider1->setObjectName("Slider1");
    // The 0 to 70 range and value 25 hold only until Form_Load sets the saved share and
    // Form_Resize rescales the range to twips.
    Slider1->setRange(0, 70);
    Slider1->setValue(25);
    Slider1->setToolTip("Resizes the Editing and Preview Panes.");
    Slider1->installEventFilter(this);
    Slider1->setMouseTracking(true);

    WebBrowser1 = new QWebEngineView(this);
    WebBrowser1->setObjectName("WebBrowser1");

    TabStrip1 = new QWidget(this);
    TabStrip1->setObjectName("TabStrip1");
    const char* captions[] = {">", "M", "!", "T"};
    const char* tips[] = {"Preview", "Multi-Resolution Preview", "WYSIWYG Editor", "Toggle Split"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QToolButton(TabStrip1);
        b->setText(captions[i]);
        b->setToolTip(tips[i]);
        // Four equal buttons down the strip's 2370 twips.
        b->setGeometry(0, i * 39, 13, 39);
        // The lambda captures the loop index, so the buttons report 1 to 4 to TabStrip1_Click.
        connect(b, &QToolButton::clicked, this, [this, i] { TabStrip1_Click(i + 1); });
        TabStrip1Buttons << b;
    }

    Check1 = new QCheckBox(this);
    Check1->setObjectName("Check1");
    Check1->setToolTip("AutoPreview");
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });

    RichTextBox2 = new RichTextBox(this);
    RichTextBox2->setObjectName("RichTextBox2");
    RichTextBox2->hide();

    Timer1 = new QTimer(this);
    Timer1->setInterval(400);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Timer2 = new QTimer(this);
    Timer2->setInterval(7000);
    // Timer2 repeats every 7 seconds until setRefreshInterval, called from Form_Load, replaces the
    // interval.
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });

    connect(Slider1, &QSlider::valueChanged, this, [this] { Slider1_Change(); });
    connectEditor();
    // SetUpPreviewPane starts Timer2 before Form_Load runs, so a zero refresh interval from the
    // host stops it again straight away.
    SetUpPreviewPane();
    Form_Load();
}

Form16::~Form16() = default;

void Form16::setRefreshInterval(int seconds)
{
    // The interval is a 16-bit millisecond count; keep it within what fits.
    const int ms = std::clamp(seconds, 0, 32) * 1000;
    Timer2->setInterval(std::min(ms, 32767));
    // No interval means no automatic preview: a timer of 0 ms would fire at every pass of
    // the event loop and keep the processor busy for nothing.
    if (Timer2->interval() <= 0)
        Timer2->stop();
}

void Form16::Form_Load()
{
    ResetRedo();
    const QString vm = GetSetting("Veltrane8", "Settings", "VerticalMain", "True");
    // Only the exact text "True" selects the side-by-side layout; any other value stacks the
    // panes.
    Vertical = (vm == "True");
    setRefreshInterval(m_host.PreviewRefreshSeconds());
    applyEditorFont();
    Saver = true;
    // A share that is no number, or none between 0 and 100, would hide a pane: the default.
    bool isNumber = false;
    double percent = GetSetting("Veltrane8", "Settings", "EditPercent", "50").trimmed().toDouble(&isNumber);
    if (!isNumber || !std::isfinite(percent) || percent < 0 || percent > 100)
        percent = 50;
    // The share maps onto the slider's current maximum: 50 percent of 70 gives 35.
    Slider1->setValue(int(std::lround(percent * 0.01 * Slider1->maximum())));
    Timer1->start();
}

void Form16::place(QWidget* w, int left, int top, int width, int height)
{
    // Twips become pixels at 15 per pixel; a negative width or height is shown as 0.
    w->setGeometry(left / 15, top / 15, std::max(0, width / 15), std::max(0, height / 15));
}

void Form16::rescaleSlider(int newMax)
{
    // The handle keeps its proportional position across the new range, and a maximum of 0 counts
    // as 1 so the division is defined. Example: value 35 of 70 with newMax 8920 gives 4460.
    const int m0 = std::max(1, Slider1->maximum());
    const int p0 = Slider1->value();
    m_editorExtent = int(double(newMax) * p0 / m0);
    // Signals are blocked so these range changes do not run Slider1_Change in the middle of the
    // layout.
    const QSignalBlocker block(Slider1);
    Slider1->setMinimum(0);
    Slider1->setMaximum(std::max(0, newMax));
    Slider1->setTickInterval(int(std::lround(newMax / 8.0)));
    Slider1->setPageStep(std::max(1, int(std::lround(newMax / 32.0))));
    Slider1->setSingleStep(std::max(1, int(std::lround(newMax / 64.0))));
    Slider1->setValue(int(std::lround(double(newMax) * p0 / m0)));
}

void Form16::Form_Resize()
{
    // Placing widgets can lead back here through resize events; the flag makes such a nested call
    // return at once.
    if (m_inLayout)
        return;
    m_inLayout = true;
    // The caret position is read before the layout and written back at the end.
    const int caret = Text1->SelStart();
    const int W = outerWidthTwips();
    const int H = outerHeightTwips();
    if (Vertical) {
        Slider1->setOrientation(Qt::Horizontal);
        Slider1->setInvertedAppearance(false);
        Slider1->setInvertedControls(false);
        if (!isMinimized()) {
            place(Slider1, 0, 0, W - 80, 300);
            rescaleSlider(W - 80);
            const int ew = m_editorExtent;
            // Below 800 twips of height the editor keeps its current height, converted back to
            // twips.
            const int eh = H >= 800 ? H - 705 : Text1->height() * 15;
            place(Text1, 0, 300, ew, eh);
            const int ph = H >= 750 ? H - 700 : WebBrowser1->height() * 15;
            // The preview starts 190 twips right of the editor, past the button column placed at
            // ew. Example: W 9000 and ew 4460 give a preview 4260 twips wide.
            place(WebBrowser1, ew + 190, 300, W - ew - 280, ph);
            place(TabStrip1, ew, 525, 195, 2370);
            place(Check1, ew, 285, 195, 240);
            if (ew > 600)
                Text1->setRightMargin(ew - 500);
        }
    } else {
        Slider1->setOrientation(Qt::Vertical);
        // The editor lies above the preview: its share grows from the top end, as the
        // handle is dragged down (a vertical slider would start at the bottom).
        Slider1->setInvertedAppearance(true);
        Slider1->setInvertedControls(true);
        // Below 550 twips of height the stacked panes are left where they are; only the slider's
        // orientation changes.
        if (!isMinimized() && H >= 550) {
            place(Slider1, 0, 0, 300, H - 500);
            rescaleSlider(H - 500);
            const int eh = m_editorExtent;
            const int ew = W >= 700 ? W - 700 : Text1->width() * 15;
            place(Text1, 300, 0, ew, eh);
            place(WebBrowser1, 300, eh + 190, W >= 700 ? W - 700 : W - 100, H - eh - 590);
            place(TabStrip1, 300 + ew, 525, 195, 2370);
            place(Check1, 300 + ew, 285, 195, 240);
            if (ew > 600)
                Text1->setRightMargin(ew - 500);
        }
    }
    Text1->setSelStart(caret);
    m_inLayout = false;
}

void Form16::Slider1_Change()
{
    // Value changes while Form_Resize runs are ignored, since that layout places the panes itself.
    if (m_inLayout)
        return;
    const int caret = Text1->SelStart();
    // As rescaleSlider sets the maximum to the spanned length in twips, the value is the editor's
    // width (side by side) or height (stacked) in twips.
    const int P = Slider1->value();
    const int W = outerWidthTwips();
    const int H = outerHeightTwips();
    QRect e = Text1->geometry();
    if (Vertical) {
        place(Text1, 0, 300, P, e.height() * 15);
        const int pw = W - P - 280;
        // The preview is resized and the right margin set only when the preview width is not
        // negative and the editor is at least 320 twips wide.
        if (pw >= 0 && P - 320 >= 0) {
            place(WebBrowser1, P + 190, WebBrowser1->y() * 15, pw, WebBrowser1->height() * 15);
            Text1->setRightMargin(P - 320);
        } else {
            place(WebBrowser1, P + 190, WebBrowser1->y() * 15, WebBrowser1->width() * 15 + 280,
                  WebBrowser1->height() * 15);
        }
        place(TabStrip1, P, 525, 195, 2370);
        place(Check1, P, 285, 195, 240);
    } else {
        place(Text1, e.x() * 15, 0, e.width() * 15, P);
        // The preview starts 190 twips below the editor and takes the remaining height less 590
        // twips. Example: H 6000 and P 2500 give 2910.
        const int ph = H - P - 590;
        if (ph >= 0 && e.width() * 15 - 320 >= 0) {
            place(WebBrowser1, WebBrowser1->x() * 15, P + 190, WebBrowser1->width() * 15, ph);
            Text1->setRightMargin(e.width() * 15 - 320);
        } else {
            place(WebBrowser1, WebBrowser1->x() * 15, P + 190, WebBrowser1->width() * 15,
                  WebBrowser1->height() * 15 + 280);
        }
    }
    Text1->setSelStart(caret);
}

void Form16::resizeEvent(QResizeEvent* e)
{
    DocumentWindow::resizeEvent(e);
    Form_Resize();
}

void Form16::Text1_Change()
{
    DocumentWindow::Text1_Change();
    // A running timer is left alone, so the preview follows the first change of a burst.
    if (!Timer2->isActive() && Timer2->interval() > 0)
        Timer2->start();
}

void Form16::mouseMoveEvent(QMouseEvent* e)
{
    // Moves that a child ignored (the splitter, the buttons) arrive here too; only the free
    // area clears the hint, so the splitter's own hint stays.
    if (!childAt(e->position().toPoint()))
        m_host.SetHint(QString());
    DocumentWindow::mouseMoveEvent(e);
}

bool Form16::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Slider1 && event->type() == QEvent::MouseMove)
        m_host.SetHint("Resizes the editing and preview panes.");
    return DocumentWindow::eventFilter(watched, event);
}
