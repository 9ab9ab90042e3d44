// Date/time leaves: the stamps and the refresh on expanding "Date/Time".
#include "support/Printers.h"
#include "support/TestDoubles.h"
#include "tagtree/DateTimeStamps.h"
#include "tagtree/TreeBuilder.h"
#include "tagtree/TreeView.h"

#include <gtest/gtest.h>

using namespace tagtree;

namespace {

// A fixed US English locale keeps the expected strings independent of the machine's locale.
const QLocale kUs(QLocale::English, QLocale::UnitedStates);

TEST(DateTimeStamps, AllSevenFormatsFromAFixedClock)
{
    const QDateTime afternoon(QDate(2026, 3, 7), QTime(14, 5, 9));
    // The clock is a callable, so all seven stamps come from one fixed moment. 14:05:09 appears as
    // "2:05:09 PM" in the twelve-hour forms and as "14:05" in the last.
    const QStringList stamps = DateTimeStamps([&] { return afternoon; }, kUs);
    EXPECT_EQ(stamps, (QStringList{"3/7/2026 2:05:09 PM", "Saturday, March 7, 2026", "07-Mar-26",
                                   "3/7/2026", "2:05:09 PM", "02:05 PM", "14:05"}));
}

TEST(DateTimeStamps, MorningAndMidnight)
{
    const QDateTime morning(QDate(2026, 11, 23), QTime(9, 30, 0));
    // The format index is zero-based: 5 is the padded twelve-hour time and 6 the twenty-four-hour
    // one, the sixth and seventh entries of DateTimeStamps.
    EXPECT_EQ(DateTimeStamp(5, morning, kUs), "09:30 AM");
    EXPECT_EQ(DateTimeStamp(6, morning, kUs), "09:30");
    const QDateTime midnight(QDate(2026, 11, 23), QTime(0, 0));
    // At midnight, format 0 drops its time part and leaves only the date, while format 4 still
    // shows 12:00:00 AM.
    EXPECT_EQ(DateTimeStamp(0, midnight, kUs), "11/23/2026");
    EXPECT_EQ(DateTimeStamp(4, midnight, kUs), "12:00:00 AM");
}

TEST(DateTimeStamps, ExpandingDateTimeRefreshesOnlyItsLeaves)
{
    vbtest::TempSettings settings;
    TreeView tree;
    tree.locale = kUs;
    tree.clock = [] { return QDateTime(QDate(2026, 1, 2), QTime(23, 59, 58)); };
    TreeBuilder(tree).AddTags();
    // With no custom entries stored, Date/Time is node 3451 and its seven leaves are 3452 to 3458.
    const int dateTime = 3451;
    ASSERT_EQ(tree.NodeText(dateTime), "Date/Time");

    // Before any refresh the leaves hold the texts 1 to 7. A refresh for another index must leave
    // them untouched.
    RefreshDateTimeLeaves(tree, 3459); // "Emoticons": nothing changes
    EXPECT_EQ(tree.NodeText(dateTime + 1), "1");

    QObject::connect(&tree, &TreeView::Expand, &tree,
                     [&](int index) { RefreshDateTimeLeaves(tree, index); });
    // Expanding emits TreeView::Expand with the node's index, and the connection above turns that
    // into the refresh under test.
    tree.Node(dateTime)->setExpanded(true);
    QStringList leaves;
    for (int i = 1; i <= 7; ++i)
        leaves << tree.NodeText(dateTime + i);
    EXPECT_EQ(leaves, (QStringList{"1/2/2026 11:59:58 PM", "Friday, January 2, 2026", "02-Jan-26",
                                   "1/2/2026", "11:59:58 PM", "11:59 PM", "23:59"}));
    // Emoticons still follows the seventh leaf, so the refresh rewrote texts without adding nodes.
    EXPECT_EQ(tree.NodeText(dateTime + 8), "Emoticons");
}

} // namespace
