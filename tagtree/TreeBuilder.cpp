/*
 * Fills the reference tree in one pass. AddTags clears it and adds the HTML root, "!DOCTYPE" and
 * the elements, and each later link adds its stretch and calls the next, ending with the custom
 * entries. All links share the running index P, which assumes the tree numbers nodes from 1 in the
 * order they are added. Most children are attached by passing P to AddNoder, so P must name the
 * intended parent at each call.
 */
#include "tagtree/TreeBuilder.h"

#include "tagtree/CustomEntries.h"
#include "tagtree/TreeContent.h"
#include "tagtree/TreeView.h"

namespace tagtree {

namespace {
constexpr int kHtmlRootIndex = 1;
}

void TreeBuilder::AddTags()
{
    m_tree.Clear();
    m_tree.AddRoot(kHtmlRoot);
    m_tree.AddChild(kHtmlRootIndex, kDoctype);
    // The root is 1 and "!DOCTYPE" is 2, so "A" takes 3; if "A" has n attributes, the next element
    // takes 4+n.
    int P = 3;
    const std::vector<NodeGroup>& elements = ElementsAToImg();
    for (size_t i = 0; i < elements.size(); ++i) {
        m_tree.AddChild(kHtmlRootIndex, elements[i].text);
        for (const QString& attribute : elements[i].leaves)
            AddNoder(P, attribute);
        // P stays on "IMG", the last element, for the next link.
        if (i + 1 < elements.size())
            P += int(elements[i].leaves.size()) + 1;
    }
    AddTags2(P);
}

void TreeBuilder::AddTags2(int& P)
{
    // The loop starts by stepping over IMG's attributes to reach the index of "INPUT".
    int previousCount = int(ElementsAToImg().back().leaves.size());
    for (const NodeGroup& element : ElementsInputToXmp()) {
        P += previousCount + 1;
        m_tree.AddChild(kHtmlRootIndex, element.text);
        for (const QString& attribute : element.leaves)
            AddNoder(P, attribute);
        previousCount = int(element.leaves.size());
    }
    // Steps past XMP's attributes to the index the JScript root will take.
    P += previousCount + 1;
    AddTags3(P);
}

void TreeBuilder::AddTags3(int& P)
{
    addScriptRoot(P, JScriptReference());
    AddTags5(P);
}

void TreeBuilder::AddTags5(int& P)
{
    // Moves from the last JScript entry to the VBScript root's index.
    P += 1;
    addScriptRoot(P, VBScriptReference());
    AddTags4(P);
}

// On entry P is the index the root is about to take; on return it names the last entry.
void TreeBuilder::addScriptRoot(int& P, const ScriptReference& reference)
{
    const int R = P;
    m_tree.AddRoot(reference.root);
    for (size_t i = 0; i < reference.categories.size(); ++i) {
        const NodeGroup& category = reference.categories[i];
        if (i == 0)
            AddNoder(P, category.text);
        else
            m_tree.AddChild(R, category.text);
        P += 1;
        for (const QString& entry : category.leaves)
            AddNoder(P, entry);
        // P now names the last entry, or the category itself if it has none, so the next
        // category's P += 1 still lands on the right index.
        P += int(category.leaves.size());
    }
}

void TreeBuilder::AddTags4(int& P)
{
    m_tree.AddRoot(kCharacterRoot);
    P += 1;
    // Kept fixed because P moves past leaves and groups that all hang directly under this root.
    const int groupParent = P;
    for (const QString& leaf : CharacterSetLeaves()) {
        m_tree.AddChild(groupParent, leaf);
        P += 1;
    }
    for (const NodeGroup& group : CharacterGroups()) {
        m_tree.AddChild(groupParent, group.text);
        P += 1;
        for (const QString& character : group.leaves)
            AddNoder(P, character);
        P += int(group.leaves.size());
    }

    m_tree.AddRoot(kDateTimeRoot);
    P += 1;
    for (const QString& leaf : DateTimeLeaves())
        AddNoder(P, leaf);
    P += int(DateTimeLeaves().size());

    m_tree.AddRoot(kEmoticonRoot);
    P += 1;
    for (const QString& face : Emoticons())
        AddNoder(P, face);
    P += int(Emoticons().size());

    m_tree.AddRoot(kCustomRoot);
    P += 1;
    // P is not advanced after these, since nothing follows the custom entries.
    for (const QString& entry : ReadCustomEntries())
        AddNoder(P, entry);
}

void TreeBuilder::AddNoder(int& P, const QString& NewNode)
{
    m_tree.AddChild(P, NewNode);
}

} // namespace tagtree
