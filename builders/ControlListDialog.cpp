/*
 * Lists the registered controls sorted by display name and inserts the tags of the selected ones
 * through the host. Form_Load fills ControlTable from the catalogue and stores each item's table
 * row in the item's data, so BuildObjTag and PreviewTag index the table correctly whatever the
 * display order. A right-button release, caught by a filter on the list's viewport, pops up a menu
 * to copy or open the options dialog, which previews through PreviewTag. Closing by any route runs
 * QueryUnload once.
 */
#include "builders/ControlListDialog.h"

#include "builders/ControlCatalogue.h"
#include "builders/ObjectTagOptionsDialog.h"
#include "editor/MarkupHost.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>

frmControls::frmControls(MarkupHost& host, QWidget* parent) : QDialog(parent), m_host(host)
{
    setObjectName("frmControls");
    setWindowTitle("Select Control and Right Click");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    lstControls = new QListWidget(this);
    lstControls->setObjectName("lstControls");
    lstControls->setSelectionMode(QAbstractItemView::SingleSelection);
    lstControls->setStyleSheet("QListWidget { background: black; color: white; }");
    lstControls->setMinimumSize(300, 280);
    // Kept hidden until Form_Load has filled it.
    lstControls->hide();
    // Mouse events reach the list's viewport, not the list itself, so the filter is installed
    // there.
    lstControls->viewport()->installEventFilter(this);

    Command1 = new QPushButton("&Cancel", this);
    Command1->setObjectName("Command1");
    // With no auto-default, Enter does not press Cancel.
    Command1->setAutoDefault(false);

    mnuSub = new QMenu(this);
    mnuSub->setObjectName("mnuSub");
    mnuCopy[0] = mnuSub->addAction("Copy");
    // The separator takes index 1 so the array indices match the menu's order; only indices 0 and
    // 2 get handlers.
    mnuCopy[1] = mnuSub->addSeparator();
    mnuCopy[2] = mnuSub->addAction("&Options...");
    mnuSub->setDefaultAction(mnuCopy[0]);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstControls, 1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The options dialog previews through this callback, which reads this dialog's current
    // selection.
    m_options = new frmOptions([this](const ObjectTagOptions& o) { return PreviewTag(o); }, this);

    connect(lstControls, &QListWidget::itemDoubleClicked, this, &frmControls::lstControls_DblClick);
    connect(mnuCopy[0], &QAction::triggered, this, [this] { mnuCopy_Click(0); });
    connect(mnuCopy[2], &QAction::triggered, this, [this] { mnuCopy_Click(2); });
    connect(Command1, &QPushButton::clicked, this, &frmControls::Command1_Click);

    Form_Load();
}

frmControls::~frmControls() = default;

void frmControls::Form_Load()
{
    // The wait title and cursor cover the catalogue read; restoreOverrideCursor below pairs with
    // this setOverrideCursor.
    setWindowTitle("Reading Registry, please wait...");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ListRegisteredControls(ControlTable);

    lstControls->hide();
    lstControls->clear();
    // A sorted list, by display name without regard to case.
    std::vector<int> order(ControlTable.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        return ControlTable[a].displayName.compare(ControlTable[b].displayName, Qt::CaseInsensitive) < 0;
    });
    for (int row : order) {
        auto* item = new QListWidgetItem(ControlTable[row].displayName, lstControls);
        item->setData(Qt::UserRole, row);
    }
    lstControls->show();

    QApplication::restoreOverrideCursor();
    setWindowTitle("Pick Your ActiveX Control");
}

QString frmControls::BuildObjTag(int ctlIndex) const
{
    // An index outside the table, such as -1, yields an empty tag.
    if (ctlIndex < 0 || ctlIndex >= int(ControlTable.size()))
        return QString();
    return ::BuildObjTag(ControlTable[size_t(ctlIndex)], m_options->Options);
}

QString frmControls::PreviewTag(const ObjectTagOptions& options) const
{
    // An empty table or an empty list yields this notice in place of a tag.
    if (ControlTable.empty() || lstControls->count() == 0)
        return QStringLiteral("No controls registered.");
    const QList<QListWidgetItem*> selected = lstControls->selectedItems();
    // With nothing selected, the first control the catalogue gave.
    const int row = selected.isEmpty() ? 0 : selected.first()->data(Qt::UserRole).toInt();
    return ::BuildObjTag(ControlTable[size_t(row)], options);
}

void frmControls::CopyIt(QListWidget* lst)
{
    // The tags go straight into the document; the clipboard is left as the user had it.
    QStringList tags;
    // Items are walked in list order, that is by display name, so the tags come out in that order
    // rather than in catalogue order.
    for (int i = 0; i < lst->count(); ++i)
        if (lst->item(i)->isSelected())
            tags << BuildObjTag(lst->item(i)->data(Qt::UserRole).toInt());
    const QString text = ObjectTagBlock(tags);
    // close() runs QueryUnload, so the main window is enabled again before the text is inserted.
    close();
    m_host.PortableColor(text);
}

void frmControls::lstControls_MouseUp(Qt::MouseButton Button, const QPoint& globalPos)
{
    if (Button == Qt::RightButton)
        mnuSub->popup(globalPos, mnuCopy[0]);
}

void frmControls::lstControls_DblClick()
{
    CopyIt(lstControls);
}

void frmControls::mnuCopy_Click(int Index)
{
    if (Index == 0) {
        CopyIt(lstControls);
    } else if (Index == 2) {
        // The options dialog opens at this dialog's position and reloads its settings before each
        // modal showing.
        m_options->move(pos());
        m_options->Form_Load();
        vb::ShowModal(m_options);
    }
}

void frmControls::Command1_Click()
{
    close();
}

void frmControls::QueryUnload()
{
    // Close events can arrive more than once; this guard keeps the options dialog hidden and the
    // main window re-enabled only on the first.
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_options->hide();
    m_host.SetMainEnabled(true);
}

void frmControls::closeEvent(QCloseEvent* event)
{
    QueryUnload();
    QDialog::closeEvent(event);
}

void frmControls::keyPressEvent(QKeyEvent* event)
{
    // "&Cancel" is not the cancel button: Esc leaves the list open.
    if (event->key() == Qt::Key_Escape) {
        // Accepting the key stops QDialog's default Esc handling, which would reject the dialog.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool frmControls::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lstControls->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto* e = static_cast<QMouseEvent*>(event);
        lstControls_MouseUp(e->button(), e->globalPosition().toPoint());
    }
    // The release is passed on in every case, so the list still handles it itself.
    return QDialog::eventFilter(watched, event);
}
