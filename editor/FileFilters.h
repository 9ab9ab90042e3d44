#pragma once
// File dialog filters. They are written as "description|patterns|description|patterns..."
// with ";" between patterns, and turned into the dialog service's form on use.
#include <QString>

// Open and Save As.
extern const QString kDocumentFilter;

// "HTML Documents (*.htm;*.html)|*.htm;*.html|All Files (*.*)|*.*" becomes
// "HTML Documents (*.htm *.html);;All Files (*)".
QString DialogFilter(const QString& pipeFilter);
