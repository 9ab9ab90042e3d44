/*
 * Checks the multi-resolution preview window. Four radio options size the browser pane to a screen
 * resolution, and two scroll bars pan that pane behind a fixed viewport. A timer writes the
 * unsaved document text to a cache file and loads it. Each scroll maximum is 15 units per pane
 * pixel less the viewport's extent in the same units.
 */
#include "editor/MultiResolutionPreview.h"
#include "editor/PreviewWebPage.h"

#include <QFile>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEngineView>
#include <gtest/gtest.h>

namespace {

struct MultiPreviewTest : ::testing::Test {
    // Member order matters: dir exists before cache takes a path in it, and cache exists before
    // the window is given it.
    QTemporaryDir dir;
    QString cache = dir.filePath("caching.htm");
    MultiPreview window{QStringLiteral("<P>typed, never saved</P>"), cache};
};

} // namespace

TEST_F(MultiPreviewTest, OpensAt640By480WithBarsAtZero)
{
    EXPECT_EQ(window.windowTitle(), "Multi-Resolution Preview");
    EXPECT_TRUE(window.Option1->isChecked());
    EXPECT_EQ(window.WebBrowser1->geometry(), QRect(0, 0, 640, 480));
    // At 640 by 480 the horizontal maximum is 9600 less 7455, which is 2145; 7455 and 4695 over 15
    // give the 497 by 313 viewport.
    EXPECT_EQ(window.HScroll1->maximum(), 2145);
    EXPECT_EQ(window.VScroll1->maximum(), 2505);
    EXPECT_EQ(window.HScroll1->value(), 0);
    EXPECT_EQ(window.VScroll1->value(), 0);
    EXPECT_EQ(window.Picture1->size(), QSize(497, 313));
    EXPECT_TRUE(window.Timer1->isActive());
    EXPECT_EQ(window.Timer1->interval(), 500);
}

TEST_F(MultiPreviewTest, EachScreenSizeSizesThePaneAndTheBars)
{
    struct Case {
        QRadioButton* option;
        QString caption;
        QSize pixels;
        int hMax, vMax;
    };
    const Case cases[] = {
        {window.Option3, "1024 * 768", {1024, 768}, 15360 - 7455, 11520 - 4695},
        {window.Option2, "800 * 600", {800, 600}, 12000 - 7455, 9000 - 4695},
        {window.Option4, "1280 * 1024", {1280, 1024}, 19200 - 7455, 15360 - 4695},
        {window.Option1, "640 * 480", {640, 480}, 9600 - 7455, 7200 - 4695},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        // Pan first, so the choice has something to put back.
        window.HScroll1->setValue(window.HScroll1->maximum());
        window.VScroll1->setValue(400);
        c.option->click();
        EXPECT_EQ(c.option->text(), c.caption);
        EXPECT_TRUE(c.option->isChecked());
        EXPECT_EQ(window.WebBrowser1->geometry(), QRect(QPoint(0, 0), c.pixels));
        EXPECT_EQ(window.HScroll1->maximum(), c.hMax);
        EXPECT_EQ(window.VScroll1->maximum(), c.vMax);
        EXPECT_EQ(window.HScroll1->value(), 0);
        EXPECT_EQ(window.VScroll1->value(), 0);
    }
}

TEST_F(MultiPreviewTest, BarsPanThePaneBehindTheViewport)
{
    window.Option4->click();
    struct Case {
        int h, v;
        QPoint panePos;
    };
    const Case cases[] = {
        {11745, 0, {-783, 0}},     // right end: the pane's right edge meets the viewport's
        {11745, 10665, {-783, -711}},
        {0, 10665, {0, -711}},
        {200, 800, {-13, -53}},
        {0, 0, {0, 0}},
    };
    // The pane moves left and up by the bar value over 15, truncated: 11745 gives -783, 200 gives
    // -13 and 800 gives -53. At the right end 1280 less 783 leaves 497, the viewport width.
    for (const Case& c : cases) {
        window.HScroll1->setValue(c.h);
        window.VScroll1->setValue(c.v);
        EXPECT_EQ(window.WebBrowser1->pos(), c.panePos) << c.h << "," << c.v;
    }
    EXPECT_EQ(window.HScroll1->singleStep(), 200);
    EXPECT_EQ(window.HScroll1->pageStep(), 800);
    EXPECT_EQ(window.VScroll1->singleStep(), 200);
    EXPECT_EQ(window.VScroll1->pageStep(), 800);
}

TEST_F(MultiPreviewTest, LoadWritesTheDocumentAloneAndStopsTheTimer)
{
    {
        // The old file is longer than the new text, so the exact match shows the file is rewritten
        // from the start with no old bytes left at the end.
        QFile old(cache);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older and much longer preview page");
    }
    // The timer handler is called directly rather than waited for.
    window.Timer1_Timer();
    EXPECT_FALSE(window.Timer1->isActive());
    QFile f(cache);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("<P>typed, never saved</P>"));
    EXPECT_EQ(window.WebBrowser1->page()->requestedUrl(), QUrl::fromLocalFile(cache));
    EXPECT_TRUE(qobject_cast<PreviewWebPage*>(window.WebBrowser1->page()));
}
