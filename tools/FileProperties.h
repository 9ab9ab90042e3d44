#pragma once
// What the file properties dialog shows, as plain functions of the file's facts.
#include <QString>
#include <QtGlobal>

class QFileInfo;

struct FileAttributes {
    bool readOnly = false;
    bool hidden = false;
    bool system = false;
    bool archive = false;
};

// This platform's facts in those terms: read-only when its owner may not write it, hidden when its
// name starts with a dot, a system file when it is no regular file (a device, a pipe); the
// archive mark does not exist here.
FileAttributes ReadFileAttributes(const QFileInfo& info);

// ", Normal " (nothing set), ", Archive ", ", Hidden ", ", System File " in that order,
// without the first two characters: "Archive , Hidden ". Read-only alone shows nothing.
QString AttributesText(const FileAttributes& attributes);

// "1234 Bytes".
QString SizeText(qint64 bytes);

// Pictures the dialog previews: ".jpg", ".bmp" or ".gif" anywhere in the name, any case.
bool IsWebImage(const QString& name);
// Sounds and videos it offers to play: the path ends in ".MID", ".WAV" or ".AVI", any case.
bool IsPlayableMedia(const QString& path);

// The scroll range over a picture in twips: how far it overhangs the viewport, or 0.
int ScrollRange(int pictureTwips, int viewportTwips);
