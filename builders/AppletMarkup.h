#pragma once
// The APPLET of the Java Applet dialog.
#include <QString>

struct Applet {
    QString name, align, alt, codebase, code;
    QString width, height, hspace, vspace;
};

// One line with its closing tag. NAME, CODEBASE and CODE are always written.
QString AppletMarkup(const Applet& applet);
