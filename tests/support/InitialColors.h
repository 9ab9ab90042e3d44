#pragma once
// Scripted dialogs that also record the colour each colour dialog opened on.
#include "support/TestDoubles.h"

#include <QList>

class InitialColorDialogs : public vbtest::ScriptedDialogs {
public:
    std::optional<QColor> chooseColor(const QColor& initial) override
    {
        initials << initial;
        return ScriptedDialogs::chooseColor(initial);
    }
    QList<QColor> initials;
};
