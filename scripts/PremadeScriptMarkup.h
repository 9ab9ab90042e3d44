#pragma once
// The premade script catalogue: ready JavaScript and VBScript snippets picked by name.
#include <QString>
#include <QStringList>

enum class ScriptCatalogue { JavaScript, VBScript };

// The snippet names of a catalogue list, in list order.
const QStringList& PremadeScriptNames(ScriptCatalogue list);

// The snippet of that name (compared exactly), ready to insert; empty for a name the list
// does not hold.
QString PremadeScript(ScriptCatalogue list, const QString& name);
