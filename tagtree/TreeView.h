#pragma once
// The reference tree control: a tree whose nodes carry only a text and are numbered from 1
// in the order they were added since the tree was last cleared.
#include <QDateTime>
#include <QLocale>
#include <QTreeWidget>
#include <functional>
#include <vector>

namespace tagtree {

class TreeView : public QTreeWidget {
    Q_OBJECT
public:
    explicit TreeView(QWidget* parent = nullptr);

    void Clear();
    // Adds a node as the last root; returns its index.
    int AddRoot(const QString& text);
    // Adds a node as the last child of the node with the given index; returns the new
    // node's index, or 0 (nothing added) when no node has that index.
    int AddChild(int parentIndex, const QString& text);

    int Count() const { return int(m_nodes.size()); }
    QTreeWidgetItem* Node(int index) const; // nullptr when out of range
    int IndexOf(const QTreeWidgetItem* item) const; // 0 for a foreign item
    QString NodeText(int index) const;
    void setNodeText(int index, const QString& text);
    int ParentIndex(int index) const; // 0 for a root
    int SelectedIndex() const;        // 0 when no node is selected
    void SelectNode(int index);

    // Source of the current date and time and the regional formats of the date/time leaves.
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
    QLocale locale;

signals:
    void DblClick();
    void Expand(int index);
    void MouseMove();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    std::vector<QTreeWidgetItem*> m_nodes;
};

} // namespace tagtree
