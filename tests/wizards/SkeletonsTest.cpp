/*
 * Pins the exact text of two HTML skeletons. The structural one ends every line, the last
 * included, with CR LF. The frame one ends on its closing tag with no line end.
 * kFrameSkeletonCaret is the offset where the frame's first empty line begins.
 */
#include "wizards/Skeletons.h"

#include <gtest/gtest.h>

TEST(Skeletons, StructuralSkeletonIsExactWithLineEndAfterEveryLine)
{
    const QString expected = QStringLiteral(
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\"> \r\n"
        "<HTML>\r\n"
        "<HEAD>\r\n"
        "<TITLE></TITLE>\r\n"
        "</HEAD>\r\n"
        "<BODY>\r\n"
        "\r\n"
        "</BODY>\r\n"
        "</HTML>\r\n");
    EXPECT_EQ(StructuralSkeleton(), expected);
}

TEST(Skeletons, FrameSkeletonIsExactAndEndsWithoutLineEnd)
{
    const QString expected = QStringLiteral(
        "<HTML>\r\n<HEAD>\r\n<TITLE>Title Goes Here</TITLE>\r\n</HEAD>\r\n\r\n\r\n\r\n</HTML>");
    EXPECT_EQ(FrameSkeleton(), expected);
    // Counted: 8 + 8 + 32 + 9 for the head lines, 6 for the three empty lines and 7 for the
    // closing tag, 70 in all.
    EXPECT_EQ(FrameSkeleton().length(), 70);
}

TEST(Skeletons, FrameCaretStartsTheFirstEmptyLineNotInsideALineEnd)
{
    const QString text = FrameSkeleton();
    // Everything before the caret is the head and its line end; the three empty lines follow.
    EXPECT_EQ(text.left(kFrameSkeletonCaret),
              QStringLiteral("<HTML>\r\n<HEAD>\r\n<TITLE>Title Goes Here</TITLE>\r\n</HEAD>\r\n"));
    EXPECT_EQ(text.mid(kFrameSkeletonCaret), QStringLiteral("\r\n\r\n\r\n</HTML>"));
}
