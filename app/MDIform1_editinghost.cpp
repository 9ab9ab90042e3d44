/*
 * Adapts the main window to the EditingHost interface that the editing and colouring routines
 * call, each override forwarding to MDIform1 state or to a document window. The document is either
 * the one given at construction or, when none was given, whichever is active at the moment of each
 * call.
 */
#include "app/MDIform1_editinghost.h"

#include "app/MDIform1.h"
#include "editor/DocumentWindow.h"

#include <QStatusBar>

MainEditingHost::MainEditingHost(MDIform1& main, DocumentWindow* document) : m_main(main), m_document(document) {}

DocumentWindow* MainEditingHost::document() const
{
    // Worked out again on every call, so the document may change between two calls on one host.
    return m_document ? m_document : m_main.ActiveForm();
}

vb::RichTextBox* MainEditingHost::colorTarget()
{
    DocumentWindow* d = document();
    return d ? d->Text1 : nullptr;
}

long long MainEditingHost::tagColor(int index) const
{
    // Indexes 1 to 5 are converted with a cast and 6 is returned as it is; any other index, 0
    // included, gives 0.
    switch (index) {
    case 1: return static_cast<long long>(m_main.Color1);
    case 2: return static_cast<long long>(m_main.Color2);
    case 3: return static_cast<long long>(m_main.Color3);
    case 4: return static_cast<long long>(m_main.Color4);
    case 5: return static_cast<long long>(m_main.Color5);
    case 6: return m_main.Color6;
    default: return 0;
    }
}

// Returns a reference, so the routines write TextStart and TextLength of the main window directly.
int& MainEditingHost::rangeStart()
{
    return m_main.TextStart;
}

int& MainEditingHost::rangeLength()
{
    return m_main.TextLength;
}

void MainEditingHost::showColorStatus(const QString& text)
{
    m_main.SetHint(text);
    // The run that follows keeps the event loop busy: show the text now.
    if (!text.isEmpty() && m_main.statusBar()->isVisible())
        m_main.statusBar()->repaint();
}

void MainEditingHost::setBusy(bool on)
{
    if (on)
        m_main.setCursor(Qt::WaitCursor);
    else
        m_main.unsetCursor();
}

void MainEditingHost::enableMainWindow()
{
    m_main.setEnabled(true);
}

// With no document there is no undo point to take, and the call does nothing.
void MainEditingHost::takeUndoPoint(bool resetRedo)
{
    if (DocumentWindow* d = document())
        d->TakeUndoPoint(resetRedo);
}
