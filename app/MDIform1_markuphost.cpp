// What dialogs, wizards and tools use of the main window (MarkupHost).
#include "app/MDIform1.h"

#include "app/WebsiteLists.h"
#include "app/WebsitePanel.h"
#include "editor/DocumentWindow.h"
#include "editor/FileFilters.h"
#include "editor/Untitled.h"
#include "platform/Dialogs.h"
#include "platform/RichTextBox.h"

#include <QListWidget>

vb::RichTextBox* MDIform1::ActiveEditor() const
{
    DocumentWindow* d = ActiveForm();
    return d ? d->Text1 : nullptr;
}

void MDIform1::WriteSelection(const QString& text)
{
    if (vb::RichTextBox* editor = ActiveEditor())
        editor->setSelText(text);
}

void MDIform1::TakeUndoPoint()
{
    if (DocumentWindow* d = ActiveForm())
        d->TakeUndoPoint();
}

DocumentWindow* MDIform1::NewUntitledDocument()
{
    return NewUntitledDocument(UntitledNumber::Next);
}

DocumentWindow* MDIform1::NewUntitledDocument(UntitledNumber number, bool* numbered)
{
    DocumentWindow* doc = NewDocumentWindow();
    bool took = false;
    // At the counter's limit the window keeps the plain caption "New".
    if (number == UntitledNumber::Next)
        if (const auto next = NextUntitledNumber(NewNum)) {
            NewNum = *next;
            doc->setCaption(UntitledCaption(NewNum));
            took = true;
        }
    if (numbered)
        *numbered = took;
    setOpenDocumentCount(OpenDocumentCount() + 1);
    Smartcolor();
    return doc;
}

QString MDIform1::WebsiteSelectedFile() const
{
    return Picture11->File2->FileName();
}

QStringList MDIform1::FontNames() const
{
    QStringList names;
    for (int i = 0; i < List6->count(); ++i)
        names << List6->item(i)->text();
    return names;
}

QStringList MDIform1::ImageTypes() const
{
    QStringList types;
    for (int i = 0; i < List4->count(); ++i)
        types << List4->item(i)->text();
    return types;
}

std::optional<QString> MDIform1::AskFile(const FileAsk& ask)
{
    vb::FileDialogRequest request;
    request.title = ask.title;
    request.folder = WebsiteFolder();
    request.fileName = CommonDialogFileName;
    request.filter = DialogFilter(ask.filter);
    request.filterIndex = ask.filterIndex;
    const auto path = ask.save ? vb::dialogs().saveFile(request) : vb::dialogs().openFile(request);
    if (!path || path->isEmpty())
        return std::nullopt;
    CommonDialogFileName = *path;
    return path;
}

void MDIform1::ApplySettings()
{
    // The Settings dialog's OK fills this in; until then the stored values apply at the
    // next start.
}
