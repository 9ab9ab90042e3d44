#pragma once
// Searching and replacing in a document editor. Positions count CR LF as two characters,
// as the editor does.
#include <QString>
#include <optional>

namespace vb { class RichTextBox; }

// The editor's find options for the two check boxes.
int SearchOptions(bool matchCase, bool wholeWords);

// Searches from one character after lastHit (-1: from the top) to the end; a hit is
// selected and, when replacement is given, replaced at once. Returns the hit's position
// or -1. The search never wraps by itself: after -1 the next call starts at the top.
int FindNextHit(vb::RichTextBox& editor, const QString& what, int lastHit, int options,
                const std::optional<QString>& replacement = std::nullopt);

// Replaces every hit from the top, resuming right after each replacement so that no hit
// is skipped and a replacement containing the searched text is not replaced again.
// Returns the number of replacements; an empty search text replaces nothing.
int ReplaceAllHits(vb::RichTextBox& editor, const QString& what, const QString& replacement,
                   int options);
