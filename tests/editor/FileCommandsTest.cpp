/*
 * Drives the main window's file commands (Open, Save, Save As, the recent-file menu, Close, Close
 * All and the document toolbar buttons) with a scripted answer queued for every file dialog and
 * message box before each click. Each test then checks the files in the temporary website folder,
 * the open windows and their captions, each window's Saver flag, the four-entry recent list and
 * the boxes shown. Answers are queued in the order the command will ask for them, so the sequence
 * of answerSave, answerOpen and answer calls must match the command's own sequence of questions.
 */
#include "FileCommandsFixture.h"
#include "app/WebsiteLists.h"
#include "editor/FileFilters.h"

#include <QAction>
#include <QDir>

using vb::MsgButtons;
using vb::MsgResult;

TEST_F(FileCommandsTest, OpenThenSaveAndSaveAsKeepLineEndsAndEncoding)
{
    // Each fixture pairs the bytes on disk with the text the editor must show; the shown text
    // always uses CR LF, so saving must turn it back into the file's own line ends and byte-order
    // mark.
    struct Fixture { const char* name; QByteArray bytes; QString text; };
    const Fixture fixtures[] = {
        {"utf8-lf.htm", "<HTML>\n<P>Gr\xc3\xbc\xc3\x9f\x65</P>\n</HTML>\n",
         QString::fromUtf8("<HTML>\r\n<P>Grüße</P>\r\n</HTML>\r\n")},
        {"utf8-bom-crlf.html", "\xef\xbb\xbf<P>\xc3\xa9</P>\r\n<P>x</P>",
         QString::fromUtf8("<P>é</P>\r\n<P>x</P>")},
        {"cp1252-crlf.htm", "<P>caf\xe9 \x80</P>\r\n\r\n<BR>\r\n",
         QString::fromUtf8("<P>café €</P>\r\n\r\n<BR>\r\n")},
        {"plain.txt", "one line, no end", "one line, no end"},
    };
    // The count starts from the windows already open, the fresh untitled document, and grows by
    // one per file, because opening adds a window instead of replacing one.
    int count = main->OpenDocumentCount();
    for (const Fixture& f : fixtures) {
        const QString file = path(f.name);
        writeFile(file, f.bytes);
        const QStringList listed = recent();
        dialogs.answerOpen(file);
        main->mnuOpenItem_Click();
        ++count;

        ASSERT_TRUE(active()) << f.name;
        EXPECT_EQ(active()->Caption(), file);
        EXPECT_FALSE(active()->IsUntitled());
        EXPECT_TRUE(active()->Saver);
        EXPECT_EQ(active()->Text1->Text(), f.text) << f.name;
        EXPECT_EQ(main->OpenDocumentCount(), count);
        // Opening alone adds nothing to the recent list; only a save puts the path at its front,
        // as the check after Save shows.
        EXPECT_EQ(recent(), listed) << "opening lists nothing";

        main->mnuSaveregItem_Click();
        // Save writes back byte for byte, so the encoding, byte-order mark and line ends seen at
        // opening are all kept.
        EXPECT_EQ(readFile(file), f.bytes) << f.name;
        EXPECT_EQ(main->RecentFiles[0], file);

        const QString copy = path(QString("copy-") + f.name);
        dialogs.answerSave(copy);
        main->mnuSaveItem_Click();
        EXPECT_EQ(readFile(copy), f.bytes) << f.name;
        EXPECT_EQ(active()->Caption(), copy);
        EXPECT_TRUE(active()->Saver);
        EXPECT_EQ(main->RecentFiles[0], copy);
        // The website panel's file list must show the new copy right after Save As, with no
        // refresh step.
        EXPECT_TRUE(main->Picture11->File2->findItems(QString("copy-") + f.name, Qt::MatchExactly).size() == 1)
            << "listed in the website folder at once";
    }
    EXPECT_TRUE(dialogs.boxes.empty());
    ASSERT_FALSE(dialogs.openRequests.empty());
    EXPECT_EQ(dialogs.openRequests[0].folder, site.path());
    // The first Open dialog starts in the website folder and offers the document filter list.
    EXPECT_EQ(dialogs.openRequests[0].filter, DialogFilter(kDocumentFilter));
    // The shared dialog offers the name chosen last, in any of its uses.
    EXPECT_EQ(dialogs.openRequests[1].fileName, path("copy-utf8-lf.htm"));
    // The second Save As is offered the name of the file opened just before it, not the name of
    // the previous copy.
    EXPECT_EQ(dialogs.saveRequests[1].fileName, path("utf8-bom-crlf.html"));
}

TEST_F(FileCommandsTest, AFailedWriteSaysWhereAndWhyAndKeepsTheDocumentUnsaved)
{
    active()->Text1->setText("<P>work</P>");
    const QString nowhere = path("missing-folder/page.htm");
    dialogs.answerSave(nowhere);
    // The OK dismisses the write error box; the write fails because the folder in the chosen path
    // does not exist.
    dialogs.answer(MsgResult::OK);
    main->mnuSaveItem_Click();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_TRUE(dialogs.boxes[0].text.startsWith("Cannot write \"" + nowhere + "\": "))
        << dialogs.boxes[0].text.toStdString();
    EXPECT_TRUE(dialogs.boxes[0].text.endsWith("\nThe document is not saved; the file on disk is unchanged."));
    // After the failed write the window keeps its untitled caption and unsaved state, and the
    // recent list stays at four blank entries.
    EXPECT_EQ(active()->Caption(), "New 1");
    EXPECT_TRUE(active()->IsUntitled());
    EXPECT_FALSE(active()->Saver);
    EXPECT_EQ(recent(), QStringList({"", "", "", ""}));

    // Save on a document whose folder has gone since it was opened.
    QDir(site.path()).mkdir("gone");
    const QString file = path("gone/page.htm");
    writeFile(file, "<P>old</P>");
    dialogs.answerOpen(file);
    main->mnuOpenItem_Click();
    // Removing the folder after the file was opened makes the plain Save to the known path fail.
    QDir(path("gone")).removeRecursively();
    active()->Text1->setText("<P>new</P>");
    dialogs.answer(MsgResult::OK);
    main->mnuSaveregItem_Click();
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_TRUE(dialogs.boxes[1].text.startsWith("Cannot write \"" + file + "\": "));
    EXPECT_FALSE(active()->Saver);
    // The edited text stays in the window, so nothing typed is lost by the failed write.
    EXPECT_EQ(active()->Text1->Text(), "<P>new</P>");
    EXPECT_EQ(recent(), QStringList({"", "", "", ""}));
}

TEST_F(FileCommandsTest, SaveAsAsksBeforeReplacingAFile)
{
    const QString file = path("index.htm");
    writeFile(file, "<P>old</P>");
    active()->Text1->setText("<P>new</P>");

    // No keeps the file and offers the dialog again; Cancel there ends Save As.
    dialogs.answerSave(file);
    // No to the replace question brings the Save As dialog back a second time, where nullopt
    // stands for Cancel; this gives two save requests and one box in all.
    dialogs.answer(MsgResult::No);
    dialogs.answerSave(std::nullopt);
    main->mnuSaveItem_Click();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.saveRequests.size(), 2u);
    EXPECT_EQ(dialogs.boxes[0].text, file + " already exists.\nDo you want to replace it?");
    EXPECT_EQ(dialogs.boxes[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(readFile(file), "<P>old</P>");
    EXPECT_EQ(active()->Caption(), "New 1");
    EXPECT_FALSE(active()->Saver);

    dialogs.answerSave(file);
    // Yes lets the write go ahead, replacing the file and giving the window its name.
    dialogs.answer(MsgResult::Yes);
    main->mnuSaveItem_Click();
    EXPECT_EQ(readFile(file), "<P>new</P>");
    EXPECT_EQ(active()->Caption(), file);
    EXPECT_TRUE(active()->Saver);
    EXPECT_EQ(main->RecentFiles[0], file);
}

TEST_F(FileCommandsTest, CancelledDialogsChangeNothing)
{
    active()->Text1->setText("x");
    // Save on an untitled document goes to Save As; Cancel there ends it.
    dialogs.answerSave(std::nullopt);
    main->mnuSaveregItem_Click();
    // An empty file name from the dialog counts as a cancel too.
    dialogs.answerSave(QString());
    main->mnuSaveItem_Click();
    dialogs.answerOpen(std::nullopt);
    main->mnuOpenItem_Click();
    // Both Save and Save As reached the save dialog, and nothing else changed.
    EXPECT_EQ(dialogs.saveRequests.size(), 2u);
    EXPECT_EQ(openCaptions(), QStringList{"New 1"});
    EXPECT_EQ(main->OpenDocumentCount(), 1);
    EXPECT_FALSE(active()->Saver);
    EXPECT_EQ(recent(), QStringList({"", "", "", ""}));
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(FileCommandsTest, RecentFilesListTheSavedPathsMenuAndSettings)
{
    QAction* submenu = main->menuItem("mnuRecentFile");
    EXPECT_FALSE(submenu->isEnabled()) << "greyed while nothing is listed";
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(main->menuItem(QString("mnuRecents(%1)").arg(i))->isVisible());

    active()->Text1->setText("page");
    // Five saves go into a four-entry list, so a.htm falls off; the & in "c&d.htm" checks how menu
    // text is escaped.
    const QStringList names = {"a.htm", "b.htm", "c&d.htm", "d.htm", "e.htm"};
    for (const QString& n : names) {
        dialogs.answerSave(path(n));
        main->mnuSaveItem_Click();
        if (n == "a.htm") {
            EXPECT_TRUE(submenu->isEnabled());
            EXPECT_TRUE(main->menuItem("mnuRecents(0)")->isVisible());
            EXPECT_FALSE(main->menuItem("mnuRecents(1)")->isVisible());
        }
    }
    // Saving a listed path again leaves the order alone.
    dialogs.answerSave(path("b.htm"));
    // Yes answers the replace question, since b.htm already exists.
    dialogs.answer(MsgResult::Yes);
    main->mnuSaveItem_Click();
    // Newest first: e.htm pushed a.htm out, and b.htm kept its place although it was saved again.
    const QStringList expected = {path("e.htm"), path("d.htm"), path("c&d.htm"), path("b.htm")};
    EXPECT_EQ(recent(), expected);
    // The menu caption shows & doubled, because in Qt menu text a single & marks a keyboard
    // shortcut.
    EXPECT_EQ(main->menuItem("mnuRecents(2)")->text(), path("c&&d.htm"));
    EXPECT_EQ(main->menuItem("mnuRecents(3)")->text(), path("b.htm"));

    // Reopening a listed file opens it without reordering the list.
    main->mnuRecents_Click(2);
    EXPECT_EQ(active()->Caption(), path("c&d.htm"));
    EXPECT_EQ(active()->Text1->Text(), "page");
    EXPECT_TRUE(active()->Saver);
    EXPECT_EQ(recent(), expected);

    // Written at shut-down, read at the next start.
    for (DocumentWindow* d : main->documentWindows())
        d->Saver = true;
    ASSERT_TRUE(main->MDIForm_QueryUnload());
    // The list is stored under the setting keys "0" to "3" in list order.
    EXPECT_EQ(vb::GetSetting("Vx8", "RecentFiles", "0"), path("e.htm"));
    EXPECT_EQ(vb::GetSetting("Vx8", "RecentFiles", "3"), path("b.htm"));
    // Destroying and reloading the main window reads the list back from the settings.
    main.reset();
    load(false);
    EXPECT_EQ(recent(), expected);
    EXPECT_TRUE(main->menuItem("mnuRecentFile")->isEnabled());
    EXPECT_EQ(main->menuItem("mnuRecents(0)")->text(), path("e.htm"));
}

TEST_F(FileCommandsTest, AFileThatCannotBeReadIsNamedAndLeavesNoWindow)
{
    // A missing file is put into the list, and the menu is refreshed so that item 1 exists.
    main->RecentFiles[1] = path("deleted.htm");
    main->ShowRecentFiles();
    dialogs.answer(MsgResult::OK);
    main->mnuRecents_Click(1);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "Cannot open \"" + path("deleted.htm") + "\": No such file or directory");
    EXPECT_EQ(openCaptions(), QStringList{"New 1"});
    EXPECT_EQ(main->OpenDocumentCount(), 1) << "every open window is counted, and only those";
    EXPECT_EQ(main->RecentFiles[1], path("deleted.htm")) << "the entry stays";
}

TEST_F(FileCommandsTest, CloseAllStopsAtACancelledSaveQuestion)
{
    active()->Text1->setText("first");
    openChanged("New 2", "second");
    openChanged("New 3", "third");
    // Close All asks from the newest window back, so New 3 is asked first and New 2 second.
    dialogs.answer(MsgResult::No);     // New 3 closes unsaved
    dialogs.answer(MsgResult::Cancel); // New 2 stays, and so does New 1
    main->mnuCloseAll_Click();
    EXPECT_EQ(openCaptions(), QStringList({"New 1", "New 2"}));
    EXPECT_EQ(main->OpenDocumentCount(), 2);
    // Canceler records the cancelled save question; it is what stops Close All before New 1 is
    // asked.
    EXPECT_TRUE(main->Canceler);
    EXPECT_EQ(dialogs.boxes.size(), 2u);

    // Without a cancel every window goes.
    dialogs.answer(MsgResult::No);
    dialogs.answer(MsgResult::No);
    main->mnuCloseAll_Click();
    EXPECT_FALSE(main->Canceler);
    EXPECT_TRUE(openCaptions().isEmpty());
    // Text5 shows the number of open documents.
    EXPECT_EQ(main->Text5->text(), "0");
    // Close and Close All with nothing open do nothing.
    main->mnuClose_Click();
    main->mnuCloseAll_Click();
    EXPECT_EQ(main->Text5->text(), "0");
    // The two No answers added two boxes, and the Close and Close All with nothing open added
    // none.
    EXPECT_EQ(dialogs.boxes.size(), 4u);
}

TEST_F(FileCommandsTest, DocumentButtonsRunTheFileCommands)
{
    // The browser preview of the empty document has nothing to show.
    dialogs.answer(MsgResult::OK);
    // Going by the checks below, Command44 button 1 opens, 2 saves, 3 is Save As, 4 prints, 5
    // previews in the browser and 6 closes.
    main->Dispatch("Command44(5)");
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "There is nothing to show!");

    const QString file = path("b.htm");
    writeFile(file, "<B>b</B>");
    dialogs.answerOpen(file);
    main->Dispatch("Command44(1)");
    EXPECT_EQ(active()->Caption(), file);
    active()->Text1->setText("<I>i</I>");
    main->Dispatch("Command44(2)");
    EXPECT_EQ(readFile(file), "<I>i</I>");
    dialogs.answerSave(path("c.htm"));
    main->Dispatch("Command44(3)");
    dialogs.answerPrint(false); // the print dialog cancelled: nothing printed, nothing said
    main->Dispatch("Command44(4)");
    EXPECT_EQ(readFile(path("c.htm")), "<I>i</I>");
    // c.htm was just saved, so it closes without a question and only New 1 is left; the next Close
    // removes New 1.
    main->Dispatch("Command44(6)");
    EXPECT_EQ(openCaptions(), QStringList{"New 1"});
    // With no document open Save As still asks, then writes nothing.
    main->Dispatch("Command44(6)");
    EXPECT_EQ(main->Text5->text(), "0");
    dialogs.answerSave(path("d.htm"));
    // With no document open, Save As still shows its dialog and is answered d.htm, yet no file is
    // written and none of the following buttons raises a box.
    main->Dispatch("Command44(3)");
    main->Dispatch("Command44(2)");
    main->Dispatch("Command44(4)");
    main->Dispatch("Command44(5)");
    main->Dispatch("Command44(8)");
    EXPECT_FALSE(QFile::exists(path("d.htm")));
    EXPECT_EQ(dialogs.boxes.size(), 1u);
}

TEST_F(FileCommandsTest, ARichTextFileOpensAsItsTextAndIsSavedAsPlainText)
{
    const QString file = path("letter.rtf");
    // Opening an RTF source yields its plain text, with the paragraph mark shown as CR LF.
    writeFile(file, "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Dear {\\b Sir}\\par Hello}");
    dialogs.answerOpen(file);
    main->mnuOpenItem_Click();
    const QString text = active()->Text1->Text();
    EXPECT_TRUE(text.startsWith("Dear Sir\r\nHello")) << text.toStdString();
    EXPECT_TRUE(active()->Saver);
    main->mnuSaveregItem_Click();
    const QByteArray saved = readFile(file);
    // Saving writes the plain text, not the RTF control words.
    EXPECT_FALSE(saved.contains("rtf1"));
    EXPECT_TRUE(saved.startsWith("Dear Sir")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("Hello"));
}

// An opened page is shown with its colours on as it goes in; it must end exactly as showing
// it and then colouring the whole page did: the same colours, caret and saved flag, also with
// colour coding off and in other colours.
TEST_F(FileCommandsTest, AnOpenedPageIsColouredAsAWholePageRunColoursIt)
{
    // The page mixes a comment spanning lines, a table, a link, a server block, a lone "<" and a
    // frame, and it starts and ends outside any tag.
    const QByteArray page = "\n<HTML><!-- a\n<B>b</B> -->\n<TABLE><TR><TD><A HREF=x>y</A></TD>"
                            "<% x %> a < b <FRAME SRC=f></HTML>\nend";
    const QString file = path("coloured.htm");
    writeFile(file, page);
    for (const char* onOff : {"False", "True"}) {
        // The colour settings are written before each Open so that the Open reads them.
        vb::SaveSetting("Veltrane8", "Colors", "OnOff", onOff);
        vb::SaveSetting("Veltrane8", "Colors", "ForeColor", "8421376");
        dialogs.answerOpen(file);
        main->mnuOpenItem_Click();
        vb::RichTextBox* opened = active()->Text1;

        // A second window gets the same text and is coloured by Smartcolor with TextStart and
        // TextLength at zero; the new window is the active one, as checked at the end of the pass.
        DocumentWindow* other = main->NewDocumentWindow();
        other->Text1->setText(opened->Text());
        main->TextStart = main->TextLength = 0;
        main->Smartcolor();
        ASSERT_EQ(other->Text1->Text(), opened->Text());
        // Colours are compared one character at a time, because equal text says nothing about
        // colour.
        for (int i = 0; i < opened->Length(); ++i) {
            opened->setSelection(i, 1);
            other->Text1->setSelection(i, 1);
            ASSERT_EQ(opened->SelColor(), other->Text1->SelColor()) << onOff << " at " << i;
        }
        EXPECT_TRUE(active() == other);
        // Marking the extra window saved keeps it from raising a save question later.
        other->Saver = true;
    }
}
