#pragma once
// Generated text whose every line ends in CR LF, line by line.
#include <QString>
#include <QStringList>
#include <initializer_list>

#include <gtest/gtest.h>

namespace vbtest {

// The lines, each followed by CR LF.
inline QString CrlfText(std::initializer_list<QString> lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + "\r\n";
    return text;
}

// The lines without their CR LF; the text must end in one.
inline QStringList CrlfLines(const QString& text)
{
    EXPECT_TRUE(text.endsWith("\r\n"));
    QStringList lines = text.split("\r\n");
    lines.removeLast();
    return lines;
}

} // namespace vbtest
