/*
 * Supplies the character, date/time, emoticon, heading and end-tag lists of the reference tree as
 * function-local statics, each built on its first call and returned by reference. The "Latin
 * Characters" leaves come from latinCodes and their entities from latinEntityNames, which list the
 * same 64 codes in the same order. CharacterEntity looks a leaf's text up in a table built from
 * the other character lists plus those names. The lengths of CharacterSetLeaves, CharacterGroups,
 * DateTimeLeaves and Emoticons decide how far TreeBuilder::AddTags4 advances its node index.
 */
#include "tagtree/TreeContent.h"

#include <utility>

// Character, date/time, emoticon and heading content of the reference tree.

namespace tagtree {

namespace {

// Characters of the Western European code page (identical to Latin-1 at these codes).
QString fromCodePage(int code)
{
    // Only called with codes from 161 to 255, where one UTF-16 unit holds the character.
    return QString(QChar(char16_t(code)));
}

// Codes of the "Latin Characters" leaves: 161, then 191 to 255 without the multiplication
// and division signs, which sit under "Math Characters".
std::vector<int> latinCodes()
{
    // Yields 64 codes: 161, then the 65 codes 191 to 255 less 215 and 247. Their order sets the
    // order, and so the node indexes, of the Latin leaves.
    std::vector<int> codes{161};
    for (int code = 191; code <= 255; ++code)
        if (code != 215 && code != 247)
            codes.push_back(code);
    return codes;
}

// Entity names of the Latin characters, by code.
const std::vector<std::pair<int, const char*>>& latinEntityNames()
{
    // A code missing here would leave its Latin leaf without an entity, and CharacterEntity would
    // return nothing for it.
    static const std::vector<std::pair<int, const char*>> names = {
        {161, "iexcl"}, {191, "iquest"}, {192, "Agrave"}, {193, "Aacute"}, {194, "Acirc"},
        {195, "Atilde"}, {196, "Auml"}, {197, "Aring"}, {198, "AElig"}, {199, "Ccedil"},
        {200, "Egrave"}, {201, "Eacute"}, {202, "Ecirc"}, {203, "Euml"}, {204, "Igrave"},
        {205, "Iacute"}, {206, "Icirc"}, {207, "Iuml"}, {208, "ETH"}, {209, "Ntilde"},
        {210, "Ograve"}, {211, "Oacute"}, {212, "Ocirc"}, {213, "Otilde"}, {214, "Ouml"},
        {216, "Oslash"}, {217, "Ugrave"}, {218, "Uacute"}, {219, "Ucirc"}, {220, "Uuml"},
        {221, "Yacute"}, {222, "THORN"}, {223, "szlig"}, {224, "agrave"}, {225, "aacute"},
        {226, "acirc"}, {227, "atilde"}, {228, "auml"}, {229, "aring"}, {230, "aelig"},
        {231, "ccedil"}, {232, "egrave"}, {233, "eacute"}, {234, "ecirc"}, {235, "euml"},
        {236, "igrave"}, {237, "iacute"}, {238, "icirc"}, {239, "iuml"}, {240, "eth"},
        {241, "ntilde"}, {242, "ograve"}, {243, "oacute"}, {244, "ocirc"}, {245, "otilde"},
        {246, "ouml"}, {248, "oslash"}, {249, "ugrave"}, {250, "uacute"}, {251, "ucirc"},
        {252, "uuml"}, {253, "yacute"}, {254, "thorn"}, {255, "yuml"},
    };
    return names;
}

// Character leaves and their entities, looked up in this order.
const std::vector<std::pair<QString, QString>>& characterMap()
{
    static const std::vector<std::pair<QString, QString>> map = [] {
        // The first 18 pairs repeat the math, currency and legal leaves of CharacterGroups. The
        // Latin entities follow as "&name;", for example 192 with "Agrave" gives "&Agrave;", and
        // the two leaves that sit directly under the root come last.
        std::vector<std::pair<QString, QString>> m = {
            {QStringLiteral("\u00B1"), "&plusmn;"}, {QStringLiteral("\u00D7"), "&times;"},
            {QStringLiteral("\u00F7"), "&divide;"}, {"<", "&lt;"}, {">", "&gt;"},
            {QStringLiteral("\u00BC"), "&frac14;"}, {QStringLiteral("\u00BD"), "&frac12;"},
            {QStringLiteral("\u00BE"), "&frac34;"}, {QStringLiteral("\u00B0"), "&deg;"},
            {QStringLiteral("\u00AB"), "&laquo;"}, {QStringLiteral("\u00BB"), "&raquo;"},
            {QStringLiteral("\u00A2"), "&cent;"}, {QStringLiteral("\u00A3"), "&pound;"},
            {QStringLiteral("\u00A4"), "&curren;"}, {QStringLiteral("\u00A5"), "&yen;"},
            {QStringLiteral("\u00A9"), "&copy;"}, {QStringLiteral("\u00AE"), "&reg;"},
            {QStringLiteral("\u2122"), "&trade;"},
        };
        for (const auto& [code, name] : latinEntityNames())
            m.emplace_back(fromCodePage(code), QStringLiteral("&%1;").arg(QLatin1String(name)));
        m.emplace_back("Non Breaking Space", "&nbsp;");
        m.emplace_back("\"", "&quot;");
        return m;
    }();
    return map;
}

} // namespace

const QStringList& CharacterSetLeaves()
{
    // These two are added under "Character Sets" before any group; they map to "&nbsp;" and
    // "&quot;".
    static const QStringList leaves = {"Non Breaking Space", "\""};
    return leaves;
}

const std::vector<NodeGroup>& CharacterGroups()
{
    // Math holds 11 characters, Currency 4, Legal 3 and Latin 64. With the root and the two direct
    // leaves, "Character Sets" takes 89 consecutive node indexes.
    static const std::vector<NodeGroup> groups = [] {
        QStringList latin;
        for (int code : latinCodes())
            latin << fromCodePage(code);
        return std::vector<NodeGroup>{
            {"Math Characters",
             {QStringLiteral("\u00B1"), QStringLiteral("\u00D7"), QStringLiteral("\u00F7"), "<", ">",
              QStringLiteral("\u00BC"), QStringLiteral("\u00BD"), QStringLiteral("\u00BE"),
              QStringLiteral("\u00B0"), QStringLiteral("\u00AB"), QStringLiteral("\u00BB")}},
            {"Currency Characters",
             {QStringLiteral("\u00A2"), QStringLiteral("\u00A3"), QStringLiteral("\u00A4"),
              QStringLiteral("\u00A5")}},
            {"Legal Characters",
             {QStringLiteral("\u00A9"), QStringLiteral("\u00AE"), QStringLiteral("\u2122")}},
            {"Latin Characters", latin},
        };
    }();
    return groups;
}

std::optional<QString> CharacterEntity(const QString& text)
{
    // A linear scan with exact, case-sensitive comparison in which the first match wins. No
    // character text appears twice in the map, since 215 and 247 are left out of the Latin codes.
    for (const auto& [character, entity] : characterMap())
        if (character == text)
            return entity;
    // Any text not in the map, such as a heading, an emoticon or an element name, ends here.
    return std::nullopt;
}

const QStringList& DateTimeLeaves()
{
    // AddTags4 adds all seven, so the Date/Time root and its leaves take eight indexes.
    // DateTimeFormatNames also holds seven names.
    static const QStringList leaves = {"1", "2", "3", "4", "5", "6", "7"};
    return leaves;
}

const QStringList& DateTimeFormatNames()
{
    static const QStringList names = {"General Date", "Long Date",   "Medium Date", "Short Date",
                                      "Long Time",    "Medium Time", "Short Time"};
    return names;
}

const QStringList& Emoticons()
{
    // Twenty faces, written with spaces between the characters. The Emoticons root and its faces
    // take 21 indexes, and the Custom List root takes the next one.
    static const QStringList faces = {
        ": - )", ": - (", ": - o", ": - O", ": - D", ": - |", "; - )", "; - (", "; - o", "; - O",
        "; - D", "; - |", ": o )", ": o (", ": o D", ": o |", "; o )", "; o (", "; o D", "; o |",
    };
    return faces;
}

const QStringList& HeadingTexts()
{
    // Covers the seven root texts, every category name of both script references and the four
    // character group names, 17 entries in all. "Events" comes only from VBScript.
    static const QStringList headings = {
        "HTML Language", "JScript 5.0 Language", "VBScript 5.0 Language", "Character Sets",
        "Date/Time", "Emoticons", "Custom List", "Functions", "Methods", "Objects", "Properties",
        "Statements", "Events", "Math Characters", "Currency Characters", "Legal Characters",
        "Latin Characters",
    };
    return headings;
}

const QStringList& ElementsWithoutEndTag()
{
    // Holds 18 names, including "!DOCTYPE", which has no attribute nodes in the tree.
    static const QStringList elements = {
        "AREA", "BASE", "BGSOUND", "BASEFONT", "BR", "COL", "DD", "DT", "FRAME",
        "HR", "IMG", "INPUT", "ISINDEX", "LI", "LINK", "META", "PARAM", "!DOCTYPE",
    };
    return elements;
}

} // namespace tagtree
