#pragma once
// Text as characters with a format number each, shared by both conversions so the
// entity passes are written once.
#include <QString>
#include <vector>

namespace textimport {

struct Cell {
    QChar ch;
    int fmt = 0;
};
using Cells = std::vector<Cell>;

Cells ToCells(const QString& text, int fmt = 0);
QString ToString(const Cells& cells);
void Append(Cells& cells, const QString& text, int fmt);

// The four entity passes in order; a replacement takes the format of the first
// character it replaces.
void ApplyEntityPasses(Cells& cells);

} // namespace textimport
