/*
 * Checks that DialogFilter turns "description|patterns" pairs into Qt's ";;"-separated filter
 * list, and adds the patterns in brackets when the description lacks them.
 */
#include "editor/FileFilters.h"

#include <gtest/gtest.h>

TEST(FileFilters, DocumentFilterOffersSevenChoicesInOrder)
{
    EXPECT_EQ(DialogFilter(kDocumentFilter),
              "HTML Documents (*.htm *.html);;HTML Applications (*.hta);;Active Server Files (*.asp);;"
              "Style Sheet Files (*.css);;Extensible Markup Language Files (*.xml);;Text Files (*.txt);;"
              "All Files (*)");
    EXPECT_EQ(DialogFilter("HTML Files (*.htm)|*.htm"), "HTML Files (*.htm)");
    EXPECT_EQ(DialogFilter("Delimited Text Files|*.txt"), "Delimited Text Files (*.txt)");
}
