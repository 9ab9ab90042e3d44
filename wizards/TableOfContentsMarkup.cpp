/*
 * Builds the table of contents page as one string, ending every line in CRLF: a fixed head and
 * heading, the header inside H3, one link per entry in order, and the closing tags. For example,
 * an entry titled Home with address index.html becomes one LI line whose anchor's HREF is
 * index.html and whose text is Home. With no entries the UL stays empty.
 */
#include "wizards/TableOfContentsMarkup.h"

#include "editor/DialogSupport.h"

QString TableOfContentsMarkup(const QString& header, const QList<TocEntry>& entries)
{
    QString out = QStringLiteral("<HTML>") + CRLF
                + QStringLiteral("<HEAD>") + CRLF
                + QStringLiteral("<TITLE>Table of Contents</TITLE>") + CRLF
                + QStringLiteral("</HEAD>") + CRLF
                + QStringLiteral("<BODY>") + CRLF
                + QStringLiteral("<H1>Table of Contents</H1>") + CRLF
                + QStringLiteral("<HR>") + CRLF
                + QStringLiteral("<H3>") + header + QStringLiteral("</H3>") + CRLF
                + QStringLiteral("<UL>") + CRLF;
    for (const TocEntry& e : entries)
        out += QStringLiteral("<LI><A HREF=\"") + e.url + QStringLiteral("\">") + e.title
             + QStringLiteral("</A></LI>") + CRLF;
    out += QStringLiteral("</UL>") + CRLF + QStringLiteral("<HR>") + CRLF + QStringLiteral("</BODY>") + CRLF
         + QStringLiteral("</HTML>") + CRLF;
    return out;
}
