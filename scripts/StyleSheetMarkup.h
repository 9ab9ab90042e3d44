#pragma once
// What the style sheet editor writes, in its three modes: a style sheet of rules per
// element, an element carrying a STYLE attribute around the selection, and a STYLE
// attribute alone for the inside of a start tag. Values are written as typed: never
// quoted, trimmed or checked.
#include "scripts/StyleProperties.h"

#include <QList>
#include <QString>
#include <QStringList>

// The most elements one style sheet holds.
inline constexpr int kStyleSheetElementLimit = 100;

struct StyleRule {
    QString element;      // as listed: no case change, no trimming
    StyleValues values;
};

struct StyleSheet {
    QList<StyleRule> rules;   // in list order; elements without values still get a rule
    bool withStyleTags = true; // framed by STYLE and a comment, for a page's head
};

// " name: value;" for every filled property, in property order.
QString StyleDeclarations(const StyleValues& values);

// Each rule: the element, " {", one declaration per line, "}" and an empty line.
QString StyleSheetMarkup(const StyleSheet& sheet);

// The element names that take no end tag, compared exactly (case-sensitive, untrimmed).
const QStringList& EmptyElements();

// <element STYLE="..."> around the selection, or the start tag alone (replacing the
// selection) for an element without end tag.
QString InlineStyleMarkup(const QString& element, const StyleValues& values, const QString& selection);

// The STYLE attribute alone, with its leading blank.
QString InTagStyleMarkup(const StyleValues& values);
