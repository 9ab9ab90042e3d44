/*
 * Tests the Find window (Form25) and the Replace All helpers against a single editor held by a
 * recording host, which counts undo points and stands in for the active document. Find Next
 * selects each hit, reports its start in Label1 and, after one "Text Not Found" box, starts again
 * at the top. Replace All must replace each hit once, scanning left to right over the text as
 * replaced so far, under one undo point. ReplaceAllText, ReplaceAllPositions and ReplaceAllHits
 * are checked against each other and against a plain loop of Find and replacing the selection.
 */
#include "support/Printers.h"
#include "editor/FindReplace.h"
#include "editor/FindWindow.h"
#include "platform/RichTextBox.h"
#include "support/RecordingMarkupHost.h"
#include "support/TestDoubles.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A host whose one editor stands in for the active document, and which keeps the text an
// undo point would snapshot.
struct FindHost : vbtest::RecordingMarkupHost {
    // The editor's text when the last undo point was taken, so a test can check that the point
    // came before any replacement.
    QString textAtUndoPoint;
    void TakeUndoPoint() override
    {
        // The base class keeps its own count of undo points before the text is recorded.
        RecordingMarkupHost::TakeUndoPoint();
        textAtUndoPoint = editor->Text();
    }
};

// The Find window over the host's editor.
struct FindFixture {
    FindHost host;
    // These references into the host let the tests read the editor and the counters directly.
    vb::RichTextBox& editor = *host.editor;
    int& undoPoints = host.undoPoints;
    QString& textAtUndoPoint = host.textAtUndoPoint;
    std::unique_ptr<Form25> form;

    explicit FindFixture(const QString& text)
    {
        editor.setText(text);
        // The form is built after the text is set, over the host.
        form = std::make_unique<Form25>(host);
    }
    // Every document closed.
    void closeAll() { host.openDocuments = 0; }

    // Clicks Find Next; returns the hit it reports, or -1 after "Text Not Found".
    int findNext(vbtest::ScriptedDialogs& dlg)
    {
        // The number of boxes before the click; a new box means the search found nothing.
        const size_t shown = dlg.boxes.size();
        // The OK is queued before the click so that a "Text Not Found" box has an answer; when no
        // box appears, the unused answer is cleared so that it cannot reach a later box.
        dlg.answer(vb::MsgResult::OK);
        form->Command2->click();
        if (dlg.boxes.size() > shown) {
            EXPECT_EQ(dlg.boxes.back().text, "Text Not Found");
            return -1;
        }
        dlg.msgAnswers.clear();
        // Label1 holds the start of the hit just found.
        return form->Label1->text().toInt();
    }
};

} // namespace

TEST(FindWindow, FindNextWalksEveryHitThenStartsAgainAtTheTop)
{
    struct Case {
        const char* text; const char* what; bool matchCase; bool wholeWords;
        std::vector<int> hits; // in order, -1 for "Text Not Found"
    };
    // Hits may overlap, because each search starts one after the last hit's start, so "aa" in
    // "aaaa" is found at 0, 1 and 2. Whole words skips "concat" and "cats", leaving 0 and 16. CR
    // and LF count one position each, so the second "<p>" is at 5.
    const Case cases[] = {
        {"aaaa", "aa", false, false, {0, 1, 2, -1, 0}},
        {"Abc abc ABC", "abc", false, false, {0, 4, 8, -1, 0}},
        {"Abc abc ABC", "abc", true, false, {4, -1, 4}},
        {"cat concat cats cat", "cat", false, true, {0, 16, -1, 0}},
        {"<P>\r\n<p>\r\n", "<p>", false, false, {0, 5, -1}},
        {"nothing here", "zz", false, false, {-1, -1}},
    };
    for (const Case& c : cases) {
        vbtest::ScriptedDialogs dlg;
        FindFixture f(c.text);
        f.form->Text1->setText(c.what);
        f.form->Check1->setChecked(c.matchCase);
        f.form->chkWholeWords->setChecked(c.wholeWords);
        for (size_t i = 0; i < c.hits.size(); ++i) {
            const int hit = f.findNext(dlg);
            EXPECT_EQ(hit, c.hits[i]) << c.text << " / " << c.what << " step " << i;
            if (hit >= 0) {
                EXPECT_EQ(f.editor.SelStart(), hit) << c.text;
                EXPECT_EQ(f.editor.SelText().toLower(), QString(c.what).toLower()) << c.text;
            }
        }
        // Find Next alone neither edits the text nor takes an undo point.
        EXPECT_EQ(f.editor.Text(), c.text) << "find alone changes nothing";
        EXPECT_EQ(f.undoPoints, 0);
    }
}

TEST(FindWindow, NewTextOrMatchCaseRestartsAtTheTopWholeWordsDoesNot)
{
    vbtest::ScriptedDialogs dlg;
    FindFixture f("ab ab ab");
    f.form->Text1->setText("ab");
    EXPECT_EQ(f.findNext(dlg), 0);
    EXPECT_EQ(f.findNext(dlg), 3);
    // Ticking Whole Words keeps the current position, so the search goes on to 6.
    f.form->chkWholeWords->setChecked(true);
    EXPECT_EQ(f.findNext(dlg), 6);
    // Ticking Match Case starts the search again at 0.
    f.form->Check1->setChecked(true);
    EXPECT_EQ(f.findNext(dlg), 0);
    EXPECT_EQ(f.findNext(dlg), 3);
    f.form->Text1->setText("a");
    // New search text resets Label1 to -1, so the next search starts at the top.
    EXPECT_EQ(f.form->Label1->text(), "-1");
    f.form->chkWholeWords->setChecked(false);
    EXPECT_EQ(f.findNext(dlg), 0);
}

TEST(FindWindow, FindNextInReplaceModeReplacesEachHitWithoutAnUndoPoint)
{
    vbtest::ScriptedDialogs dlg;
    FindFixture f("a-a-a");
    f.form->SwitchToReplaceMode();
    f.form->Text1->setText("a");
    f.form->Text2->setText("xa");
    // In replace mode Find Next replaces the hit it finds with Text2 at once.
    EXPECT_EQ(f.findNext(dlg), 0);
    EXPECT_EQ(f.editor.Text(), "xa-a-a");
    // The search resumes one after the start of the replaced hit, so the replacement's own
    // "a" is found next.
    EXPECT_EQ(f.findNext(dlg), 1);
    EXPECT_EQ(f.editor.Text(), "xxa-a-a");
    EXPECT_EQ(f.undoPoints, 0);
}

TEST(FindWindow, ReplaceAllReplacesEveryHitOnceInOneUndoStep)
{
    struct Case {
        const char* text; const char* what; const char* with; bool matchCase; bool wholeWords;
        const char* result;
    };
    // "aaaaa" with "aa" has hits at 0 and 2 and a leftover "a", giving "bba". In "--" the first
    // "-" becomes "x", and the second then follows a word character, so it is no longer a whole
    // word. In "-(-" the second "-" still follows "(", so it goes too.
    const Case cases[] = {
        {"aaaa", "a", "b", false, false, "bbbb"},
        {"aaaa", "aa", "b", false, false, "bb"},
        {"aaaaa", "aa", "b", false, false, "bba"},
        // Replacements that contain the searched text are not searched again.
        {"aaaa", "aa", "aaa", false, false, "aaaaaa"},
        {"a.a", "a", "aa", false, false, "aa.aa"},
        {"xyx", "x", "<x>", false, false, "<x>y<x>"},
        // Hits right after a replacement are not skipped.
        {"abab", "ab", "c", false, false, "cc"},
        {"abcabc", "b", "", false, false, "acac"},
        {"Aa aA", "a", "b", true, false, "Ab bA"},
        {"Aa aA", "a", "b", false, false, "bb bb"},
        {"a aa a", "a", "b", false, true, "b aa b"},
        {"a.a a", "a", "", false, true, ". "},
        // Whole words are judged on the text as replaced so far.
        {"--", "-", "x", false, true, "x-"},
        {"-(-", "-", "", false, true, "("},
        {"a\r\nab\r\na", "a", "X", false, false, "X\r\nXb\r\nX"},
        {"<B>x</B>\r\n<B>y</B>", "<B>", "<STRONG>", false, false, "<STRONG>x</B>\r\n<STRONG>y</B>"},
        {"nothing here", "zz", "y", false, false, "nothing here"},
    };
    for (const Case& c : cases) {
        vbtest::ScriptedDialogs dlg;
        FindFixture f(c.text);
        f.form->SwitchToReplaceMode();
        f.form->Text1->setText(c.what);
        f.form->Text2->setText(c.with);
        f.form->Check1->setChecked(c.matchCase);
        f.form->chkWholeWords->setChecked(c.wholeWords);
        // The window's controls as a plain request give the same text without a window.
        EXPECT_EQ(ReplaceAllText(c.text, f.form->read()), c.result) << c.text << " / " << c.what;
        dlg.answer(vb::MsgResult::OK);
        f.form->Command1->click();
        EXPECT_EQ(f.editor.Text(), c.result) << c.text << " / " << c.what << " -> " << c.with;
        ASSERT_EQ(dlg.boxes.size(), 1u);
        EXPECT_EQ(dlg.boxes[0].text, "Replacements Complete");
        EXPECT_EQ(dlg.boxes[0].title, "Veltrane 8.0");
        EXPECT_EQ(f.undoPoints, 1);
        // The undo point is taken before the first replacement, so it holds the original text.
        EXPECT_EQ(f.textAtUndoPoint, c.text);
        EXPECT_EQ(f.form->Label1->text(), "-1") << "Replace All leaves the last hit alone";
        // Whatever was replaced last, the caret stands right after it.
        const QString result = c.result;
        // The caret is checked to be a plain caret only when something was replaced.
        if (result != c.text)
            EXPECT_EQ(f.editor.SelLength(), 0);
    }
}

TEST(FindWindow, EmptySearchTextDoesNothingButReplaceAllStillTakesItsUndoPoint)
{
    vbtest::ScriptedDialogs dlg;
    FindFixture f("abc");
    f.form->SwitchToReplaceMode();
    // Find Next with empty search text shows no box; Replace All shows none either but still
    // counts one undo point.
    f.form->Command2->click();
    f.form->Command1->click();
    EXPECT_TRUE(dlg.boxes.empty());
    EXPECT_EQ(f.undoPoints, 1);
    EXPECT_EQ(f.editor.Text(), "abc");
}

TEST(FindWindow, WithNoDocumentOpenEveryClickSaysSo)
{
    vbtest::ScriptedDialogs dlg;
    FindFixture f("abc");
    // closeAll sets the host's open document count to zero.
    f.closeAll();
    f.form->SwitchToReplaceMode();
    f.form->Text1->setText("b");
    dlg.answer(vb::MsgResult::OK);
    // There are two answers for the two boxes, one for each click.
    dlg.answer(vb::MsgResult::OK);
    f.form->Command2->click();
    f.form->Command1->click();
    ASSERT_EQ(dlg.boxes.size(), 2u);
    EXPECT_EQ(dlg.boxes[0].text, "No Documents Open");
    EXPECT_EQ(dlg.boxes[1].text, "No Documents Open");
    EXPECT_EQ(f.undoPoints, 0);
}

TEST(FindWindow, ReplaceWithBoxSwitchesTheReplaceControls)
{
    FindFixture f("");
    // Grey is the base colour of the replacement box while replace is off.
    const QColor grey(192, 192, 192);
    EXPECT_EQ(f.form->windowTitle(), "Find");
    const struct { QString shown; const char* caption; } captions[] = {
        {f.form->Label2->text(), "Text To Find:"},
        {f.form->Check1->text(), "Match Case"},
        {f.form->chkWholeWords->text(), "Whole Words"},
        {f.form->Check2->text(), "Replace With:"},
        {f.form->Command3->text(), "&Done"},
        {f.form->Command2->text(), "&Find Next"},
        {f.form->Command1->text(), "&Replace All"},
        {f.form->Label1->text(), "-1"},
    };
    for (const auto& c : captions)
        EXPECT_EQ(c.shown, c.caption);
    // Fresh: find mode, replacement box grey but usable, Replace All off.
    EXPECT_FALSE(f.form->Check2->isChecked());
    // In a fresh window the box is grey yet enabled; after it is ticked and then unticked, it is
    // disabled.
    EXPECT_TRUE(f.form->Text2->isEnabled());
    EXPECT_EQ(f.form->Text2->palette().color(QPalette::Base), grey);
    EXPECT_FALSE(f.form->Command1->isEnabled());

    f.form->Check2->setChecked(true);
    EXPECT_TRUE(f.form->Text2->isEnabled());
    EXPECT_EQ(f.form->Text2->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_TRUE(f.form->Command1->isEnabled());

    f.form->Check2->setChecked(false);
    EXPECT_FALSE(f.form->Text2->isEnabled());
    EXPECT_EQ(f.form->Text2->palette().color(QPalette::Base), grey);
    EXPECT_FALSE(f.form->Command1->isEnabled());

    // SwitchToReplaceMode ticks Check2 and turns on the replace controls.
    f.form->SwitchToReplaceMode();
    EXPECT_TRUE(f.form->Check2->isChecked());
    EXPECT_TRUE(f.form->Text2->isEnabled());
    EXPECT_TRUE(f.form->Command1->isEnabled());
}

TEST(ReplaceAll, LeavesTheCaretAfterTheLastReplacementAndOtherColoursAlone)
{
    vb::RichTextBox editor;
    editor.setText("<B>x</B>\r\nX y X\r\nend");
    // The red on "<B>" checks that Replace All leaves colours outside the replaced text alone.
    editor.ColorRange(0, 3, Qt::red);
    // With Match Case on, only the lowercase "x" at 3 is hit; "zz" fills 3 and 4, so the caret
    // lands at 5.
    EXPECT_EQ(ReplaceAllHits(editor, "x", "zz", SearchOptions(true, false)), 1);
    EXPECT_EQ(editor.Text(), "<B>zz</B>\r\nX y X\r\nend");
    EXPECT_EQ(editor.SelStart(), 5);
    // Line two starts at 11, so the two whole-word "X" are at 11 and 15. The first "<I>" adds 2,
    // moving the second hit to 17, and the caret ends at 17 + 3 = 20.
    EXPECT_EQ(ReplaceAllHits(editor, "X", "<I>", SearchOptions(true, true)), 2);
    EXPECT_EQ(editor.Text(), "<B>zz</B>\r\n<I> y <I>\r\nend");
    EXPECT_EQ(editor.SelStart(), 20);
    // Character 1 ("B") must still be red after both edits.
    editor.setSelStart(1);
    editor.setSelLength(1);
    EXPECT_EQ(editor.SelColor(), std::optional<QColor>(QColor(Qt::red)));
}

TEST(ReplaceAll, MatchesAFindAndReplaceLoopOverTheEditor)
{
    // Every text of up to four characters from a small alphabet, against a plain loop of
    // Find and replace-the-selection that resumes right after each replacement.
    const QString alphabet = QStringLiteral("aA-_ ");
    // The option values 0, 2, 4 and 6 are mixes of the same bits that are read into the request
    // fields further down.
    const struct { const char* what; const char* with; } pairs[] = {
        {"a", "b"}, {"aa", "a"}, {"a", ""}, {"-", "x"}, {"a-", "-a"}, {"A", "aA"}};
    // Builds every string of length 0 to 4 over five characters, 1 + 5 + 25 + 125 + 625 = 781
    // texts; each round extends only the strings one shorter than len.
    std::vector<QString> texts = {QString()};
    for (int len = 1; len <= 4; ++len) {
        std::vector<QString> longer;
        for (const QString& t : texts)
            if (t.size() == len - 1)
                for (QChar c : alphabet)
                    longer.push_back(t + c);
        texts.insert(texts.end(), longer.begin(), longer.end());
    }
    vb::RichTextBox fast, loop;
    for (const auto& p : pairs) {
        for (int options : {0, 2, 4, 6}) {
            for (const QString& text : texts) {
                fast.setText(text);
                ReplaceAllHits(fast, p.what, p.with, options);
                loop.setText(text);
                // Reference loop: find from `from`, replace the selection and resume at SelStart.
                // It stops when Find fails or `from` reaches the end; with an empty replacement,
                // the next search starts where the hit began.
                for (int from = 0; from < loop.Length();) {
                    if (loop.Find(p.what, from, -1, options) < 0)
                        break;
                    loop.setSelText(p.with);
                    from = loop.SelStart();
                }
                ASSERT_EQ(fast.Text(), loop.Text())
                    << text.toStdString() << " / " << p.what << " -> " << p.with << " options " << options;
                // The same search as a FindRequest, to check ReplaceAllText on a plain string too.
                FindRequest request;
                request.what = p.what;
                request.replacement = p.with;
                request.matchCase = options & vb::rtfMatchCase;
                request.wholeWords = options & vb::rtfWholeWord;
                ASSERT_EQ(ReplaceAllText(text, request), loop.Text())
                    << text.toStdString() << " / " << p.what << " -> " << p.with << " options " << options;
            }
        }
    }
}

// Replace All is one edit of the control; it must leave what replacing the selection at each
// hit, from the last back, left: the same text, the same colours (each replacement in the
// colour of the first character it replaced) and the caret after the last replacement. Hits
// over line ends and half line ends ("\r" or "\n" alone) included.
TEST(ReplaceAll, OneEditLeavesWhatReplacingHitByHitLeaves)
{
    // The three colour runs below cover "<B>ab</B>", then "ab\r\nab", then "\r\n<!-- ab -->", so
    // hits fall inside runs, on their edges and across line ends.
    const QString text = QStringLiteral("<B>ab</B> ab\r\nab\r\n<!-- ab -->\r\n\r\nab\r\nxab");
    const struct { const char* what; const char* with; } cases[] = {
        {"ab", "abab"}, {"ab", "X"}, {"ab", ""}, {"b\r\n", "B"}, {"\r\n", "\r\n\r\n"}, {"\r\n", ""},
        {"b\r", "y"}, {"\nab", "Q"}, {"\r", "-"}, {"\n", "<BR>\r\n"}, {"ab\r\nab", "a\rb"}};
    for (const auto& c : cases) {
        vb::RichTextBox fast, slow;
        for (vb::RichTextBox* box : {&fast, &slow}) {
            box->setText(text);
            box->ColorRange(0, 9, Qt::blue);
            box->ColorRange(10, 6, Qt::red);
            box->ColorRange(16, 13, Qt::darkGreen);
        }
        // The hit starts in the original text, in rising order.
        const std::vector<int> hits = ReplaceAllPositions(text, c.what, c.with, vb::rtfMatchCase);
        ASSERT_FALSE(hits.empty()) << c.what;
        EXPECT_EQ(ReplaceAllHits(fast, c.what, c.with, vb::rtfMatchCase), int(hits.size()));
        const int length = int(QString(c.what).size()), with = int(QString(c.with).size());
        // Replacing from the last hit back keeps the starts of the earlier hits valid.
        for (auto it = hits.rbegin(); it != hits.rend(); ++it) {
            slow.setSelStart(*it);
            slow.setSelLength(length);
            slow.setSelText(c.with);
        }
        // The caret goes after the last replacement: its original start, shifted by the size
        // change of each earlier hit, plus the replacement length. For example, hits at 10 and 20
        // with "ab" replaced by "X" give 20 + 1 × (1 − 2) + 1 = 20.
        slow.setSelStart(hits.back() + int(hits.size() - 1) * (with - length) + with);
        EXPECT_EQ(fast.Text(), slow.Text()) << c.what;
        // TextRTF compares the colours along with the text.
        EXPECT_EQ(fast.TextRTF(), slow.TextRTF()) << c.what;
        EXPECT_EQ(fast.SelStart(), slow.SelStart()) << c.what;
    }
}
