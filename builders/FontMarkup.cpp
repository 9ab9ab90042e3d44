/*
 * Builds the Font Wizard's FONT element from a FontWrapper, first joining the two face names into
 * one FACE value.
 */
#include "builders/FontMarkup.h"

#include "editor/DialogSupport.h"

QString FontMarkup(const FontWrapper& f)
{
    // With both faces set, "Arial" and "Helvetica" give "Arial,Helvetica". With only one face set,
    // that face is used alone.
    QString face = f.primaryFace;
    if (!f.primaryFace.isEmpty() && !f.secondaryFace.isEmpty())
        face += "," + f.secondaryFace;
    else if (f.primaryFace.isEmpty())
        face = f.secondaryFace;
    return "<FONT" + Attr("FACE", face) + Attr("SIZE", f.size) + Attr("COLOR", f.color)
           + Attr("EFFECT", f.effect) + Attr("TRANSPARENCY", f.transparency) + ">" + f.selection
           + "</FONT>";
}
