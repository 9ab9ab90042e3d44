/*
 * Tests document windows as they come up from stored settings and respond to use: Form16's split
 * direction, editor share and timers; the editor font size Form26 takes from its host; the share
 * and caret across a resize; a splitter press; a text change; and status hints under the pointer.
 * Each case stores its settings under the Veltrane8 key before constructing the window, because
 * the checks right after construction depend on them. Windows built directly take the fixture's
 * recording host, while later tests open a document through the fixture's load and fetch it with
 * ActiveForm.
 */
#include "editor/PreviewDocumentWindow.h"
#include "editor/PlainDocumentWindow.h"
#include "platform/RichTextBox.h"
#include "platform/Settings.h"
#include "support/MainWindowFixture.h"
#include "support/RecordingDocumentHost.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QSlider>
#include <QTextDocument>
#include <QTimer>
#include <vector>

using namespace vb;
using vbtest::MainWindowTest;

namespace {
class DocumentWindowTest : public MainWindowTest {
protected:
    void SetUp() override { SaveSetting("Veltrane8", "Startup", "ShowStart", "no"); }
    // Host for Form16 and Form26 built directly; its fontSize feeds Form26's editor.
    vbtest::RecordingDocumentHost host; // for windows made without a main window
};
} // namespace

TEST_F(DocumentWindowTest, SplitDirectionAndShareComeFromTheSettings)
{
    struct Case { const char* vertical; const char* percent; bool side; int position; };
    // Only the exact string True gives side-by-side panes; true and yes give stacked ones. The
    // slider position is the share times 0.7, e.g. 33 -> 23.1 -> 23 and 100 -> 70.
    const Case cases[] = {{"True", "50", true, 35}, {"False", "50", false, 35}, {"true", "33", false, 23},
                          {"yes", "0", false, 0}, {"True", "100", true, 70},
                          // A share that is no number or out of range would hide a pane: 50.
                          {"True", "nan", true, 35}, {"True", "1e308", true, 35}, {"True", "-5", true, 35},
                          {"True", "100.5", true, 35}, {"True", "half", true, 35}, {"True", "", true, 35}};
    for (const Case& c : cases) {
        SaveSetting("Veltrane8", "Settings", "VerticalMain", c.vertical);
        SaveSetting("Veltrane8", "Settings", "EditPercent", c.percent);
        Form16 f(host);
        EXPECT_EQ(f.Vertical, c.side) << c.vertical;
        EXPECT_EQ(f.Slider1->value(), c.position) << c.percent;
        // A new window counts as saved and runs Timer1 every 400 milliseconds, whatever the
        // settings.
        EXPECT_TRUE(f.Saver);
        EXPECT_TRUE(f.Timer1->isActive());
        EXPECT_EQ(f.Timer1->interval(), 400);
    }
}

// A stored size the editor cannot draw (no number, below 1 or above 1638 points) gives the
// default 8.5, so the text never turns into empty boxes or vanishes.
TEST_F(DocumentWindowTest, AFontSizeTheEditorCannotDrawFallsBackToTheDefault)
{
    struct Case { const char* stored; double points; };
    // 1 and 1638 are inclusive bounds; 0.5 and 1639, just outside them, already fall back.
    const Case cases[] = {{"12", 12}, {"8.5", 8.5}, {"1", 1}, {"1638", 1638}, {"0", 8.5}, {"-4", 8.5},
                          {"0.5", 8.5}, {"1639", 8.5}, {"1e308", 8.5}, {"nan", 8.5}, {"big", 8.5}, {"", 8.5}};
    for (const Case& c : cases) {
        EXPECT_EQ(EditorFontPoints(c.stored), c.points) << c.stored;
        // The same stored string reaches the window through the host, and the editor's default
        // font must agree with the parser.
        host.fontSize = c.stored;
        Form26 f(host);
        EXPECT_EQ(f.Text1->document()->defaultFont().pointSizeF(), c.points) << c.stored;
        // Typed text is checked too, so the size holds for new characters, not just the document
        // default.
        f.Text1->setText("typed");
        f.Text1->setSelection(0, 5);
        EXPECT_EQ(f.Text1->SelFontSize().value_or(-1), c.points) << c.stored;
    }
}

TEST_F(DocumentWindowTest, LayoutKeepsTheEditorShareAndTheCaret)
{
    SaveSetting("Veltrane8", "Settings", "VerticalMain", "True");
    SaveSetting("Veltrane8", "Settings", "EditPercent", "50");
    Form16 f(host);
    f.resize(800, 500);
    f.show();
    f.Text1->setText("abcdef");
    f.Text1->setSelStart(2);
    f.Text1->setSelLength(3);
    // Resizing again after show forces a relayout, so the share and caret are checked after it.
    f.resize(1000, 600);
    // The editor keeps about half of the splitter's length, and a selection becomes a caret.
    const double share = double(f.Text1->width()) / f.Slider1->width();
    EXPECT_NEAR(share, 0.5, 0.03);
    EXPECT_EQ(f.Text1->SelStart(), 2);
    EXPECT_EQ(f.Text1->SelLength(), 0);
}

TEST_F(DocumentWindowTest, PressingTheSplitterTowardsThePreviewGrowsTheEditor)
{
    // The handle moves towards the press; the editor's edge follows the handle, side by side
    // (press at the right end) and stacked (press at the bottom end) alike.
    struct Case { const char* vertical; bool side; };
    for (const Case c : {Case{"True", true}, Case{"False", false}}) {
        SaveSetting("Veltrane8", "Settings", "VerticalMain", c.vertical);
        SaveSetting("Veltrane8", "Settings", "EditPercent", "50");
        Form16 f(host);
        f.resize(800, 600);
        f.show();
        const auto extent = [&] { return c.side ? f.Text1->width() : f.Text1->height(); };
        const int before = extent();
        const QRect r = f.Slider1->rect();
        // The press lands 2 pixels inside the slider's far end, within its rect.
        const QPointF farEnd = c.side ? QPointF(r.right() - 2, r.center().y())
                                      : QPointF(r.center().x(), r.bottom() - 2);
        QMouseEvent press(QEvent::MouseButtonPress, farEnd, f.Slider1->mapToGlobal(farEnd),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.Slider1, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, farEnd, f.Slider1->mapToGlobal(farEnd),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(f.Slider1, &release);
        EXPECT_GT(extent(), before) << c.vertical;
    }
}

TEST_F(DocumentWindowTest, TextChangeShowsTheSizeMarksUnsavedAndArmsThePreviewOnce)
{
    // Loading with true gives a Form16, which the cast below requires.
    load(true);
    auto* f = qobject_cast<Form16*>(main->ActiveForm());
    ASSERT_NE(f, nullptr);
    // Stopped first, so Timer2 is active afterwards only because the text change started it.
    f->Timer2->stop();
    f->Text1->setText("<B>x</B>\r\n");
    // The text is 10 characters, CR and LF included, shown in panel 2 as bytes.
    EXPECT_EQ(main->panelText(2), "10 bytes");
    EXPECT_FALSE(f->Saver);
    EXPECT_TRUE(f->Timer2->isActive());
    const int remaining = f->Timer2->remainingTime();
    f->Text1->setText("");
    EXPECT_EQ(main->panelText(2), "0 bytes");
    // A second change must not restart Timer2, so its remaining time cannot grow.
    EXPECT_LE(f->Timer2->remainingTime(), remaining); // not restarted
}

TEST_F(DocumentWindowTest, TextThatReplacesEverythingKeepsTheEditorFont)
{
    SaveSetting("Veltrane8", "Settings", "Fontname", "Courier New");
    SaveSetting("Veltrane8", "Settings", "Fontsize", "12");
    load();
    DocumentWindow* doc = main->ActiveForm();
    doc->Text1->setText("<P>loaded</P>");
    // A caret inside the text reads the format of the loaded characters.
    doc->Text1->setSelStart(4);
    EXPECT_EQ(doc->Text1->SelFontName().value_or(""), "Courier New");
    EXPECT_DOUBLE_EQ(doc->Text1->SelFontSize().value_or(0), 12.0);
}

TEST_F(DocumentWindowTest, HintsAndToolTipsOfTheWindow)
{
    // Moves the pointer over a spot of the target that no child of it covers.
    auto moveOver = [](QWidget* target) {
        QPointF at(2, 2);
        // Points step by 2 pixels. break leaves only the inner loop, and the outer condition ends
        // the scan once the spot has no child.
        for (int y = 0; y < target->height() && target->childAt(at.toPoint()); y += 2)
            for (int x = 0; x < target->width(); x += 2)
                if (!target->childAt(QPoint(x, y))) {
                    at = QPointF(x, y);
                    break;
                }
        ASSERT_FALSE(target->childAt(at.toPoint())) << target->objectName().toStdString();
        QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
    };
    // Both window kinds give the editor hint; only a Form16 adds the slider and its own uncovered
    // area.
    for (const bool useIE : {false, true}) {
        SCOPED_TRACE(useIE);
        load(useIE);
        DocumentWindow* doc = main->ActiveForm();
        ASSERT_TRUE(doc);
        std::vector<std::pair<QWidget*, QString>> cases = {
            {doc->Text1->viewport(), "Edit Your HTML Document"}};
        if (auto* f = qobject_cast<Form16*>(doc)) {
            cases.push_back({f->Slider1, "Resizes the editing and preview panes."});
            cases.push_back({f, ""});
            // The tooltip and the status hint differ in capitals, so each is checked.
            EXPECT_EQ(f->Slider1->toolTip(), "Resizes the Editing and Preview Panes.");
            EXPECT_EQ(f->Check1->toolTip(), "AutoPreview");
            EXPECT_EQ(f->Check1->text(), "");
        }
        for (const auto& [target, hint] : cases) {
            // Panel 4 is preset, so a match proves the move wrote the hint, even an empty one.
            main->setPanelText(4, "something else");
            moveOver(target);
            EXPECT_EQ(main->panelText(4), hint) << target->objectName().toStdString();
        }
        TearDown();
    }
}
