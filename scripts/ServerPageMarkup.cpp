/*
 * Lists the server variable names and conditional keywords the server page dialog offers, and
 * wraps a chosen one in an output expression. The chosen text is inserted exactly as given.
 */
#include "scripts/ServerPageMarkup.h"

const QStringList& ServerVariableNames()
{
    static const QStringList names = {
        "ALL_HTTP", "AUTH_PASS", "AUTH_TYPE", "CONTENT_LENGTH", "CONTENT_TYPE", "GATEWAY_INTERFACE",
        "PATH_INFO", "PATH_TRANSLATED", "QUERY_STRING", "REMOTE_ADDR", "REMOTE_HOST", "REMOTE_IDENT",
        "REMOTE_USER", "REQUEST_BODY", "REQUEST_METHOD", "SCRIPT_NAME", "SERVER_NAME", "SERVER_PORT",
        "SERVER_PROTOCOL", "SERVER_SOFTWARE"};
    return names;
}

const QStringList& ServerConditionalKeywords()
{
    static const QStringList keywords = {"Else", "End If", "If"};
    return keywords;
}

QString ServerVariableMarkup(const QString& name)
{
    // For example, REMOTE_ADDR gives `<%= Request.ServerVariables("REMOTE_ADDR") %>`.
    return "<%= Request.ServerVariables(\"" + name + "\") %>";
}

QString ServerConditionalMarkup(const QString& keyword)
{
    // For example, End If gives `<%= End If %>`.
    return "<%= " + keyword + " %>";
}
