#pragma once
// Searching and replacing in a document editor. Positions count CR LF as two characters,
// as the editor does.
#include <QString>
#include <vector>

namespace vb { class RichTextBox; }

// What the Find window asks for.
struct FindRequest {
    QString what;               // the text to find
    bool matchCase = false;
    bool wholeWords = false;
    bool replaceMode = false;   // "Replace With:" ticked: Find Next replaces each hit
    QString replacement;
};

// The editor's find options for the two check boxes.
int SearchOptions(bool matchCase, bool wholeWords);
int SearchOptions(const FindRequest& request);

// Searches from one character after lastHit (-1: from the top) to the end and selects the
// hit. Returns the hit's position or -1. The search never wraps by itself: after -1 the
// next call starts at the top.
int FindNextHit(vb::RichTextBox& editor, const QString& what, int lastHit, int options);

// Replaces every hit from the top, resuming right after each replacement so that no hit
// is skipped and a replacement containing the searched text is not replaced again. The
// caret ends after the last replacement. Returns the number of replacements; an empty
// search text replaces nothing.
int ReplaceAllHits(vb::RichTextBox& editor, const QString& what, const QString& replacement,
                   int options);

// Where ReplaceAllHits replaces, as positions in the text before any replacement: the
// hits a find-and-replace loop over the text meets, whole words judged on the text as it
// stands after the replacements before them.
std::vector<int> ReplaceAllPositions(const QString& text, const QString& what,
                                     const QString& replacement, int options);

// The text as Replace All leaves it.
QString ReplaceAllText(const QString& text, const FindRequest& request);
