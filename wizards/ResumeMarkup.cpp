/*
 * Writes a whole resume page from a Resume: a head with the name as title, an Arial block with the
 * contact details, then a definition list with one heading and entry per filled section.
 */
#include "wizards/ResumeMarkup.h"

#include "editor/DialogSupport.h"
#include "editor/TextImport.h"

const QStringList& ResumeSectionTitles()
{
    static const QStringList titles = {
        QStringLiteral("Objective"), QStringLiteral("Qualifications"), QStringLiteral("Education"),
        QStringLiteral("Experience"), QStringLiteral("Affiliations"), QStringLiteral("Awards"),
        QStringLiteral("References"),
    };
    return titles;
}

QString ResumeMarkup(const Resume& r)
{
    // Name and phone go in as typed, and the phone line is written even when it is empty. Only the
    // address passes through TextToHtml.
    QString out = QStringLiteral("<HTML>") + CRLF
                + QStringLiteral("<HEAD>") + CRLF
                + QStringLiteral("<TITLE>") + r.name + QStringLiteral("</TITLE>") + CRLF
                + QStringLiteral("</HEAD>") + CRLF
                + QStringLiteral("<BODY>") + CRLF
                + QStringLiteral("<FONT FACE=\"ARIAL\">") + CRLF
                + QStringLiteral("<FONT SIZE=6>") + r.name + QStringLiteral("</FONT><BR>") + CRLF
                + TextToHtml(r.address) + QStringLiteral("<BR>") + CRLF
                + QStringLiteral("Phone: ") + r.phone + QStringLiteral("<BR>") + CRLF;
    if (!r.fax.isEmpty())
        out += QStringLiteral("Fax: ") + r.fax + QStringLiteral("<BR>") + CRLF;
    if (!r.email.isEmpty())
        out += r.email + QStringLiteral("<BR>") + CRLF;
    out += QStringLiteral("<DL>") + CRLF;
    const QStringList& titles = ResumeSectionTitles();
    // The same index picks the section text and its heading, so headings stay paired with their
    // text even when an empty section is skipped.
    for (int i = 0; i < int(r.sections.size()); ++i) {
        if (r.sections[i].isEmpty())
            continue;
        out += QStringLiteral("<DT><B>") + titles.at(i) + QStringLiteral("</B>") + CRLF
             + QStringLiteral("<DD>") + TextToHtml(r.sections[i]) + QStringLiteral("<BR><BR>") + CRLF + CRLF;
    }
    // No line end follows the final </HTML>.
    out += QStringLiteral("</DL>") + CRLF + QStringLiteral("</FONT>") + CRLF + QStringLiteral("</BODY>") + CRLF
         + QStringLiteral("</HTML>");
    return out;
}
