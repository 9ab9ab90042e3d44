// The six HTML lessons.
#include "tools/Documentation.h"

#include <array>

namespace Documentation {

namespace {

// How the lesson heading opens the body font.
enum class HeadingForm { PlainBreak, BlueLine, BoldBreak };

struct Lesson {
    // Used both inside TITLE and in the large heading, converted as Latin-1.
    const char* title;
    // Written unchanged as the page's BODY line.
    const char* bodyLine;
    HeadingForm heading;
    bool shortComments;   // "<!-- Begin Paragraph -->" rather than "<!-- Beginning of ... -->"
    bool roomyBody;       // an empty line after BODY and two before its end
    bool trailingEmpty;   // an empty line after "</HTML>"
    const char* text;     // page lines, the last one closing the body font
};

// Each text's last line is "</FONT>", which closes the body font that HeadingLines opens.
const char* const kLesson1 = R"LESSON(HTML is made of tags. A tag begins with "&lt;" and ends with "&gt;", and it changes how the text and pictures that follow it are shown.<BR>
<BR>
Here are some examples of tags:<BR>
<I>&lt;B&gt;</I><BR>
<I>&lt;CENTER&gt;</I><BR>
<I>&lt;I&gt;</I><BR>
<BR>
Most tags have an end tag. An end tag begins with "&lt;/" and ends with "&gt;", and it ends the effect of its tag.<BR>
For example, &lt;B&gt;<B>this text is bold</B>&lt;/B&gt; and this text is not.<BR>
In the same way, &lt;I&gt;<I>this text is in italics</I>&lt;/I&gt; and this text is not.<BR>
<BR>
Many tags take attributes, which tell the tag more about what to do. Attributes stand inside the start tag, after its name:<BR>
<I>&lt;TAG ATTRIBUTE1="value" ATTRIBUTE2="value"&gt;Text&lt;/TAG&gt;</I><BR>
<BR>
For example, this BODY tag gives the page a white background and black text:<BR>
<I>&lt;BODY BGCOLOR="#FFFFFF" TEXT="#000000"&gt;</I><BR>
<I>&lt;/BODY&gt;</I><BR>
</FONT>)LESSON";

const char* const kLesson2 = R"LESSON(Every HTML document is built on four basic pairs of tags.<BR>
<BR>
<B>&lt;HTML&gt; &lt;/HTML&gt;</B><BR>
These tags begin and end the whole document; everything else goes between them.<BR>
<BR>
<B>&lt;HEAD&gt; &lt;/HEAD&gt;</B><BR>
The head holds information about the page, such as its title. Nothing in the head is shown on the page itself.<BR>
<BR>
<B>&lt;TITLE&gt; &lt;/TITLE&gt;</B><BR>
The title goes inside the head. The browser shows it in its title bar and uses it for bookmarks.<BR>
<BR>
<B>&lt;BODY&gt; &lt;/BODY&gt;</B><BR>
The body holds everything that is shown on the page: text, pictures and links.<BR>
<BR>
The BODY tag has optional attributes that set the look of the whole page, as in this example:<BR>
<I>&lt;BODY BGCOLOR="#FFFFFF" TEXT="#000000" LINK="#0000FF" ALINK="#FF0000" VLINK="#800080" LEFTMARGIN="10" TOPMARGIN="10"&gt;</I><BR>
<BR>
BGCOLOR sets the colour of the background.<BR>
TEXT sets the colour of the text.<BR>
LINK sets the colour of links not yet visited.<BR>
ALINK sets the colour of a link while it is being clicked, the active link.<BR>
VLINK sets the colour of links already visited.<BR>
LEFTMARGIN and TOPMARGIN set the left and top margins of the page in pixels.<BR>
<BR>
<B>How the tags are arranged</B><BR>
<I>&lt;HTML&gt;</I><BR>
<I>&lt;HEAD&gt;</I><BR>
<I>&lt;TITLE&gt;My Page&lt;/TITLE&gt;</I><BR>
<I>&lt;/HEAD&gt;</I><BR>
<I>&lt;BODY&gt;</I><BR>
<I>This is the content of my page.</I><BR>
<I>&lt;/BODY&gt;</I><BR>
<I>&lt;/HTML&gt;</I><BR>
</FONT>)LESSON";

const char* const kLesson3 = R"LESSON(Formatting tags change the look of the text between their start and end tags.<BR>
<BR>
</FONT><FONT STYLE="font-size:14pt" SIZE=4 COLOR=#000000 FACE="Arial">&lt;B&gt; &lt;/B&gt;</FONT><FONT STYLE="font-size:12pt" SIZE=3 COLOR=#000000 FACE="Arial"><BR>
The B tags make text <B>bold</B>.<BR>
<BR>
</FONT><FONT STYLE="font-size:14pt" SIZE=4 COLOR=#000000 FACE="Arial">&lt;I&gt; &lt;/I&gt;</FONT><FONT STYLE="font-size:12pt" SIZE=3 COLOR=#000000 FACE="Arial"><BR>
The I tags set text <I>in italics</I>.<BR>
<BR>
</FONT><FONT STYLE="font-size:14pt" SIZE=4 COLOR=#000000 FACE="Arial">&lt;U&gt; &lt;/U&gt;</FONT><FONT STYLE="font-size:12pt" SIZE=3 COLOR=#000000 FACE="Arial"><BR>
The U tags <U>underline</U> text.<BR>
<BR>
</FONT><FONT STYLE="font-size:14pt" SIZE=4 COLOR=#000000 FACE="Arial">&lt;S&gt; &lt;/S&gt;</FONT><FONT STYLE="font-size:12pt" SIZE=3 COLOR=#000000 FACE="Arial"><BR>
The S tags draw a line <S>through the text</S>.<BR>
<BR>
</FONT><FONT STYLE="font-size:14pt" SIZE=4 COLOR=#000000 FACE="Arial">&lt;CENTER&gt; &lt;/CENTER&gt;</FONT><FONT STYLE="font-size:12pt" SIZE=3 COLOR=#000000 FACE="Arial"><BR>
The CENTER tags put the text, pictures and tables between them in the middle of the page.<BR>
<BR>
</FONT><FONT STYLE="font-size:14pt" SIZE=4 COLOR=#000000 FACE="Arial">&lt;P&gt; &lt;/P&gt;</FONT><FONT STYLE="font-size:12pt" SIZE=3 COLOR=#000000 FACE="Arial"><BR>
The P tags make a paragraph, with an empty line before it. The ALIGN attribute sets how its lines are aligned:<BR>
<I>&lt;P ALIGN="CENTER"&gt;</I><BR>
ALIGN can be LEFT, CENTER or RIGHT.<BR>
<BR>
</FONT><FONT STYLE="font-size:14pt" SIZE=4 COLOR=#000000 FACE="Arial">&lt;FONT&gt; &lt;/FONT&gt;</FONT><FONT STYLE="font-size:12pt" SIZE=3 COLOR=#000000 FACE="Arial"><BR>
The FONT tags set the size, typeface and colour of text:<BR>
<I>&lt;FONT SIZE="4" FACE="Arial" COLOR="#FF0000"&gt;</I><BR>
SIZE runs from 1, the smallest, to 7, the largest.<BR>
FACE names the typeface, such as Arial or Times New Roman.<BR>
COLOR takes a hexadecimal value, such as #FF0000 for red. The colour bar of the editor writes these values for you.<BR>
</FONT>)LESSON";

const char* const kLesson4 = R"LESSON(Anchors make the links that join pages together. An anchor begins with &lt;A&gt; and ends with &lt;/A&gt;.<BR>
<BR>
Example 1<BR>
<I>&lt;A HREF="http://www.w3.org/"&gt;The World Wide Web Consortium&lt;/A&gt;</I><BR>
<BR>
HREF gives the address that the link leads to; the text between the tags is what the reader clicks.<BR>
<BR>
Example 2<BR>
<I>&lt;A NAME="Part1"&gt;Part 1&lt;/A&gt;</I><BR>
<BR>
NAME marks a place in the page. A link jumps straight to that place when its HREF holds "#" and the name:<BR>
<I>&lt;A HREF="#Part1"&gt;Goto Part 1&lt;/A&gt;</I><BR>
</FONT>)LESSON";

const char* const kLesson5 = R"LESSON(The IMG tag puts a picture on the page. It has no end tag.<BR>
<BR>
<I>&lt;IMG SRC="FILENAME.GIF" HEIGHT=30 WIDTH=100 BORDER=0&gt;</I><BR>
<BR>
SRC names the picture file; the common formats are GIF and JPEG.<BR>
HEIGHT and WIDTH set the size of the picture in pixels. Without them the picture is shown at its own size.<BR>
BORDER sets the width in pixels of a frame around the picture. It is 0, no frame, by default.<BR>
<BR>
The BGSOUND tag plays a sound in the background while the page is open.<BR>
<BR>
<I>&lt;BGSOUND SRC="Filename.wav" LOOP="INFINITE"&gt;</I><BR>
<BR>
SRC names the sound file; .wav, .mid and .au files can be used.<BR>
LOOP sets how often the sound plays: "INFINITE" plays it over and over, a number plays it that many times.<BR>
</FONT>)LESSON";

const char* const kLesson6 = R"LESSON(Tables arrange text and pictures in rows and columns. A table begins with &lt;TABLE&gt; and ends with &lt;/TABLE&gt;.&nbsp; Inside it, &lt;TR&gt; and &lt;/TR&gt; make a row, and &lt;TD&gt; and &lt;/TD&gt; make a cell, or &quot;column&quot;, in that row.<BR>
<BR>
Here is a table with two rows:<BR>
<BR>
&lt;TABLE&gt;<BR>
&lt;TR&gt;<BR>
&lt;TD&gt;<BR>
Text in the top row<BR>
&lt;/TD&gt;<BR>
&lt;/TR&gt;<BR>
&lt;TR&gt;<BR>
&lt;TD&gt;<BR>
Text in the bottom row.<BR>
&lt;/TD&gt;<BR>
&lt;/TR&gt;<BR>
&lt;/TABLE&gt;<BR>
<BR>
In the next table the top row has three cells and the bottom row two:<BR>
<BR>
&lt;TABLE&gt;<BR>
&lt;TR&gt;<BR>
&lt;TD&gt;<BR>
First cell<BR>
&lt;/TD&gt;<BR>
&lt;TD&gt;<BR>
Second cell<BR>
&lt;/TD&gt;<BR>
&lt;TD&gt;<BR>
Third cell<BR>
&lt;/TD&gt;<BR>
&lt;/TR&gt;<BR>
&lt;TR&gt;<BR>
&lt;TD&gt;<BR>
Bottom left<BR>
&lt;/TD&gt;<BR>
&lt;TD&gt;<BR>
Bottom right<BR>
&lt;/TD&gt;<BR>
&lt;/TR&gt;<BR>
&lt;/TABLE&gt;<BR>
<BR>
Write &lt;TABLE BORDER=1&gt; to draw lines around the table and its cells.&nbsp; BGCOLOR sets the background colour of the table, a row or a cell, and BORDERCOLOR sets the colour of the border lines, as in &lt;TABLE BORDER=1 BGCOLOR=&quot;#FFFFFF&quot; BORDERCOLOR=&quot;#000000&quot;&gt;.<BR>
</FONT>)LESSON";

// Shared by lessons 1, 3, 4 and 5. Lesson 2 uses the attributes in the other order, and lesson 6
// quotes the values.
constexpr const char* kBodyTextFirst = "<BODY TEXT=#000000 BGCOLOR=#FFFFFF>";

// Indexed by lesson number minus 1. Only lesson 6 uses the short comments and the roomy body, and
// only lesson 4 adds an empty line after "</HTML>".
constexpr std::array<Lesson, 6> kLessons{{
    {"Lesson 1 (The Structure)", kBodyTextFirst, HeadingForm::PlainBreak, false, false, false,
     kLesson1},
    {"Lesson 2 (The Basic Tags)", "<BODY BGCOLOR=#FFFFFF TEXT=#000000>", HeadingForm::BlueLine,
     false, false, false, kLesson2},
    {"Lesson 3 (Formatting Tags)", kBodyTextFirst, HeadingForm::BlueLine, false, false, false,
     kLesson3},
    {"Lesson 4 (Anchors)", kBodyTextFirst, HeadingForm::PlainBreak, false, false, true, kLesson4},
    {"Lesson 5 (Images and Sound)", kBodyTextFirst, HeadingForm::BlueLine, false, false, false,
     kLesson5},
    {"Lesson 6 (Tables)", "<BODY TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\">", HeadingForm::BoldBreak,
     true, true, false, kLesson6},
}};

// The 12pt black Arial font that the closing "</FONT>" of each lesson text ends.
const QString kBodyFont =
    QStringLiteral("<FONT STYLE=\"font-size:12pt\" SIZE=3 COLOR=#000000 FACE=\"Arial\">");

// Returns two lines: the 18pt title in #8080FF ending one way, then the line that leads into the
// text.
QStringList HeadingLines(const QString& title, HeadingForm form)
{
    const QString big = QStringLiteral("<FONT STYLE=\"font-size:18pt\" SIZE=5 COLOR=#8080FF "
                                       "FACE=\"Arial\">")
                        + title + QStringLiteral("</FONT>");
    switch (form) {
    case HeadingForm::PlainBreak:
        // The body font opens on the heading line, and the second line is a lone break that leaves
        // an empty line before the text.
        return {big + kBodyFont + QStringLiteral("<BR>"), QStringLiteral("<BR>")};
    case HeadingForm::BlueLine:
        // The first break stays in a 12pt font of the heading's blue; the second line closes that
        // font before opening the body font.
        return {big
                    + QStringLiteral("<FONT STYLE=\"font-size:12pt\" SIZE=3 COLOR=#8080FF "
                                     "FACE=\"Arial\"><BR>"),
                QStringLiteral("</FONT>") + kBodyFont + QStringLiteral("<BR>")};
    case HeadingForm::BoldBreak:
        // The break is set inside B, which the second line closes.
        return {big + kBodyFont + QStringLiteral("<B><BR>"), QStringLiteral("</B><BR>")};
    }
    // Reached only for a value outside the three enumerators, and then no heading lines are added.
    return {};
}

} // namespace

QString LessonTitle(int lesson)
{
    // Lessons are numbered from 1, so 0 or 7 gives an empty title.
    if (lesson < 1 || lesson > static_cast<int>(kLessons.size()))
        return {};
    return QString::fromLatin1(kLessons[lesson - 1].title);
}

QString LessonText(int lesson)
{
    // An out-of-range number gives an empty page.
    if (lesson < 1 || lesson > static_cast<int>(kLessons.size()))
        return {};
    const Lesson& l = kLessons[lesson - 1];
    const QString title = QString::fromLatin1(l.title);
    QStringList lines;
    lines << QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\">")
          << QStringLiteral("<HTML>") << QStringLiteral("<HEAD>")
          << QStringLiteral("<TITLE>") + title + QStringLiteral("</TITLE>")
          << QStringLiteral("</HEAD>") << QString::fromLatin1(l.bodyLine);
    // Roomy body: one empty line after the BODY line here, and a second one before "</BODY>"
    // further down.
    if (l.roomyBody)
        lines << QString();
    lines << (l.shortComments ? QStringLiteral("<!-- Begin Paragraph -->")
                              : QStringLiteral("<!-- Beginning of Paragraph -->"))
          << QStringLiteral("<P>");
    lines << HeadingLines(title, l.heading);
    // One line per line of the raw string; the last line, "</FONT>", closes the body font.
    lines << QString::fromLatin1(l.text).split(QLatin1Char('\n'));
    lines << QStringLiteral("</P>")
          << (l.shortComments ? QStringLiteral("<!-- End Paragraph -->")
                              : QStringLiteral("<!-- End Of Paragraph -->"))
          << QString();
    if (l.roomyBody)
        lines << QString();
    lines << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
    if (l.trailingEmpty)
        lines << QString();
    // For lesson 4 the list is: doctype, HTML, HEAD, TITLE, /HEAD, the BODY line, the long begin
    // comment, P, two heading lines, the text, /P, the long end comment, an empty line, /BODY,
    // /HTML and a final empty line.
    return JoinPageLines(lines);
}

} // namespace Documentation
