/*
 * Concatenates one PARAM line per parameter, inserting each name and value into its quoted
 * attribute exactly as given.
 */
#include "builders/ParameterMarkup.h"

#include "editor/DialogSupport.h"

QString ParameterMarkup(const QList<Parameter>& parameters)
{
    QString s;
    for (const Parameter& p : parameters)
        s += "<PARAM NAME=\"" + p.name + "\" VALUE=\"" + p.value + "\">" + CRLF;
    return s;
}
