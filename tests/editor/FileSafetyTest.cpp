// Opening and saving never damages a file without the user knowing: files that are not
// text, not regular or not readable, line ends made uniform, and changes made elsewhere.
#include "FileCommandsFixture.h"
#include "support/Files.h"

#include <QDir>
#include <QFileInfo>

using vb::MsgButtons;
using vb::MsgDefault;
using vb::MsgResult;

namespace {

// Puts the file's time ahead, as a later write by someone else would leave it.
void touchLater(const QString& file, int seconds)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(seconds), QFileDevice::FileModificationTime));
}

} // namespace

// An unchanged document gives back its bytes: UTF-16 without a byte-order mark stays so, in
// its byte order; mixed line ends take the style of most of them, said once at opening.
TEST_F(FileCommandsTest, UnchangedDocumentsSaveBackTheirBytes)
{
    const QString text = QString::fromUtf8("<P>Grüße</P>\r\n<P>two</P>\r\n");
    struct Case {
        const char* name;
        QByteArray bytes;
        QByteArray saved;   // what Save writes back
        const char* kept;   // the line-end style announced; null: no message
    };
    const Case cases[] = {
        {"le.htm", QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2),
         QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2), nullptr},
        {"be.htm", [&] {
             QByteArray b;
             for (QChar c : text)
                 b.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
             return b;
         }(),
         {}, nullptr},
        {"mostly-crlf.htm", "a\r\nb\r\nc\nd\r\n", "a\r\nb\r\nc\r\nd\r\n", "CR LF"},
        {"mostly-lf.htm", "a\nb\r\nc\nd\re\n", "a\nb\nc\nd\ne\n", "LF"},
        {"mostly-cr.htm", "a\rb\rc\n", "a\rb\rc\r", "CR"},
    };
    for (const Case& c : cases) {
        const QString file = path(c.name);
        writeFile(file, c.bytes);
        dialogs.boxes.clear();
        dialogs.answerOpen(file);
        if (c.kept)
            dialogs.answer(MsgResult::OK);
        main->mnuOpenItem_Click();
        ASSERT_EQ(active()->Caption(), file) << c.name;
        if (c.kept) {
            ASSERT_EQ(dialogs.boxes.size(), 1u) << c.name;
            EXPECT_TRUE(dialogs.boxes[0].text.contains(file)) << dialogs.boxes[0].text.toStdString();
            EXPECT_TRUE(dialogs.boxes[0].text.contains(QString(" end in %1,").arg(c.kept)))
                << dialogs.boxes[0].text.toStdString();
            EXPECT_EQ(dialogs.boxes[0].buttons, MsgButtons::OK);
        } else {
            EXPECT_TRUE(dialogs.boxes.empty()) << c.name;
            EXPECT_EQ(active()->Text1->Text(), text) << c.name;
        }
        main->mnuSaveregItem_Click();
        EXPECT_EQ(readFile(file), c.saved.isEmpty() ? c.bytes : c.saved) << c.name;
        EXPECT_EQ(dialogs.boxes.size(), c.kept ? 1u : 0u) << "told once, when it opened: " << c.name;
    }
}

// A file that is not text opens only after a question that says saving will change it.
TEST_F(FileCommandsTest, AFileThatIsNotTextOpensOnlyWhenTheUserSaysSo)
{
    static const char raw[] = "PK\x03\x04\x14\x00\x00\x00\x08\x00 binary\x00\x01\x02 data\r\n";
    const QByteArray bytes(raw, sizeof(raw) - 1);
    const QString file = path("archive.htm");
    writeFile(file, bytes);

    dialogs.answerOpen(file);
    dialogs.answer(MsgResult::No);
    main->mnuOpenItem_Click();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    const vbtest::ShownBox& asked = dialogs.boxes[0];
    EXPECT_TRUE(asked.text.contains("\"" + file + "\"")) << asked.text.toStdString();
    EXPECT_TRUE(asked.text.contains("saving it will change the file")) << asked.text.toStdString();
    EXPECT_EQ(asked.buttons, MsgButtons::YesNo);
    EXPECT_EQ(asked.defaultButton, MsgDefault::Button2) << "Enter opens nothing";
    EXPECT_EQ(openCaptions(), QStringList{"New 1"});
    EXPECT_EQ(main->OpenDocumentCount(), 1);

    // The same from the recent list; Yes opens it, and only an explicit save changes it.
    main->RecentFiles[0] = file;
    main->ShowRecentFiles();
    dialogs.answer(MsgResult::Yes);
    main->mnuRecents_Click(0);
    EXPECT_EQ(active()->Caption(), file);
    EXPECT_EQ(main->OpenDocumentCount(), 2);
    EXPECT_EQ(readFile(file), bytes);
    main->mnuClose_Click();
    EXPECT_EQ(readFile(file), bytes) << "closing an unchanged document writes nothing";
}

// Folders, FIFOs and devices are refused at once with a message naming them; so is a file
// that cannot be read. No window is left behind.
TEST_F(FileCommandsTest, OnlyReadableRegularFilesOpen)
{
    vbtest::FifoWatchdog fifo(path("pipe.htm"));
    ASSERT_TRUE(fifo.made());
    QDir(site.path()).mkdir("folder.htm");
    const QString locked = path("locked.htm");
    writeFile(locked, "<P>secret</P>");
    QFile::setPermissions(locked, QFileDevice::WriteOwner);
    const bool root = ::geteuid() == 0; // reads any file whatever its permissions

    struct Case { QString file; const char* why; };
    std::vector<Case> cases = {
        {path("pipe.htm"), "not a regular file"},
        {path("folder.htm"), "It is a folder"},
        {"/dev/zero", "not a regular file"},
        {path("deleted.htm"), "No such file"},
    };
    if (!root)
        cases.push_back({locked, "Permission denied"});
    for (const Case& c : cases) {
        dialogs.boxes.clear();
        dialogs.answerOpen(c.file);
        dialogs.answer(MsgResult::OK);
        main->mnuOpenItem_Click();
        ASSERT_EQ(dialogs.boxes.size(), 1u) << c.file.toStdString();
        const QString said = dialogs.boxes[0].text;
        EXPECT_TRUE(said.contains("\"" + c.file + "\"")) << said.toStdString();
        EXPECT_TRUE(said.contains(c.why)) << said.toStdString();
        EXPECT_EQ(openCaptions(), QStringList{"New 1"}) << c.file.toStdString();
        EXPECT_EQ(main->OpenDocumentCount(), 1);
    }
    EXPECT_FALSE(fifo.fired()) << "opening the FIFO blocked";

    // The recent list says the same.
    main->RecentFiles[2] = path("pipe.htm");
    main->ShowRecentFiles();
    dialogs.boxes.clear();
    dialogs.answer(MsgResult::OK);
    main->mnuRecents_Click(2);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_TRUE(dialogs.boxes[0].text.contains(path("pipe.htm")));
    EXPECT_EQ(main->RecentFiles[2], path("pipe.htm")) << "the entry stays";
    EXPECT_EQ(openCaptions(), QStringList{"New 1"});
    EXPECT_FALSE(fifo.fired());
}

// Save never replaces, unasked, what another window or program wrote to the file after
// this window read or last wrote it; a file merely touched is not asked about.
TEST_F(FileCommandsTest, SaveAsksBeforeReplacingChangesMadeElsewhere)
{
    const QString file = path("shared.htm");
    writeFile(file, "<P>first</P>");
    dialogs.answerOpen(file);
    main->mnuOpenItem_Click();
    DocumentWindow* mine = active();

    // Touched, same bytes: saved without a question.
    touchLater(file, 5);
    mine->Text1->setText("<P>mine</P>");
    main->mnuSaveregItem_Click();
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(readFile(file), "<P>mine</P>");

    // Another program writes it: the question names the file; No keeps their bytes.
    writeFile(file, "<P>theirs, longer</P>");
    mine->Text1->setText("<P>mine again</P>");
    dialogs.answer(MsgResult::No);
    main->mnuSaveregItem_Click();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_TRUE(dialogs.boxes[0].text.contains("\"" + file + "\"")) << dialogs.boxes[0].text.toStdString();
    EXPECT_EQ(dialogs.boxes[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(dialogs.boxes[0].defaultButton, MsgDefault::Button2) << "Enter keeps their changes";
    EXPECT_EQ(readFile(file), "<P>theirs, longer</P>");
    EXPECT_FALSE(mine->Saver);

    // Yes replaces them; the next save, with nothing new on disk, asks nothing.
    dialogs.answer(MsgResult::Yes);
    main->mnuSaveregItem_Click();
    EXPECT_EQ(readFile(file), "<P>mine again</P>");
    EXPECT_TRUE(mine->Saver);
    mine->Text1->setText("<P>and again</P>");
    main->mnuSaveregItem_Click();
    EXPECT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(readFile(file), "<P>and again</P>");

    // Another window of this program saves the same file; closing this one with Yes to its
    // save question asks again, and No keeps the window open with its text.
    dialogs.answerOpen(file);
    main->mnuOpenItem_Click();
    DocumentWindow* other = active();
    ASSERT_NE(other, mine);
    other->Text1->setText("<P>from the other window</P>");
    main->mnuSaveregItem_Click();
    EXPECT_EQ(dialogs.boxes.size(), 2u) << "the other window's own read is current";
    mine->Text1->setText("<P>closing</P>");
    main->Canceler = false;
    dialogs.answer(MsgResult::Yes); // save your document?
    dialogs.answer(MsgResult::No);  // replace the other window's changes?
    EXPECT_FALSE(mine->Form_QueryUnload());
    ASSERT_EQ(dialogs.boxes.size(), 4u);
    EXPECT_TRUE(dialogs.boxes[3].text.contains("\"" + file + "\""));
    EXPECT_TRUE(main->Canceler);
    EXPECT_EQ(readFile(file), "<P>from the other window</P>");
    EXPECT_EQ(mine->Text1->Text(), "<P>closing</P>");
}

// Save As offers the last name chosen; Enter on its question keeps the file there.
TEST_F(FileCommandsTest, SaveAsReplaceQuestionDefaultsToNo)
{
    const QString file = path("other.htm");
    writeFile(file, "<P>someone else's</P>");
    active()->Text1->setText("<P>new</P>");
    dialogs.answerSave(file);
    dialogs.answer(MsgResult::No);
    dialogs.answerSave(file); // offered again after No
    dialogs.answer(MsgResult::No);
    dialogs.answerSave(std::nullopt);
    main->mnuSaveItem_Click();
    ASSERT_EQ(dialogs.saveRequests.size(), 3u);
    EXPECT_EQ(dialogs.saveRequests[1].fileName, file) << "the last name chosen is offered again";
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[1].defaultButton, MsgDefault::Button2);
    EXPECT_EQ(readFile(file), "<P>someone else's</P>");
}
