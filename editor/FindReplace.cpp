/*
 * Turns the Find window's options into the editor's find flags, finds the next hit in an editor,
 * and works out Replace All positions on a plain string. ReplaceAllPositions alone decides where
 * the hits are. ReplaceAllText applies those hits to a string, and ReplaceAllHits applies them to
 * the editor in one edit. Whole-word checks use the character that precedes each hit once the
 * earlier replacements are made, so the result matches a replace loop run hit by hit.
 */
#include "editor/FindReplace.h"

#include "platform/RichTextBox.h"

int SearchOptions(bool matchCase, bool wholeWords)
{
    int options = 0;
    if (matchCase)
        options += vb::rtfMatchCase;
    if (wholeWords)
        options += vb::rtfWholeWord;
    return options;
}

int SearchOptions(const FindRequest& request)
{
    return SearchOptions(request.matchCase, request.wholeWords);
}

int FindNextHit(vb::RichTextBox& editor, const QString& what, int lastHit, int options)
{
    if (what.isEmpty())
        return -1;
    // A lastHit of -1 starts at 0. A start at or past the end returns -1 without searching, which
    // is how a run that reached the last hit reports "not found".
    const int start = lastHit + 1;
    if (start < 0 || start >= editor.Length())
        return -1;
    return editor.Find(what, start, -1, options);
}

namespace {
// Letters, digits and "_" make up words, as in the editor's own whole-word search.
bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}
} // namespace

std::vector<int> ReplaceAllPositions(const QString& text, const QString& what,
                                     const QString& replacement, int options)
{
    std::vector<int> hits;
    if (what.isEmpty())
        return hits;
    const Qt::CaseSensitivity cs = (options & vb::rtfMatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const bool wholeWords = options & vb::rtfWholeWord;
    // The text as replaced so far ends, just before 'from', in this character.
    bool hasPrevious = false;
    QChar previous;
    qsizetype from = 0;
    while (from < text.size()) {
        qsizetype i = from;
        for (;;) {
            // Without whole words the first occurrence is taken. Otherwise an occurrence with a
            // word character on either side is skipped, and the search resumes one character
            // further on.
            i = text.indexOf(what, i, cs);
            if (i < 0 || !wholeWords)
                break;
            // Inside untouched text the character before the hit is read directly. At i == from it
            // is whatever the replacements so far left there. Example: what "+", replacement "x",
            // text "++": the first hit leaves 'x' before the second "+", so the second is
            // rejected.
            const bool before = i > from ? isWordChar(text.at(i - 1)) : hasPrevious && isWordChar(previous);
            const bool after = i + what.size() < text.size() && isWordChar(text.at(i + what.size()));
            if (!before && !after)
                break;
            ++i;
        }
        if (i < 0)
            break;
        hits.push_back(int(i));
        // A non-empty replacement ends in its last character. With an empty one the text before
        // the hit now comes first, and for a hit right at 'from' the earlier value of 'previous'
        // still holds.
        if (!replacement.isEmpty()) {
            hasPrevious = true;
            previous = replacement.back();
        } else if (i > from) {
            hasPrevious = true;
            previous = text.at(i - 1);
        }
        // Searching resumes after the hit, so hits never overlap and replaced text is never
        // searched again.
        from = i + what.size();
    }
    return hits;
}

QString ReplaceAllText(const QString& text, const FindRequest& request)
{
    const std::vector<int> hits =
        ReplaceAllPositions(text, request.what, request.replacement, SearchOptions(request));
    QString result = text;
    // Working from the last hit backwards keeps the earlier positions valid, since each
    // replacement only moves text after it.
    for (auto it = hits.rbegin(); it != hits.rend(); ++it)
        result.replace(*it, request.what.size(), request.replacement);
    return result;
}

int ReplaceAllHits(vb::RichTextBox& editor, const QString& what, const QString& replacement,
                   int options)
{
    const std::vector<int> hits = ReplaceAllPositions(editor.Text(), what, replacement, options);
    if (hits.empty())
        return 0;
    // All hits in one edit of the control: replacing them one by one costs a pass over the
    // document per hit, which on a big page with many hits takes minutes.
    editor.ReplaceRanges(hits, int(what.size()), replacement);
    const int shift = int(replacement.size() - what.size());
    // Positions are from before any replacement, and each earlier replacement shifts the last one
    // by 'shift'. Example: hits {2, 10}, "ab" replaced by "xyz": shift 1, so the caret goes to 10
    // + 1 + 3 = 14.
    editor.setSelStart(hits.back() + int(hits.size() - 1) * shift + int(replacement.size()));
    return int(hits.size());
}
