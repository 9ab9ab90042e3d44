#pragma once
// The HR of the Horizontal Rule dialog.
#include <QString>

struct HorizontalRule {
    QString color, size, width; // as typed or picked; empty fields write no attribute
    bool noShade = false;
    bool invertBorder = false;  // WebTV: raised divider
};

QString HorizontalRuleMarkup(const HorizontalRule& rule);
