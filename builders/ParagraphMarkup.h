#pragma once
// The paragraph builder's markup: the converted rich text in a P element between the
// paragraph comments.
#include <QString>

QString ParagraphMarkup(const QString& html);

// Whether a file is opened and saved as rich text: by its own suffix ".rtf", in any case.
bool IsRichTextFileName(const QString& path);
