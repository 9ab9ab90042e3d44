/*
 * Wraps a QTreeWidget so nodes are handled by 1-based integer indices instead of item pointers.
 * m_nodes holds the items in the order they were added, and each item also stores its own index
 * under a custom data role. Lookups in both directions check one against the other, and index 0
 * means "no node" throughout. Double-clicks, pointer moves and expansions are re-emitted as
 * DblClick, MouseMove and Expand(index).
 */
#include "tagtree/TreeView.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace tagtree {

namespace {
// Storing the index on the item lets IndexOf map an item back without searching m_nodes.
constexpr int IndexRole = Qt::UserRole + 1;
}

TreeView::TreeView(QWidget* parent)
    : QTreeWidget(parent)
{
    setObjectName("TreeView1");
    setColumnCount(1);
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tracking on both the widget and its viewport delivers move events without a pressed button,
    // so MouseMove fires on plain pointer movement.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        // Items this view did not number give 0 here, so no Expand is emitted for them.
        if (int index = IndexOf(item))
            emit Expand(index);
    });
}

void TreeView::Clear()
{
    clear();
    // clear() deletes the items, so m_nodes must be emptied too. Otherwise Node would hand out
    // deleted pointers and numbering would not restart at 1.
    m_nodes.clear();
}

int TreeView::AddRoot(const QString& text)
{
    auto* item = new QTreeWidgetItem(QStringList{text});
    m_nodes.push_back(item);
    // The count after the push is the new index: the first node gets 1, and after three adds the
    // fourth gets 4.
    item->setData(0, IndexRole, Count());
    addTopLevelItem(item);
    return Count();
}

int TreeView::AddChild(int parentIndex, const QString& text)
{
    QTreeWidgetItem* parent = Node(parentIndex);
    // An out-of-range parent index creates nothing and returns 0.
    if (!parent)
        return 0;
    auto* item = new QTreeWidgetItem(QStringList{text});
    m_nodes.push_back(item);
    item->setData(0, IndexRole, Count());
    parent->addChild(item);
    return Count();
}

QTreeWidgetItem* TreeView::Node(int index) const
{
    // Index 0, negatives and anything past Count() give nullptr.
    if (index < 1 || index > Count())
        return nullptr;
    return m_nodes[size_t(index - 1)];
}

int TreeView::IndexOf(const QTreeWidgetItem* item) const
{
    if (!item)
        return 0;
    const int index = item->data(0, IndexRole).toInt();
    // The stored index must map back to this very item, so items from another tree or with
    // unrelated data give 0.
    return Node(index) == item ? index : 0;
}

QString TreeView::NodeText(int index) const
{
    const QTreeWidgetItem* item = Node(index);
    return item ? item->text(0) : QString();
}

void TreeView::setNodeText(int index, const QString& text)
{
    if (QTreeWidgetItem* item = Node(index))
        item->setText(0, text);
}

int TreeView::ParentIndex(int index) const
{
    const QTreeWidgetItem* item = Node(index);
    return item ? IndexOf(item->parent()) : 0;
}

int TreeView::SelectedIndex() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? 0 : IndexOf(selected.first());
}

void TreeView::SelectNode(int index)
{
    // Index 0, or any index without a node, clears the selection instead.
    if (QTreeWidgetItem* item = Node(index))
        setCurrentItem(item);
    else
        clearSelection();
}

void TreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The default handling selects the node under the pointer and opens or closes it.
    QTreeWidget::mouseDoubleClickEvent(event);
    // The base handler runs first, so SelectedIndex already names the clicked node when DblClick
    // is received.
    if (event->button() == Qt::LeftButton)
        emit DblClick();
}

void TreeView::mouseMoveEvent(QMouseEvent* event)
{
    QTreeWidget::mouseMoveEvent(event);
    emit MouseMove();
}

} // namespace tagtree
