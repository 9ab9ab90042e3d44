/*
 * Writes one HR tag; the two flags become the bare words NOSHADE and INVERTBORDER.
 */
#include "builders/HorizontalRuleMarkup.h"

#include "editor/DialogSupport.h"

QString HorizontalRuleMarkup(const HorizontalRule& r)
{
    return "<HR" + Attr("COLOR", r.color) + Attr("SIZE", r.size) + Attr("WIDTH", r.width)
           + (r.noShade ? " NOSHADE" : "") + (r.invertBorder ? " INVERTBORDER" : "") + ">";
}
