#pragma once
// The FONT wrapper of the Font Wizard.
#include <QString>

struct FontWrapper {
    QString primaryFace, secondaryFace;
    QString size, color;
    QString effect, transparency; // WebTV
    QString selection;            // the text the element wraps
};

// "<FONT", its attributes, ">", the selection and "</FONT>"; no line end. Two faces are
// joined by "," without a blank.
QString FontMarkup(const FontWrapper& font);
