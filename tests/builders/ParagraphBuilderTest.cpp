/*
 * Tests for the Paragraph Builder dialog, Form10. It edits rich text and, on OK, hands the text to
 * a recording host as HTML framed by comments. The fixture shows the dialog with three host fonts
 * and a temporary folder. Its helpers queue answers for the file and colour dialogs and then call
 * the menu handlers, so no real dialog opens. Expected markup is assembled from framed() and
 * font(), which reproduce the frame and the FONT tag written at each font change. The tests cover
 * list contents, RTF or plain files chosen by suffix, style and bullet toggles, the size and font
 * lists following the caret, the clipboard, undo and the wrap margin.
 */
#include "builders/ParagraphBuilder.h"
#include "builders/ParagraphEditor.h"
#include "builders/ParagraphMarkup.h"
#include "platform/RtfReader.h"
#include "support/Clicks.h"
#include "support/DialogTest.h"
#include "support/Printers.h"
#include "support/RecordingMarkupHost.h"
#include "support/TestDoubles.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString CRLF = QStringLiteral("\r\n");

// The whole insertion, including a CRLF after the closing comment.
QString framed(const QString& html)
{
    return "<!-- Begin Paragraph -->" + CRLF + "<P>" + CRLF + html + CRLF + "</P>" + CRLF +
           "<!-- End Paragraph -->" + CRLF;
}

// Every run except the first closes the one before it. Each tag carries both a point size and an
// HTML SIZE digit; in these tests 12 pt goes with 3 and 18 pt with 5.
QString font(const char* size, const char* digit, const char* color, const char* face, bool first = false)
{
    return QString::fromLatin1(first ? "" : "</FONT>") + "<FONT STYLE=\"font-size:" + size + "pt\" SIZE=" + digit +
           " COLOR=" + color + " FACE=\"" + face + "\">";
}

// Every kind of formatting the builder offers, and a right-aligned last paragraph.
const QByteArray kEveryFormat =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fmodern Courier New;}}"
    "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
    "\\pard\\f0\\fs24 a\\b b\\b0\\i c\\i0\\ul d\\ulnone\\strike e\\strike0\\par\r\n"
    "\\pard\\qc\\cf1 f\\cf0\\par\r\n"
    "\\pard{\\pntext\\f0 *\\tab}{\\*\\pn\\pnlvlblt}\\f1\\fs36 g\\par\r\n"
    "{\\pntext\\f0 *\\tab}h\\par\r\n"
    "\\pard\\qr\\f0\\fs24 i}";

// Parent folders are created because some names include a folder. The ASSERT only stops this
// helper on failure.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    // An unreadable file gives an empty array, which will not match expected content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Both press and release are sent. A non-empty text makes the key type a character; without one it
// only moves the caret.
void sendKey(QWidget* w, Qt::Key key, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

void clickIn(QWidget* w, Qt::MouseButton button, const QPoint& at = QPoint(5, 5))
{
    vbtest::ClickAt(w, QPointF(at), button);
}

// host and dialogs come from DialogTest, whose members are built before this class's, so dlg can
// take host at construction.
class ParagraphBuilder : public vbtest::DialogTest {
protected:
    QTemporaryDir dir;
    Form10 dlg{host};

    void SetUp() override
    {
        // Set before show(). Combo2 is expected to list these three, sorted, even though dlg was
        // built earlier in the fixture.
        host.fonts = {"Times New Roman", "Arial", "Courier New"};
        dlg.show();
        ASSERT_TRUE(dir.isValid());
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    // Clicks OK and returns the first insertion. If nothing was inserted, the EXPECT fails and
    // value(0) gives an empty string.
    QString ok()
    {
        dlg.Command1_Click();
        EXPECT_EQ(host.inserted.size(), 1);
        return host.inserted.value(0);
    }
    void open(const QString& file)
    {
        // Queues the path the next open dialog returns, then runs the menu handler that asks for
        // it.
        dialogs.answerOpen(file);
        dlg.mnuOpenItem_Click();
    }
    void save(const QString& file)
    {
        dialogs.answerSave(file);
        dlg.mnuSaveItem_Click();
    }
    void select(int start, int length) { dlg.Text1->setSelection(start, length); }
};

TEST_F(ParagraphBuilder, OpensEmptyWithItsListsFilled)
{
    EXPECT_EQ(dlg.windowTitle(), "Paragraph Builder");
    EXPECT_EQ(dlg.Text1->Text(), "");
    QStringList sizes;
    for (int i = 0; i < dlg.Combo1->count(); ++i)
        sizes << dlg.Combo1->itemText(i);
    EXPECT_EQ(sizes, QStringList({"8", "10", "12", "14", "18", "24", "36"}));
    QStringList names;
    for (int i = 0; i < dlg.Combo2->count(); ++i)
        names << dlg.Combo2->itemText(i);
    EXPECT_EQ(names, QStringList({"Arial", "Courier New", "Times New Roman"}));
    // Neither list has a selection until the caret or a click sets one.
    EXPECT_EQ(dlg.Combo1->currentIndex(), -1);
    EXPECT_EQ(dlg.Combo2->currentIndex(), -1);
    EXPECT_EQ(dlg.Command3->text(), QString(QChar(0x2022)));
    EXPECT_EQ(dlg.Command3->font().family(), "Times New Roman");
    EXPECT_DOUBLE_EQ(dlg.Command3->font().pointSizeF(), 11.25);
    EXPECT_FALSE(dlg.Text2->isVisible());

    const struct { QAction* item; const char* caption; } menu[] = {
        {dlg.mnuOpenItem, "Open Text or RTF File"}, {dlg.mnuSaveItem, "Save Text or RTF File"},
        {dlg.mnuUndoItem, "&Undo"}, {dlg.mnuCutItem, "&Cut"}, {dlg.mnuCopyItem, "Cop&y"},
        {dlg.mnuPasteItem, "&Paste"}, {dlg.mnuSelectItem, "&Select All"},
    };
    for (const auto& m : menu)
        EXPECT_EQ(m.item->text(), m.caption);
    EXPECT_EQ(dlg.mnuFile->title(), "&File");
    EXPECT_EQ(dlg.mnuEditMenu->title(), "&Edit");
    EXPECT_EQ(dlg.Command2->text(), "Cancel");
}

TEST_F(ParagraphBuilder, OkOnAnEmptyEditorInsertsTheDefaultFontRun)
{
    // An empty editor still gives one run in the default font, Times New Roman at 12 pt, with
    // nothing inside it.
    EXPECT_EQ(ok(), framed(font("12", "3", "#000000", "Times New Roman", true) + "</FONT>"));
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(ParagraphBuilder, EveryFormattingKindOfARichTextFileReachesTheMarkup)
{
    writeFile(path("every.rtf"), kEveryFormat);
    open(path("every.rtf"));
    // After opening, the caret sits at the start with no selection.
    EXPECT_EQ(dlg.Text1->SelStart(), 0);
    EXPECT_EQ(dlg.Text1->SelLength(), 0);
    // Whenever the colour or list state changes back, the converter starts a new run. So arial12
    // follows the red "f", and comes again before </UL> ahead of "i".
    const QString arial12 = font("12", "3", "#000000", "Arial");
    EXPECT_EQ(ok(), framed(font("12", "3", "#000000", "Arial", true) +
                           "a<B>b</B><I>c</I><U>d</U><S>e</S><BR>" + CRLF +
                           font("12", "3", "#FF0000", "Arial") + "<CENTER>f" + arial12 + "<BR>" + CRLF +
                           font("18", "5", "#000000", "Courier New") + "</CENTER><UL><LI>g<BR>" + CRLF +
                           "<LI>h<BR>" + CRLF + arial12 + "</UL>i</FONT>"));
}

TEST_F(ParagraphBuilder, FormattingMadeInTheBuilderSurvivesSavingAndOpeningAsRichText)
{
    // Each later selection lands in one paragraph: 0 to 4 is "Bold", 5 covers "red" with its line
    // end, 11 falls in the second paragraph and 20 in the third.
    dlg.Text1->setSelText("Bold red\r\nCentred\r\nBullet");
    select(0, 4);
    // Bold, then a scripted red for the selection, then the Arial font and 18 pt size. The Combo
    // clicks apply to that same selection.
    dlg.Command8_Click();
    select(5, 5); // "red" and its line end
    dialogs.answerColor(QColor(255, 0, 0));
    dlg.Command13_Click();
    dlg.Combo2->setCurrentIndex(dlg.Combo2->findText("Arial"));
    dlg.Combo2_Click();
    dlg.Combo1->setCurrentIndex(dlg.Combo1->findText("18"));
    dlg.Combo1_Click();
    select(11, 2);
    // Centre and strike go on the second paragraph; bullet, italic and underline go on the third.
    dlg.Command5_Click();
    dlg.Command12_Click();
    select(20, 1);
    dlg.Command3_Click();
    dlg.Command10_Click();
    dlg.Command11_Click();
    save(path("round.rtf"));
    ASSERT_TRUE(readFile(path("round.rtf")).startsWith("{\\rtf"));

    // A fresh host and dialog reopen the saved file. The text and the markup must match those of
    // the dialog that saved it.
    vbtest::RecordingMarkupHost other;
    other.fonts = host.fonts;
    Form10 reopened(other);
    dialogs.answerOpen(path("round.rtf"));
    reopened.mnuOpenItem_Click();
    EXPECT_EQ(reopened.Text1->Text(), dlg.Text1->Text());
    reopened.Command1_Click();
    const QString expected = ok();
    EXPECT_EQ(other.inserted, QStringList({expected}));
    // Each kind is there to be compared.
    for (const char* tag : {"<B>", "COLOR=#FF0000", "FACE=\"Arial\"", "font-size:18pt", "<CENTER>", "<S>",
                            "<UL><LI>", "<I>", "<U>"})
        EXPECT_TRUE(expected.contains(QLatin1String(tag))) << tag;
}

TEST_F(ParagraphBuilder, FileKindIsChosenByTheFilesOwnSuffix)
{
    const QByteArray rtf = "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\b bold}";
    const struct { const char* name; bool rich; } files[] = {
        {"story.RtF", true},
        {"notes.txt", false},
        {"old.rtf.backup/notes.txt", false}, // ".rtf" in a folder's name does not count
        {"draft.rtf.txt", false},
    };
    for (const auto& f : files) {
        writeFile(path(f.name), rtf);
        open(path(f.name));
        // Only a name whose last suffix is ".rtf", in any case, is read as rich text. Every other
        // file shows the RTF source as plain text.
        EXPECT_EQ(dlg.Text1->Text(), f.rich ? QString("bold") : QString::fromLatin1(rtf)) << f.name;
        if (f.rich)
            EXPECT_EQ(dlg.Text1->SelBold(), std::optional<bool>(true)) << f.name;
    }
    ASSERT_EQ(host.fileAsks.size(), 4);
    // Description and pattern pairs, separated by "|".
    EXPECT_EQ(host.fileAsks[0].filter, "Rich Text Files (*.rtf)|*.rtf|Text Files (*.txt)|*.txt");
    EXPECT_FALSE(host.fileAsks[0].save);
    // No message box appears on successful opens.
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(ParagraphBuilder, SavingWritesRichTextOnlyUnderAnRtfName)
{
    dlg.Text1->setSelText("plain words");
    select(0, 5);
    dlg.Command8_Click();
    // The bold is dropped because only an .rtf name gets rich text; the other name gets the bare
    // characters.
    save(path("page.htm"));
    EXPECT_EQ(readFile(path("page.htm")), "plain words");
    save(path("page.RTF"));
    EXPECT_TRUE(readFile(path("page.RTF")).startsWith("{\\rtf"));
    ASSERT_EQ(host.fileAsks.size(), 2);
    EXPECT_TRUE(host.fileAsks[1].save);
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(ParagraphBuilder, FailedOpenAndSaveSayWhichFile)
{
    dlg.Text1->setSelText("keep me");
    const QString missing = path("gone.rtf");
    // Queues the OK for the error box. The failed open must leave the editor's text as it was.
    dialogs.answer(vb::MsgResult::OK);
    open(missing);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_TRUE(dialogs.boxes[0].text.contains(missing)) << dialogs.boxes[0].text.toStdString();
    EXPECT_EQ(dlg.Text1->Text(), "keep me");

    // Unlike the writeFile helper, saving does not create the missing folders, so the save fails.
    const QString unwritable = path("no/such/folder/out.txt");
    dialogs.answer(vb::MsgResult::OK);
    save(unwritable);
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_TRUE(dialogs.boxes[1].text.contains(unwritable)) << dialogs.boxes[1].text.toStdString();
}

TEST_F(ParagraphBuilder, CancelledFileDialogsChangeNothing)
{
    dlg.Text1->setSelText("text");
    // nullopt stands for a cancelled dialog, and neither handler may change text or show a box.
    dialogs.answerOpen(std::nullopt);
    dlg.mnuOpenItem_Click();
    dialogs.answerSave(std::nullopt);
    dlg.mnuSaveItem_Click();
    EXPECT_EQ(dlg.Text1->Text(), "text");
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(ParagraphBuilder, StyleButtonsToggleAndMixedSelectionsBecomeAllOn)
{
    dlg.Text1->setSelText("ab");
    select(0, 1);
    dlg.Command8_Click();
    select(0, 2);
    // A partly bold selection reports nullopt. Pressing bold then makes it all bold rather than
    // all plain, and pressing again clears it.
    EXPECT_EQ(dlg.Text1->SelBold(), std::nullopt);
    dlg.Command8_Click();
    EXPECT_EQ(dlg.Text1->SelBold(), std::optional<bool>(true));
    dlg.Command8_Click();
    EXPECT_EQ(dlg.Text1->SelBold(), std::optional<bool>(false));

    // Pointers to the getters let one loop check italic, underline and strike. click() goes
    // through each button's signal, not its handler.
    const struct { QPushButton* button; std::optional<bool> (vb::RichTextBox::*get)() const; } styles[] = {
        {dlg.Command10, &vb::RichTextBox::SelItalic},
        {dlg.Command11, &vb::RichTextBox::SelUnderline},
        {dlg.Command12, &vb::RichTextBox::SelStrikeThru},
    };
    for (const auto& s : styles) {
        s.button->click();
        EXPECT_EQ((dlg.Text1->*s.get)(), std::optional<bool>(true)) << s.button->text().toStdString();
        s.button->click();
        EXPECT_EQ((dlg.Text1->*s.get)(), std::optional<bool>(false)) << s.button->text().toStdString();
    }
}

TEST_F(ParagraphBuilder, BulletsOnPartlyBulletedParagraphsBulletThemAll)
{
    dlg.Text1->setSelText("one\r\ntwo\r\nthree");
    // A caret with no selection bullets only its own paragraph. A selection with some paragraphs
    // bulleted bullets them all, and a second press clears every one.
    select(0, 0);
    dlg.Command3_Click();
    EXPECT_EQ(dlg.Text1->bulletedParagraphs(), QList<int>({0}));
    select(0, dlg.Text1->Length());
    dlg.Command3_Click();
    EXPECT_EQ(dlg.Text1->bulletedParagraphs(), QList<int>({0, 1, 2}));
    dlg.Command3_Click();
    EXPECT_TRUE(dlg.Text1->bulletedParagraphs().isEmpty());
}

TEST_F(ParagraphBuilder, AlignmentButtonsSetLeftOrCentred)
{
    dlg.Text1->setSelText("line");
    // With only a caret, alignment applies to the caret's paragraph.
    dlg.Command5_Click();
    EXPECT_EQ(dlg.Text1->SelCentered(), std::optional<bool>(true));
    dlg.Command4_Click();
    EXPECT_EQ(dlg.Text1->SelCentered(), std::optional<bool>(false));
}

TEST_F(ParagraphBuilder, CancelledColourLeavesTheSelectionsColour)
{
    dlg.Text1->setSelText("hue");
    select(0, 3);
    dialogs.answerColor(QColor(0, 0, 255));
    dlg.Command13_Click();
    // The second colour dialog is cancelled, so the blue set first stays.
    dialogs.answerColor(std::nullopt);
    dlg.Command13_Click();
    EXPECT_EQ(dlg.Text1->SelColor(), std::optional<QColor>(QColor(0, 0, 255)));
}

TEST_F(ParagraphBuilder, ArrowKeysAndLeftClicksBringTheListsInStep)
{
    // \fs counts half-points, so 48 is 24 pt and 22 is 11 pt. The Right key puts the caret inside
    // "big".
    dlg.Text1->setContent(vb::ReadRtf("{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}\\f0\\fs48 big\\f1\\fs22 small}"));
    dlg.Text1->setSelStart(0);
    sendKey(dlg.Text1, Qt::Key_Right);
    EXPECT_EQ(dlg.Combo2->currentText(), "Arial");
    EXPECT_EQ(dlg.Combo1->currentText(), "24");

    // Typing does not move the lists; 11 points is not among the sizes.
    dlg.Text1->setSelStart(5);
    // Typed at 5, which is inside "small"; the lists still show Arial from the last move.
    sendKey(dlg.Text1, Qt::Key_X, "x");
    EXPECT_EQ(dlg.Combo2->currentText(), "Arial");
    sendKey(dlg.Text1, Qt::Key_Right);
    EXPECT_EQ(dlg.Combo2->currentText(), "Courier New");
    // The Courier run is 11 pt, which is not in the size list, so the size list keeps 24.
    EXPECT_EQ(dlg.Combo1->currentText(), "24");

    // A selection over two fonts leaves the name as it was.
    dlg.Combo2->setCurrentIndex(-1);
    dlg.Text1->setSelection(1, 4);
    // Calls the mouse-up handler directly with a left button over a two-font selection.
    dlg.Text1_MouseUp(vb::vbLeftButton, 0, 0, 0);
    EXPECT_EQ(dlg.Combo2->currentIndex(), -1);
}

TEST_F(ParagraphBuilder, LeftClickIntoTheEmptyEditorShowsItsDefaultFont)
{
    // Clicking an empty editor fills both lists from its default font.
    clickIn(dlg.Text1->viewport(), Qt::LeftButton);
    EXPECT_EQ(dlg.Combo2->currentText(), "Times New Roman");
    EXPECT_EQ(dlg.Combo1->currentText(), "12");
}

TEST_F(ParagraphBuilder, RightClickOpensTheEditMenu)
{
    clickIn(dlg.Text1->viewport(), Qt::RightButton);
    EXPECT_TRUE(dlg.mnuEditMenu->isVisible());
    // The menu is hidden so it does not stay open into later tests.
    dlg.mnuEditMenu->hide();
}

TEST_F(ParagraphBuilder, CopyAndPasteCarryRichText)
{
    dlg.Text1->setSelText("bold plain");
    select(0, 4);
    dlg.Command8_Click();
    select(0, 10);
    // Copy puts both an RTF form and plain text on the clipboard.
    dlg.mnuCopyItem_Click();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->data("text/rtf").startsWith("{\\rtf"));
    EXPECT_EQ(data->text(), "bold plain");

    dlg.Text1->setSelStart(10);
    // Pasted at the end, the copy keeps its own formatting: 10 to 13 is the pasted "bold", and 15
    // to 19 the plain "plain".
    dlg.mnuPasteItem_Click();
    EXPECT_EQ(dlg.Text1->Text(), "bold plainbold plain");
    select(10, 4);
    EXPECT_EQ(dlg.Text1->SelBold(), std::optional<bool>(true));
    select(15, 5);
    EXPECT_EQ(dlg.Text1->SelBold(), std::optional<bool>(false));
}

TEST_F(ParagraphBuilder, PasteTakesRichTextFromOtherProgramsThenPlainText)
{
    dlg.Text1->setSelText("x_y");
    auto* rich = new QMimeData;
    // application/rtf is accepted as well as text/rtf, and the RTF wins over the plain text set
    // beside it. It replaces the "_".
    rich->setData("application/rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\i it}");
    rich->setText("it");
    QApplication::clipboard()->setMimeData(rich);
    select(1, 1);
    dlg.mnuPasteItem_Click();
    EXPECT_EQ(dlg.Text1->Text(), "xity");
    select(1, 2);
    EXPECT_EQ(dlg.Text1->SelItalic(), std::optional<bool>(true));

    // With plain text alone on the clipboard, that text replaces the selection.
    QApplication::clipboard()->setText("PLAIN");
    select(0, 1);
    dlg.mnuPasteItem_Click();
    EXPECT_EQ(dlg.Text1->Text(), "PLAINity");
}

TEST_F(ParagraphBuilder, PasteWithNothingPasteableLeavesTheSelection)
{
    dlg.Text1->setSelText("keep");
    // The clipboard holds no format at all, so paste leaves both the text and the selection
    // untouched.
    QApplication::clipboard()->setMimeData(new QMimeData);
    select(1, 2);
    dlg.mnuPasteItem_Click();
    EXPECT_EQ(dlg.Text1->Text(), "keep");
    EXPECT_EQ(dlg.Text1->SelStart(), 1);
    EXPECT_EQ(dlg.Text1->SelLength(), 2);
}

TEST_F(ParagraphBuilder, CutTakesTheSelectionToTheClipboard)
{
    dlg.Text1->setSelText("one two");
    select(3, 4);
    dlg.mnuCutItem_Click();
    EXPECT_EQ(dlg.Text1->Text(), "one");
    EXPECT_EQ(QApplication::clipboard()->mimeData()->text(), " two");
    // After the cut only "one" remains, so Select All covers 3 characters.
    dlg.mnuSelectItem_Click();
    EXPECT_EQ(dlg.Text1->SelStart(), 0);
    EXPECT_EQ(dlg.Text1->SelLength(), 3);
}

TEST_F(ParagraphBuilder, UndoTakesBackTheLastFormattingAndTyping)
{
    // Focus lets the key events type. The first undo takes back the bold; the second takes back
    // both typed letters at once.
    dlg.Text1->setFocus();
    sendKey(dlg.Text1, Qt::Key_H, "h");
    sendKey(dlg.Text1, Qt::Key_I, "i");
    ASSERT_EQ(dlg.Text1->Text(), "hi");
    select(0, 2);
    dlg.Command8_Click();
    ASSERT_EQ(dlg.Text1->SelBold(), std::optional<bool>(true));
    dlg.mnuUndoItem_Click();
    EXPECT_EQ(dlg.Text1->Text(), "hi");
    select(0, 2);
    EXPECT_EQ(dlg.Text1->SelBold(), std::optional<bool>(false));
    dlg.mnuUndoItem_Click();
    EXPECT_EQ(dlg.Text1->Text(), "");
}

TEST_F(ParagraphBuilder, UndoTakesBackAPasteButNotAnOpenedFile)
{
    dlg.Text1->setSelText("x_y");
    auto* rich = new QMimeData;
    rich->setData("text/rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\i it}");
    QApplication::clipboard()->setMimeData(rich);
    select(1, 1);
    dlg.mnuPasteItem_Click();
    ASSERT_EQ(dlg.Text1->Text(), "xity");
    // A paste is undone in one step.
    dlg.mnuUndoItem_Click();
    EXPECT_EQ(dlg.Text1->Text(), "x_y");

    writeFile(path("opened.rtf"), "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 opened}");
    open(path("opened.rtf"));
    // Opening a file cannot be undone, so the text stays "opened" and the OK markup uses its Arial
    // run.
    dlg.mnuUndoItem_Click();
    EXPECT_EQ(dlg.Text1->Text(), "opened");
    EXPECT_EQ(ok(), framed(font("12", "3", "#000000", "Arial", true) + "opened</FONT>"));
}

TEST_F(ParagraphBuilder, WrapMarginFollowsTheEditorsWidth)
{
    dlg.resize(700, 450);
    QApplication::processEvents();
    // processEvents lets the resize reach the editor first. For example, an editor 600 wide should
    // give 600 * 15 - 500 = 8500.
    EXPECT_EQ(dlg.Text1->RightMargin(), dlg.Text1->width() * 15 - 500);
    dlg.resize(600, 400);
    QApplication::processEvents();
    EXPECT_EQ(dlg.Text1->RightMargin(), dlg.Text1->width() * 15 - 500);
}

TEST_F(ParagraphBuilder, CancelInsertsNothing)
{
    dlg.Text1->setSelText("words");
    // Cancel closes the dialog without inserting anything.
    dlg.Command2_Click();
    EXPECT_TRUE(host.inserted.isEmpty());
    EXPECT_FALSE(dlg.isVisible());
}

TEST(ParagraphMarkup, FramesTheConvertedText)
{
    // Plain text comes back unchanged inside the frame, which ends with a CRLF.
    EXPECT_EQ(ParagraphMarkup("x"), "<!-- Begin Paragraph -->\r\n<P>\r\nx\r\n</P>\r\n<!-- End Paragraph -->\r\n");
}

} // namespace
