/*
 * Picks one element by the page: BGSOUND with SRC and LOOP, EMBED with SRC and explicit TRUE/FALSE
 * for AUTOSTART and HIDDEN, or AUDIOSCOPE with six attributes and a closing tag. The optional
 * attributes go through Attr.
 */
#include "builders/SoundMarkup.h"

#include "editor/DialogSupport.h"

QString SoundMarkup(const Sound& s)
{
    switch (s.page) {
    case SoundPage::Background:
        return "<BGSOUND SRC=\"" + s.source + "\"" + Attr("LOOP", s.loop) + ">";
    case SoundPage::Embedded:
        return "<EMBED SRC=\"" + s.embedSource + "\"" + (s.autoStart ? " AUTOSTART=\"TRUE\"" : " AUTOSTART=\"FALSE\"")
               + (s.controlsHidden ? " HIDDEN=\"TRUE\"" : " HIDDEN=\"FALSE\"") + ">";
    case SoundPage::AudioScope:
        return "<AUDIOSCOPE" + Attr("ALIGN", s.align) + Attr("BORDER", s.border) + Attr("WIDTH", s.width)
               + Attr("HEIGHT", s.height) + Attr("LEFTCOLOR", s.leftColor)
               + Attr("RIGHTCOLOR", s.rightColor) + "></AUDIOSCOPE>";
    }
    // Reached only for a page value outside the three enumerators, and yields empty text.
    return QString();
}
