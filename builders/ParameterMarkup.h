#pragma once
// The PARAM list of the Insert Parameters dialog.
#include <QList>
#include <QString>

struct Parameter {
    QString name, value;
};

// One PARAM line per parameter, empty ones included, each ending in CR LF.
QString ParameterMarkup(const QList<Parameter>& parameters);
