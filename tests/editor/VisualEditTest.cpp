/*
 * Tests for the visual editor window, run against its real web engine. Each fixture test builds a
 * shown VisualEdit over a recording host, loads a page, selects text by script and then compares
 * document.body.innerHTML after a toolbar button, font box or popup command. Dialog answers are
 * queued on the scripted dialogs before the click that opens them, and the waits in the support
 * helpers keep the asynchronous engine in step with the assertions. The two plain tests at the end
 * check the command-script builder and frameset detection without any window.
 */
#include "editor/WysiwygEditor.h"
#include "editor/WysiwygCommands.h"
#include "support/RecordingMarkupHost.h"
#include "support/TestDoubles.h"
#include "VisualEditTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEventLoop>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QWebEngineView>
#include <gtest/gtest.h>

namespace {

using namespace vtest;

// Gives every page a base address of caching.htm in the temp folder, so relative addresses resolve
// against that folder. Returns false if PageLoaded reports failure or the guard time runs out
// first.
bool LoadPage(VisualEdit& w, const QString& markup)
{
    // The picture test depends on this base: a file picked under temp/pics is written back as the
    // relative "pics/sun.gif".
    w.LoadMarkup(markup, QUrl::fromLocalFile(QDir::temp().filePath("caching.htm")));
    return WaitForLoad(w);
}

// Each test gets a fresh window, created in SetUp and deleted in TearDown, so no formatting or
// timer state carries over between tests.
class VisualEditWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = new VisualEdit(host);
        w->Timer1->stop(); // the tests load their own pages
        w->show();
    }
    void TearDown() override
    {
        // Close without the save question.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        delete w;
    }
    // Answers queued here (a colour, an input text, an open path, or nullopt for Cancel) are used
    // in the order the window's dialogs ask; openRequests records the folder each open dialog
    // started in.
    vbtest::ScriptedDialogs dialogs;
    vbtest::RecordingMarkupHost host;
    // Owned by the fixture; only valid between SetUp and TearDown.
    VisualEdit* w = nullptr;
};

// The paragraph's text has 11 characters, so the range [0, 5) is "Hello" and [6, 11) is "world".
const QString kSmallPage = QStringLiteral("<html><body><p id=\"t\">Hello world</p></body></html>");

TEST_F(VisualEditWindowTest, PageIsEditableOnceLoaded)
{
    ASSERT_TRUE(LoadPage(*w, kSmallPage));
    // Design mode is what lets the toolbar's execCommand calls edit the body.
    EXPECT_EQ(w->EvaluateScript("document.designMode").toString(), "on");
}

// button is an index into texttool; markup is the body expected after clicking it with "Hello"
// selected.
struct ToolCase {
    int button;
    QString markup;
};

TEST_F(VisualEditWindowTest, ToolbarButtonsFormatTheSelection)
{
    // Button 3 is covered by LeftAlignmentUndoesCentring, which starts from centred text. Buttons
    // 8 and 9 open dialogs and are tested separately below.
    const ToolCase cases[] = {
        {0, "<p id=\"t\"><b>Hello</b> world</p>"},
        {1, "<p id=\"t\"><i>Hello</i> world</p>"},
        {2, "<p id=\"t\"><u>Hello</u> world</p>"},
        {4, "<p id=\"t\" style=\"text-align: center;\">Hello world</p>"},
        {5, "<p id=\"t\" style=\"text-align: right;\">Hello world</p>"},
        {6, "<p id=\"t\"><ol><li>Hello world</li></ol></p>"},
        {7, "<p id=\"t\"><ul><li>Hello world</li></ul></p>"},
    };
    ASSERT_TRUE(LoadPage(*w, kSmallPage));
    for (const ToolCase& c : cases) {
        SCOPED_TRACE(c.button);
        // The body is reset on each pass, so every button starts from plain text rather than from
        // the previous case's formatting.
        SetBody(*w, "<p id=\"t\">Hello world</p>");
        Select(*w, "t", 0, 5);
        w->texttool[c.button]->click();
        EXPECT_EQ(Body(*w), c.markup);
    }
}

TEST_F(VisualEditWindowTest, ControlsReadAsWritten)
{
    EXPECT_EQ(w->windowTitle(), "Visual VL");
    const char* const toolTips[] = {
        "Bolds Text", "Italicizes Text", "Underlines Text", "Left Alignment", "Center Alignment",
        "Right Alignment", "Ordered List", "Bulleted List", "Sets ForeColor", "Inserts a picture"};
    // An ASSERT here stops the loop below from indexing past the buttons if the counts differ.
    ASSERT_EQ(w->texttool.size(), int(std::size(toolTips)));
    for (int i = 0; i < w->texttool.size(); ++i)
        EXPECT_EQ(w->texttool[i]->toolTip(), toolTips[i]) << i;
    // The list buttons show text captions rather than icons.
    EXPECT_EQ(w->texttool[6]->text(), "1,2,3");
    EXPECT_EQ(w->texttool[7]->text(), "o");
    EXPECT_EQ(w->Command1->text(), "A");
    EXPECT_EQ(w->Command1->toolTip(), "Inserts a Hyperlink");
    EXPECT_EQ(w->FontNameCombo->toolTip(), "Sets Font Name");
    EXPECT_EQ(w->FontSizeCombo->toolTip(), "Sets Font Size");
    QStringList sizes;
    for (int i = 0; i < w->FontSizeCombo->count(); ++i)
        sizes << w->FontSizeCombo->itemText(i);
    EXPECT_EQ(sizes, (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
    QStringList popup;
    for (QAction* a : w->Popper)
        popup << a->text();
    // Popper holds its actions in this order (0 cut, 1 copy, 2 paste, 3 delete), which
    // PopupRunsTheClipboardCommands relies on.
    EXPECT_EQ(popup, (QStringList{"&Cut", "Cop&y", "&Paste", "&Delete"}));
}

TEST_F(VisualEditWindowTest, LeftAlignmentUndoesCentring)
{
    ASSERT_TRUE(LoadPage(*w, "<p id=\"t\" style=\"text-align: center;\">Hello world</p>"));
    Select(*w, "t", 0, 5);
    w->texttool[3]->click();
    EXPECT_EQ(Body(*w), "<p id=\"t\" style=\"text-align: left;\">Hello world</p>");
}

TEST_F(VisualEditWindowTest, ForeColourSendsTheChosenColourAsHex)
{
    ASSERT_TRUE(LoadPage(*w, kSmallPage));
    Select(*w, "t", 0, 5);
    // The colour 0x12, 0xAB, 0xEF should come back as the lower-case hex "#12abef" in the font
    // element.
    dialogs.answerColor(QColor(0x12, 0xAB, 0xEF));
    w->texttool[8]->click();
    EXPECT_EQ(Body(*w), "<p id=\"t\"><font color=\"#12abef\">Hello</font> world</p>");

    // Cancelling the colour dialog changes nothing.
    SetBody(*w, "<p id=\"t\">Hello world</p>");
    Select(*w, "t", 0, 5);
    // nullopt stands for Cancel. The body must stay exactly as SetBody left it.
    dialogs.answerColor(std::nullopt);
    w->texttool[8]->click();
    EXPECT_EQ(Body(*w), "<p id=\"t\">Hello world</p>");
}

TEST_F(VisualEditWindowTest, FontBoxesApplyTheirChoiceAndClearForTheNextOne)
{
    ASSERT_TRUE(LoadPage(*w, kSmallPage));
    w->FontNameCombo->addItem("Courier New");
    // Starting from index -1 makes choosing the added last item a real index change, which is what
    // applies the font.
    w->FontNameCombo->setCurrentIndex(-1);
    Select(*w, "t", 0, 5);
    w->FontNameCombo->setCurrentIndex(w->FontNameCombo->count() - 1);
    EXPECT_EQ(Body(*w), "<p id=\"t\"><font face=\"Courier New\">Hello</font> world</p>");
    // Timer2 is the clearing tick that a choice starts.
    EXPECT_TRUE(w->Timer2->isActive());

    SetBody(*w, "<p id=\"t\">Hello world</p>");
    Select(*w, "t", 0, 5);
    // The list runs from "1" to "7", so index 4 is "5".
    w->FontSizeCombo->setCurrentIndex(4); // "5"
    EXPECT_EQ(Body(*w), "<p id=\"t\"><font size=\"5\">Hello</font> world</p>");

    // The clearing tick empties both boxes and applies nothing.
    w->Timer2_Timer();
    EXPECT_EQ(w->FontNameCombo->currentIndex(), -1);
    EXPECT_EQ(w->FontSizeCombo->currentIndex(), -1);
    EXPECT_FALSE(w->Timer2->isActive());
    // Clearing the boxes must not apply anything to the page, so the earlier size stays.
    EXPECT_EQ(Body(*w), "<p id=\"t\"><font size=\"5\">Hello</font> world</p>");

    // The same size can now be chosen again for other text.
    SetBody(*w, "<p id=\"t\">Hello world</p>");
    Select(*w, "t", 6, 11);
    // This applies again only because the tick reset the box to -1. Setting an unchanged index
    // emits no change signal.
    w->FontSizeCombo->setCurrentIndex(4);
    EXPECT_EQ(Body(*w), "<p id=\"t\">Hello <font size=\"5\">world</font></p>");
}

TEST_F(VisualEditWindowTest, HyperlinkAndPictureAskForTheirAddress)
{
    ASSERT_TRUE(LoadPage(*w, kSmallPage));
    Select(*w, "t", 0, 5);
    // The address contains & and quotes. In the serialized body, & becomes &amp; while the single
    // quotes stay as they are.
    dialogs.answerInput(QString("http://example.com/a?b=1&c='2'"));
    w->Command1->click();
    EXPECT_EQ(Body(*w), "<p id=\"t\"><a href=\"http://example.com/a?b=1&amp;c='2'\">Hello</a> world</p>");

    // Cancelling the address leaves the page alone.
    SetBody(*w, "<p id=\"t\">Hello world</p>");
    Select(*w, "t", 0, 5);
    dialogs.answerInput(std::nullopt);
    w->Command1->click();
    EXPECT_EQ(Body(*w), "<p id=\"t\">Hello world</p>");

    // A picture inside the page's folder is addressed relative to it.
    Select(*w, "t", 5, 5);
    dialogs.answerOpen(QDir::temp().filePath("pics/sun.gif"));
    w->texttool[9]->click();
    EXPECT_EQ(Body(*w), "<p id=\"t\">Hello<img src=\"pics/sun.gif\">&nbsp;world</p>");
    ASSERT_EQ(dialogs.openRequests.size(), 1u);
    // The open dialog starts in the folder of the page's base address.
    EXPECT_EQ(dialogs.openRequests[0].folder, QDir::temp().absolutePath());
}

TEST_F(VisualEditWindowTest, RightClickInThePageShowsTheClipboardPopup)
{
    ASSERT_TRUE(LoadPage(*w, kSmallPage));
    // Mouse events go to the view's focus proxy, the widget that actually receives input for the
    // page.
    QWidget* surface = w->DHTMLEdit1->focusProxy();
    ASSERT_NE(surface, nullptr);
    // The loop ends when the popup is about to show, or at the guard time, so a missing popup
    // fails the test instead of hanging it.
    QEventLoop loop;
    QObject::connect(w->mnuPopMenu, &QMenu::aboutToShow, &loop, &QEventLoop::quit);
    QTimer::singleShot(kGuardMs, &loop, &QEventLoop::quit);
    const QPointF at(20, 20);
    QMouseEvent press(QEvent::MouseButtonPress, at, surface->mapToGlobal(at), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, surface->mapToGlobal(at), Qt::RightButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &press);
    QApplication::sendEvent(surface, &release);
    // Returns when either quit fires; the isVisible check below tells the two cases apart.
    loop.exec();
    ASSERT_TRUE(w->mnuPopMenu->isVisible());
    QStringList captions;
    for (QAction* a : w->mnuPopMenu->actions())
        captions << a->text();
    EXPECT_EQ(captions, QStringList({"&Cut", "Cop&y", "&Paste", "&Delete"}));
    // Hidden so no open menu is left when the window is deleted.
    w->mnuPopMenu->hide();
}

TEST_F(VisualEditWindowTest, PopupRunsTheClipboardCommands)
{
    ASSERT_TRUE(LoadPage(*w, kSmallPage));
    // [0, 6) is "Hello " including the space. Cutting it leaves "world" as the paragraph's only
    // text.
    Select(*w, "t", 0, 6);
    CopyingCommand(w->Popper[0]);
    EXPECT_EQ(Body(*w), "<p id=\"t\">world</p>");
    EXPECT_EQ(QApplication::clipboard()->text(), "Hello ");

    // Position 5 is the end of "world", so the paste is appended there.
    Select(*w, "t", 5, 5);
    w->Popper[2]->trigger();
    // The pasted trailing space is serialized as &nbsp;.
    EXPECT_EQ(Body(*w), "<p id=\"t\">worldHello&nbsp;</p>");

    Select(*w, "t", 0, 5);
    CopyingCommand(w->Popper[1]);
    EXPECT_EQ(QApplication::clipboard()->text(), "world");
    // Delete removes "world" without touching the clipboard, leaving only the pasted text.
    w->Popper[3]->trigger();
    EXPECT_EQ(Body(*w), "<p id=\"t\">Hello&nbsp;</p>");
}

// Every case is loaded into the same window in turn; each load replaces the previous page.
TEST_F(VisualEditWindowTest, EditedPageReadsBackAsMarkupWithItsDoctype)
{
    struct Case {
        QString source;
        QString markup;
    };
    const Case cases[] = {
        // A full page comes back as the browser writes it: doctype on its own line, lower-case
        // names, quoted attributes, CR LF line ends; text after the body moves inside it.
        {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n"
         "<HTML>\r\n<HEAD><TITLE>Caf\u00e9</TITLE></HEAD>\r\n<BODY BGCOLOR=#FFFFFF>\r\n"
         "<P ALIGN=center>Fish &amp; chips &copy;</P>\r\n</BODY>\r\n</HTML>\r\n",
         "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n"
         "<html><head><title>Caf\u00e9</title></head>\r\n<body bgcolor=\"#FFFFFF\">\r\n"
         "<p align=\"center\">Fish &amp; chips \u00a9</p>\r\n\r\n\r\n</body></html>"},
        // A fragment gains the page structure and no doctype.
        {"<B>bold</B> text", "<html><head></head><body><b>bold</b> text</body></html>"},
        {"", "<html><head></head><body></body></html>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source.toStdString());
        ASSERT_TRUE(LoadPage(*w, c.source));
        // DocumentMarkup gives an optional; a loaded page must always give a value, even for empty
        // source.
        EXPECT_EQ(w->DocumentMarkup(), std::optional<QString>(c.markup));
    }
}

// The page holds a meta refresh and a script that would change the paragraph and navigate away.
// Neither may happen in the editor.
TEST_F(VisualEditWindowTest, PageScriptsNeitherRunNorNavigateAway)
{
    const QString page =
        "<html><head><meta http-equiv=\"refresh\" content=\"0; url=http://example.invalid/\"></head>"
        "<body><p id=\"t\">Hello</p><script>document.getElementById('t').textContent='changed';"
        "location.href='about:blank';</script></body></html>";
    ASSERT_TRUE(LoadPage(*w, page));
    // Let a refresh or script have its chance before the page is read back.
    w->EvaluateScript("1");
    QEventLoop settle;
    QTimer::singleShot(300, &settle, &QEventLoop::quit);
    settle.exec();
    const auto markup = w->DocumentMarkup();
    // A missing value here would mean the page was no longer loaded, for example after navigating
    // away.
    ASSERT_TRUE(markup) << Body(*w).toStdString();
    EXPECT_TRUE(markup->contains("<p id=\"t\">Hello</p>")) << markup->toStdString();
    // Design mode must still be on afterwards, so the page is still the one being edited.
    EXPECT_EQ(w->EvaluateScript("document.designMode").toString(), "on");
}

// LoadDocument reads the file's bytes and decodes them itself. Each case must come out as the same
// text in the paragraph.
TEST_F(VisualEditWindowTest, LoadsTheHandOverFileInItsEncoding)
{
    QTemporaryDir dir;
    struct Case {
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {"<p id=\"t\">Caf\xC3\xA9</p>", QString::fromUtf8("Caf\u00e9")},        // UTF-8
        {"\xEF\xBB\xBF<p id=\"t\">\xE2\x82\xAC</p>", QString::fromUtf8("\u20ac")}, // with mark
        {"<p id=\"t\">Caf\xE9 \x80</p>", QString::fromUtf8("Caf\u00e9 \u20ac")},  // Windows-1252
    };
    for (const Case& c : cases) {
        // The same file name is rewritten for each case and loaded again.
        const QString path = dir.filePath("caching.htm");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        w->LoadDocument(path);
        ASSERT_TRUE(WaitForLoad(*w));
        EXPECT_EQ(w->EvaluateScript("document.getElementById('t').textContent").toString(), c.text);
    }
}

TEST_F(VisualEditWindowTest, AMissingHandOverFileLeavesNothingToHandBack)
{
    // No WaitForLoad call here: a missing file must leave the window with no page and no markup,
    // without any load finishing.
    w->LoadDocument(QDir::temp().filePath("no-such-folder/caching.htm"));
    EXPECT_FALSE(w->IsPageLoaded());
    EXPECT_FALSE(w->DocumentMarkup());
}

// ExecCommandScript builds a document.execCommand call. Without an argument the value is null.
TEST(VisualEditCommands, ScriptsQuoteTheirArgument)
{
    EXPECT_EQ(visual::ExecCommandScript(visual::cmdBold), "document.execCommand(\"bold\", false, null)");
    EXPECT_EQ(visual::ExecCommandScript(visual::cmdFontName, QString("a\"b'c\\d\n</script>\u2028")),
              "document.execCommand(\"fontName\", false, \"a\\\"b'c\\\\d\\n</script>\\u2028\")");
    // 4999 gives an empty script rather than a call.
    EXPECT_EQ(visual::ExecCommandScript(4999), "");
}

// The check needs "<frameset" as a tag opening, in any letter case.
TEST(VisualEditCommands, FramesetPagesAreRecognisedInAnyCase)
{
    EXPECT_TRUE(visual::IsFramesetDocument("<html><FRAMESET cols=\"*,*\">"));
    EXPECT_TRUE(visual::IsFramesetDocument("<frameset>"));
    EXPECT_TRUE(visual::IsFramesetDocument("x<FrameSet rows=2>"));
    EXPECT_FALSE(visual::IsFramesetDocument(""));
    // A frame tag, or the word FRAMESET without a "<" before it, does not count.
    EXPECT_FALSE(visual::IsFramesetDocument("<frame src=a.htm> FRAMESET"));
}

} // namespace
