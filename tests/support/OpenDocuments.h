#pragma once
// Open document windows in tests.
#include "app/MDIform1.h"
#include "editor/DocumentWindow.h"
#include "platform/RichTextBox.h"

#include <QStringList>

namespace vbtest {

// The captions of the main window's document windows that are still open, oldest first.
inline QStringList OpenCaptions(const MDIform1& w)
{
    QStringList captions;
    for (DocumentWindow* d : w.documentWindows())
        if (!d->IsClosed())
            captions << d->Caption();
    return captions;
}

// A further document window with the caption and an unsaved text, counted as the
// commands that open windows count it.
inline DocumentWindow* OpenChanged(MDIform1& w, const QString& caption, const QString& text)
{
    DocumentWindow* d = w.NewDocumentWindow();
    d->setCaption(caption);
    w.setOpenDocumentCount(w.OpenDocumentCount() + 1);
    d->Text1->setText(text);
    return d;
}

} // namespace vbtest
