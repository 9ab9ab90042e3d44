/*
 * Checks ArrangeDocumentWindows on a 600 by 400 QMdiArea holding three sub-windows that start
 * maximised. Tiling must place windows edge to edge so that together they fill the viewport
 * exactly. Cascading must keep each window at least half the viewport in size, inside it, and
 * stepped down and right. Arranging icons must line minimised windows up along the bottom-left
 * corner and leave normal windows alone.
 */
#include "app/WindowArrange.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace {

class WindowArrangeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        area.resize(600, 400);
        for (int i = 0; i < 3; ++i) {
            QMdiSubWindow* w = area.addSubWindow(new QLabel(QString::number(i)));
            // Starting maximised makes each arrangement prove that it clears that state.
            w->showMaximized();
            windows << w;
        }
        area.show();
    }
    // The viewport, not the whole area, is the room the windows may use.
    QRect room() const { return area.viewport()->rect(); }

    QMdiArea area;
    QList<QMdiSubWindow*> windows;
};

TEST_F(WindowArrangeTest, TileHorizontallyStacksFullWidthWindows)
{
    ArrangeDocumentWindows(area, WindowArrangement::TileHorizontally);
    int top = 0;
    for (QMdiSubWindow* w : windows) {
        EXPECT_FALSE(w->isMaximized());
        EXPECT_EQ(w->geometry().left(), 0);
        EXPECT_EQ(w->geometry().width(), room().width());
        EXPECT_EQ(w->geometry().top(), top);
        // QRect's bottom is inclusive, so bottom() + 1 is where the next window must start, with
        // no gap and no overlap.
        top = w->geometry().bottom() + 1;
    }
    // The last window ends exactly at the viewport's height, so any leftover from dividing 400
    // among three windows is absorbed.
    EXPECT_EQ(top, room().height());
}

TEST_F(WindowArrangeTest, TileVerticallyPutsFullHeightWindowsSideBySide)
{
    ArrangeDocumentWindows(area, WindowArrangement::TileVertically);
    int left = 0;
    for (QMdiSubWindow* w : windows) {
        EXPECT_EQ(w->geometry().top(), 0);
        EXPECT_EQ(w->geometry().height(), room().height());
        EXPECT_EQ(w->geometry().left(), left);
        left = w->geometry().right() + 1;
    }
    EXPECT_EQ(left, room().width());
}

TEST_F(WindowArrangeTest, CascadeKeepsTheWindowsLargeAndEachTitleBarInSight)
{
    ArrangeDocumentWindows(area, WindowArrangement::Cascade);
    QPoint previous(-1, -1);
    for (QMdiSubWindow* w : windows) {
        EXPECT_FALSE(w->isMaximized());
        EXPECT_TRUE(room().contains(w->geometry()));
        EXPECT_GE(w->width(), room().width() / 2);
        EXPECT_GE(w->height(), room().height() / 2);
        // Strictly larger x and y for each window keep every title bar from hiding beneath the one
        // after it.
        EXPECT_GT(w->x(), previous.x());
        EXPECT_GT(w->y(), previous.y());
        previous = w->pos();
    }
}

TEST_F(WindowArrangeTest, ArrangeIconsLinesUpMinimisedWindowsAlongTheBottom)
{
    for (QMdiSubWindow* w : windows)
        w->showNormal();
    windows[1]->showMinimized();
    windows[2]->showMinimized();
    // Scatters the icons so that the arrangement must move them.
    windows[1]->move(300, 10);
    windows[2]->move(20, 50);
    const QRect normal = windows[0]->geometry();
    ArrangeDocumentWindows(area, WindowArrangement::ArrangeIcons);
    EXPECT_EQ(windows[1]->geometry().bottom() + 1, room().height());
    EXPECT_EQ(windows[2]->geometry().bottom() + 1, room().height());
    EXPECT_EQ(windows[1]->geometry().left(), 0);
    // The second icon starts one pixel right of the first icon's inclusive right edge.
    EXPECT_EQ(windows[2]->geometry().left(), windows[1]->geometry().right() + 1);
    EXPECT_EQ(windows[0]->geometry(), normal); // open windows stay where they are
}

} // namespace
