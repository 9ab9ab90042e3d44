// The online manual page.
#include "tools/Documentation.h"

#include <array>

namespace Documentation {

namespace {

// A one-row table of five cells stepping from red to blue.
void AddGradientDivider(QStringList& lines)
{
    // Emits the opening HTML comment, a table spanning the full page width with no cell spacing or
    // border, and its single row; the smallest font size keeps the row about as low as one small
    // character allows, so the divider reads as a thin band.
    lines << QStringLiteral("<!-- Begin Gradient Divider -->")
          << QStringLiteral("<TABLE STYLE=\"font-size: 1; fontsize: 5\" CELLSPACING=0 "
                            "BORDERWIDTH=0 WIDTH=\"100%\">")
          << QStringLiteral("<TR>");
    // Five colours, each given a cell of 20 per cent, so together they fill the 100 per cent table
    // width; adding or removing a colour means changing the WIDTH share so the total stays at 100.
    for (const char* colour : {"FF0000", "CC0033", "990066", "660099", "3300CC"}) {
        // The literals are plain ASCII hex digits, so reading them as Latin-1 gives the same
        // characters.
        const QString c = QString::fromLatin1(colour);
        // Each colour is written twice, as the cell background and as the font colour of the '.'
        // inside it, so the dot gives the cell content while blending into its own background: for
        // FF0000 the cell reads BGCOLOR=#FF0000 and its dot COLOR="#FF0000".
        lines << QStringLiteral("<TD WIDTH=\"20%\" BGCOLOR=#") + c + QStringLiteral(">")
              << QStringLiteral("<FONT COLOR=\"#") + c + QStringLiteral("\">.</FONT></TD>");
    }
    // Closes the row and the table in the reverse of the order they were opened, then writes the
    // matching closing comment, so two calls produce two complete, separate tables.
    lines << QStringLiteral("</TR>") << QStringLiteral("</TABLE>")
          << QStringLiteral("<!-- End Gradient Divider-->");
}

// One line of the table of contents, turned into a link by AddContentsEntry; the array below holds
// the entries in the same order as the chapters and sections appear in kBody.
struct ContentsEntry {
    // Anchor name without the leading '#'; each one must match an <A NAME> of the same spelling in
    // kBody, or its link has nowhere to jump.
    const char* target;
    // The visible link text: numbered for chapters, plain for the tools and features listed under
    // them.
    const char* text;
    bool blankBeforeClose; // "<A HREF="#1" >" rather than "<A HREF="#1">"
};

// Entries 5 to 33 are the tools of chapter 4, 35 to 38 the features of chapter 5.
constexpr std::array<ContentsEntry, 38> kContents{{
    {"1", "1. Letter From the Author and Programmer", true},
    {"2", "2. Who Needs It?", true},
    {"3", "3. The Interface", true},
    {"4", "4. The Tools", true},
    {"T1", "Anchor", false},
    {"ASP", "ASP", false},
    {"T3", "Floating Frame", false},
    {"T4", "Font", false},
    {"T5", "Form Input", false},
    {"T7", "Form Wizard", true},
    {"T8", "Frame Builder / Frames", false},
    {"HorRule", "Horizontal Rule", false},
    {"T9", "Image", false},
    {"T10", "Image Map Builder", false},
    {"T11", "Inline Style Sheet", true},
    {"InTag", "In-tag Scripts", false},
    {"InStyle", "In-tag Style", false},
    {"T14", "Java Applet", true},
    {"T15", "List Builder / List", true},
    {"T16", "Marquee", true},
    {"TObject", "Object Tags", false},
    {"T17", "Paragraph Builder", true},
    {"T18", "Parameter Tags", true},
    {"T19", "QuickColor", false},
    {"T20", "QuickStart", false},
    {"TScript", "Script Tags", false},
    {"T25", "Scripting Tools", false},
    {"T22", "Sound", false},
    {"T23", "Special Effects", false},
    {"Style", "Style Sheet", false},
    {"T24", "Table Builder", false},
    {"TVisualVL", "Visual VL", false},
    {"T26", "VRML Orbiter", false},
    {"5", "5. Other Useful Features", true},
    {"O1", "Importation Features", false},
    {"O2", "Customizable Tag Buttons and List", false},
    {"O3", "Corva PIM (Personal Information Manager)", false},
    {"O4", "FTP Capability", false},
}};

// Writes one contents line: {"T7", "Form Wizard", true} gives <A HREF="#T7" >Form Wizard</A><BR>,
// and with false the space before '>' is dropped. Each entry ends with its own <BR>, so the links
// stack one per line.
void AddContentsEntry(QStringList& lines, const ContentsEntry& e)
{
    // Both strings are read as Latin-1, one character per byte, so a target or text must stay in
    // single-byte characters to come out unchanged.
    lines << QStringLiteral("<A HREF=\"#") + QString::fromLatin1(e.target)
                 + (e.blankBeforeClose ? QStringLiteral("\" >") : QStringLiteral("\">"))
                 + QString::fromLatin1(e.text) + QStringLiteral("</A><BR>");
}

// Writes the whole table of contents from kContents. Chapter lines stay at the left margin, the
// entries under chapters 4 and 5 are indented, and a final break separates the contents from the
// first chapter.
void AddTableOfContents(QStringList& lines)
{
    // Indented entries sit inside a left-margined DIV and a smaller font; the two openers are
    // written in this order.
    const QString indentOpen[] = {
        QStringLiteral("<DIV STYLE=\"margin-left: 20px; margin-right: 0in;\">"),
        QStringLiteral("<FONT SIZE=2>")};
    // Closers in the reverse order of indentOpen, FONT before DIV, so the tags nest properly.
    const QString indentClose[] = {QStringLiteral("</FONT>"), QStringLiteral("</DIV>")};
    // Emits kContents[from] up to but not including kContents[to], wrapped in the indent tags when
    // asked. The bounds are zero-based and half-open, unlike the counting from one in the array's
    // comment: addRange(4, 33) writes indexes 4 to 32, the 29 tool entries numbered 5 to 33.
    auto addRange = [&](std::size_t from, std::size_t to, bool indented) {
        // One indent block per range, so each run of tools or features gets a single DIV and FONT
        // rather than one per entry.
        if (indented)
            lines << indentOpen[0] << indentOpen[1];
        // std::array's operator[] is not bounds-checked, so 'to' must not exceed 38, the array
        // size.
        for (std::size_t i = from; i < to; ++i)
            AddContentsEntry(lines, kContents[i]);
        if (indented)
            lines << indentClose[0] << indentClose[1];
    };
    // Together the four calls cover indexes 0 to 38 with no gap or overlap, so each entry is
    // written exactly once and in array order; inserting an entry means moving every later bound
    // by one.
    addRange(0, 4, false);   // chapters 1 to 4
    addRange(4, 33, true);   // the tools
    addRange(33, 34, false); // chapter 5
    addRange(34, 38, true);  // its features
    // Ends the contents with a blank line before the first chapter heading of kBody.
    lines << QStringLiteral("<BR>");
}

// The chapters, written as page lines.
const char* const kBody = R"MANUAL(<FONT SIZE="5"><A NAME="1">1. Letter From the Author and Programmer</A></FONT><BR>
<BR>
Dear reader,<BR>
<BR>
Thank you for choosing Veltrane 8.0. This release is the result of many evenings spent writing web pages by hand and wishing that the editor would do more of the dull work, without ever getting between me and the source.<BR>
<BR>
Everything in this program was built around one idea: you should always see and own your markup. The tools write clean, readable tags into your document at the caret, and you remain free to change every character of them afterwards.<BR>
<BR>
If you find something that could work better, keep a note of it; many of the features in this release began as such notes. I hope Veltrane 8.0 makes your pages quicker to write and more fun to build.<BR>
<BR>
Happy authoring,<BR>
The author and programmer<BR>
<BR>
<FONT SIZE="5"><A NAME="2">2. Who Needs It?</A></FONT><BR>
<BR>
Some people write every tag by hand; others would rather never see a tag at all. Veltrane 8.0 joins direct source editing with visual tools, so both can work the way they like.<BR>
<BR>
Teachers and students will find it useful too: the tools show how each element is written, and the six HTML lessons in the Help menu teach the basics step by step.<BR>
<BR>
Hand coders get a fast source editor with colour coding, undo and a reference tree of tags. Those who avoid code get dialogs and wizards that build the markup for them, and a live preview that shows the result at once.<BR>
<BR>
<FONT SIZE="5"><A NAME="3">3. The Interface</A></FONT><BR>
<BR>
At the top of the main window is the toolbar. Its flat buttons lead to the insertion menus and to the tools, each of which writes its markup at the caret of the document you are working on.<BR>
<BR>
Along the bottom lies the lower bar. On the left are the website folder tools: a drive list, a folder list and a file list, with buttons above them for working with the files of your site.
On the right is the reference tree, with branches for HTML, JScript, VBScript and your own entries, which you set in the settings dialog.<BR>
<BR>
The document window holds the editing area and the preview area.
Between them stand the buttons: ">" sends the source to the preview, "!" opens the visual editor and "T" switches between side-by-side and stacked panes. Above the buttons is the check box for automatic preview, which refreshes the preview a few seconds after you type.<BR>
<BR>
The slider above the editing area sets how much of the window the editor takes, and the automatic preview waits the number of seconds set in the settings dialog, counted from your first change, before it refreshes.<BR>
<BR>
The status bar at the bottom of the main window shows the size of the document in bytes and a short hint about whatever the mouse points at.<BR>
<BR>
The colour bar offers a palette of colours; a click writes the chosen colour into your document as a hexadecimal value.<BR>
<BR>
NOTE:  Without the web browser component there is no preview area and there are no preview buttons; pages are then shown in your web browser instead.<BR>
<BR>
<FONT SIZE="5"><A NAME="4">4. Tools</A></FONT><BR>
<BR>
Each tool below opens a dialog, builds the markup from what you fill in and writes it at the caret of the active document. The tools are listed in alphabetical order.<BR>
<BR>
<B><A NAME="T1">Anchor</A></B> <BR>
<BR>
The link dialog has four tabs. The first makes links to pages, with the address, the caption shown on the page and the target window. The second makes named references, places inside a page that other links can jump to. The third makes e-mail links, and the fourth links to newsgroups.<BR>
<BR>
To jump to a named reference, make a link whose address is "#" followed by the name; the table of contents of this manual works that way.<BR>
<BR>
<B><A NAME="ASP">ASP</A></B><BR>
<BR>
The ASP tools insert server variables and server-side conditionals into pages that run on the server, so you do not have to remember their exact spelling.<BR>
<BR>
A conditional shows one part of the page or another depending on a value the server knows, such as the reader's browser or the time of day.<BR>
<BR>
<B><A NAME="T3">Floating Frame</A></B><BR>
<BR>
A floating frame shows another page inside a box on your page. The dialog sets its alignment, its name, the address of the page it shows, its height and width, its margin height and width, whether it has a frame border and whether it shows scroll bars.<BR>
<BR>
<B><A NAME="T4">Font</A></B><BR>
<BR>
The font wizard sets the size of text from 1 to 7, its colour as a hexadecimal value or a colour name, and a primary and a secondary font name, used when the first is missing.<BR>
<BR>
NOTE:  Prefer fonts that every computer has; a reader without the font you chose sees the browser's own font instead.<BR>
<BR>
<B><A NAME="T5">Form Input</A></B><BR>
<BR>
This tool inserts any of the eleven input control types, from text boxes and check boxes to buttons and hidden fields. The Name and ID boxes give the control the names by which the form and scripts refer to it.<BR>
<BR>
Put the controls between the start and end tags of a form, which the form wizard below writes for you.<BR>
<BR>
<B><A NAME="T7">Form Wizard</A></B><BR>
<BR>
The form wizard starts a form: the address of the program that receives it (the action), the method by which it is sent, GET or POST, and the target window for the answer.<BR>
<BR>
GET adds the answers to the address and suits short forms such as searches; POST sends them separately and suits longer forms.<BR>
<BR>
<B><A NAME="T8">Frame Builder / Frames</A></B><BR>
<BR>
A frame layout is built in four steps: choose whether rows or columns come first, say how many, divide them further, and then set the attributes of each frame, such as its page, name, margins and scrolling.<BR>
<BR>
NOTE:<BR>
A FRAMESET DOCUMENT HAS NO BODY. PUT THE FRAMESET IN PLACE OF THE BODY ELEMENT.<BR>
<BR>
<B><A NAME="HorRule">Horizontal Rule</A></B><BR>
<BR>
The horizontal rule dialog sets the colour of the line, its width in pixels or per cent of the page, its height and whether it is shaded.<BR>
<BR>
A rule without a width spans the whole page; a width of 50 per cent makes it half as wide, centred.<BR>
<BR>
<B><A NAME="T9">Image</A></B><BR>
<BR>
The image dialog offers three media types: SRC for pictures, DYNSRC for video and VRML for worlds. It sets the address, the size, the spacing around the picture, the border and the alignment, and a check box marks the picture as an image map.<BR>
<BR>
NOTE:  Animated GIFs are ordinary pictures; insert them with SRC.<BR>
<BR>
<B><A NAME="T10">Image Map Builder</A></B><BR>
<BR>
The image map builder makes polygon hotspots. Load a picture, click around the outline of the area you want, enter the address the area leads to and press "Add Hotspot". Repeat for every area of the picture.<BR>
<BR>
When all hotspots are in place, the tool writes the map and the picture that uses it into your document.<BR>
<BR>
<B><A NAME="T11">Inline Style Sheet</A></B><BR>
<BR>
Choose an element in the "Element" box and fill in the style property boxes; the tool writes a style sheet for that element into the document.<BR>
<BR>
<B><A NAME="InTag">In-tag Scripts</A></B><BR>
<BR>
This tool writes a script into a tag: pick the language, the event and type the code. Put the caret inside the tag first, since the script is written where the caret stands.<BR>
<BR>
<B><A NAME="InStyle">In-tag Style</A></B><BR>
<BR>
This tool writes style properties into a tag. As with in-tag scripts, put the caret inside the tag first.<BR>
<BR>
<B><A NAME="T14">Java Applet</A></B><BR>
<BR>
The applet dialog writes the applet tag with its alignment, alternate text, size and spacing.<BR>
<BR>
NOTE:  The tool places an applet on your page; it does not write applets.<BR>
<BR>
<B><A NAME="T15">List Builder /List</A></B><BR>
<BR>
The list builder makes the five list types: definition, directory, itemized, ordered and unordered. Type the items, and use the text colour button to colour them.<BR>
<BR>
<B><A NAME="T16">Marquee</A></B><BR>
<BR>
The marquee dialog has three tabs. Text Attributes sets the scrolling text and its look. Movement sets the behaviour (scroll, slide or alternate), the direction, the number of loops, the scroll amount and the scroll delay. Size and Placement sets where the marquee stands and how big it is.<BR>
<BR>
<B><A NAME="TObject">Object Tags</A></B><BR>
<BR>
The object tool lists the ActiveX controls registered on your computer. Double-click one to insert it; right-click it to reach its options. A check box adds the codebase, from which a reader's browser can fetch the control.<BR>
<BR>
<B><A NAME="T17">Paragraph Builder</A></B><BR>
<BR>
The paragraph builder works like a small word processor: type your text and set its alignment, bold, italic, underline, strike-through, font colour, font name and size. The tool turns it into markup.<BR>
<BR>
<B><A NAME="T18">Parameter Tags</A></B><BR>
<BR>
Controls and applets take their settings from parameter tags. Fill the grid with parameter names and values, and the tool writes one tag for each row.<BR>
<BR>
<B><A NAME="T19">QuickColor</A></B><BR>
<BR>
QuickColor inserts a colour chosen in the colour dialog as a hexadecimal value, ready for any colour attribute.<BR>
<BR>
<B><A NAME="T20">QuickStart</A></B><BR>
<BR>
QuickStart writes the head and body of a document. The Title and Margin tab sets the title and the page margins; the Color and Graphics tab sets the colours, a background image and a watermark; the META information tab adds the description and keywords that search engines read.<BR>
<BR>
Use QuickStart at the beginning of a new document; it writes the skeleton into which the other tools insert their markup.<BR>
<BR>
<B><A NAME="TScript">Script Tags</A></B><BR>
<BR>
This tool inserts the opening and closing script tags for VBScript or JavaScript, with the caret between them.<BR>
<BR>
<B><A NAME="T25">Scripting Tools</A></B><BR>
<BR>
The scripting tools insert ready-made scripts and build others from a few answers. The premade scripts go in as they are; the script generators ask for the text, pictures or colours they use.<BR>
<BR>
<FONT SIZE="4"><I>Premade Scripts</I></FONT><BR>
<B><I>Javascripts</I></B><BR>
<!--Beginning of List-->
<DL>
<DT><B>Autoscroll</B>
<DD>Scrolls the page down slowly by itself.
<DT><B>Back to Previous Page Link</B>
<DD>Makes a link that returns to the page visited before.
<DT><B>Back to Top of Page Link</B>
<DD>Makes a link that jumps to the top of the page.
<DT><B>Current Platform Script</B>
<DD>Shows the operating system the reader is using.
<DT><B>Current Resolution Script</B>
<DD>Shows the reader's screen width and height in pixels.
<DT><B>Current Color-Depth Script</B>
<DD>Shows how many colours the reader's screen can show.
<DT><B>Current Date Script</B>
<DD>Shows today's date.
<DT><B>Current Time Script</B>
<DD>Shows the time of day.
<DT><B>Current Weekday Script</B>
<DD>Shows the day of the week.
<DT><B>CPU Type Script</B>
<DD>Shows the kind of processor the reader's computer has.
<DT><B>Frame Buster</B>
<DD>Brings the page out of another site's frames to fill the window.
<DT><B>Browser Name Script</B>
<DD>Shows the name of the reader's browser.
<DT><B>Last Modified Script</B>
<DD>Shows when the page was last changed.
</DL>
<!--End Of List-->
<B><I>VB Scripts</I></B><BR>
<!--Beginning of List-->
<DL>
<DT><B>Current Date Script</B>
<DD>Writes today's date into the page with VBScript.
<DT><B>Current Weekday Script</B>
<DD>Writes the name of today's weekday.
<DT><B>Current Time Script</B>
<DD>Writes the time at which the page was opened.
<DT><B>Good Morning, Afternoon, and Evening Script</B>
<DD>Greets the reader according to the time of day.
<DT><B>Browser Name Script</B>
<DD>Tells the reader which browser is showing the page.
<DT><B>Last Modified Script</B>
<DD>Writes the date and time of the page's last change.
</DL>
<!--End Of List-->
<FONT SIZE="4"><I>Scripting Tools</I></FONT><BR>
<!--Beginning of List-->
<DL>
<DT><B>Changing Background</B>
<DD>Changes the background colour of the page while the reader watches.
<DT><B>Image rollover</B>
<DD>Swaps a picture for another while the mouse is over it.
<DT><B>Linkbox Script</B>
<DD>Makes a drop-down box of links that goes to the page chosen.
<DT><B>Popup Image</B>
<DD>Opens a picture in a small window of its own.
<DT><B>Random Background Color Script</B>
<DD>Gives the page a different background colour at every visit.
<DT><B>Random Text Script</B>
<DD>Shows one of several texts, chosen at random.
<DT><B>Scrolling Status Bar Message</B>
<DD>Runs a message along the browser's status bar.
</DL>
<!--End Of List-->
<BR>
<B><A NAME="T22">Sound</A></B><BR>
<BR>
The sound dialog adds background sound to a page: the sound file and how many times it loops. Wave, MIDI and AU files can be used.<BR>
<BR>
NOTE:  A sound that loops for ever plays as long as the page is open; give the reader a page without sound where that would disturb.<BR>
<BR>
<B><A NAME="T23">Special Effects</A></B><BR>
<BR>
Special effects are graphics made of markup alone, so they load quickly: 3D Text, Sloped Text, the Gradient Divider (two RGB colours, the number of steps and the height, like the divider at the top of this manual) and Gradient Text.<BR>
<BR>
<B><A NAME="Style">Style Sheet</A></B><BR>
<BR>
The style sheet editor lists the elements on the left; pick one and fill in the property boxes. Choose to write the sheet with or without the style tags, for a sheet inside the page or for an external sheet file.<BR>
<BR>
An external sheet is saved as a file of its own and linked from every page that uses it, so one change restyles the whole site.<BR>
<BR>
<B><A NAME="T24">Table Builder</A></B><BR>
<BR>
The table builder has two tabs. On the Grid Cells tab you type the cells and set their fonts and colours; drag the column borders to set the widths. Row heights you drag are for viewing only and do not reach the markup.<BR>
<BR>
The Table Settings tab sets the title, the border size and colour, the cell padding and spacing, the frame and rules, the alignments, a transparent background and a width in per cent of the page.<BR>
<BR>
<B><A NAME="TVisualVL">Visual VL</A></B><BR>
<BR>
Visual VL is the visual editor, built on the DHTML editing component. It opens with the "!" button below ">" and lets you change the page as you see it; when you close it, the page goes back into your document as source.<BR>
<BR>
<B><A NAME="T26">VRML Orbiter</A></B><BR>
<BR>
The VRML Orbiter builds a three-dimensional site map: a central orb carrying its text, with spheres orbiting it, each linked to an address. Preview the world in a VRML browser and save it as a VRML 2.0 file.<BR>
<BR>
<FONT SIZE="5"><A NAME="5">5. Other Useful Features</A></FONT><BR>
<BR>
Besides the tools, Veltrane 8.0 has a few features that save time in everyday work; they are described below.<BR>
<BR>
<B><A NAME="O1">Importation Features</A></B><BR>
<BR>
Text files and rich-text files can be imported and turned into HTML, keeping line breaks and, for rich text, the formatting. Tab-separated text saved from a spreadsheet can be imported as a table.<BR>
<BR>
The imported table opens in the table builder, where you can change its cells and settings before it is written into your document.<BR>
<BR>
<I>Note: pictures and tables inside rich-text files are not imported.</I><BR>
<BR>
<B><A NAME="O2">Customizable Tag Buttons and List</A></B><BR><BR>
The custom bar has six buttons that insert texts of your own, and the reference tree has a custom list of your own entries. Both are set in the settings dialog.<BR>
<BR>
<B><A NAME="O3">Corva PIM (Personal Information Manager)</A></B><BR><BR>
The organizer keeps an agenda calendar for the years 0 to 3000, a phone directory and a directory of web addresses. A day's agenda can be inserted into your document.<BR>
<BR>
Its entries are kept from one session to the next, so your appointments, numbers and favourite addresses are always at hand.<BR>
<BR>
<B><A NAME="O4">FTP Capability</A></B><BR><BR>
The FTP tool uploads your pages to your web server, several files at a time. The server and user name can be kept in the settings dialog; the password is never written to the settings.<BR>
<BR>
Choose the files in the list, check the server and folder, and start the upload; a message tells you when all files have been sent.<BR>
<BR><BR><BR>
</BODY>
</HTML>)MANUAL";

} // namespace

// Turns the collected lines into one page, ending every line, the last included, with a carriage
// return and line feed; an empty list gives an empty string, and an empty QString in the list
// gives a blank line.
QString JoinPageLines(const QStringList& lines)
{
    QString page;
    for (const QString& line : lines) {
        page += line;
        // CRLF is added whatever separator the lines were split on, so the whole page has uniform
        // line ends.
        page += QStringLiteral("\r\n");
    }
    return page;
}

// Assembles the manual in page order: the head with its title and link hover style, the body
// attributes, a centred banner of the title between two gradient dividers and a subtitle, the
// table of contents, and then kBody, which supplies the closing </BODY> and </HTML> for the tags
// opened here.
QString ManualText()
{
    // Every piece appends to this one list; the page string is made only at the end, by
    // JoinPageLines.
    QStringList lines;
    // The style rule sits inside an HTML comment, so a browser that does not read style sheets
    // shows nothing of it; the <CENTER> opened at the end stays open until the subtitle line
    // closes it.
    lines << QStringLiteral("<HTML>") << QStringLiteral("<HEAD>")
          << QStringLiteral("<TITLE>Veltrane 8.0 Manual</TITLE>")
          << QStringLiteral("<STYLE TYPE=\"text/css\">") << QStringLiteral("<!--")
          << QStringLiteral("A:hover {color: #F08C30}") << QStringLiteral("-->")
          << QStringLiteral("</STYLE>") << QStringLiteral("</HEAD>")
          << QStringLiteral("<BODY BGCOLOR=#FFFFFF LINK=#0000B0 VLINK=#0000B0 ALINK=#FF0000 "
                            "TEXT=#000000>")
          << QStringLiteral("<BASEFONT FACE=\"ARIAL\">") << QStringLiteral("<CENTER>");
    // First divider, above the title; the same helper is called again below the title, so both
    // bands are identical.
    AddGradientDivider(lines);
    lines << QStringLiteral("<FONT SIZE=\"6\" COLOR=\"#FF0000\">Veltrane 8.0</FONT>");
    AddGradientDivider(lines);
    // QString() adds an empty element, which JoinPageLines writes as a blank line; the </CENTER>
    // at the end of the subtitle closes the centring opened with the head.
    lines << QString()
          << QStringLiteral("<FONT SIZE=\"4\">HTML Authoring System</FONT></CENTER><BR>")
          << QStringLiteral("<BR>");
    // The contents come before the body, and their targets are anchors defined in kBody, so every
    // link jumps forward within the same page.
    AddTableOfContents(lines);
    // kBody is split at each '\n' and its lines appended in order; the raw string ends right after
    // </HTML> with no newline, so no empty trailing line is added. fromLatin1 reads one character
    // per byte, so the text must stay within Latin-1.
    lines << QString::fromLatin1(kBody).split(QLatin1Char('\n'));
    // Every line, from <HTML> to </HTML>, gets its CRLF ending here.
    return JoinPageLines(lines);
}

} // namespace Documentation
