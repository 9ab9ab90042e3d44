/*
 * Tests the three Import menu commands against a temporary folder of small files. Text and RTF
 * files become an HTML page in a new or reused document, or replace the selection in the current
 * one. The open dialog's filter, folder and remembered name are checked through the scripted
 * dialogs. Cancelling, an unreadable file and the table import leave the document as it was.
 */
#include "app/MDIform1.h"
#include "editor/DocumentWindow.h"
#include "editor/TextImport.h"
#include "platform/RichTextBox.h"
#include "platform/Settings.h"
#include "support/MainWindowFixture.h"

#include <QAction>
#include <QMdiArea>
#include <QFile>
#include <QTemporaryDir>

// Lets gtest print QString values in failure messages as quoted text.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace vb;

namespace {

const QString CRLF = QStringLiteral("\r\n");

// Wraps a body in the page skeleton the import builds, each line ended by CR LF; an empty body
// still yields the full skeleton with an empty line inside BODY.
QString page(const QString& body)
{
    return "<HTML>" + CRLF + "<HEAD>" + CRLF + "<TITLE>Imported Page</TITLE>" + CRLF + "</HEAD>" + CRLF +
           "<BODY>" + CRLF + body + CRLF + "</BODY>" + CRLF + "</HTML>";
}

const QByteArray kRtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs24 R<x>\\b  b\\b0}";
// The HTML expected from kRtf: the font and size become a FONT tag, the angle brackets in the text
// are escaped and the bold run becomes a B element.
const QString kRtfHtml = "<FONT STYLE=\"font-size:12pt\" SIZE=3 COLOR=#000000 FACE=\"Arial\">R&lt;x&gt;<B> b</B></FONT>";

class Imports : public vbtest::MainWindowTest {
protected:
    QTemporaryDir dir;
    MDIform1& start()
    {
        // The setting is stored before load so the main window reads it as it starts.
        SaveSetting("Veltrane8", "Startup", "ShowStart", "no");
        return load();
    }
    // Writes the bytes into the temporary folder and returns the full path, which the scripted
    // open dialog hands back.
    QString file(const QString& name, const QByteArray& bytes)
    {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }
    RichTextBox* editor() { return main->ActiveForm()->Text1; }
    void run(const char* item) { main->menuItem(item)->trigger(); }
};

TEST_F(Imports, TextToNewFileFillsTheEmptyActiveDocument)
{
    struct Case { const char* name; QByteArray bytes; QString body; };
    // The extension is matched without regard to case. A lone LF and a CR LF both become BR plus
    // CR LF, and quotes and brackets are escaped. A .text file gives an empty body.
    const Case cases[] = {
        {"a.txt", "a<b", "a&lt;b"},
        {"NOTES.TXT", "one\ntwo\n", "one<BR>" + CRLF + "two<BR>" + CRLF},
        {"win.txt", "x\r\n\"y\"", "x<BR>" + CRLF + "&quot;y&quot;"},
        {"notes.text", "ignored", ""},
        {"doc.rtf", kRtf, kRtfHtml},
    };
    start();
    for (const Case& c : cases) {
        // Emptying the editor first keeps each case importing into the same untitled document
        // instead of opening a new one.
        editor()->setText("");
        dialogs.answerOpen(file(c.name, c.bytes));
        run("mnuImport1");
        EXPECT_EQ(editor()->Text(), page(c.body)) << c.name;
        EXPECT_EQ(main->ActiveForm()->Caption(), "New 1");
        EXPECT_EQ(main->documentWindows().size(), 1);
        EXPECT_EQ(main->OpenDocumentCount(), 1);
        EXPECT_EQ(main->panelText(4), "");
    }
    ASSERT_FALSE(dialogs.openRequests.empty());
    EXPECT_EQ(dialogs.openRequests[0].filter, "Rich Text Files (*.rtf);;Text Files (*.txt)");
    EXPECT_EQ(dialogs.openRequests[0].folder, main->WebsiteFolder());
    // The name chosen last is offered again.
    EXPECT_EQ(dialogs.openRequests[1].fileName, dir.filePath("a.txt"));
}

TEST_F(Imports, TextToNewFileOpensANewUntitledDocumentWhenTheActiveOneHoldsText)
{
    start();
    editor()->setText("keep me");
    DocumentWindow* first = main->ActiveForm();
    dialogs.answerOpen(file("a.txt", "hi"));
    run("mnuImport1");
    ASSERT_EQ(main->documentWindows().size(), 2);
    EXPECT_EQ(first->Text1->Text(), "keep me");
    EXPECT_NE(main->ActiveForm(), first);
    EXPECT_EQ(main->ActiveForm()->Caption(), "New 2");
    EXPECT_EQ(main->NewNum, 2);
    EXPECT_EQ(main->OpenDocumentCount(), 2);
    EXPECT_EQ(editor()->Text(), page("hi"));
    EXPECT_FALSE(main->ActiveForm()->Saver);
}

TEST_F(Imports, TextToNewFileWithNoDocumentOpenOpensOne)
{
    start();
    main->ActiveForm()->Saver = true;
    main->mdiArea->closeAllSubWindows();
    ASSERT_EQ(main->OpenDocumentCount(), 0);
    dialogs.answerOpen(file("a.txt", "hi"));
    run("mnuImport1");
    ASSERT_NE(main->ActiveForm(), nullptr);
    EXPECT_EQ(main->OpenDocumentCount(), 1);
    // The new window is named New 2 because the untitled numbering goes on from the closed New 1.
    EXPECT_EQ(main->ActiveForm()->Caption(), "New 2");
    EXPECT_EQ(editor()->Text(), page("hi"));
}

TEST_F(Imports, CancelChangesNothing)
{
    start();
    editor()->setText("x");
    for (const char* item : {"mnuImport1", "mnuImport2", "mnuImport3"}) {
        // No file chosen, as when the open dialog is cancelled.
        dialogs.answerOpen(std::nullopt);
        run(item);
        EXPECT_EQ(main->documentWindows().size(), 1) << item;
        EXPECT_EQ(editor()->Text(), "x") << item;
        EXPECT_EQ(main->NewNum, 1) << item;
        EXPECT_EQ(main->OpenDocumentCount(), 1) << item;
        EXPECT_EQ(main->panelText(4), "") << item;
    }
}

TEST_F(Imports, AFileThatCannotBeReadEndsQuietly)
{
    start();
    editor()->setText("x");
    // A caret is placed so an import into the current document would have somewhere to go; the
    // text staying "x" with no box shows the missing file changed nothing.
    editor()->setSelStart(1);
    dialogs.answerOpen(dir.filePath("missing.txt"));
    run("mnuImport2");
    EXPECT_EQ(editor()->Text(), "x");
    EXPECT_EQ(main->panelText(4), "");
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(Imports, TextIntoCurrentDocumentReplacesTheSelection)
{
    struct Case { const char* name; QByteArray bytes; QString result; };
    const Case cases[] = {
        {"a.txt", "1 < 2", "[1 &lt; 2]"},
        {"doc.rtf", kRtf, "[" + kRtfHtml + "]"},
        {"other.htm", "<P>", "[sel]"},
    };
    start();
    for (const Case& c : cases) {
        editor()->setText("[sel]");
        // Selects "sel" (start 1, length 3) so only the brackets remain around the imported text;
        // an .htm file is refused and leaves the selection in place.
        editor()->setSelStart(1);
        editor()->setSelLength(3);
        dialogs.answerOpen(file(c.name, c.bytes));
        run("mnuImport2");
        EXPECT_EQ(editor()->Text(), c.result) << c.name;
        EXPECT_EQ(main->panelText(4), "");
    }
}

TEST_F(Imports, TableImportAsksForADelimitedTextFile)
{
    start();
    dialogs.answerOpen(file("t.txt", "a\tb\n"));
    run("mnuImport3");
    ASSERT_EQ(dialogs.openRequests.size(), 1u);
    EXPECT_EQ(dialogs.openRequests[0].filter, "Delimited Text Files (*.txt)");
    // Only the dialog filter is checked here; the document text is left empty.
    EXPECT_EQ(editor()->Text(), "");
}

} // namespace
