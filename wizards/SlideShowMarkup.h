#pragma once
// The slide show page: one picture and its caption at a time, a button and a script that
// advance to the next slide and start again after the last. Sources and captions are
// written as they stand.
#include <QList>
#include <QString>

struct Slide {
    QString source;   // picture file, relative to the page
    QString caption;
};

QString SlideShowMarkup(const QList<Slide>& slides);
