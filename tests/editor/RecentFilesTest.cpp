/*
 * Tests AddRecentPath on a fixed array of kRecentFileCount entries, and the untitled-document
 * numbering helpers. All steps run against one array, so each step starts from the state the
 * previous one left.
 */
#include "support/Printers.h"
#include "editor/RecentFiles.h"
#include "editor/Untitled.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {
// Copies the fixed-size array into a QStringList so a step's expected list can be compared with
// one EXPECT_EQ.
QStringList listOf(const QString (&entries)[kRecentFileCount])
{
    return QStringList(std::begin(entries), std::end(entries));
}
} // namespace

TEST(RecentFiles, NewestFirstOldestDropsOutListedPathStaysPut)
{
    struct Step { const char* saved; bool changes; QStringList after; };
    // Each step gives a saved path, whether AddRecentPath should report a change, and the list
    // expected after it. A new path goes to the top and the oldest drops out: saving /e.htm pushes
    // /a.htm out.
    const Step steps[] = {
        {"/a.htm", true, {"/a.htm", "", "", ""}},
        {"/b.htm", true, {"/b.htm", "/a.htm", "", ""}},
        {"/c.htm", true, {"/c.htm", "/b.htm", "/a.htm", ""}},
        {"/d.htm", true, {"/d.htm", "/c.htm", "/b.htm", "/a.htm"}},
        {"/e.htm", true, {"/e.htm", "/d.htm", "/c.htm", "/b.htm"}},
        // Already listed: neither added again nor moved to the top.
        {"/b.htm", false, {"/e.htm", "/d.htm", "/c.htm", "/b.htm"}},
        {"/e.htm", false, {"/e.htm", "/d.htm", "/c.htm", "/b.htm"}},
        // Paths are compared exactly.
        {"/E.htm", true, {"/E.htm", "/e.htm", "/d.htm", "/c.htm"}},
        {"/e.htm/", true, {"/e.htm/", "/E.htm", "/e.htm", "/d.htm"}},
    };
    // The entries start as empty strings, which fill the slots not yet used.
    QString entries[kRecentFileCount];
    for (const Step& s : steps) {
        EXPECT_EQ(AddRecentPath(entries, s.saved), s.changes) << s.saved;
        EXPECT_EQ(listOf(entries), s.after) << s.saved;
    }
}

TEST(Untitled, NumbersRiseToTheLimit)
{
    // The next number is one more than the given one, up to 32767. Past that there is none, and
    // std::nullopt is returned.
    EXPECT_EQ(NextUntitledNumber(0), 1);
    EXPECT_EQ(NextUntitledNumber(6), 7);
    EXPECT_EQ(NextUntitledNumber(32766), 32767);
    EXPECT_EQ(NextUntitledNumber(32767), std::nullopt);
    // The caption is "New " followed by the number.
    EXPECT_EQ(UntitledCaption(7), "New 7");
    EXPECT_EQ(UntitledCaption(12345), "New 12345");

}
