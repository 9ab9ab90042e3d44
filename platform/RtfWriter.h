#pragma once
// Writes a rich-text box's content as a rich-text (RTF) file that word processors and our own
// reader understand: fonts, colours, sizes, bold, italic, underline, strike-through, centred
// paragraphs and bullets. What a style leaves unset (font, size, colour) stays unset.
#include "platform/RichContent.h"

#include <QByteArray>

namespace vb {

QByteArray WriteRtf(const RichContent& content);

} // namespace vb
