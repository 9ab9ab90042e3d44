#pragma once
// Numbering of untitled documents: "New 1", "New 2", ... The number is a 16-bit counter
// that only ever rises.
#include <QString>
#include <optional>

constexpr int kMaxUntitledNumber = 32767;

// The next number after 'current', or nothing once the counter is at its limit.
std::optional<int> NextUntitledNumber(int current);

// "New", a blank and the number.
QString UntitledCaption(int number);

