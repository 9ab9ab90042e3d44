/*
 * Turns the HTML application options into a complete page: a head holding the title and one
 * HTA:APPLICATION element, and a body with no content.
 */
#include "wizards/HtmlApplicationMarkup.h"

#include "editor/DialogSupport.h"

namespace {
QString YesNo(const char* name, bool on)
{
    // Gives ' NAME="yes"' or ' NAME="no"'. The leading blank separates it from the attribute
    // before it.
    return QLatin1Char(' ') + QString::fromLatin1(name) + (on ? QStringLiteral("=\"yes\"") : QStringLiteral("=\"no\""));
}
} // namespace

QString HtmlApplicationMarkup(const HtmlApplicationOptions& o)
{
    // The attributes appear in the output in this order. The name is written as typed, both here
    // and in the TITLE.
    const QString element = QStringLiteral("<HTA:APPLICATION ID=oHTA APPLICATIONNAME=\"") + o.name + QLatin1Char('"')
                          + Attr(QStringLiteral("VERSION"), o.version) + Attr(QStringLiteral("BORDER"), o.border)
                          + Attr(QStringLiteral("BORDERSTYLE"), o.borderStyle)
                          + Attr(QStringLiteral("WINDOWSTATE"), o.windowState) + Attr(QStringLiteral("ICON"), o.icon)
                          + YesNo("CAPTION", o.caption) + YesNo("MAXIMIZEBUTTON", o.maximizeButton)
                          + YesNo("MINIMIZEBUTTON", o.minimizeButton) + YesNo("SHOWINTASKBAR", o.showInTaskbar)
                          + YesNo("SINGLEINSTANCE", o.singleInstance) + YesNo("SYSMENU", o.sysMenu)
                          + QLatin1Char('>');
    // Every line ends with CR LF, including the two blank lines that leave room inside the body.
    return QStringLiteral("<HTML>") + CRLF
         + QStringLiteral("<HEAD>") + CRLF
         + QStringLiteral("<TITLE>") + o.name + QStringLiteral("</TITLE>") + CRLF
         + element + CRLF
         + QStringLiteral("</HEAD>") + CRLF
         + QStringLiteral("<BODY>") + CRLF + CRLF + CRLF
         + QStringLiteral("</BODY>") + CRLF
         + QStringLiteral("</HTML>") + CRLF;
}
