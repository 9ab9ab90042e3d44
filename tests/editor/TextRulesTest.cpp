/*
 * Checks three text helpers. ChangeCase changes the case of letters only inside tags, outside
 * double-quoted values and comments. WithCrLf turns every lone LF or CR into CR LF. SettingIsTrue
 * reads a stored setting as a boolean.
 */
#include "editor/TextRules.h"

#include <gtest/gtest.h>

using namespace editor;

// Mode names are case-sensitive, so "lcase" and "Proper" leave the text unchanged. Text outside
// tags, such as "&Amp;", keeps its case.
TEST(ChangeCase, OnlyLettersInsideTagsOutsideQuotesAndComments)
{
    const struct {
        const char* mode;
        const char* in;
        const char* out;
    } cases[] = {
        {"LCase", "<TABLE WIDTH=100%>Hello</TABLE>", "<table width=100%>Hello</table>"},
        {"LCase", "<IMG SRC=\"Pic.GIF\" ALT=\"A B\">", "<img src=\"Pic.GIF\" alt=\"A B\">"},
        {"UCase", "<!-- <b>x</b> --><b>x</b>", "<!-- <b>x</b> --><B>x</B>"},
        {"LCase", "<%Response.Write X%>", "<%response.write x%>"},
        // a server block is a tag: its quoted text keeps its case, the rest changes
        {"LCase", "<%= A(\"Q\") & B %>", "<%= a(\"Q\") & b %>"},
        {"UCase", "Text &Amp; more <b>", "Text &Amp; more <B>"},
        // single quotes are not special
        {"UCase", "<a href='x'>", "<A HREF='X'>"},
        // a "<" inside a quoted value switches the change on for the rest of the value
        {"UCase", "<a title=\"x<y z\" b>", "<A TITLE=\"x<Y Z\" b>"},
        {"LCase", "", ""},
        {"lcase", "<B>", "<B>"},
        {"Proper", "<B>", "<B>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChangeCase(c.mode, c.in), QString::fromLatin1(c.out)) << c.mode << " " << c.in;
}

// A CR already followed by LF is kept as it is, so "\r\n\n" becomes two CR LF pairs, not three.
TEST(LineEnds, LoneLineFeedsAndReturnsBecomeCrLf)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"a\nb", "a\r\nb"},
        {"a\r\nb", "a\r\nb"},
        {"a\rb", "a\r\nb"},
        {"\n\n", "\r\n\r\n"},
        {"a\r\n\nb\r", "a\r\n\r\nb\r\n"},
        {"no breaks", "no breaks"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithCrLf(c.in), QString::fromLatin1(c.out)) << c.in;
}

// "True" in either case and any non-zero number, including -1, count as true. "yes", "False", "0"
// and empty are false.
TEST(SettingBoolean, TrueWordsAndNonZeroNumbers)
{
    EXPECT_TRUE(SettingIsTrue("True"));
    EXPECT_TRUE(SettingIsTrue("true"));
    EXPECT_TRUE(SettingIsTrue("1"));
    EXPECT_TRUE(SettingIsTrue("-1"));
    EXPECT_FALSE(SettingIsTrue("0"));
    EXPECT_FALSE(SettingIsTrue("False"));
    EXPECT_FALSE(SettingIsTrue(""));
    EXPECT_FALSE(SettingIsTrue("yes"));
}
