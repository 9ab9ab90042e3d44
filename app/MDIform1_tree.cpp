// The reference tree of the main window: building it and inserting its entries.
#include "app/MDIform1.h"

#include "app/WebsitePanel.h"
#include "editor/DocumentWindow.h"
#include "editor/EditorText.h"
#include "platform/RichTextBox.h"
#include "tagtree/DateTimeStamps.h"
#include "tagtree/TreeBuilder.h"
#include "tagtree/TreeInsertion.h"
#include "tagtree/TreeView.h"

#include <QLineEdit>

using tagtree::TreeInsert;

namespace {

tagtree::TreeView* referenceTree(const MDIform1& w)
{
    // Null when TreeView1 is null or not a tagtree::TreeView, so every caller checks the result.
    return qobject_cast<tagtree::TreeView*>(w.TreeView1);
}

void applyInsert(MDIform1& w, DocumentWindow& doc, const TreeInsert& insert)
{
    vb::RichTextBox* editor = doc.Text1;
    switch (insert.road) {
    case TreeInsert::Road::Nothing:
        return;
    // Portable text goes through PortableColor rather than the selection, and no undo point is
    // taken here.
    case TreeInsert::Road::Portable:
        w.PortableColor(insert.text);
        break;
    case TreeInsert::Road::Direct:
        // The undo point comes before the selection is replaced, so one undo brings back the old
        // text.
        doc.TakeUndoPoint();
        editor->setSelText(insert.text);
        // Moves the caret to SelStart + SelLength - 1, e.g. from 20 to 19 when the selection is
        // empty.
        if (insert.caretBack)
            editor->setSelStart(editor->SelStart() + editor->SelLength() - 1);
        break;
    }
    if (insert.focusEditor)
        editor->setFocus();
}

} // namespace

void MDIform1::AddTags()
{
    if (tagtree::TreeView* tree = referenceTree(*this))
        tagtree::TreeBuilder(*tree).AddTags();
}

void MDIform1::AddNoder(int& P, const QString& NewNode)
{
    if (tagtree::TreeView* tree = referenceTree(*this))
        tagtree::TreeBuilder(*tree).AddNoder(P, NewNode);
}

void MDIform1::TreeView1_DblClick()
{
    if (Text5->text() == "0")
        return;
    tagtree::TreeView* tree = referenceTree(*this);
    DocumentWindow* doc = ActiveForm();
    if (!tree || !doc)
        return;
    const int index = tree->SelectedIndex();
    tagtree::TreeClick click;
    // Node index 0 is treated as no node selected.
    click.nodeSelected = index != 0;
    click.text = tree->NodeText(index);
    click.parentText = tree->NodeText(tree->ParentIndex(index));
    click.lowerCase = editor::LowerCaseOn();
    click.selection = doc->Text1->SelText();
    // Deciding the insert is kept apart from applying it; the decision sees only the values copied
    // into 'click'.
    applyInsert(*this, *doc, tagtree::DecideTreeInsert(click));
}

void MDIform1::TreeView1_Expand(int index)
{
    // Brings the date and time leaves under the expanded node up to date before they are shown.
    if (tagtree::TreeView* tree = referenceTree(*this))
        tagtree::RefreshDateTimeLeaves(*tree, index);
}

void MDIform1::TreeView1_MouseMove()
{
    SetHint("Allows access to HTML language and other references.");
}

void RegisterTreeCommands(MDIform1& w)
{
    auto* tree = referenceTree(w);
    // Without a tree, one is created and stored in TreeView1, so later referenceTree calls find
    // it.
    if (!tree) {
        tree = new tagtree::TreeView;
        w.TreeView1 = tree;
        // At the right of the website panel, so hiding the panel hides the tree too.
        w.Picture11->setTreeWidget(tree);
    }
    // With the main window as context, these connections end when the window is destroyed.
    QObject::connect(tree, &tagtree::TreeView::DblClick, &w, [&w] { w.TreeView1_DblClick(); });
    QObject::connect(tree, &tagtree::TreeView::Expand, &w, [&w](int index) { w.TreeView1_Expand(index); });
    QObject::connect(tree, &tagtree::TreeView::MouseMove, &w, [&w] { w.TreeView1_MouseMove(); });
}
