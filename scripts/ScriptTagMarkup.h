#pragma once
// An empty SCRIPT element to fill in by hand, and an event attribute with its code for the
// inside of a start tag.
#include <QString>
#include <QStringList>

// The event names both script dialogs offer, alphabetical.
const QStringList& ScriptEventNames();

struct ScriptTag {
    QString language = QStringLiteral("Javascript");
    QString event;
    QString forObject; // the ID of the element whose event the script handles
    QString source;    // an external script file
};
// The start tag (each attribute only when given, in the order LANGUAGE, EVENT, FOR, SRC),
// an empty commented body and the end tag, without a line end after it.
QString ScriptTagMarkup(const ScriptTag& tag);

inline const QString kInTagScriptIncomplete =
    QStringLiteral("Please fill out both the Event box and the Code box.");
// " language=\"L\" event=\"code\"" (the language part only when given); the code is
// written as typed.
QString InTagScriptMarkup(const QString& language, const QString& event, const QString& code);
