/*
 * Renders a Marquee as one MARQUEE element between begin and end comments, wrapped in FONT only
 * when a face, colour or size is set.
 */
#include "builders/MarqueeMarkup.h"

#include "editor/DialogSupport.h"

QString MarqueeMarkup(const Marquee& m)
{
    // Background colour does not count: it goes on MARQUEE's BGCOLOR, so a colour there alone adds
    // no FONT.
    const bool font = !m.fontFace.isEmpty() || !m.fontColor.isEmpty() || !m.fontSize.isEmpty();
    QString s = "<!--Begin Marquee-->" + CRLF;
    if (font)
        s += "<FONT" + Attr("FACE", m.fontFace) + Attr("COLOR", m.fontColor) + Attr("SIZE", m.fontSize)
             + ">" + CRLF;
    s += "<MARQUEE" + Attr("ALIGN", m.align) + Attr("BEHAVIOR", m.behavior) + Attr("BGCOLOR", m.bgColor)
         + Attr("DIRECTION", m.direction) + Attr("HEIGHT", m.height) + Attr("HSPACE", m.hspace)
         + Attr("LOOP", m.loop) + Attr("SCROLLAMOUNT", m.scrollAmount)
         + Attr("SCROLLDELAY", m.scrollDelay) + Attr("VSPACE", m.vspace) + Attr("WIDTH", m.width)
         + Attr("TRANSPARENCY", m.transparency) + ">";
    // The message is markup already: what the user selected stays as it was.
    s += m.message + "</MARQUEE>";
    if (font)
        s += "</FONT>";
    return s + CRLF + "<!--End Marquee-->" + CRLF;
}
