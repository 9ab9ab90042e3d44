#pragma once
// The lines of generated text whose every line ends in CR LF.
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace vbtest {

// The lines without their CR LF; the text must end in one.
inline QStringList CrlfLines(const QString& text)
{
    EXPECT_TRUE(text.endsWith("\r\n"));
    QStringList lines = text.split("\r\n");
    lines.removeLast();
    return lines;
}

} // namespace vbtest
