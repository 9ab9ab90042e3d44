// The insertion routine, colouring and the editing commands of the main window.
#include "app/MDIform1.h"

#include "editor/DocumentWindow.h"
#include "editor/EditCommands.h"
#include "app/MDIform1_editinghost.h"

void MDIform1::PortableColor(const QString& text)
{
    // A host made without a document acts on whichever document is active when each host call
    // runs.
    MainEditingHost host(*this);
    editor::InsertText(host, text);
}

void MDIform1::Addstuff(const QString& openTag, const QString& closeTag)
{
    MainEditingHost host(*this);
    editor::WrapSelection(host, openTag, closeTag);
}

void MDIform1::Smartcolor()
{
    MainEditingHost host(*this);
    editor::RunSmartcolor(host);
}

void MDIform1::ChangeCase(bool upper)
{
    MainEditingHost host(*this);
    editor::ChangeCaseOfDocument(host, upper);
}

// Only returns editor::ChangeCase's result; no editor is touched here.
QString MDIform1::ChangeCase(const QString& Moder, const QString& Maintext) const
{
    return editor::ChangeCase(Moder, Maintext);
}

void MDIform1::mnuUndoItem_Click()
{
    // Undo and redo go straight to the active document's own handlers, not through a host; with no
    // document open nothing happens.
    if (DocumentWindow* d = ActiveForm())
        d->HandleUndo();
}

void MDIform1::mnuRedoItem_Click()
{
    if (DocumentWindow* d = ActiveForm())
        d->HandleRedo();
}

void MDIform1::mnuCutItem_Click()
{
    MainEditingHost host(*this);
    editor::CutSelection(host);
}

void MDIform1::mnuCopyItem_Click()
{
    MainEditingHost host(*this);
    editor::CopySelection(host);
}

void MDIform1::mnuItemPaste_Click()
{
    MainEditingHost host(*this);
    editor::PasteClipboard(host);
}

void MDIform1::mnuDeleteItem_Click()
{
    MainEditingHost host(*this);
    editor::DeleteSelection(host);
}

void MDIform1::mnuSelectItem_Click()
{
    MainEditingHost host(*this);
    editor::SelectAllText(host);
}

void MDIform1::mnuCaseUpperItem_Click()
{
    // The bool argument selects the overload that changes the case of the active document.
    ChangeCase(true);
}

void MDIform1::mnuCaseLowerItem_Click()
{
    ChangeCase(false);
}

void MDIform1::mnuHItem_Click(int index)
{
    // HeadingItem turns the index into the tag pair that goes around the selection;
    // RegisterEditingCommands only sends 0 to 5.
    const editor::TagItem item = editor::HeadingItem(index);
    Addstuff(item.first, item.last);
}

void RegisterEditingCommands(MDIform1& w)
{
    // Each main menu item and its popup twin ("mnuPop...") are given the same handler, so both do
    // exactly the same thing.
    const std::pair<const char*, void (MDIform1::*)()> commands[] = {
        {"mnuUndoItem", &MDIform1::mnuUndoItem_Click},   {"mnuPopUndo", &MDIform1::mnuUndoItem_Click},
        {"mnuRedoItem", &MDIform1::mnuRedoItem_Click},   {"mnuPopRedo", &MDIform1::mnuRedoItem_Click},
        {"mnuCutItem", &MDIform1::mnuCutItem_Click},     {"mnuPopCut", &MDIform1::mnuCutItem_Click},
        {"mnuCopyItem", &MDIform1::mnuCopyItem_Click},   {"mnuPopCopy", &MDIform1::mnuCopyItem_Click},
        {"mnuItemPaste", &MDIform1::mnuItemPaste_Click}, {"mnuPopPaste", &MDIform1::mnuItemPaste_Click},
        {"mnuDeleteItem", &MDIform1::mnuDeleteItem_Click}, {"mnuPopDelete", &MDIform1::mnuDeleteItem_Click},
        {"mnuSelectItem", &MDIform1::mnuSelectItem_Click},
        {"mnuCaseUpperItem", &MDIform1::mnuCaseUpperItem_Click},
        {"mnuCaseLowerItem", &MDIform1::mnuCaseLowerItem_Click},
    };
    for (const auto& [name, handler] : commands)
        w.onCommand(name, [&w, handler = handler] { (w.*handler)(); });
    // Six commands, "mnuHItem(0)" to "mnuHItem(5)", each passing its own index.
    for (int i = 0; i < 6; ++i)
        w.onCommand(QStringLiteral("mnuHItem(%1)").arg(i), [&w, i] { w.mnuHItem_Click(i); });
    // The tag pair is copied into the lambda, so the command keeps its tags without relying on how
    // long TagItems' storage lasts.
    for (const editor::TagItem& item : editor::TagItems())
        w.onCommand(item.item, [&w, first = item.first, last = item.last] { w.Addstuff(first, last); });
}
