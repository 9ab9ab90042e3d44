/*
 * Advances the untitled-document counter up to kMaxUntitledNumber and builds "New n" captions.
 */
#include "editor/Untitled.h"

std::optional<int> NextUntitledNumber(int current)
{
    if (current >= kMaxUntitledNumber)
        return std::nullopt;
    return current + 1;
}

QString UntitledCaption(int number)
{
    return QStringLiteral("New ") + QString::number(number);
}

