#pragma once
// The chain that fills the reference tree. Each link adds one stretch of nodes and, as its
// last act, calls the next one, handing on the running node index P:
// AddTags -> AddTags2 -> AddTags3 -> AddTags5 -> AddTags4.
#include <QString>

namespace tagtree {

class TreeView;
struct ScriptReference;

class TreeBuilder {
public:
    explicit TreeBuilder(TreeView& tree) : m_tree(tree) {}

    // Empties the tree and builds it whole; the custom entries are read afresh.
    void AddTags();
    // P names "IMG" on entry; adds "INPUT" to "XMP".
    void AddTags2(int& P);
    // P is the index the JScript root is about to take.
    void AddTags3(int& P);
    // P names the last node added (the JScript statement "with").
    void AddTags5(int& P);
    // P names the last node added (the VBScript statement "With"); ends the chain.
    void AddTags4(int& P);
    // Adds NewNode as the last child of node P; P is left as it is.
    void AddNoder(int& P, const QString& NewNode);

private:
    void addScriptRoot(int& P, const ScriptReference& reference);

    TreeView& m_tree;
};

} // namespace tagtree
