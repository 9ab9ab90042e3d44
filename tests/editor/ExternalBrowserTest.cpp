/*
 * Checks how OpenInExternalBrowser chooses between starting a named browser program and handing
 * the path to the system's default opener, seen through recording doubles for the launcher and
 * message boxes. A named browser is started with the path as its only argument and no box appears.
 * A browser that fails to start raises one OK box and nothing else is opened. An empty name or
 * exactly "None" shows a notice and opens the path with the default handler, unless the caller
 * passes WithoutNamedBrowser::Refuse, which shows a different box and launches nothing.
 */
#include "editor/ExternalBrowser.h"
#include "support/TestDoubles.h"

#include <gtest/gtest.h>

TEST(ExternalBrowser, NamedBrowserGetsThePathAsOneArgument)
{
    struct Case {
        QString browser;
        QString path;
    };
    const Case cases[] = {
        {"firefox", "/home/ann/site/caching.htm"},
        {"/opt/My Browser/browser", "/home/ann/my site/caching.htm"},
        {"chromium", "/tmp/a;rm -rf ~ $(x) `y` 'q'/caching.htm"},
        {"none", "/s/caching.htm"}, // only the exact word "None" means no browser
    };
    for (const Case& c : cases) {
        // Fresh doubles for each case keep the single-start and no-box checks from counting what
        // earlier cases recorded.
        vbtest::ScriptedDialogs dialogs;
        vbtest::RecordingLauncher launcher;
        OpenInExternalBrowser(c.browser, c.path);
        ASSERT_EQ(launcher.started.size(), 1u) << c.browser.toStdString();
        EXPECT_EQ(launcher.started[0].program, c.browser);
        // Spaces, quotes, semicolons, $( ) and backquotes in the path must reach the program
        // unchanged as a single list entry, not split or expanded.
        EXPECT_EQ(launcher.started[0].arguments, QStringList{c.path});
        EXPECT_TRUE(launcher.opened.isEmpty());
        EXPECT_TRUE(dialogs.boxes.empty());
    }
}

TEST(ExternalBrowser, BrowserThatCannotStartIsReported)
{
    vbtest::ScriptedDialogs dialogs;
    vbtest::RecordingLauncher launcher;
    launcher.startSucceeds = false;
    // The queued OK answers the one box that the failed start raises.
    dialogs.answer(vb::MsgResult::OK);
    OpenInExternalBrowser("missing-browser", "/s/caching.htm");
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "Unable to start browser");
    EXPECT_EQ(dialogs.boxes[0].buttons, vb::MsgButtons::OK);
    EXPECT_EQ(dialogs.boxes[0].title, "Veltrane 8.0");
    EXPECT_TRUE(launcher.opened.isEmpty());
}

TEST(ExternalBrowser, WithoutNamedBrowser)
{
    // Both the null string and the exact word "None" count as no browser, while the lowercase
    // "none" in the first test is started as a program name.
    for (const QString browser : {QString(), QStringLiteral("None")}) {
        SCOPED_TRACE(browser.toStdString());
        {
            vbtest::ScriptedDialogs dialogs;
            vbtest::RecordingLauncher launcher;
            dialogs.answer(vb::MsgResult::OK);
            OpenInExternalBrowser(browser, "/s/caching.htm");
            ASSERT_EQ(dialogs.boxes.size(), 1u);
            EXPECT_EQ(dialogs.boxes[0].text, "No specific browser specified in settings dialog "
                                             "box. Using default browser.");
            EXPECT_EQ(dialogs.boxes[0].icon, vb::MsgIcon::None);
            EXPECT_EQ(launcher.opened, QStringList{"/s/caching.htm"});
            EXPECT_TRUE(launcher.started.empty());
        }
        {
            vbtest::ScriptedDialogs dialogs;
            vbtest::RecordingLauncher launcher;
            dialogs.answer(vb::MsgResult::OK);
            OpenInExternalBrowser(browser, "https://www.w3.org/MarkUp",
                                  WithoutNamedBrowser::Refuse);
            ASSERT_EQ(dialogs.boxes.size(), 1u);
            EXPECT_EQ(dialogs.boxes[0].text, "You Need To Pick A Browser!");
            EXPECT_TRUE(launcher.opened.isEmpty());
            EXPECT_TRUE(launcher.started.empty());
        }
    }
}
