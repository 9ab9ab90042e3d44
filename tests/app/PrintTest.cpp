/*
 * Tests page printing by writing a PDF into a temporary directory and reading it back as plain
 * text with the external pdftotext tool. The fixture points a high-resolution QPrinter at that
 * file on Letter paper. linesRenderer supplies a PageRenderer that draws numbered lines and
 * records each area it is given. Each test calls PrintPages with a count, a renderer and four
 * margins of 1440, which the margin test confirms as one inch, or calls PrintRichText on an editor
 * box. It then compares the PrintResult and the extracted pages.
 */
#include "platform/Universal.h"

#include "platform/RichTextBox.h"
#include "support/TestDoubles.h"

#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Text of a PDF file, pages separated by form feeds, through poppler's pdftotext.
QStringList pdfPages(const QString& pdf)
{
    const QString tool = QStandardPaths::findExecutable("pdftotext");
    // When the tool is absent, this records a failure and returns no pages, so the callers' size
    // assertions fail instead of indexing into an empty list.
    if (tool.isEmpty()) {
        ADD_FAILURE() << "pdftotext is missing: install poppler-utils (./dev does)";
        return {};
    }
    QProcess p;
    p.start(tool, {"-layout", pdf, "-"});
    // Waits at most 60 seconds, and whatever output exists by then is used.
    p.waitForFinished(60000);
    // An output file of "-" makes pdftotext write to standard output, with a form feed separating
    // the pages.
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split('\f');
    // For example, three pages split into four parts, and the empty fourth part is dropped here.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast(); // pdftotext ends every page with a form feed
    return pages;
}

class PrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("out.pdf"));
        // The paper size fixes the paper rectangle the margin test measures against.
        printer.setPageSize(QPageSize(QPageSize::Letter));
    }

    // Writes `perPage` numbered lines on each page, recording the areas it was given.
    PageRenderer linesRenderer(int total, int perPage)
    {
        // Draws the lines numbered from "from" up to end (end not included) and returns end, which
        // is where the next page starts. With total 7 and perPage 3, the calls begin at 0, 3 and 6
        // and return 3, 6 and 7.
        return [this, total, perPage](QPainter& p, const QRectF& area, int from) {
            areas.push_back(area);
            const int end = std::min(total, from + perPage);
            p.setFont(QFont("DejaVu Sans", 11));
            // Each line sits one font height below the one before it. The first sits one height
            // below the top of the area, so its ascent stays inside the area.
            const double step = p.fontMetrics().height();
            for (int i = from; i < end; ++i)
                p.drawText(QPointF(area.left(), area.top() + step * (i - from + 1)),
                           QStringLiteral("line%1").arg(i));
            return end;
        };
    }

    QTemporaryDir dir;
    QPrinter printer{QPrinter::HighResolution};
    // One entry per rendered page, in the order the pages were drawn.
    std::vector<QRectF> areas;
};

TEST_F(PrintTest, PagesHoldTheTextInOrder)
{
    // Seven lines at three per page give pages holding 3, 3 and 1 lines.
    ASSERT_EQ(PrintPages(printer, 7, linesRenderer(7, 3), 1440, 1440, 1440, 1440),
              PrintResult::Printed);
    const QStringList pages = pdfPages(dir.filePath("out.pdf"));
    ASSERT_EQ(pages.size(), 3);
    const QStringList expected[] = {{"line0", "line1", "line2"}, {"line3", "line4", "line5"}, {"line6"}};
    for (int page = 0; page < 3; ++page) {
        // Splitting on whitespace ignores the spacing that -layout adds.
        EXPECT_EQ(pages[page].split(QRegularExpression("\\s+"), Qt::SkipEmptyParts), expected[page])
            << "page " << page + 1;
    }
}

TEST_F(PrintTest, MarginsAreOneInchFromEachPaperEdge)
{
    // A printer whose first printable dot is not at the paper's corner.
    printer.setPageMargins(QMarginsF(10, 20, 5, 15), QPageLayout::Millimeter);
    ASSERT_EQ(PrintPages(printer, 1, linesRenderer(1, 1), 1440, 1440, 1440, 1440),
              PrintResult::Printed);
    ASSERT_EQ(areas.size(), 1u);
    const double dpi = printer.resolution();
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const QRectF printable = printer.pageRect(QPrinter::DevicePixel);
    // The painter's origin is the first printable dot; add it back to measure from the paper.
    const QRectF onPaper = areas[0].translated(printable.topLeft() - paper.topLeft());
    // A margin of 1440 must land one inch, which is the printer's resolution in dots, from each
    // paper edge, within one device pixel.
    EXPECT_NEAR(onPaper.left(), dpi, 1);
    EXPECT_NEAR(onPaper.top(), dpi, 1);
    EXPECT_NEAR(paper.width() - onPaper.right(), dpi, 1);
    EXPECT_NEAR(paper.height() - onPaper.bottom(), dpi, 1);
}

TEST_F(PrintTest, AnEmptyTextPrintsOneBlankPage)
{
    // Even with zero characters, a single page must still be produced.
    ASSERT_EQ(PrintPages(printer, 0, linesRenderer(0, 3), 1440, 1440, 1440, 1440),
              PrintResult::Printed);
    const QStringList pages = pdfPages(dir.filePath("out.pdf"));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].trimmed().isEmpty());
}

TEST_F(PrintTest, APageThatTakesNoCharacterEndsTheJob)
{
    // Margins wider than the paper: nothing fits, and printing must stop on its own.
    const PageRenderer nothingFits = [this](QPainter&, const QRectF& area, int from) {
        areas.push_back(area);
        return from;
    };
    // A renderer that returns its own "from" makes no progress. PrintPages must stop after that
    // first page and return NoRoom, rather than ask for more pages.
    EXPECT_EQ(PrintPages(printer, 50, nothingFits, 20000, 1440, 20000, 1440),
              PrintResult::NoRoom);
    EXPECT_EQ(areas.size(), 1u);
    // NoRoom comes with a message for the user, while Cancelled, in the last test, comes with
    // none.
    EXPECT_FALSE(PrintFailureMessage(PrintResult::NoRoom).isEmpty());
}

TEST_F(PrintTest, TheEditorsLinesRunOnAcrossPagesWithOneInchMargins)
{
    QStringList lines;
    // 150 one-word paragraphs are enough to need at least two pages.
    for (int i = 0; i < 150; ++i)
        lines << QStringLiteral("<P>Line%1</P>").arg(i);
    vb::RichTextBox box;
    box.setText(lines.join("\r\n"));
    ASSERT_EQ(PrintRichText(box, printer, 1440, 1440, 1440, 1440), PrintResult::Printed);

    const QStringList pages = pdfPages(dir.filePath("out.pdf"));
    ASSERT_GE(pages.size(), 2);
    // Every line once, in order, however the pages split them; no page left empty.
    QStringList printed;
    for (const QString& page : pages) {
        EXPECT_FALSE(page.trimmed().isEmpty());
        printed << page.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    }
    EXPECT_EQ(printed, lines);
}

TEST_F(PrintTest, CancellingThePrintDialogPrintsNothing)
{
    // The scripted dialogs answer the print dialog with a refusal. This PrintRichText overload
    // takes no printer, so it goes through that dialog.
    vbtest::ScriptedDialogs dialogs;
    dialogs.answerPrint(false);
    vb::RichTextBox box;
    box.setText("Hello");
    EXPECT_EQ(PrintRichText(box, 1440, 1440, 1440, 1440), PrintResult::Cancelled);
    EXPECT_TRUE(PrintFailureMessage(PrintResult::Cancelled).isEmpty());
}

} // namespace
