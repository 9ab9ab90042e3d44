/*
 * Joins the fields into one IFRAME tag closed by its end tag. The text fields go through Attr,
 * while the two flags always write FRAMEBORDER "1" or "0" and SCROLLING "YES" or "NO".
 */
#include "builders/FloatingFrameMarkup.h"

#include "editor/DialogSupport.h"

QString FloatingFrameMarkup(const FloatingFrame& f)
{
    return "<IFRAME" + Attr("ALIGN", f.align) + Attr("NAME", f.name) + Attr("SRC", f.src)
           + Attr("ID", f.id) + Attr("HEIGHT", f.height) + Attr("WIDTH", f.width)
           + Attr("MARGINHEIGHT", f.marginHeight) + Attr("MARGINWIDTH", f.marginWidth)
           + (f.frameBorder ? " FRAMEBORDER=\"1\"" : " FRAMEBORDER=\"0\"")
           + (f.scrollBars ? " SCROLLING=\"YES\"" : " SCROLLING=\"NO\"") + "></IFRAME>";
}
