#pragma once
// Facts about picture files that dialogs show or write into markup.
#include <QSize>
#include <QString>
#include <optional>

namespace vb {

// The picture's size in pixels, read from the file's header; nothing when it cannot be read.
std::optional<QSize> PictureSize(const QString& path);

} // namespace vb
