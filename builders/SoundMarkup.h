#pragma once
// The sound element of the Background Sounds dialog, in the form of the tab shown at OK.
#include <QString>

enum class SoundPage { Background = 0, Embedded = 1, AudioScope = 2 };

struct Sound {
    SoundPage page = SoundPage::Background;
    // BGSOUND
    QString source, loop;
    // EMBED
    QString embedSource;
    bool controlsHidden = false;
    bool autoStart = false;
    // AUDIOSCOPE (WebTV)
    QString align, border, width, height, leftColor, rightColor;
};

// One element, no line end. SRC of BGSOUND and EMBED and EMBED's AUTOSTART and HIDDEN are
// always written.
QString SoundMarkup(const Sound& sound);
