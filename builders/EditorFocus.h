#pragma once
// Hands the keyboard focus back to the active document's editor as a builder closes;
// nothing when no document is open.
#include "editor/MarkupHost.h"
#include "platform/RichTextBox.h"

inline void FocusActiveEditor(MarkupHost& host)
{
    if (vb::RichTextBox* editor = host.ActiveEditor())
        editor->setFocus();
}
