#pragma once
// The VRML 2.0 site map: a sun with a text above it and one planet per page on a ring that
// turns about the vertical axis. The world's text is a plain function of what the user
// entered, so it can be written, previewed and compared byte for byte.
#include "platform/VbColor.h"

#include <QList>
#include <QString>

struct VrmlPlanet {
    QString caption;
    QString url; // empty: a planet without a link
};

struct VrmlSiteMap {
    QString centralText;               // floats above the sun
    QList<VrmlPlanet> planets;         // ring order
    long long planetColor = vb::RGB(128, 255, 255);
    long long sunColor = vb::RGB(255, 255, 0);
    long long textColor = vb::RGB(255, 255, 255);
    QString target = QStringLiteral("_self"); // target frame of the links, as typed
};

// A colour in blue-green-red integer form as VRML's three channels from 0 to 1, red green
// blue, six decimals each: yellow is "1.000000 1.000000 0.000000".
QString VRMLColor(long long Color);

// The whole world, every line ended by CR LF. Texts are written as they stand: a double
// quote in a caption makes the world invalid, as it would in any hand-written file.
QString VrmlWorld(const VrmlSiteMap& map);
