/*
 * Runs Open from Internet against LocalHttpServer. The command asks for an address and at once
 * opens and counts a new untitled window. A status message shows until the fetch ends and fills
 * that window. Failures, cancelling, timeouts and closing the window early are checked for the
 * boxes, windows and counters they leave.
 */
#include "FileCommandsFixture.h"
#include "LocalHttpServer.h"
#include "editor/FetchProgress.h"

#include <QPushButton>

using vb::MsgResult;

namespace {
const char* const kFetching = "Getting HTML code from online web page.";
}

TEST_F(FileCommandsTest, OpenFromInternetFetchesIntoANewUntitledUnsavedDocument)
{
    LocalHttpServer server(LocalHttpServer::Response(
        "200 OK", "text/html; charset=utf-8", "<HTML>\n<P>caf\xc3\xa9</P>\n</HTML>"));
    dialogs.answerInput(server.url());
    main->mnuInternetItem_Click();
    ASSERT_EQ(dialogs.inputPrompts, QStringList{"Enter URL (Must Be Connected to ISP)"});
    EXPECT_EQ(dialogs.inputTitles, QStringList{"Veltrane 8.0"});
    EXPECT_EQ(dialogs.inputDefaults, QStringList{""});
    // The program goes on while the page comes.
    ASSERT_TRUE(main->fetchWindow);
    EXPECT_EQ(main->panelText(4), kFetching);
    EXPECT_EQ(main->OpenDocumentCount(), 2);
    EXPECT_EQ(active()->Caption(), "New 2");

    ASSERT_TRUE(waitForFetch());
    // The window keeps its caption New 2 and stays untitled and unsaved, and the counter is not
    // advanced again.
    EXPECT_EQ(active()->Text1->Text(), QString::fromUtf8("<HTML>\r\n<P>café</P>\r\n</HTML>"));
    EXPECT_EQ(active()->Caption(), "New 2");
    EXPECT_TRUE(active()->IsUntitled());
    EXPECT_FALSE(active()->Saver);
    EXPECT_EQ(main->NewNum, 2);
    EXPECT_EQ(main->OpenDocumentCount(), 2);
    EXPECT_EQ(main->panelText(4), "");
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(FileCommandsTest, TheFetchedPageGoesToItsOwnWindowEvenWhenAnotherIsActive)
{
    LocalHttpServer server(LocalHttpServer::Response("200 OK", "text/html", "<P>page</P>"));
    dialogs.answerInput(server.url());
    main->mnuInternetItem_Click();
    DocumentWindow* fetching = active();
    // A second window opened after the request becomes active; the page still goes to the window
    // created for it.
    DocumentWindow* other = openChanged("New 3", "mine");
    ASSERT_TRUE(waitForFetch());
    EXPECT_EQ(fetching->Text1->Text(), "<P>page</P>");
    EXPECT_EQ(other->Text1->Text(), "mine");
}

TEST_F(FileCommandsTest, OpenFromInternetFailuresSaySoAndKeepTheCountedWindow)
{
    struct Case { const char* what; QByteArray response; QString address; };
    LocalHttpServer missing(LocalHttpServer::Response("404 Not Found", "text/html", "<P>no</P>"));
    const Case cases[] = {
        {"not found", {}, missing.url()},
        {"not a web address", {}, "ftp://127.0.0.1/page.htm"},
        {"a local file", {}, "file:///etc/hostname"},
    };
    // number tracks the untitled window each attempt opens: New 2, New 3, New 4, each left empty
    // and counted.
    int number = 1;
    for (const Case& c : cases) {
        dialogs.boxes.clear();
        dialogs.answerInput(c.address);
        dialogs.answer(MsgResult::OK);
        main->mnuInternetItem_Click();
        ASSERT_TRUE(waitForFetch()) << c.what;
        ++number;
        ASSERT_EQ(dialogs.boxes.size(), 1u) << c.what;
        EXPECT_EQ(dialogs.boxes[0].text, "Unable to Establish Connection");
        EXPECT_EQ(dialogs.boxes[0].title, "Veltrane 8.0");
        EXPECT_EQ(main->panelText(4), "") << c.what;
        EXPECT_EQ(active()->Caption(), QString("New %1").arg(number)) << c.what;
        EXPECT_EQ(active()->Text1->Text(), "") << c.what;
        EXPECT_EQ(main->OpenDocumentCount(), number) << c.what;
    }
}

TEST_F(FileCommandsTest, OpenFromInternetCanBeCancelledOrLeftUnasked)
{
    // No address: nothing happens at all.
    dialogs.answerInput(QString());
    dialogs.answerInput(std::nullopt);
    main->mnuInternetItem_Click();
    main->mnuInternetItem_Click();
    EXPECT_EQ(openCaptions(), QStringList{"New 1"});
    EXPECT_EQ(main->NewNum, 1);
    EXPECT_EQ(main->panelText(4), "");
    EXPECT_FALSE(main->fetchWindow);

    // A server that never answers: the user cancels.
    LocalHttpServer silent;
    dialogs.answerInput(silent.url());
    main->mnuInternetItem_Click();
    ASSERT_TRUE(main->fetchWindow);
    // Command1 on the progress window cancels without a box, and the window opened for the fetch
    // stays.
    main->fetchWindow->Command1->click();
    ASSERT_TRUE(waitForFetch());
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(main->panelText(4), "");
    EXPECT_EQ(openCaptions(), QStringList({"New 1", "New 2"}));
    EXPECT_EQ(main->OpenDocumentCount(), 2);

    // The same server, left alone: the transfer times out and says so.
    main->FetchTimeoutMs = 200;
    dialogs.answerInput(silent.url());
    dialogs.answer(MsgResult::OK);
    main->mnuInternetItem_Click();
    ASSERT_TRUE(waitForFetch());
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "Unable to Establish Connection");
}

TEST_F(FileCommandsTest, ClosingTheWindowBeforeThePageComesLosesNothingElse)
{
    LocalHttpServer server(LocalHttpServer::Response("200 OK", "text/html", "<P>late</P>"));
    active()->Text1->setText("first");
    dialogs.answerInput(server.url());
    main->mnuInternetItem_Click();
    main->mnuClose_Click(); // the empty new window closes without a question
    ASSERT_TRUE(waitForFetch());
    // Only New 1 remains, with its text untouched, so the late page was dropped.
    EXPECT_EQ(openCaptions(), QStringList{"New 1"});
    EXPECT_EQ(active()->Text1->Text(), "first");
    EXPECT_EQ(main->OpenDocumentCount(), 1);
}
