#include "editor/EditorText.h"

#include "platform/RichTextBox.h"
#include "platform/Settings.h"
#include "platform/VbColor.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace editor {

namespace {

// Document text between two document positions, line ends as CR LF.
QString docText(const QTextDocument& doc, int from, int to)
{
    QString out;
    if (to <= from)
        return out;
    out.reserve(to - from + 16);
    for (QTextBlock b = doc.findBlock(from); b.isValid() && b.position() < to; b = b.next()) {
        const int bs = b.position();
        const QString t = b.text();
        const int a = std::max(from, bs) - bs;
        const int e = std::min<int>(to - bs, int(t.size()));
        if (e > a)
            out += QStringView(t).mid(a, e - a);
        // The separator after the block, when it lies inside the range and is a real one.
        const int sep = bs + int(t.size());
        // Example: with lines "ab" and "cd", the separator sits at position 2 and "cd" at 3 to 4,
        // so docText(1, 4) gives "b\r\nc".
        if (sep >= from && sep < to && b.next().isValid())
            out += QLatin1String("\r\n");
    }
    return out;
}

} // namespace

QString TextAt(const vb::RichTextBox& box, int start, int length)
{
    const int total = box.Length();
    // Input is clamped: a negative start reads from 0, and a length past the end stops at
    // Length().
    start = std::clamp(start, 0, total);
    length = std::clamp(length, 0, total - start);
    if (length == 0)
        return QString();
    // Widen to whole document positions (a position may fall between CR and LF), then cut.
    int a = box.toDocPos(start);
    if (box.fromDocPos(a) > start)
        --a;
    int b = box.toDocPos(start + length);
    if (box.fromDocPos(b) < start + length)
        ++b;
    const QTextDocument* doc = box.document();
    // The final document position is not text, so the end stops before it.
    b = std::min(b, doc->characterCount() - 1);
    const QString wide = docText(*doc, std::max(0, a), b);
    // When a was moved back, wide begins before start, and this offset drops the extra characters,
    // such as a CR in front of a requested LF.
    return wide.mid(start - box.fromDocPos(std::max(0, a)), length);
}

bool ContainsChar(const vb::RichTextBox& box, QChar c)
{
    const QTextDocument* doc = box.document();
    // Only line texts are searched, so a line end is never found.
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        if (b.text().contains(c))
            return true;
    return false;
}

int LastIndexOfBefore(const vb::RichTextBox& box, QChar c, int pos)
{
    const QTextDocument* doc = box.document();
    const int docPos = box.toDocPos(std::clamp(pos, 0, box.Length()));
    for (QTextBlock b = doc->findBlock(docPos); b.isValid(); b = b.previous()) {
        const QString t = b.text();
        // Only characters before pos count. The block holding pos is cut there, earlier blocks are
        // searched whole from their end, and -1 means no match.
        const int limit = std::min<int>(int(t.size()), docPos - b.position());
        if (limit <= 0)
            continue;
        const qsizetype i = QStringView(t).left(limit).lastIndexOf(c);
        if (i >= 0)
            return box.fromDocPos(b.position() + int(i));
    }
    return -1;
}

QColor PlainColor()
{
    // The stored number is parsed with Val and converted with FromVbColor. Because it is read on
    // each call, a changed setting applies to the next call.
    return vb::FromVbColor(
        static_cast<long long>(vb::Val(vb::GetSetting("Veltrane8", "Colors", "ForeColor", "0"))));
}

QColor BackgroundColor()
{
    return vb::FromVbColor(static_cast<long long>(
        vb::Val(vb::GetSetting("Veltrane8", "Colors", "BackColor", "16777215"))));
}

bool ColorCodingOff()
{
    return SettingIsTrue(vb::GetSetting("Veltrane8", "Colors", "OnOff", "False"));
}

bool LowerCaseOn()
{
    // Unlike ColorCodingOff, only the exact text "True" turns this option on.
    return vb::GetSetting("Veltrane8", "Settings", "LowerCase", "False") == QLatin1String("True");
}

} // namespace editor
