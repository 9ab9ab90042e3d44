// The visual editor's hand-over: opening it on the active document and taking the edited
// page back.
#include "editor/WysiwygEditor.h"

#include "editor/DocumentWindow.h"
#include "editor/MarkupHost.h"
#include "editor/PreviewPage.h"
#include "editor/WysiwygCommands.h"
#include "platform/Dialogs.h"
#include "platform/RichTextBox.h"

void HandBackToActiveDocument(MarkupHost& host, const QString& markup)
{
    host.SetMainEnabled(true);
    DocumentWindow* doc = host.ActiveDocument();
    if (!doc) {
        vb::MsgBox(QStringLiteral("No Documents Open"));
        return;
    }
    // The whole text is about to be replaced: keep the old one on the undo history.
    doc->TakeUndoPoint();
    doc->Text1->setText(markup);
    host.Smartcolor();
}

namespace {

// Writes the active document to the hand-over file; false (after telling the user) when
// the document cannot be edited visually.
bool HandOverIn(MarkupHost& host)
{
    DocumentWindow* doc = host.ActiveDocument();
    if (!doc) {
        vb::MsgBox(QStringLiteral("No Documents Open"));
        return false;
    }
    if (visual::IsFramesetDocument(doc->Text1->Text())) {
        vb::MsgBox(QStringLiteral("Cannot load Frameset documents"));
        return false;
    }
    return WritePreviewCacheOrSay(PreviewCachePath(host.WebsiteFolder()), doc->Text1->Text());
}

} // namespace

void mnuVisualItem_Click(MarkupHost& host)
{
    if (!HandOverIn(host))
        return;
    if (VisualEdit* open = VisualEditWindow()) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto* w = new VisualEdit(host, host.MainWidget());
    w->show();
}

void ShowVisualEditModal(MarkupHost& host)
{
    // A window already open from the menu cannot also be shown modally.
    if (VisualEditWindow())
        return;
    if (!HandOverIn(host))
        return;
    vb::ShowModal(new VisualEdit(host, host.MainWidget()));
}
