#include "editor/SyntaxColor.h"

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>
#include <unordered_map>

namespace editor {

namespace {

// Substring lists of the tag classes, tested in this order; a name found anywhere inside
// one (ignoring case) takes its colour. The first list catches the one-letter names and the
// unfinished prefixes of the longer ones, so those never reach the later lists.
const QString kOtherList = QStringLiteral(
    "<B<C<D<E<FRAM<G<H<IFRAM<J<K<L<M<N<O<P<Q<R<S<TABL<TFOO<TBOD<U<V<W<X<Y<Z"
    "</B</C</D</E</FRAM</G</H</IFRAM</J</K</L</M</N</O</P</Q</R</S</TABL</TFOO</TBOD</U</V</W</X</Y</Z");
const QString kLinkList = QStringLiteral("<A </A");
const QString kTableList = QStringLiteral(
    "<TABLE<TD<TR<TFOOT<THEAD<COLGROUP<COL<TH<TBODY</TABLE</TD</TR</TFOOT</THEAD</COLGROUP</TH</TBODY");
const QString kFrameList = QStringLiteral("<FRAMESET<FRAME<IFRAME<NOFRAMES</FRAMESET</IFRAME</NOFRAMES");

// Every substring of the four lists that starts with "<", each with the class of the first
// list holding it. Tag names always start with "<", so a name is found in a list exactly
// when it is one of these; one hash lookup replaces four caseless searches per tag.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::u16string_view s) const noexcept
    {
        size_t h = 1469598103934665603ull; // FNV-1a: names are short, a simple hash is fastest
        for (char16_t c : s)
            h = (h ^ c) * 1099511628211ull;
        return h;
    }
};
using NameTable = std::unordered_map<std::u16string, int, NameHash, std::equal_to<>>;

const NameTable& listedNames()
{
    static const NameTable table = [] {
        NameTable t;
        const std::pair<const QString*, int> lists[] = {
            {&kOtherList, kOtherColor}, {&kLinkList, kLinkColor},
            {&kTableList, kTableColor}, {&kFrameList, kFrameColor}};
        for (const auto& [list, color] : lists) {
            const std::u16string text = list->toStdU16String();
            for (size_t i = 0; i < text.size(); ++i)
                if (text[i] == u'<')
                    for (size_t j = i + 1; j <= text.size(); ++j)
                        t.try_emplace(text.substr(i, j - i), color); // the first list's class holds
        }
        return t;
    }();
    return table;
}

// Classes 1 to 4 of the table; 0 when none holds.
int listedClass(QStringView name)
{
    if (name.isEmpty() || name.size() > kOtherList.size())
        return 0;
    if (name.front() != QLatin1Char('<')) {
        for (const auto& [list, color] : {std::pair{&kOtherList, kOtherColor}, std::pair{&kLinkList, kLinkColor},
                                          std::pair{&kTableList, kTableColor}, std::pair{&kFrameList, kFrameColor}})
            if (QStringView(*list).contains(name, Qt::CaseInsensitive))
                return color;
        return 0;
    }
    char16_t buf[256];
    const int n = int(name.size());
    for (int i = 0; i < n; ++i) {
        const char16_t c = name[i].unicode();
        buf[i] = c < 0x80 ? ((c >= 'a' && c <= 'z') ? char16_t(c - 32) : c) : QChar(c).toUpper().unicode();
    }
    const NameTable& table = listedNames();
    const auto it = table.find(std::u16string_view(buf, n));
    return it == table.end() ? 0 : it->second;
}

struct Stretch {
    int start;
    int end; // exclusive
    int color;
};

void append(std::vector<ColorSpan>& out, int start, int end, int color)
{
    if (end <= start)
        return;
    if (!out.empty()) {
        ColorSpan& last = out.back();
        if (last.color == color && last.start + last.length == start) {
            last.length += end - start;
            return;
        }
    }
    out.push_back({start, end - start, color});
}

} // namespace

QStringView TagName(QStringView tagText)
{
    const qsizetype blank = tagText.indexOf(QLatin1Char(' '));
    if (blank >= 0)
        return tagText.left(blank);
    return tagText.left(std::max<qsizetype>(0, tagText.size() - 1));
}

int TagColorIndex(QStringView tagName)
{
    if (const int c = listedClass(tagName))
        return c;
    if (tagName.contains(QLatin1String("<%")))
        return kServerColor;
    return kOtherColor;
}

ColorPlan PlanColoring(QStringView text, int base, int from, int rangeEnd)
{
    ColorPlan plan;
    const int n = int(text.size());
    const int limit = rangeEnd < 0 ? n : std::clamp(rangeEnd - base, 0, n);
    const int first = std::max(0, from - base);

    // Tag pass. Each "<" opens a tag up to the first ">" after it, so a "<" inside a tag
    // opens one of its own. The searches remember what they found: a later "<" before the
    // same ">" shares that ">", the same next space and the same next "<%", so the pass
    // stays linear even over runs of stray "<".
    std::vector<Stretch> tags;
    int knownGt = -1, knownSpace = -1, knownServer = -1;
    for (int p = first;;) {
        const int s = int(text.indexOf(QLatin1Char('<'), p));
        if (s < 0 || s >= limit)
            break;
        ++plan.tagCount;
        if (knownGt <= s) {
            knownGt = int(text.indexOf(QLatin1Char('>'), s + 1));
            if (knownGt < 0)
                break;
        }
        const int g = knownGt;
        if (g >= limit)
            break;
        if (knownSpace < s) {
            knownSpace = int(text.indexOf(QLatin1Char(' '), s));
            if (knownSpace < 0)
                knownSpace = INT_MAX;
        }
        if (knownServer < s) {
            knownServer = int(text.indexOf(QLatin1String("<%"), s));
            if (knownServer < 0)
                knownServer = INT_MAX - 2;
        }
        const int nameEnd = std::min(knownSpace, g);
        int color = listedClass(text.mid(s, nameEnd - s));
        if (!color)
            color = knownServer + 2 <= nameEnd ? kServerColor : kOtherColor;
        tags.push_back({s, g + 1, color});
        p = s + 1;
    }

    // Comment pass: "<!--" to the first "-->" after it.
    std::vector<Stretch> comments;
    for (int p = first; p < n;) {
        const int c = int(text.indexOf(QLatin1String("<!--"), p));
        if (c < 0 || c >= limit)
            break;
        const int d = int(text.indexOf(QLatin1String("-->"), c + 1));
        if (d < 0 || d >= limit)
            break;
        comments.push_back({c, d + 3, kCommentColor});
        p = d + 2;
    }

    if (!comments.empty())
        plan.lastFound = base + comments.back().start;
    else if (!tags.empty())
        plan.lastFound = base + tags.back().start;

    // A later tag repaints the tail of an earlier one it overlaps, so each tag keeps only
    // the part before the next tag's "<"; comments are painted over everything.
    for (size_t i = 0; i + 1 < tags.size(); ++i)
        tags[i].end = std::min(tags[i].end, tags[i + 1].start);

    std::vector<ColorSpan>& out = plan.spans;
    out.reserve(tags.size() + comments.size());
    size_t ci = 0;
    auto emitCommentsBefore = [&](int pos) {
        while (ci < comments.size() && comments[ci].start < pos) {
            append(out, base + comments[ci].start, base + comments[ci].end, kCommentColor);
            ++ci;
        }
    };
    int covered = 0; // end of the last comment emitted
    for (const Stretch& t : tags) {
        int ts = t.start;
        while (ts < t.end) {
            emitCommentsBefore(ts + 1);
            if (ci > 0)
                covered = std::max(covered, comments[ci - 1].end);
            ts = std::max(ts, covered);
            if (ts >= t.end)
                break;
            const int stop = ci < comments.size() ? std::min(t.end, comments[ci].start) : t.end;
            append(out, base + ts, base + stop, t.color);
            ts = stop;
        }
    }
    emitCommentsBefore(INT_MAX);
    return plan;
}

} // namespace editor
