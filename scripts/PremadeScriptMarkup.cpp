/*
 * Two fixed catalogues of ready-made snippets, one JavaScript and one VBScript, and the lookups
 * over them. PremadeScriptNames lists a catalogue's names in table order, built once and cached.
 * PremadeScript finds a snippet by its exact name and returns either its anchor text alone or its
 * body wrapped in a SCRIPT block with an HTML comment inside, with lines joined by CRLF.
 */
#include "scripts/PremadeScriptMarkup.h"

#include "editor/DialogSupport.h"

#include <vector>

namespace {

// An entry with an anchor returns only that anchor, and its body is not used; entries without an
// anchor use the body. Entries that give no fourth value keep endsWithLineEnd false.
struct Snippet {
    const char* name;
    // Either an anchor inserted alone, or the body lines of a SCRIPT block.
    const char* anchor;
    std::vector<const char*> body;
    bool endsWithLineEnd = false; // a line end after "</SCRIPT>"
};

// A function-local static: the list is built on first use and shared by every later call.
const std::vector<Snippet>& javaScripts()
{
    static const std::vector<Snippet> list = {
        {"Autoscroll", nullptr,
         {"function Scroller() {", "window.scrollBy(0,1)", "setTimeout('Scroller()',50)", "}", "Scroller()"},
         true},
        {"Back to Previous Page Link",
         "<A HREF=\"javascript:window.history.go(-1)\">Back to Previous Page</A>", {}},
        {"Back to Top of Page Link", "<A HREF=\"javascript:window.scrollTo(0,0)\">Back to Top of Page</A>", {}},
        {"Browser Name Script", nullptr, {"document.write('You are running ' + navigator.appName)"}},
        {"CPU Type Script", nullptr, {"document.write('Your processor is a ' + navigator.cpuClass)"}},
        {"Current Color-Depth Script", nullptr,
         {"document.write('Your color depth is ' + screen.colorDepth+ ' bit')"}},
        {"Current Date Script", nullptr,
         {"var Now = new Date", "var CurMonth", "CurMonth = Now.getMonth() + 1",
          "document.write(\"Today is \" + CurMonth + \"/\" + Now.getDate() + \"/\" + Now.getYear())"}},
        {"Current Platform Script", nullptr, {"document.write('Your platform is ' + navigator.platform)"}},
        {"Current Resolution Script", nullptr,
         {"document.write('Your resolution is ' + screen.width + ' by ' + screen.height)"}},
        {"Current Time Script", nullptr,
         {"var Now = new Date", "var CurSeconds", "var CurHour", "var PMAM",
          "CurSeconds = \"\" + Now.getSeconds()", "if (Now.getSeconds() < 10) {",
          "CurSeconds = \"0\" + Now.getSeconds()", "}", "CurHour = Now.getHours()", "PMAM = \"AM\"",
          "if (Now.getHours() > 12) {", "CurHour = Now.getHours() - 12", "PMAM = \"PM\"", "}",
          "document.write(\"The Time is \" + CurHour + \":\" + Now.getMinutes() + \":\" + CurSeconds + \" \" + PMAM)"}},
        {"Current Weekday Script", nullptr,
         {"var DayTitle = new Array (\"Sunday\", \"Monday\", \"Tuesday\", \"Wednesday\", \"Thursday\", "
          "\"Friday\", \"Saturday\")",
          "var Now = new Date", "document.write(\"Today is \" + DayTitle[Now.getDay()])"}},
        {"Frame Buster", nullptr, {"if (top.location != self.location) {", "top.location = self.location", "}"}},
        {"Last Modified Script", nullptr,
         {"document.write('This document was last modified: ' + document.lastModified)"}},
        {"View Source Code Script",
         "<A HREF=\"javascript:window.location='view-source:'+window.location\">View Source Code For this Page</A>",
         {}},
    };
    return list;
}

const std::vector<Snippet>& vbScripts()
{
    // Several names also appear in the JavaScript list; the catalogue argument decides which entry
    // a name finds.
    static const std::vector<Snippet> list = {
        {"Browser Name Script", nullptr, {"Document.write(\"You are using \" & navigator.appname)"}},
        {"Current Date Script", nullptr, {"Document.write(\"Today is \" & Date)"}},
        {"Current Time Script", nullptr, {"Document.write(\"The Time is \" & Time)"}},
        {"Current Weekday Script", nullptr,
         {"Dim DayNum, Daytext", "DayNum = Weekday(Date, 0)", "If DayNum = 1 Then Daytext = \"Sunday\"",
          "If DayNum = 2 Then Daytext = \"Monday\"", "If DayNum = 3 Then Daytext = \"Tuesday\"",
          "If DayNum = 4 Then Daytext = \"Wednesday\"", "If DayNum = 5 Then Daytext = \"Thursday\"",
          "If DayNum = 6 Then Daytext = \"Friday\"", "If DayNum = 7 Then Daytext = \"Saturday\"",
          "Document.write(\"Today is \" & Daytext)"}},
        {"Good Morning, Afternoon, or Evening Script", nullptr,
         {"If Hour(Time) >= 17 And Hour(Time) < 24 Then", "Document.Write(\"Good Evening\")", "End If",
          "If Hour(Time) >= 12 And Hour(Time) < 17 Then", "Document.Write(\"Good Afternoon\")", "End If",
          "If Hour(Time) >= 0 And Hour(Time) < 12 Then", "Document.Write(\"Good Morning\")", "End If", ""},
         true},
        {"Last Modified Script", nullptr,
         {"Document.write(\"This document was last modified: \" & document.lastModified)"}},
    };
    return list;
}

// Any catalogue value other than JavaScript selects the VBScript list.
const std::vector<Snippet>& snippets(ScriptCatalogue list)
{
    return list == ScriptCatalogue::JavaScript ? javaScripts() : vbScripts();
}

} // namespace

const QStringList& PremadeScriptNames(ScriptCatalogue list)
{
    // Both name lists are built on the first call, for both catalogues at once, and returned by
    // reference to statics that live for the rest of the run.
    static const auto namesOf = [](const std::vector<Snippet>& s) {
        QStringList names;
        for (const Snippet& snippet : s)
            names << QString::fromLatin1(snippet.name);
        return names;
    };
    static const QStringList js = namesOf(javaScripts());
    static const QStringList vbs = namesOf(vbScripts());
    return list == ScriptCatalogue::JavaScript ? js : vbs;
}

QString PremadeScript(ScriptCatalogue list, const QString& name)
{
    for (const Snippet& s : snippets(list)) {
        // Names match exactly, with case; the first entry with the name wins, and an unknown name
        // falls through to an empty string.
        if (name != QLatin1String(s.name))
            continue;
        if (s.anchor)
            return QString::fromLatin1(s.anchor);
        // The language attribute follows the catalogue, not the snippet.
        QString text = list == ScriptCatalogue::JavaScript ? QStringLiteral("<SCRIPT language=\"Javascript\">")
                                                           : QStringLiteral("<SCRIPT language=\"VBScript\">");
        // Example: "Frame Buster" gives the SCRIPT start tag, "<!--", its three body lines, "-->"
        // and "</SCRIPT>", with CRLF after each of the first six and none after the end tag. An
        // empty body line, as at the end of the VBScript greeting entry, gives a blank line before
        // "-->".
        text += CRLF + QStringLiteral("<!--") + CRLF;
        for (const char* line : s.body)
            text += QString::fromLatin1(line) + CRLF;
        text += QStringLiteral("-->") + CRLF + QStringLiteral("</SCRIPT>");
        // Only entries marked true get a CRLF after the end tag.
        if (s.endsWithLineEnd)
            text += CRLF;
        return text;
    }
    return QString();
}
