/*
 * Holds the event list both script dialogs offer and two text builders: one makes a whole SCRIPT
 * element from a ScriptTag, the other makes an event attribute for the inside of a start tag.
 */
#include "scripts/ScriptTagMarkup.h"

#include "editor/DialogSupport.h"

const QStringList& ScriptEventNames()
{
    // Built on the first call and shared by reference after that.
    static const QStringList names = {
        "onabort", "onafterupdate", "onbeforeunload", "onbeforeupdate", "onblur", "onbounce", "onchange",
        "onclick", "ondataavailable", "ondatasetchanged", "ondatasetcomplete", "ondblclick", "ondragstart",
        "onerror", "onerrorupdate", "onfilterchange", "onfinish", "onfocus", "onhelp", "onkeydown",
        "onkeypress", "onkeyup", "onload", "onmousedown", "onmousemove", "onmouseout", "onmouseover",
        "onmouseup", "onreadystatechange", "onreset", "onresize", "onrowenter", "onrowexit", "onscroll",
        "onselect", "onselectstart", "onstart", "onsubmit", "onunload"};
    return names;
}

QString ScriptTagMarkup(const ScriptTag& t)
{
    // The body is the comment opener, two empty lines and the comment closer, joined by CRLF,
    // which leaves room to type the code between the markers.
    return "<SCRIPT" + Attr("LANGUAGE", t.language) + Attr("EVENT", t.event) + Attr("FOR", t.forObject)
           + Attr("SRC", t.source) + ">" + CRLF + "<!--" + CRLF + CRLF + CRLF + "-->" + CRLF + "</SCRIPT>";
}

QString InTagScriptMarkup(const QString& language, const QString& event, const QString& code)
{
    // The leading space lets the text follow a tag name directly. For example, VBScript, onclick
    // and go() give ` language="VBScript" onclick="go()"`. With no language the result starts with
    // two spaces.
    QString text = QStringLiteral(" ");
    if (!language.isEmpty())
        text += "language=\"" + language + "\"";
    return text + " " + event + "=\"" + code + "\"";
}
