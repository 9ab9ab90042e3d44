#pragma once
// What a double-click on a reference tree node inserts into the active document.
#include <QString>

namespace tagtree {

struct TreeClick {
    bool documentOpen = true; // false while the open-document count reads "0"
    bool nodeSelected = true;
    QString text;             // the selected node's text
    QString parentText;       // empty for a root
    bool lowerCase = false;   // the LowerCase setting
    QString selection;        // the active editor's selected text
};

struct TreeInsert {
    enum class Road {
        Nothing,  // insert nothing
        Portable, // through the shared insertion routine
        Direct,   // undo point, then the editor's selection replaced as is
    };
    Road road = Road::Nothing;
    QString text;
    bool caretBack = false;   // leave the caret one character before the end of the text
    bool focusEditor = false; // give the editor the keyboard focus afterwards

    bool operator==(const TreeInsert&) const = default;
};

TreeInsert DecideTreeInsert(const TreeClick& click);

} // namespace tagtree
