/*
 * Describes the style sheet editor's 62 properties by index. StylePropertyNames gives each name,
 * StylePropertyPage maps an index to one of six category pages through index ranges, and
 * StyleSuggestions gives the entries of its box. All three depend on the order of the name list:
 * inserting a property shifts every later index, and both switch-like functions must shift with
 * it. Numeric suggestions come from steps, which counts upward and includes the end value.
 */
#include "scripts/StyleProperties.h"

#include "editor/DialogSupport.h"

namespace {

// "from" to "to" by "step", each followed by the unit.
QStringList steps(int from, int to, int step, const char* unit)
{
    QStringList list;
    // Includes `to` when it lies on the grid. For example, steps(8, 24, 2, "pt") gives 8pt, 10pt
    // ... 24pt, nine entries. A `from` above `to` gives an empty list.
    for (int v = from; v <= to; v += step)
        list << QString::number(v) + QLatin1String(unit);
    return list;
}

QStringList colours() { return HtmlColorNames(); }

QStringList borderStyles()
{
    return {"none", "dotted", "dashed", "solid", "double", "groove", "ridge", "inset", "outset"};
}

QStringList borderWidths() { return {"medium", "thin", "thick"}; }

// Margins and paddings skip 6px.
QStringList boxSteps() { return QStringList{"2px", "4px"} + steps(8, 24, 2, "px"); }

} // namespace

const QStringList& StylePropertyNames()
{
    // Grouped by page: 0–11 font and text, 12–17 colour and background, 18–45 layout, 46–49
    // classification, 50–58 positioning, 59–60 printing, and cursor at 61, placed last.
    static const QStringList names = {
        "font-family", "font-size", "font-style", "font-variant", "font-weight", "line-height",
        "letter-spacing", "text-align", "text-decoration", "text-indent", "text-transform",
        "vertical-align",
        "background-attachment", "background-color", "background-image", "background-position",
        "background-repeat", "color",
        "border-bottom-color", "border-bottom-style", "border-bottom-width", "border-collapse",
        "border-color", "border-left-color", "border-left-style", "border-left-width",
        "border-right-color", "border-right-style", "border-right-width", "border-style",
        "border-top-color", "border-top-style", "border-top-width", "border-width", "clear",
        "direction", "float", "margin-bottom", "margin-left", "margin-right", "margin-top",
        "padding-bottom", "padding-left", "padding-right", "padding-top", "table-layout",
        "display", "list-style-image", "list-style-position", "list-style-type",
        "clip", "height", "left", "overflow", "position", "top", "visibility", "width", "z-index",
        "page-break-after", "page-break-before",
        "cursor"};
    return names;
}

const QStringList& StyleCategoryNames()
{
    static const QStringList names = {
        "Font and Text Properties", "Color and Background Properties", "Layout Properties",
        "Classification Properties", "Positioning Properties", "Printing Properties"};
    return names;
}

// The range tests run in order and return at the first bound reached. For example, 5 gives 0, 17
// gives 1, 33 gives 2, 61 gives 2 through its own test before the positioning bound, and 60 gives
// 5. Negative indices give 0, and any index above 61 gives 5.
int StylePropertyPage(int p)
{
    if (p <= 11) return 0;
    if (p <= 17) return 1;
    if (p <= 45 || p == 61) return 2;
    if (p <= 49) return 3;
    if (p <= 58) return 4;
    return 5;
}

QStringList StyleSuggestions(int p)
{
    switch (p) {
    case 0: return {}; // the installed fonts are added when the dialog loads
    case 1:
        return steps(8, 24, 2, "pt")
               + QStringList{"xx-small", "x-small", "small", "medium", "large", "x-large", "xx-large"};
    case 2: return {"normal", "italic", "oblique"};
    case 3: return {"normal", "small-caps"};
    // Four keywords, then 100 to 900 by 100, written without a unit: thirteen entries.
    case 4: return QStringList{"normal", "bold", "bolder", "lighter"} + steps(100, 900, 100, "");
    case 5:
    // Line-height and letter-spacing share normal plus 2pt to 24pt.
    case 6: return QStringList{"normal"} + steps(2, 24, 2, "pt");
    case 7: return {"left", "right", "center", "justify"};
    case 8: return {"none", "underline", "overline", "line-through", "blink"};
    case 9: return steps(2, 24, 2, "pt");
    case 10: return {"none", "capitalize", "uppercase", "lowercase"};
    case 11: return {"baseline", "sub", "super", "top", "middle", "bottom", "text-top", "text-bottom"};
    case 12: return {"scroll", "fixed"};
    case 13: return QStringList{"transparent"} + colours();
    case 14:
    case 47: return {"none"};
    case 15:
        return {"top left", "top center", "top right", "center left", "center center",
                "center right", "bottom left", "bottom center", "bottom right"};
    case 16: return {"repeat", "no-repeat", "repeat-x", "repeat-y"};
    // The colour properties other than background-color. Each of these, and background-color, also
    // gets a swatch button in the style sheet editor.
    case 17: case 18: case 22: case 23: case 26: case 30: return colours();
    case 19: case 24: case 27: case 29: case 31: return borderStyles();
    case 20: case 25: case 28: case 32: case 33: return borderWidths();
    case 21: return {"separate", "collapse"};
    case 34: return {"none", "left", "right", "both"};
    case 35: return {"ltr", "rtl", "inherit"};
    case 36: return {"none", "left", "right"};
    // Margins (37–40) offer auto before the ten box sizes; paddings (41–44) offer only the sizes.
    case 37: case 38: case 39: case 40: return QStringList{"auto"} + boxSteps();
    case 41: case 42: case 43: case 44: return boxSteps();
    case 45: return {"auto", "fixed"};
    case 46: return {"block", "none", "inline", "list-item"};
    case 48: return {"outside", "inside"};
    case 49:
        return {"disc", "circle", "square", "decimal", "lower-roman", "upper-roman",
                "lower-alpha", "upper-alpha", "none"};
    case 50: return {"auto", "rect(top right bottom left)"};
    // Height and width: auto, then 50px to 500px by 50, eleven entries.
    case 51: case 57: return QStringList{"auto"} + steps(50, 500, 50, "px");
    // Left and top: auto, then 10px to 50px by 10, six entries.
    case 52: case 55: return QStringList{"auto"} + steps(10, 50, 10, "px");
    case 53: return {"visible", "scroll", "hidden", "auto"};
    case 54: return {"static", "absolute", "relative"};
    case 56: return {"inherit", "visible", "hidden"};
    case 58: return {"auto"};
    case 59: case 60: return {"auto", "always", "left", "right"};
    case 61:
        return {"auto", "crosshair", "default", "hand", "move", "e-resize", "ne-resize",
                "nw-resize", "n-resize", "se-resize", "sw-resize", "s-resize", "w-resize",
                "text", "wait", "help"};
    // Any index outside 0–61 gets no suggestions.
    default: return {};
    }
}
