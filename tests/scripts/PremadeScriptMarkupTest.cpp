/*
 * Checks the premade script catalogue against a hand-written table of exact markup. cases() builds
 * each expected snippet from the shared JS or VBS opening, the lines joined by L, and the END
 * closing. The first test compares every entry, then checks that the two lists together hold
 * exactly as many names as the table has rows. The other tests fix each list's order and show that
 * lookup matches a whole name within one list only, giving nothing otherwise.
 */
#include "support/Printers.h" // readable Qt strings in failures
#include "scripts/PremadeScriptMarkup.h"

#include <gtest/gtest.h>

namespace {

// The lines, each followed by CR LF.
QString L(std::initializer_list<const char*> lines)
{
    // Each line gets its own CR LF, so L({"a", "b"}) gives "a\r\nb\r\n" and an empty list gives an
    // empty string.
    QString text;
    for (const char* line : lines)
        text += QString::fromLatin1(line) + "\r\n";
    return text;
}

// One expected lookup: the list to search, the name as given, and the whole markup it must return.
struct Case {
    ScriptCatalogue list;
    const char* name;
    QString expected;
};

// The opening that every script-tag snippet shares: a SCRIPT tag naming the language, then an HTML
// comment start, each ending in CR LF.
const QString JS = QStringLiteral("<SCRIPT language=\"Javascript\">\r\n<!--\r\n");
const QString VBS = QStringLiteral("<SCRIPT language=\"VBScript\">\r\n<!--\r\n");
// Has no CR LF after the closing tag, so snippets such as Autoscroll that end with one append it
// themselves.
const QString END = QStringLiteral("-->\r\n</SCRIPT>");

// Link snippets like Back to Previous Page are bare anchor tags with no wrapper and no trailing CR
// LF.
std::vector<Case> cases()
{
    using enum ScriptCatalogue;
    // The same name, such as Browser Name Script, appears once per list with different markup, so
    // a row is keyed by list and name together.
    return {
        {JavaScript, "Autoscroll",
         JS + L({"function Scroller() {", "window.scrollBy(0,1)", "setTimeout('Scroller()',50)", "}", "Scroller()"})
             + END + "\r\n"},
        {JavaScript, "Back to Previous Page Link",
         "<A HREF=\"javascript:window.history.go(-1)\">Back to Previous Page</A>"},
        {JavaScript, "Back to Top of Page Link", "<A HREF=\"javascript:window.scrollTo(0,0)\">Back to Top of Page</A>"},
        {JavaScript, "Browser Name Script", JS + L({"document.write('You are running ' + navigator.appName)"}) + END},
        {JavaScript, "CPU Type Script", JS + L({"document.write('Your processor is a ' + navigator.cpuClass)"}) + END},
        {JavaScript, "Current Color-Depth Script",
         JS + L({"document.write('Your color depth is ' + screen.colorDepth+ ' bit')"}) + END},
        {JavaScript, "Current Date Script",
         JS
             + L({"var Now = new Date", "var CurMonth", "CurMonth = Now.getMonth() + 1",
                  "document.write(\"Today is \" + CurMonth + \"/\" + Now.getDate() + \"/\" + Now.getYear())"})
             + END},
        {JavaScript, "Current Platform Script", JS + L({"document.write('Your platform is ' + navigator.platform)"}) + END},
        {JavaScript, "Current Resolution Script",
         JS + L({"document.write('Your resolution is ' + screen.width + ' by ' + screen.height)"}) + END},
        {JavaScript, "Current Time Script",
         JS
             + L({"var Now = new Date", "var CurSeconds", "var CurHour", "var PMAM",
                  "CurSeconds = \"\" + Now.getSeconds()", "if (Now.getSeconds() < 10) {",
                  "CurSeconds = \"0\" + Now.getSeconds()", "}", "CurHour = Now.getHours()", "PMAM = \"AM\"",
                  "if (Now.getHours() > 12) {", "CurHour = Now.getHours() - 12", "PMAM = \"PM\"", "}",
                  "document.write(\"The Time is \" + CurHour + \":\" + Now.getMinutes() + \":\" + CurSeconds + \" \" "
                  "+ PMAM)"})
             + END},
        {JavaScript, "Current Weekday Script",
         JS
             + L({"var DayTitle = new Array (\"Sunday\", \"Monday\", \"Tuesday\", \"Wednesday\", \"Thursday\", "
                  "\"Friday\", \"Saturday\")",
                  "var Now = new Date", "document.write(\"Today is \" + DayTitle[Now.getDay()])"})
             + END},
        {JavaScript, "Frame Buster",
         JS + L({"if (top.location != self.location) {", "top.location = self.location", "}"}) + END},
        {JavaScript, "Last Modified Script",
         JS + L({"document.write('This document was last modified: ' + document.lastModified)"}) + END},
        {JavaScript, "View Source Code Script",
         "<A HREF=\"javascript:window.location='view-source:'+window.location\">View Source Code For this Page</A>"},
        {VBScript, "Browser Name Script", VBS + L({"Document.write(\"You are using \" & navigator.appname)"}) + END},
        {VBScript, "Current Date Script", VBS + L({"Document.write(\"Today is \" & Date)"}) + END},
        {VBScript, "Current Time Script", VBS + L({"Document.write(\"The Time is \" & Time)"}) + END},
        {VBScript, "Current Weekday Script",
         VBS
             + L({"Dim DayNum, Daytext", "DayNum = Weekday(Date, 0)", "If DayNum = 1 Then Daytext = \"Sunday\"",
                  "If DayNum = 2 Then Daytext = \"Monday\"", "If DayNum = 3 Then Daytext = \"Tuesday\"",
                  "If DayNum = 4 Then Daytext = \"Wednesday\"", "If DayNum = 5 Then Daytext = \"Thursday\"",
                  "If DayNum = 6 Then Daytext = \"Friday\"", "If DayNum = 7 Then Daytext = \"Saturday\"",
                  "Document.write(\"Today is \" & Daytext)"})
             + END},
        {VBScript, "Good Morning, Afternoon, or Evening Script",
         VBS
             + L({"If Hour(Time) >= 17 And Hour(Time) < 24 Then", "Document.Write(\"Good Evening\")", "End If",
                  "If Hour(Time) >= 12 And Hour(Time) < 17 Then", "Document.Write(\"Good Afternoon\")", "End If",
                  "If Hour(Time) >= 0 And Hour(Time) < 12 Then", "Document.Write(\"Good Morning\")", "End If", ""})
             + END + "\r\n"},
        {VBScript, "Last Modified Script",
         VBS + L({"Document.write(\"This document was last modified: \" & document.lastModified)"}) + END},
    };
}

TEST(PremadeScriptMarkup, EveryCatalogueEntryIsExact)
{
    // Built once so the count check below uses the same table the loop compared.
    const std::vector<Case> all = cases();
    for (const Case& c : all)
        EXPECT_EQ(PremadeScript(c.list, QString::fromLatin1(c.name)), c.expected) << c.name;
    // The table covers both lists whole.
    int listed = 0;
    // Names shared by both lists are counted once in each list, matching their separate rows in
    // the table.
    for (ScriptCatalogue list : {ScriptCatalogue::JavaScript, ScriptCatalogue::VBScript})
        listed += int(PremadeScriptNames(list).size());
    // A name added to either list without a row here raises the count and fails this check.
    EXPECT_EQ(listed, int(all.size()));
}

TEST(PremadeScriptMarkup, ListsHoldTheirNamesInOrder)
{
    // The lists are compared whole, so both order and count matter; an extra, missing or moved
    // name fails.
    EXPECT_EQ(PremadeScriptNames(ScriptCatalogue::VBScript),
              QStringList({"Browser Name Script", "Current Date Script", "Current Time Script",
                           "Current Weekday Script", "Good Morning, Afternoon, or Evening Script",
                           "Last Modified Script"}));
    EXPECT_EQ(PremadeScriptNames(ScriptCatalogue::JavaScript),
              QStringList({"Autoscroll", "Back to Previous Page Link", "Back to Top of Page Link",
                           "Browser Name Script", "CPU Type Script", "Current Color-Depth Script",
                           "Current Date Script", "Current Platform Script", "Current Resolution Script",
                           "Current Time Script", "Current Weekday Script", "Frame Buster", "Last Modified Script",
                           "View Source Code Script"}));
}

// Lookup ignores no case, spacing or line ends, and does not fall back to the other list.
TEST(PremadeScriptMarkup, NamesAreMatchedExactlyOrGiveNothing)
{
    // Differs from a real name only in case, a trailing space, a trailing CR LF, or by being
    // empty.
    for (const char* name : {"", "frame buster", "Frame Buster ", "Autoscroll\r\n"})
        EXPECT_EQ(PremadeScript(ScriptCatalogue::JavaScript, QString::fromLatin1(name)), QString()) << name;
    // Names of one list are not looked up in the other.
    EXPECT_EQ(PremadeScript(ScriptCatalogue::VBScript, "Frame Buster"), QString());
    // A name that exists only in the VBScript list is not found when the JavaScript list is
    // searched.
    EXPECT_EQ(PremadeScript(ScriptCatalogue::JavaScript, "Good Morning, Afternoon, or Evening Script"), QString());
}

} // namespace
