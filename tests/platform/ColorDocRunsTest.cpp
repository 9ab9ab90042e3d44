#include "platform/RichTextBox.h"

#include <gtest/gtest.h>

using vb::RichTextBox;

namespace {

const QList<QColor> kPalette = {Qt::black, Qt::red, Qt::blue};

QColor colorAt(RichTextBox& box, int pos)
{
    box.setSelection(pos, 1);
    return box.SelColor().value_or(QColor());
}

} // namespace

TEST(ColorDocRuns, DocumentPositionsCountALineEndOnce)
{
    RichTextBox box;
    box.setText("ab\r\ncd");
    // document positions: a0 b1 (line end)2 c3 d4
    box.ColorDocRuns({{1, 3, 1}, {4, 1, 2}}, kPalette);
    EXPECT_EQ(colorAt(box, 0), QColor(Qt::black));
    EXPECT_EQ(colorAt(box, 1), QColor(Qt::red));
    EXPECT_EQ(colorAt(box, 4), QColor(Qt::red)); // "c"
    EXPECT_EQ(colorAt(box, 5), QColor(Qt::blue)); // "d"
    EXPECT_EQ(box.Text(), "ab\r\ncd");
}

TEST(ColorDocRuns, FontsAreKeptWhetherTheTextHasOneFormatOrMany)
{
    for (bool mixed : {false, true}) {
        RichTextBox box;
        box.setText("<B>x</B>");
        box.setSelection(0, 8);
        box.setSelFontName("Courier");
        box.setSelFontSize(14);
        if (mixed) {
            box.setSelection(4, 1);
            box.setSelFontSize(20);
        }
        box.ColorDocRuns({{0, 3, 1}, {4, 4, 2}}, kPalette);
        box.setSelection(0, 3);
        EXPECT_EQ(box.SelFontName(), "Courier") << mixed;
        EXPECT_EQ(box.SelFontSize(), 14.0) << mixed;
        EXPECT_EQ(box.SelColor(), QColor(Qt::red)) << mixed;
        box.setSelection(4, 1);
        EXPECT_EQ(box.SelFontSize(), mixed ? 20.0 : 14.0);
        EXPECT_EQ(box.SelColor(), QColor(Qt::blue)) << mixed;
        EXPECT_EQ(colorAt(box, 3), QColor(Qt::black)) << "between the runs: untouched";
    }
}

TEST(ColorDocRuns, RunsOutsideTheTextOrPaletteAreIgnored)
{
    RichTextBox box;
    box.setText("abc");
    box.ColorDocRuns({{-5, 6, 1}, {2, 50, 2}, {1, 1, 9}}, kPalette);
    EXPECT_EQ(colorAt(box, 0), QColor(Qt::red));
    EXPECT_EQ(colorAt(box, 1), QColor(Qt::black));
    EXPECT_EQ(colorAt(box, 2), QColor(Qt::blue));
}

// Painting a whole page keeps the content's pieces up to date without reading the document
// again: the content must be exactly what reading the painted document gives.
TEST(ColorDocRuns, ContentAfterPaintingAPageIsWhatTheDocumentHolds)
{
    QString doc; // document positions: each line end one character
    for (int i = 0; doc.size() < 60000; ++i)
        doc += QStringLiteral("<TD>cell %1</TD> text <!-- note\n%1 --> more<B>\n").arg(i);
    QList<RichTextBox::DocColorRun> runs;
    for (qsizetype at = doc.indexOf('<'); at >= 0; at = doc.indexOf('<', at + 1)) {
        const bool comment = doc.mid(at, 4) == QLatin1String("<!--");
        const qsizetype end = comment ? doc.indexOf("-->", at) + 3 : doc.indexOf('>', at) + 1;
        if (end <= 0)
            break;
        runs.append({int(at), int(end - at), comment ? 2 : 1});
        at = end - 1;
    }
    QString crlf = doc;
    crlf.replace('\n', "\r\n");

    RichTextBox kept, read;
    kept.setText(crlf);
    read.setText(crlf);
    read.ColorRange(0, read.Length(), Qt::black); // its pieces must all be read again
    kept.ColorDocRuns(runs, kPalette, 0);
    read.ColorDocRuns(runs, kPalette, 0);
    EXPECT_EQ(kept.Content().toString(), read.Content().toString());
    EXPECT_EQ(kept.Text(), crlf);
    EXPECT_EQ(colorAt(kept, 0), QColor(Qt::red));
    EXPECT_EQ(colorAt(kept, 4), QColor(Qt::black));
}

namespace {

// Every character's colour, line ends included, and the text.
QString colourMap(RichTextBox& box)
{
    QString out = box.Text() + QLatin1Char('|');
    for (int i = 0; i < box.Length(); ++i)
        out += colorAt(box, i).name() + QLatin1Char(' ');
    return out;
}

} // namespace

// A file shown with its painting known beforehand ends exactly as showing it and painting it
// afterwards; the same painting asked for again right after has nothing to change, but after
// any change it paints again.
TEST(ColorDocRuns, AFileShownPaintedEndsAsShowingThenPainting)
{
    const QString text = QStringLiteral("\r\n<B>bold</B> and <!-- a\r\ncomment -->\r\n<A HREF=x>link</A>");
    vb::RichTextBox::DocumentFile file;
    file.bytes = text.toUtf8();
    file.decoded = vb::DecodeText(file.bytes);
    const QList<RichTextBox::DocColorRun> runs = {{1, 3, 1}, {8, 4, 1}, {17, 18, 2}, {36, 9, 1}, {49, 4, 1}};
    RichTextBox::PagePaint paint;
    paint.runs = runs;
    paint.palette = kPalette;
    paint.fillColor = 0;

    RichTextBox shown, painted;
    shown.ShowDocumentFile(file, false, paint);
    painted.ShowDocumentFile(file);
    painted.ColorDocRuns(runs, kPalette, 0);
    EXPECT_EQ(colourMap(shown), colourMap(painted));
    EXPECT_EQ(shown.Text(), text);
    // An empty first line types in the text's own format, as after showing it plainly.
    shown.setSelStart(0);
    painted.setSelStart(0);
    EXPECT_EQ(shown.SelColor(), painted.SelColor());

    shown.ColorDocRuns(runs, kPalette, 0); // nothing changed: nothing to do
    EXPECT_EQ(colourMap(shown), colourMap(painted));
    shown.ColorRange(3, 10, Qt::green);
    shown.ColorDocRuns(runs, kPalette, 0); // changed since: painted again
    EXPECT_EQ(colourMap(shown), colourMap(painted));
    EXPECT_EQ(shown.Content().toString(), painted.Content().toString());
}
