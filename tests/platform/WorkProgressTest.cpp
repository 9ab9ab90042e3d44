#include "platform/RichTextBox.h"
#include "platform/WorkProgress.h"

#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>

using vb::RichTextBox;
using vb::WorkProgress;

// Putting a big page into a box and painting it report their progress to whoever listens,
// with the box's view held from painting meanwhile (the listener may run events), and the
// view painting again afterwards.
TEST(WorkProgress, BigChangesReportProgressWithTheViewHeld)
{
    QString page;
    for (int i = 0; page.size() < 200000; ++i)
        page += QStringLiteral("<TD>cell %1</TD>\r\n").arg(i);
    RichTextBox box;
    std::vector<double> seen;
    bool viewHeld = true;
    {
        WorkProgress listening([&](double f) {
            seen.push_back(f);
            viewHeld = viewHeld && box.PaintingHeld();
        });
        box.setText(page);
        ASSERT_GT(seen.size(), 5u);
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
        EXPECT_DOUBLE_EQ(seen.back(), 1.0);
        EXPECT_TRUE(viewHeld);
        EXPECT_FALSE(box.PaintingHeld());

        seen.clear();
        QList<RichTextBox::DocColorRun> runs;
        for (int i = 0; i < 20000; ++i)
            runs.append({i * 8, 4, 1});
        box.ColorDocRuns(runs, {Qt::black, Qt::blue}, 0);
        EXPECT_FALSE(seen.empty());
        EXPECT_TRUE(viewHeld);
        EXPECT_FALSE(box.PaintingHeld());
    }
    EXPECT_EQ(box.Text(), page);
    seen.clear();
    box.setText(page); // no one listens now
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(WorkProgress::Listening());
}

TEST(WorkProgress, TheInnermostListenerHearsAndTheOuterOneAfterIt)
{
    std::vector<int> heard;
    WorkProgress outer([&](double) { heard.push_back(1); });
    {
        WorkProgress inner([&](double) { heard.push_back(2); });
        WorkProgress::Report(1, 2);
    }
    WorkProgress::Report(1, 2);
    WorkProgress::Report(1, 0); // nothing to report of
    EXPECT_EQ(heard, (std::vector<int>{2, 1}));
}
