/*
 * Supplies the fixed starter texts for new documents, with each line joined by a local CR LF.
 */
#include "wizards/Skeletons.h"

#include <QStringList>

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

QString StructuralSkeleton()
{
    const QStringList lines = {
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\"> "),
        QStringLiteral("<HTML>"),
        QStringLiteral("<HEAD>"),
        QStringLiteral("<TITLE></TITLE>"),
        QStringLiteral("</HEAD>"),
        QStringLiteral("<BODY>"),
        QString(),
        QStringLiteral("</BODY>"),
        QStringLiteral("</HTML>"),
    };
    return lines.join(kCrLf) + kCrLf;
}

QString FrameSkeleton()
{
    // Counting CR LF as two characters, the lines before the first empty line take 8, 8, 32 and 9
    // characters, which add up to the 57 of kFrameSkeletonCaret.
    return QStringLiteral("<HTML>") + kCrLf + QStringLiteral("<HEAD>") + kCrLf
         + QStringLiteral("<TITLE>Title Goes Here</TITLE>") + kCrLf + QStringLiteral("</HEAD>")
         + kCrLf + kCrLf + kCrLf + kCrLf + QStringLiteral("</HTML>");
}
