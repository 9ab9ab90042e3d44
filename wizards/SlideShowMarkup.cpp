/*
 * Builds a self-contained slide show page. The first slide's image and caption are written into a
 * table, and an embedded script holds every source and caption in two parallel arrays that the
 * Advance button steps through.
 */
#include "wizards/SlideShowMarkup.h"

#include "editor/DialogSupport.h"

#include <QStringList>

namespace {
// "\"a\", \"b\"": each entry in double quotes, a comma and a blank between them.
QString QuotedList(const QStringList& entries)
{
    QStringList quoted;
    // Each entry is wrapped in double quotes exactly as given, with nothing escaped.
    for (const QString& e : entries)
        quoted << QLatin1Char('"') + e + QLatin1Char('"');
    return quoted.join(QStringLiteral(", "));
}
} // namespace

// The script's wrap test uses the last index. With 3 slides it reads if(CurrentSlide == 2), so a
// click on the third slide sets both counters to -1, and the increments bring them back to 0, the
// first slide.
QString SlideShowMarkup(const QList<Slide>& slides)
{
    QStringList sources, captions;
    for (const Slide& s : slides) {
        sources << s.source;
        captions << s.caption;
    }
    // value(0) yields an empty string when there are no slides, which leaves the first image and
    // caption cells empty.
    const QString first = sources.value(0);
    const QString firstCaption = captions.value(0);
    // The script reaches the image and caption cells through their IDs, PicShow and Captioner, so
    // those IDs must match the script lines.
    const QStringList lines = {
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\">"),
        QStringLiteral("<HTML>"),
        QStringLiteral("<HEAD>"),
        QStringLiteral("<TITLE>Slide Show</TITLE>"),
        QStringLiteral("</HEAD>"),
        QStringLiteral("<BODY TEXT=#000000 BGCOLOR=#FFFFFF>"),
        QStringLiteral("<CENTER>"),
        QStringLiteral("<FONT FACE=\"ARIAL\" SIZE=\"6\">Slide Show</FONT>"),
        QStringLiteral("<BR>"),
        QStringLiteral("<TABLE BORDER=1 WIDTH=75% HEIGHT=75%>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD ALIGN=\"CENTER\" VALIGN=\"CENTER\"><IMG ID=\"PicShow\" SRC=\"") + first
            + QStringLiteral("\"></TD>"),
        QStringLiteral("</TR>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD ID=\"Captioner\" ALIGN=\"CENTER\" VALIGN=\"CENTER\">") + firstCaption
            + QStringLiteral("</TD>"),
        QStringLiteral("</TR>"),
        QStringLiteral("</TABLE>"),
        QStringLiteral("<BR>"),
        QStringLiteral("<BUTTON ID=\"Advancer\" onclick=\"AdvanceSlide()\">Advance</BUTTON>"),
        QStringLiteral("</CENTER>"),
        QStringLiteral("<SCRIPT LANGUAGE=\"Javascript\">"),
        QStringLiteral("<!--"),
        QStringLiteral("var Slides = new Array (") + QuotedList(sources) + QStringLiteral(")"),
        QStringLiteral("var Captions = new Array(") + QuotedList(captions) + QStringLiteral(")"),
        QStringLiteral("var CurrentSlide=0"),
        QStringLiteral("var CurrentCaption=0"),
        QStringLiteral("function AdvanceSlide()"),
        QStringLiteral("{"),
        QStringLiteral(" if(CurrentSlide == ") + QString::number(slides.size() - 1) + QStringLiteral(")"),
        QStringLiteral(" {"),
        QStringLiteral("   CurrentSlide=-1"),
        QStringLiteral("   CurrentCaption=-1"),
        QStringLiteral(" }"),
        QStringLiteral("CurrentSlide++"),
        QStringLiteral("CurrentCaption++"),
        QStringLiteral("PicShow.src=Slides[CurrentSlide]"),
        QStringLiteral("Captioner.innerText=Captions[CurrentCaption]"),
        QStringLiteral("}"),
        QStringLiteral("-->"),
        QStringLiteral("</SCRIPT>"),
        QString(),
        QStringLiteral("</BODY>"),
        QStringLiteral("</HTML>"),
    };
    // Lines are joined with CRLF, and one more CRLF follows </HTML>.
    return lines.join(CRLF) + CRLF;
}
