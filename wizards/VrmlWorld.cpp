/*
 * Turns a VrmlSiteMap into the text of a VRML 2.0 world. The world holds a viewpoint, a sun sphere
 * with the central text above it, and a ring of planet spheres with captions that a TimeSensor,
 * through an OrientationInterpolator, spins about the vertical axis. Colours pass through
 * VRMLColor, which rewrites the integer form as three channel values from 0 to 1. Each planet with
 * an address is wrapped in an Anchor that carries the map's target. Lines are collected in a list
 * and joined with CRLF, and the last one is ended too.
 */
#include "wizards/VrmlWorld.h"

#include "editor/DialogSupport.h"
#include "platform/Universal.h"

#include <QStringList>
#include <cmath>

namespace {

// Six decimals with "." whatever the user's locale says.
QString Fixed6(double value)
{
    return QString::number(value, 'f', 6);
}

} // namespace

QString VRMLColor(long long Color)
{
    // For example, #FF8000 gives the channels 255, 128 and 0, written as 1.000000 0.501961
    // 0.000000.
    const QString hex = ColorToHtmlHex(Color); // "#RRGGBB"
    QStringList channels;
    for (int i = 0; i < 3; ++i)
        channels << Fixed6(hex.mid(1 + 2 * i, 2).toInt(nullptr, 16) / 255.0);
    return channels.join(QLatin1Char(' '));
}

QString VrmlWorld(const VrmlSiteMap& map)
{
    QStringList lines;
    const auto add = [&lines](std::initializer_list<QString> more) {
        for (const QString& line : more)
            lines << line;
    };
    // cycleInterval is 3 seconds per planet, so five planets make one turn in 15 seconds; with no
    // planets it is 0.
    const int n = int(map.planets.size());
    const QString sun = VRMLColor(map.sunColor);
    const QString text = VRMLColor(map.textColor);
    const QString planet = VRMLColor(map.planetColor);

    add({"#VRML V2.0 utf8", "DEF StartingPoint Viewpoint {", "position 0 0 6", "}",
         // The double comma is harmless: VRML reads commas as blanks.
         "DEF ROT OrientationInterpolator {", "key [ 0, ,0.5, 1 ]",
         "keyValue [ 0 1 0 0, 0 1 0 3.14, 0 1 0 6.27 ]", "}",
         "DEF TS TimeSensor {", "cycleInterval " + QString::number(3 * n), "stopTime -1",
         "loop TRUE", "}"});

    add({"Transform {", "translation 0 0 0", "children [", "Shape {",
         "geometry Sphere { radius 0.7 }", "appearance Appearance {", "material Material {",
         "diffuseColor " + sun, "emissiveColor " + sun, "}", "}", "}", "]", "}"});

    add({"Transform {", "translation 0 1 0", "children [", "Billboard {", "children [",
         "Shape {", "geometry Text {", "string \"" + map.centralText + "\"",
         "fontStyle FontStyle { justify \"MIDDLE\" }", "}", "appearance Appearance {",
         "material Material { diffuseColor " + text + " }", "}", "}", "]", "}", "]", "}"});

    add({"DEF T Transform {", "children ["});
    // The ring is laid out as the generator always did: 3.14 for pi, the step and each
    // angle kept in single precision, so the same site gives the same world.
    const float step = n > 0 ? float(3.14 * 2 / n) : 0.0f;
    // Planet i sits at angle i*step on a circle of radius 3 in the x-z plane. With four planets
    // the angles are 0, 1.57, 3.14 and 4.71, and because 3.14 stands for pi, the second planet
    // lands slightly above x=0 and slightly below z=3.
    for (int i = 0; i < n; ++i) {
        const VrmlPlanet& p = map.planets.at(i);
        const float angle = float(i) * step;
        const QString x = Fixed6(3 * std::cos(double(angle)));
        const QString z = Fixed6(3 * std::sin(double(angle)));
        // Only a non-empty address opens an Anchor. Its two closing lines are added after the
        // caption under the same test, so the brackets balance.
        const bool linked = !p.url.isEmpty();
        if (linked)
            add({"Anchor {", "url [ \"" + p.url + "\" ]",
                 "parameter [ \"target=" + map.target + "\" ]", "children ["});
        add({"Transform {", "translation " + x + " 0 " + z, "children [", "Shape {",
             "geometry Sphere { radius 0.3 }", "appearance Appearance {",
             "material Material { diffuseColor " + planet + " }", "}", "}", "]", "}"});
        // The caption is raised 0.4 above its planet and written with a trailing space inside the
        // quotes.
        add({"Transform {", "translation " + x + " 0.4 " + z, "children [", "Billboard {",
             "children [", "Shape {", "geometry Text {", "string \"" + p.caption + " \"",
             "fontStyle FontStyle {", "justify \"MIDDLE\"", "size 0.2", "}", "}",
             "appearance Appearance {", "material Material { diffuseColor " + text + " }",
             "}", "}", "]", "}", "]", "}"});
        if (linked)
            add({"]", "}"});
    }
    // These lines close DEF T. The routes feed the timer's fraction into ROT and ROT's rotation
    // into T, so only the planet ring turns, while the sun and central text stay still.
    add({"]", "}", "ROUTE TS.fraction_changed TO ROT.set_fraction",
         "ROUTE ROT.value_changed TO T.set_rotation"});

    return lines.join(CRLF) + CRLF;
}
