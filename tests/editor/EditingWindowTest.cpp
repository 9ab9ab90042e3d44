// The editing routines as the main window and a document window run them: key handlers,
// the insertion routine, the Edit and HTML menu commands and the pop-up.
#include "EditingFixture.h"
#include "editor/DocumentWindow.h"
#include "support/MainWindowFixture.h"

#include <QClipboard>
#include <QGuiApplication>

using vbtest::MainWindowTest;

namespace {

// Each test starts with one document window opened by load(false), colours read from the main
// window, and an empty clipboard.
class EditingWindowTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        vb::SaveSetting("Veltrane8", "Startup", "ShowStart", "no");
        load(false);
        doc = main->ActiveForm();
        ASSERT_NE(doc, nullptr);
        // Index 0 stays 0, the plain colour that colorLetters shows as P. Indexes 1 to 6 take the
        // main window's tag colours, so the letters match what Smartcolor paints.
        const double c[] = {0, main->Color1, main->Color2, main->Color3, main->Color4, main->Color5, double(main->Color6)};
        for (int i = 0; i < 7; ++i)
            colors[i] = static_cast<long long>(c[i]);
        // Cleared so paste tests see only what a cut or copy put there.
        QGuiApplication::clipboard()->clear();
    }
    vb::RichTextBox& editor() { return *doc->Text1; }
    QString colorsNow() { return edtest::colorLetters(editor(), colors); }
    void setDocument(const QString& text)
    {
        editor().setText(text);
        // Colours the whole text through the main window, as the tests' starting state.
        main->Smartcolor();
    }

    DocumentWindow* doc = nullptr;
    long long colors[7] = {};
};

} // namespace

TEST_F(EditingWindowTest, TypedTagsAreColouredAndEachRunIsOneUndoStep)
{
    // While typing, usingKeys is true and Saver false. A Left arrow ends the run and clears
    // usingKeys, so the later y becomes a separate undo step.
    edtest::typeInto(editor(), "<td>x");
    EXPECT_EQ(editor().Text(), "<td>x");
    EXPECT_EQ(colorsNow(), "1111P");
    EXPECT_TRUE(doc->usingKeys);
    EXPECT_FALSE(doc->Saver);

    edtest::pressKey(editor(), Qt::Key_Left);
    EXPECT_FALSE(doc->usingKeys);
    edtest::typeInto(editor(), "y");
    EXPECT_EQ(editor().Text(), "<td>yx");

    ASSERT_TRUE(main->Dispatch("mnuUndoItem"));
    EXPECT_EQ(editor().Text(), "<td>x");
    ASSERT_TRUE(main->Dispatch("mnuPopUndo"));
    EXPECT_EQ(editor().Text(), "<td"); // the Shift of ">" ended the run of "<td"
    ASSERT_TRUE(main->Dispatch("mnuPopRedo"));
    EXPECT_EQ(editor().Text(), "<td>x");
    // Redo brings back the colours as well as the text.
    EXPECT_EQ(colorsNow(), "1111P");
}

TEST_F(EditingWindowTest, PortableColorInsertsColoursAndReenablesTheMainWindow)
{
    setDocument("ab");
    editor().setSelStart(1);
    main->setEnabled(false);
    doc->usingKeys = true;
    // The tag goes in at the caret (1), and the caret ends after the opening tag at 1 + 3 = 4.
    // TextStart and TextLength are reset to 0, and one undo removes the whole insertion.
    main->PortableColor("<B></B>");
    EXPECT_TRUE(main->isEnabled());
    EXPECT_FALSE(doc->usingKeys);
    EXPECT_EQ(editor().Text(), "a<B></B>b");
    EXPECT_EQ(colorsNow(), "P5555555P");
    EXPECT_EQ(editor().SelStart(), 4);
    EXPECT_EQ(main->TextStart, 0);
    EXPECT_EQ(main->TextLength, 0);
    main->mnuUndoItem_Click();
    EXPECT_EQ(editor().Text(), "ab");
}

TEST_F(EditingWindowTest, TagItemsOfTheMenusWrapTheSelection)
{
    const struct {
        const char* item;
        const char* text;
    } cases[] = {
        {"mnuBitem", "a <B>Hello</B> b"},       {"mnuPopItalic", "a <I>Hello</I> b"},
        {"mnuPopStrike", "a <STRIKE>Hello</STRIKE> b"}, {"mnuHItem(2)", "a <H3>Hello</H3> b"},
        {"mnuBRItem", "a <BR> b"},               {"mnuPopBreak", "a <BR> b"},
        {"mnuListDefTermItem", "a <DT> b"},      {"mnuOrderedItem", "a <OL>Hello</OL> b"},
        {"mnuPopCenter", "a <CENTER>Hello</CENTER> b"},
    };
    // Paired tags wrap the selected Hello, single tags such as BR and DT replace it, and
    // mnuHItem(2) writes H3.
    for (const auto& c : cases) {
        setDocument("a Hello b");
        editor().setSelection(2, 5);
        ASSERT_TRUE(main->Dispatch(c.item)) << c.item;
        EXPECT_EQ(editor().Text(), QString::fromLatin1(c.text)) << c.item;
    }
}

TEST_F(EditingWindowTest, ClipboardCommandsThroughTheMenus)
{
    setDocument("one <B>two</B>");
    // Start 4 with length 10 covers exactly <B>two</B>.
    editor().setSelection(4, 10);
    ASSERT_TRUE(main->Dispatch("mnuPopCut"));
    EXPECT_EQ(editor().Text(), "one ");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "<B>two</B>");
    ASSERT_TRUE(main->Dispatch("mnuItemPaste"));
    EXPECT_EQ(editor().Text(), "one <B>two</B>");
    // Pasting recolours the tags it brings in.
    EXPECT_EQ(colorsNow(), "PPPP555PPP5555");
    ASSERT_TRUE(main->Dispatch("mnuSelectItem"));
    EXPECT_EQ(editor().SelLength(), 14);
    ASSERT_TRUE(main->Dispatch("mnuCopyItem"));
    ASSERT_TRUE(main->Dispatch("mnuDeleteItem"));
    EXPECT_EQ(editor().Text(), "");
    ASSERT_TRUE(main->Dispatch("mnuPopPaste"));
    EXPECT_EQ(editor().Text(), "one <B>two</B>");
}

TEST_F(EditingWindowTest, CaseCommandsThroughTheMenus)
{
    setDocument("<b title=\"Hi\">x</b>");
    ASSERT_TRUE(main->Dispatch("mnuCaseUpperItem"));
    // Tag and attribute names change case, but the value Hi and the text x do not; the quoted
    // value is still painted in the tag colour.
    EXPECT_EQ(editor().Text(), "<B TITLE=\"Hi\">x</B>");
    EXPECT_EQ(colorsNow(), "55555555555555P5555");
    ASSERT_TRUE(main->Dispatch("mnuCaseLowerItem"));
    EXPECT_EQ(editor().Text(), "<b title=\"Hi\">x</b>");
    main->mnuUndoItem_Click();
    // One undo goes back over the lower-case step only.
    EXPECT_EQ(editor().Text(), "<B TITLE=\"Hi\">x</B>");
}

TEST_F(EditingWindowTest, WholeDocumentRunShowsItsStatusAndClearsItAfterwards)
{
    main->setPanelText(4, "something");
    setDocument("<P>x</P>");
    EXPECT_EQ(main->panelText(4), "");
    EXPECT_EQ(colorsNow(), "555P5555");
}

TEST_F(EditingWindowTest, EachDocumentWindowKeepsItsOwnHistory)
{
    edtest::typeInto(editor(), "a");
    DocumentWindow* second = main->NewDocumentWindow();
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(main->ActiveForm(), second);
    // The second window becomes active, so the main window's Undo acts on it and leaves the first
    // untouched; HandleUndo then undoes the first window's own typing.
    edtest::typeInto(*second->Text1, "b");
    main->mnuUndoItem_Click();
    EXPECT_EQ(second->Text1->Text(), "");
    EXPECT_EQ(doc->Text1->Text(), "a");
    doc->HandleUndo();
    EXPECT_EQ(doc->Text1->Text(), "");
}
