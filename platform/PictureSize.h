#pragma once
// Measuring a picture file for the markup it goes into: its width and height in pixels,
// taken from the file's header where the format has one, so even a very large picture is
// measured without decoding it.
#include <QSize>
#include <QString>
#include <optional>

// The picture's size in pixels, for any format the picture readers know; nothing when the
// file is missing or is not a picture that can be read.
std::optional<QSize> PictureSize(const QString& path);

// Whether a picture handed to the graphics dialog gets its size filled in as well: the last
// three characters of the name, in upper case, occur in "GIF,JPG,BMP".
bool WantsPictureSize(const QString& name);
