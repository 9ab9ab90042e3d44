/*
 * Joins the Applet's fields into one APPLET tag followed by its closing tag. NAME, CODEBASE and
 * CODE are written literally even when empty; the other fields go through Attr.
 */
#include "builders/AppletMarkup.h"

#include "editor/DialogSupport.h"

QString AppletMarkup(const Applet& a)
{
    return "<APPLET NAME=\"" + a.name + "\"" + Attr("ALIGN", a.align) + Attr("ALT", a.alt)
           + " CODEBASE=\"" + a.codebase + "\" CODE=\"" + a.code + "\"" + Attr("WIDTH", a.width)
           + Attr("HEIGHT", a.height) + Attr("HSPACE", a.hspace) + Attr("VSPACE", a.vspace)
           + "></APPLET>";
}
