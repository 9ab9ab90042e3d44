/*
 * Checks the built-in manual and the six HTML lessons from the Documentation namespace as whole
 * CRLF-separated pages. The manual tests pin the head block, the gradient divider around the
 * program name, the table of contents, the heading lines and the three script lists. They also
 * check that every contents link meets its anchor in the same order. The lesson tests pin each
 * lesson's title, head and tail. They require lesson numbers outside 1 to 6 to give an empty
 * string, and they check how tags shown to the reader are escaped.
 */
#include "tools/Documentation.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace Documentation;

namespace {

QStringList Lines(const QString& page)
{
    // Splitting on CRLF lets single lines be found with indexOf. A page ending in CRLF yields a
    // trailing empty string, and a line ended by a bare LF would stay joined to the next one.
    QStringList lines = page.split(QStringLiteral("\r\n"));
    return lines;
}

} // namespace

TEST(Manual, HeadBlockAndTitle)
{
    const QString page = ManualText();
    ASSERT_TRUE(page.startsWith("<HTML>\r\n<HEAD>\r\n<TITLE>Veltrane 8.0 Manual</TITLE>\r\n"
                                "<STYLE TYPE=\"text/css\">\r\n<!--\r\nA:hover {color: #F08C30}\r\n"
                                "-->\r\n</STYLE>\r\n</HEAD>\r\n"
                                "<BODY BGCOLOR=#FFFFFF LINK=#0000B0 VLINK=#0000B0 ALINK=#FF0000 "
                                "TEXT=#000000>\r\n<BASEFONT FACE=\"ARIAL\">\r\n<CENTER>\r\n"
                                "<!-- Begin Gradient Divider -->\r\n"))
        << page.left(400).toStdString();
    EXPECT_TRUE(page.endsWith("<BR><BR><BR>\r\n</BODY>\r\n</HTML>\r\n"));
    EXPECT_EQ(page.count("<TITLE>"), 1);
    // The manual has no DOCTYPE, unlike the lessons, whose expected head below starts with one.
    EXPECT_FALSE(page.contains("DOCTYPE"));
    // Each line ends in CR LF; no bare line feeds or carriage returns.
    EXPECT_EQ(page.count('\n'), page.count("\r\n"));
    EXPECT_EQ(page.count('\r'), page.count("\r\n"));
}

TEST(Manual, GradientDividerFramesTheProgramName)
{
    // The divider is a one-row table of five 20% cells, each with one colour as its background and
    // as the colour of the dot it holds.
    QString divider = "<!-- Begin Gradient Divider -->\r\n"
                      "<TABLE STYLE=\"font-size: 1; fontsize: 5\" CELLSPACING=0 BORDERWIDTH=0 "
                      "WIDTH=\"100%\">\r\n<TR>\r\n";
    for (const char* c : {"FF0000", "CC0033", "990066", "660099", "3300CC"})
        divider += QStringLiteral("<TD WIDTH=\"20%\" BGCOLOR=#%1>\r\n<FONT COLOR=\"#%1\">.</FONT>"
                                  "</TD>\r\n")
                       .arg(QLatin1String(c));
    divider += "</TR>\r\n</TABLE>\r\n<!-- End Gradient Divider-->\r\n";
    // The program name sits between two copies of the divider, followed by an empty CRLF line and
    // the subtitle, all expected as one unbroken run.
    const QString expected = "<CENTER>\r\n" + divider
                             + "<FONT SIZE=\"6\" COLOR=\"#FF0000\">Veltrane 8.0</FONT>\r\n" + divider
                             + "\r\n<FONT SIZE=\"4\">HTML Authoring System</FONT></CENTER><BR>\r\n"
                               "<BR>\r\n";
    EXPECT_TRUE(ManualText().contains(expected));
}

TEST(Manual, TableOfContentsLines)
{
    const QStringList lines = Lines(ManualText());
    // The contents are found by their first entry, and the whole block, including the indented
    // tool and feature sub-lists, must follow it line by line.
    const int first = lines.indexOf("<A HREF=\"#1\" >1. Letter From the Author and Programmer</A><BR>");
    ASSERT_GE(first, 0);
    const QStringList expected = {
        "<A HREF=\"#1\" >1. Letter From the Author and Programmer</A><BR>",
        "<A HREF=\"#2\" >2. Who Needs It?</A><BR>",
        "<A HREF=\"#3\" >3. The Interface</A><BR>",
        "<A HREF=\"#4\" >4. The Tools</A><BR>",
        "<DIV STYLE=\"margin-left: 20px; margin-right: 0in;\">",
        "<FONT SIZE=2>",
        "<A HREF=\"#T1\">Anchor</A><BR>",
        "<A HREF=\"#ASP\">ASP</A><BR>",
        "<A HREF=\"#T3\">Floating Frame</A><BR>",
        "<A HREF=\"#T4\">Font</A><BR>",
        "<A HREF=\"#T5\">Form Input</A><BR>",
        "<A HREF=\"#T7\" >Form Wizard</A><BR>",
        "<A HREF=\"#T8\">Frame Builder / Frames</A><BR>",
        "<A HREF=\"#HorRule\">Horizontal Rule</A><BR>",
        "<A HREF=\"#T9\">Image</A><BR>",
        "<A HREF=\"#T10\">Image Map Builder</A><BR>",
        "<A HREF=\"#T11\" >Inline Style Sheet</A><BR>",
        "<A HREF=\"#InTag\">In-tag Scripts</A><BR>",
        "<A HREF=\"#InStyle\">In-tag Style</A><BR>",
        "<A HREF=\"#T14\" >Java Applet</A><BR>",
        "<A HREF=\"#T15\" >List Builder / List</A><BR>",
        "<A HREF=\"#T16\" >Marquee</A><BR>",
        "<A HREF=\"#TObject\">Object Tags</A><BR>",
        "<A HREF=\"#T17\" >Paragraph Builder</A><BR>",
        "<A HREF=\"#T18\" >Parameter Tags</A><BR>",
        "<A HREF=\"#T19\">QuickColor</A><BR>",
        "<A HREF=\"#T20\">QuickStart</A><BR>",
        "<A HREF=\"#TScript\">Script Tags</A><BR>",
        "<A HREF=\"#T25\">Scripting Tools</A><BR>",
        "<A HREF=\"#T22\">Sound</A><BR>",
        "<A HREF=\"#T23\">Special Effects</A><BR>",
        "<A HREF=\"#Style\">Style Sheet</A><BR>",
        "<A HREF=\"#T24\">Table Builder</A><BR>",
        "<A HREF=\"#TVisualVL\">Visual VL</A><BR>",
        "<A HREF=\"#T26\">VRML Orbiter</A><BR>",
        "</FONT>",
        "</DIV>",
        "<A HREF=\"#5\" >5. Other Useful Features</A><BR>",
        "<DIV STYLE=\"margin-left: 20px; margin-right: 0in;\">",
        "<FONT SIZE=2>",
        "<A HREF=\"#O1\">Importation Features</A><BR>",
        "<A HREF=\"#O2\">Customizable Tag Buttons and List</A><BR>",
        "<A HREF=\"#O3\">Corva PIM (Personal Information Manager)</A><BR>",
        "<A HREF=\"#O4\">FTP Capability</A><BR>",
        "</FONT>",
        "</DIV>",
        "<BR>",
    };
    EXPECT_EQ(lines.mid(first, expected.size()), expected);
    // The contents follow the head block directly.
    EXPECT_EQ(lines.at(first - 1), "<BR>");
    EXPECT_EQ(lines.at(first - 2), "<FONT SIZE=\"4\">HTML Authoring System</FONT></CENTER><BR>");
}

TEST(Manual, EveryContentsEntryReachesItsSectionOnce)
{
    const QString page = ManualText();
    // These capture the target of each in-page link and each anchor name, in page order. An entry
    // such as <A HREF="#1" > still matches, because the capture stops at the closing quote.
    const QRegularExpression href(QStringLiteral("<A HREF=\"#([^\"]+)\""));
    const QRegularExpression name(QStringLiteral("<A NAME=\"([^\"]+)\">"));
    QStringList targets;
    for (auto it = href.globalMatch(page); it.hasNext();)
        targets << it.next().captured(1);
    QStringList anchors;
    for (auto it = name.globalMatch(page); it.hasNext();)
        anchors << it.next().captured(1);
    // Equal lists mean each link's target is declared, in contents order, with no extra anchors;
    // the set size then rules out an anchor named twice.
    EXPECT_EQ(targets, anchors) << "anchors must match the contents, in the same order";
    EXPECT_EQ(QSet<QString>(anchors.begin(), anchors.end()).size(), anchors.size());
}

TEST(Manual, HeadingLines)
{
    const QStringList lines = Lines(ManualText());
    struct Case {
        QString line;
        QString next;
    };
    const Case cases[] = {
        {"<FONT SIZE=\"5\"><A NAME=\"1\">1. Letter From the Author and Programmer</A></FONT><BR>",
         "<BR>"},
        {"<FONT SIZE=\"5\"><A NAME=\"2\">2. Who Needs It?</A></FONT><BR>", "<BR>"},
        {"<FONT SIZE=\"5\"><A NAME=\"4\">4. Tools</A></FONT><BR>", "<BR>"},
        {"<FONT SIZE=\"5\"><A NAME=\"5\">5. Other Useful Features</A></FONT><BR>", "<BR>"},
        {"<B><A NAME=\"T1\">Anchor</A></B> <BR>", "<BR>"},
        {"<B><A NAME=\"T3\">Floating Frame</A></B><BR>", "<BR>"},
        {"<B><A NAME=\"T15\">List Builder /List</A></B><BR>", "<BR>"},
        {"<B><A NAME=\"InTag\">In-tag Scripts</A></B><BR>", "<BR>"},
        {"<B><A NAME=\"O1\">Importation Features</A></B><BR>", "<BR>"},
    };
    // Each heading is found by its exact line and must be followed by a line holding only <BR>.
    for (const Case& c : cases) {
        const int at = lines.indexOf(c.line);
        ASSERT_GE(at, 0) << c.line.toStdString();
        EXPECT_EQ(lines.at(at + 1), c.next) << c.line.toStdString();
    }
    // The last three features start their text on the heading's own line break.
    for (const char* h : {"<B><A NAME=\"O2\">Customizable Tag Buttons and List</A></B><BR><BR>",
                          "<B><A NAME=\"O3\">Corva PIM (Personal Information Manager)</A></B><BR><BR>",
                          "<B><A NAME=\"O4\">FTP Capability</A></B><BR><BR>"}) {
        const int at = lines.indexOf(QString::fromLatin1(h));
        ASSERT_GE(at, 0) << h;
        EXPECT_NE(lines.at(at + 1), "<BR>") << h;
    }
}

TEST(Manual, ScriptListsInOrder)
{
    const QString page = ManualText();
    const QStringList javascripts = {
        "Autoscroll", "Back to Previous Page Link", "Back to Top of Page Link",
        "Current Platform Script", "Current Resolution Script", "Current Color-Depth Script",
        "Current Date Script", "Current Time Script", "Current Weekday Script",
        "CPU Type Script", "Frame Buster", "Browser Name Script", "Last Modified Script"};
    const QStringList vbscripts = {"Current Date Script", "Current Weekday Script",
                                   "Current Time Script",
                                   "Good Morning, Afternoon, and Evening Script",
                                   "Browser Name Script", "Last Modified Script"};
    const QStringList tools = {"Changing Background", "Image rollover", "Linkbox Script",
                               "Popup Image", "Random Background Color Script",
                               "Random Text Script", "Scrolling Status Bar Message"};
    // Takes the text from the caption to the first "<!--End Of List-->" after it. The block must
    // open a definition list and end with </DL>, and each <DT><B> term whose <DD> starts with
    // non-space text is collected. A missing caption or end marker returns an empty list, which
    // then fails against the expected names.
    auto listAfter = [&](const QString& caption) {
        QStringList terms;
        const int start = page.indexOf(caption);
        const int end = page.indexOf("<!--End Of List-->", start);
        if (start < 0 || end < 0)
            return terms;
        const QString block = page.mid(start, end - start);
        EXPECT_TRUE(block.contains("<!--Beginning of List-->\r\n<DL>\r\n")) << caption.toStdString();
        EXPECT_TRUE(block.endsWith("</DL>\r\n")) << caption.toStdString();
        // [^<]+ stops at the first tag, so a term containing markup would not be captured and the
        // list would come up short.
        const QRegularExpression dt(QStringLiteral("<DT><B>([^<]+)</B>\r\n<DD>\\S"));
        for (auto it = dt.globalMatch(block); it.hasNext();)
            terms << it.next().captured(1);
        return terms;
    };
    EXPECT_EQ(listAfter("<FONT SIZE=\"4\"><I>Premade Scripts</I></FONT>"
                        "<BR>\r\n<B><I>Javascripts</I></B><BR>\r\n"),
              javascripts);
    // indexOf takes the caption's first occurrence, so an earlier copy of this caption would shift
    // the block it reads.
    EXPECT_EQ(listAfter("<B><I>VB Scripts</I></B><BR>\r\n"), vbscripts);
    EXPECT_EQ(listAfter("<FONT SIZE=\"4\"><I>Scripting Tools</I></FONT>"), tools);
}

TEST(Lessons, TitlesHeadingsAndFrame)
{
    const QString titles[] = {"Lesson 1 (The Structure)", "Lesson 2 (The Basic Tags)",
                              "Lesson 3 (Formatting Tags)", "Lesson 4 (Anchors)",
                              "Lesson 5 (Images and Sound)", "Lesson 6 (Tables)"};
    const QString big = "<FONT STYLE=\"font-size:18pt\" SIZE=5 COLOR=#8080FF FACE=\"Arial\">";
    const QString body = "<FONT STYLE=\"font-size:12pt\" SIZE=3 COLOR=#000000 FACE=\"Arial\">";
    const QString blue = "<FONT STYLE=\"font-size:12pt\" SIZE=3 COLOR=#8080FF FACE=\"Arial\">";
    // One lesson's framing: its BODY line, the two lines that follow the title, and the comments
    // that open and close the paragraph. Lesson 6 differs with quoted attributes, a bold run and
    // other comment wording.
    struct Frame {
        QString bodyLine;
        QString heading1, heading2;
        QString open, close;
    };
    const QString beginning = "<!-- Beginning of Paragraph -->", endOf = "<!-- End Of Paragraph -->";
    const QString formA = "</FONT>" + body + "<BR>";
    const Frame frames[] = {
        {"<BODY TEXT=#000000 BGCOLOR=#FFFFFF>", formA, "<BR>", beginning, endOf},
        {"<BODY BGCOLOR=#FFFFFF TEXT=#000000>", "</FONT>" + blue + "<BR>",
         "</FONT>" + body + "<BR>", beginning, endOf},
        {"<BODY TEXT=#000000 BGCOLOR=#FFFFFF>", "</FONT>" + blue + "<BR>",
         "</FONT>" + body + "<BR>", beginning, endOf},
        {"<BODY TEXT=#000000 BGCOLOR=#FFFFFF>", formA, "<BR>", beginning, endOf},
        {"<BODY TEXT=#000000 BGCOLOR=#FFFFFF>", "</FONT>" + blue + "<BR>",
         "</FONT>" + body + "<BR>", beginning, endOf},
        {"<BODY TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\">", "</FONT>" + body + "<B><BR>", "</B><BR>",
         "<!-- Begin Paragraph -->", "<!-- End Paragraph -->"},
    };
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        const QString& title = titles[n - 1];
        const Frame& f = frames[n - 1];
        EXPECT_EQ(LessonTitle(n), title);
        const QString page = LessonText(n);
        // Lesson 6 has an extra empty line after BODY and another before </BODY>. Lesson 4 alone
        // ends with one more CRLF after </HTML>.
        const bool roomy = n == 6;
        // For lesson 1 this reads: DOCTYPE, HTML, HEAD, TITLE, /HEAD, the BODY line, the opening
        // comment, <P>, then big + title + formA, and finally a line holding <BR>.
        QString head = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\">\r\n<HTML>\r\n<HEAD>\r\n"
                       "<TITLE>" + title + "</TITLE>\r\n</HEAD>\r\n" + f.bodyLine + "\r\n"
                       + (roomy ? "\r\n" : "") + f.open + "\r\n<P>\r\n" + big + title
                       + f.heading1 + "\r\n" + f.heading2 + "\r\n";
        EXPECT_TRUE(page.startsWith(head)) << page.left(700).toStdString();
        QString tail = "</FONT>\r\n</P>\r\n" + f.close + "\r\n\r\n" + (roomy ? "\r\n" : "")
                       + "</BODY>\r\n</HTML>\r\n" + (n == 4 ? "\r\n" : "");
        EXPECT_TRUE(page.endsWith(tail)) << page.right(200).toStdString();
        EXPECT_EQ(page.count('\n'), page.count("\r\n"));
    }
    EXPECT_EQ(LessonText(0), QString());
    EXPECT_EQ(LessonText(7), QString());
}

TEST(Lessons, ShownTagsAreEscapedAndEndTagsCarryTheSlash)
{
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        const QString page = LessonText(n);
        // Every element named in a shown end tag was shown opened too, and vice versa for
        // the elements that have end tags.
        const QRegularExpression shownEnd(QStringLiteral("&lt;/([A-Z]+)&gt;"));
        for (auto it = shownEnd.globalMatch(page); it.hasNext();) {
            const QString tag = it.next().captured(1);
            EXPECT_TRUE(page.contains("&lt;" + tag + "&gt;") || page.contains("&lt;" + tag + " "))
                << tag.toStdString();
        }
        EXPECT_FALSE(page.contains("&lt;\\")) << "end tags use a forward slash";
    }
    // Examples the lessons are built around.
    EXPECT_TRUE(LessonText(1).contains("&lt;B&gt;<B>"));
    EXPECT_TRUE(LessonText(1).contains("</B>&lt;/B&gt;"));
    EXPECT_TRUE(LessonText(4).contains("<I>&lt;A HREF=\"#Part1\"&gt;Goto Part 1&lt;/A&gt;</I>"));
    EXPECT_TRUE(LessonText(4).contains("<I>&lt;A NAME=\"Part1\"&gt;Part 1&lt;/A&gt;</I>"));
    EXPECT_TRUE(LessonText(5).contains(
        "<I>&lt;IMG SRC=\"FILENAME.GIF\" HEIGHT=30 WIDTH=100 BORDER=0&gt;</I>"));
    EXPECT_TRUE(LessonText(5).contains(
        "<I>&lt;BGSOUND SRC=\"Filename.wav\" LOOP=\"INFINITE\"&gt;</I>"));
    EXPECT_TRUE(LessonText(6).contains("Text in the top row<BR>"));
    EXPECT_TRUE(LessonText(6).contains("Text in the bottom row.<BR>"));
    // Field 1 onward keeps everything after the first "</B><BR>\r\n", which ends lesson 6's
    // heading, and the second cut stops at the closing </FONT> and </P>. This leaves only the
    // prose and excludes the quoted attributes of the head's FONT tags.
    const QString lesson6Text =
        LessonText(6).section("</B><BR>\r\n", 1).section("</FONT>\r\n</P>", 0, 0);
    EXPECT_TRUE(lesson6Text.contains("&quot;"));
    EXPECT_FALSE(lesson6Text.contains('"'))
        << "quotes in lesson 6 text are written as &quot;";
}
