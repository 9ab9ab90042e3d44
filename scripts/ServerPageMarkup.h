#pragma once
// Output expressions of server pages: a request's server variable, or a conditional keyword.
#include <QString>
#include <QStringList>

const QStringList& ServerVariableNames();
const QStringList& ServerConditionalKeywords();

// <%= Request.ServerVariables("NAME") %>
QString ServerVariableMarkup(const QString& name);
// <%= keyword %>
QString ServerConditionalMarkup(const QString& keyword);
