// Commands of the WYSIWYG editor: opening it on the active document and taking the
// edited page back.
#include "app/MDIform1.h"
#include "editor/DocumentWindow.h"
#include "editor/PreviewPage.h"
#include "editor/VisualEdit.h"
#include "editor/VisualEditCommands.h"
#include "editor/VisualEditHost.h"
#include "platform/Dialogs.h"
#include "platform/RichTextBox.h"

#include <QListWidget>

namespace visual {

QStringList InstalledFontNames()
{
    QStringList names;
    MDIform1* mw = MainWindow();
    if (!mw || !mw->List6)
        return names;
    for (int i = 0; i < mw->List6->count(); ++i)
        names << mw->List6->item(i)->text();
    return names;
}

void EnableMainWindow()
{
    if (MDIform1* mw = MainWindow())
        mw->setEnabled(true);
}

void HandBackToActiveDocument(const QString& markup)
{
    EnableMainWindow();
    MDIform1* mw = MainWindow();
    DocumentWindow* doc = mw ? mw->ActiveForm() : nullptr;
    if (!doc) {
        vb::MsgBox(QStringLiteral("No Documents Open"));
        return;
    }
    // The whole text is about to be replaced: keep the old one on the undo history.
    doc->usingKeys = false;
    doc->ProcessUndo();
    doc->ResetRedo();
    doc->Text1->setText(markup);
    mw->TextStart = 0;
    mw->TextLength = 0;
    mw->Smartcolor();
}

} // namespace visual

namespace {

// Writes the active document to the hand-over file; false (after telling the user) when
// the document cannot be edited visually.
bool HandOverIn()
{
    MDIform1* mw = MainWindow();
    DocumentWindow* doc = mw ? mw->ActiveForm() : nullptr;
    if (!doc) {
        vb::MsgBox(QStringLiteral("No Documents Open"));
        return false;
    }
    if (visual::IsFramesetDocument(doc->Text1->Text())) {
        vb::MsgBox(QStringLiteral("Cannot load Frameset documents"));
        return false;
    }
    return WritePreviewCacheOrSay(PreviewCachePath(), doc->Text1->Text());
}

} // namespace

void mnuVisualItem_Click()
{
    if (!HandOverIn())
        return;
    if (VisualEdit* open = VisualEditWindow()) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto* w = new VisualEdit(MainWindow());
    w->show();
}

void ShowVisualEditModal()
{
    // A window already open from the menu cannot also be shown modally.
    if (VisualEditWindow())
        return;
    if (!HandOverIn())
        return;
    vb::ShowModal(new VisualEdit(MainWindow()));
}

void RegisterWysiwygCommands(MDIform1& w)
{
    w.onCommand(QStringLiteral("mnuVisualItem"), [] { mnuVisualItem_Click(); });
}
