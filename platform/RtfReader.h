#pragma once
// A small reader of rich-text (RTF) files: text with fonts, colours, sizes, bold, italic,
// underline and strike-through, centred paragraphs and bullets. Groups it does not know
// (pictures, style sheets, document information, "\*" destinations) are skipped.
#include "platform/RichContent.h"

#include <QByteArray>

namespace vb {

RichContent ReadRtf(const QByteArray& rtf);

} // namespace vb
