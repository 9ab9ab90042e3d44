#pragma once
// Tag classification and the colouring plan of a text: which stretches end in which tag
// colour. Pure functions over the text, so a whole page is planned in one linear pass and
// the editor is then formatted in one go.
#include <QString>
#include <QStringView>
#include <vector>

namespace editor {

// The tag colours, numbered as the main window's Color1..Color6.
enum ColorIndex {
    kTableColor = 1,
    kFrameColor = 2,
    kLinkColor = 3,
    kCommentColor = 4,
    kOtherColor = 5,
    kServerColor = 6,
};

// The name of a tag given its text from "<" to ">": up to the first space, or the whole
// text but its last character when it holds no space.
QStringView TagName(QStringView tagText);

// Colour class of a tag name (kTableColor..kServerColor, never kCommentColor).
int TagColorIndex(QStringView tagName);

struct ColorSpan {
    int start = 0;
    int length = 0;
    int color = 0; // a ColorIndex
};

struct ColorPlan {
    // Final colours of tags and comments: disjoint, ascending, later finds painted over
    // earlier ones (a stray "<" colours up to the next ">", a comment covers its tags).
    std::vector<ColorSpan> spans;
    int tagCount = 0;  // every "<" met before the pass ended, coloured or not
    int lastFound = -1; // start of the last comment coloured, else of the last tag, else -1
};

// Plans the colouring of 'text', whose first character sits at absolute position 'base'.
// Whole-document mode when rangeEnd < 0; otherwise only tags and comments that open at or
// after 'from' and close before rangeEnd (absolute, exclusive) count, and 'text' must reach
// at least two characters past rangeEnd (or the end of the document) so a closing "-->"
// that starts inside the range is seen whole. Positions in the result are absolute.
ColorPlan PlanColoring(QStringView text, int base, int from, int rangeEnd);

} // namespace editor
