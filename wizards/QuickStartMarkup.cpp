/*
 * Builds the QuickStart page text from a QuickStartPage and holds the two fixed lists its dialog
 * offers. QuickStartMarkup writes the page top to bottom: document type, HTML and HEAD with the
 * title, the optional META and LINK lines, the BODY start tag, then the closing tags. Each list is
 * built once, on first call, and shared by reference.
 */
#include "wizards/QuickStartMarkup.h"

#include "editor/DialogSupport.h"

const QStringList& QuickStartDocTypes()
{
    // The list is static, so it is made on first use and every caller gets the same object.
    // Entries are kept exactly as written, spacing included.
    static const QStringList lines = {
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\"> "),
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">"),
        QStringLiteral("<!DOCTYPE HTML PUBLIC  \"-//IETF//DTD HTML 2.0//EN\">"),
        QStringLiteral("<!DOCTYPE HTML PUBLIC  \"-//IETF//DTD HTML Level 1//EN\">"),
        QStringLiteral("<!DOCTYPE HTML PUBLIC  \"-//Microsoft/DTD Microsoft Internet Explorer 3.01 HTML//EN\">"),
    };
    return lines;
}

const QStringList& QuickStartTransitions()
{
    static const QStringList names = {
        QStringLiteral("Blend in"),
        QStringLiteral("Box in "),
        QStringLiteral("Box out "),
        QStringLiteral("Circle in "),
        QStringLiteral("Circle out  "),
        QStringLiteral("Wipe up  "),
        QStringLiteral("Wipe down  "),
        QStringLiteral("Wipe right  "),
        QStringLiteral("Wipe left "),
        QStringLiteral("Vertical blinds  "),
        QStringLiteral("Horizontal blinds "),
        QStringLiteral("Checkerboard across"),
        QStringLiteral("Checkerboard down "),
        QStringLiteral("Random dissolve "),
        QStringLiteral("Split vertical in  "),
        QStringLiteral("Split vertical out"),
        QStringLiteral("Split horizontal in "),
        QStringLiteral("Split horizontal out"),
        QStringLiteral("Strips left down  "),
        QStringLiteral("Strips left up "),
        QStringLiteral("Strips right down "),
        QStringLiteral("Strips right up "),
        QStringLiteral("Random bars horizontal "),
        QStringLiteral("Random bars vertical "),
        QStringLiteral("Random"),
    };
    return names;
}

QString QuickStartMarkup(const QuickStartPage& p)
{
    QString out = p.docType + CRLF
                + QStringLiteral("<HTML>") + CRLF
                + QStringLiteral("<HEAD>") + CRLF
                + QStringLiteral("<TITLE>") + p.title + QStringLiteral("</TITLE>") + CRLF;
    // Each optional head line depends only on its own field. They always come in this order:
    // keywords, transition, refresh, style sheet.
    if (!p.keywords.isEmpty())
        out += QStringLiteral("<META HTTP-EQUIV=\"Keywords\" CONTENT=\"") + p.keywords + QStringLiteral("\">") + CRLF;
    // Duration is fixed at 4. transitionIndex is written as a plain number, so the default 1 gives
    // Transition=1.
    if (p.transition)
        out += QStringLiteral("<META http-equiv=\"Page-Enter\" CONTENT=\"RevealTrans(Duration=4,Transition=")
             + QString::number(p.transitionIndex) + QStringLiteral(")\">") + CRLF;
    // Only an exact "0" counts as no refresh, so " 0" or "00" still write a line. With seconds
    // "30", goto on and URL "next.htm", the content becomes "30 ;URL=next.htm". With goto off or
    // no URL, it is just "30".
    if (!p.refreshSeconds.isEmpty() && p.refreshSeconds != QLatin1String("0")) {
        QString content = p.refreshSeconds;
        if (p.refreshGoto && !p.refreshUrl.isEmpty())
            content += QStringLiteral(" ;URL=") + p.refreshUrl;
        out += QStringLiteral("<META HTTP-EQUIV=\"REFRESH\" CONTENT=\"") + content + QStringLiteral("\">") + CRLF;
    }
    // The LINK line depends on the flag alone, so a set flag with no path still writes an empty
    // HREF.
    if (p.linkedStyleSheet)
        out += QStringLiteral("<LINK REL=\"STYLESHEET\" HREF=\"") + p.styleSheet + QStringLiteral("\">") + CRLF;
    out += QStringLiteral("</HEAD>") + CRLF;
    // Attributes follow in a fixed order after the tag name. BGPROPERTIES is added only when the
    // watermark is set and there is a background image.
    out += QStringLiteral("<BODY") + Attr(QStringLiteral("LEFTMARGIN"), p.leftMargin)
         + Attr(QStringLiteral("TOPMARGIN"), p.topMargin) + Attr(QStringLiteral("TEXT"), p.textColor)
         + Attr(QStringLiteral("LINK"), p.linkColor) + Attr(QStringLiteral("VLINK"), p.visitedLinkColor)
         + Attr(QStringLiteral("ALINK"), p.activeLinkColor) + Attr(QStringLiteral("BGCOLOR"), p.backgroundColor)
         + Attr(QStringLiteral("BACKGROUND"), p.backgroundImage)
         + Attr(QStringLiteral("INSTRUCTIONS"), p.tvInstructions) + Attr(QStringLiteral("CREDITS"), p.tvCredits)
         + Attr(QStringLiteral("LOGO"), p.tvLogo)
         + (p.watermark && !p.backgroundImage.isEmpty() ? QStringLiteral(" BGPROPERTIES=\"FIXED\"") : QString())
         + QStringLiteral(">") + CRLF;
    // Two more line ends leave two empty lines between the BODY start tag and its end tag.
    out += CRLF + CRLF + QStringLiteral("</BODY>") + CRLF + QStringLiteral("</HTML>") + CRLF;
    return out;
}
