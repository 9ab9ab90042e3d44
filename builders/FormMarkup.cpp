/*
 * Writes the form builder's FORM skeleton, framed by begin and end comments. Also builds the
 * mailto action that the e-mail preset puts into the action field.
 */
#include "builders/FormMarkup.h"

#include "editor/DialogSupport.h"

QString FormMarkup(const FormFields& f)
{
    return "<!-- Begin Form -->" + CRLF + "<FORM" + Attr("NAME", f.name) + Attr("ID", f.id) +
           Attr("CLASS", f.cls) + Attr("TITLE", f.title) + Attr("ACTION", f.action) +
           Attr("METHOD", f.method) + Attr("TARGET", f.target) + Attr("ENCTYPE", f.enctype) + ">" +
           CRLF + CRLF + CRLF + "</FORM>" + CRLF + "<!-- Form End -->" + CRLF;
}

QString MailFormAction(const QString& address)
{
    return "mailto:" + address + "?subject=Posted Data";
}
