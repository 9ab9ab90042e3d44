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

int FindNextHit(vb::RichTextBox& editor, const QString& what, int lastHit, int options,
                const std::optional<QString>& replacement)
{
    if (what.isEmpty())
        return -1;
    const int start = lastHit + 1;
    if (start < 0 || start >= editor.Length())
        return -1;
    const int hit = editor.Find(what, start, -1, options);
    if (hit >= 0 && replacement)
        editor.setSelText(*replacement);
    return hit;
}

int ReplaceAllHits(vb::RichTextBox& editor, const QString& what, const QString& replacement,
                   int options)
{
    if (what.isEmpty())
        return 0;
    int count = 0;
    int from = 0;
    while (from < editor.Length()) {
        const int hit = editor.Find(what, from, -1, options);
        if (hit < 0)
            break;
        editor.setSelText(replacement);
        ++count;
        // The caret stands right after the inserted text.
        from = hit + replacement.length();
    }
    return count;
}
