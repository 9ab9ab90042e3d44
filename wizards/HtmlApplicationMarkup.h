#pragma once
// The skeleton of an HTML application: a page whose head carries the application element
// with its name, version, window border and state, icon and six yes/no window options.
#include <QString>

struct HtmlApplicationOptions {
    QString name, version, icon;   // the icon with its full path
    QString border = QStringLiteral("thin");
    QString borderStyle = QStringLiteral("normal");
    QString windowState = QStringLiteral("normal");
    bool caption = true, maximizeButton = true, minimizeButton = true;
    bool showInTaskbar = true, singleInstance = true, sysMenu = true;
};

QString HtmlApplicationMarkup(const HtmlApplicationOptions& options);
