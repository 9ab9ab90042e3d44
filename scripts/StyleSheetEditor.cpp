/*
 * Runs the style sheet editor in one of three modes: a full style sheet for a list of elements, an
 * inline style around the selection, or a style inside a tag. ShowStyleSheetEditor builds the
 * dialog, shows only the requested mode page and runs the dialog modally. From then on, which mode
 * page is not hidden decides both how box edits are stored and what OK writes. Six category pages
 * share one place and hold the 62 property boxes, one page shown at a time. In full mode,
 * StyleRules keeps one set of values per List1 row: selecting an element loads its set into the
 * boxes, and each edit writes back into that set.
 */
#include "scripts/StyleSheetEditor.h"

#include "builders/EditorFocus.h"
#include "editor/DialogSupport.h"
#include "editor/MarkupHost.h"
#include "platform/Dialogs.h"
#include "platform/RichTextBox.h"
#include "platform/Universal.h"
#include "platform/VbColor.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QLabel* boldLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

// The small caption-less button beside a colour box: four swatches.
QIcon swatchIcon()
{
    QPixmap pix(12, 12);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.fillRect(0, 0, 6, 6, QColor(255, 0, 0));
    p.fillRect(6, 0, 6, 6, QColor(0, 128, 0));
    p.fillRect(0, 6, 6, 6, QColor(0, 0, 255));
    p.fillRect(6, 6, 6, 6, QColor(255, 255, 0));
    return QIcon(pix);
}

// Pages that share one place: each laid over the others, the place as large as the largest.
QWidget* sharedPlace(QWidget* parent, std::initializer_list<QWidget*> pages)
{
    // Every page sits in cell 0,0 of one grid, so the pages overlap. The minimum size takes the
    // widest and the tallest hint separately: pages hinting 200×100 and 150×300 give 200×300.
    auto* place = new QWidget(parent);
    auto* grid = new QGridLayout(place);
    grid->setContentsMargins(0, 0, 0, 0);
    QSize size;
    for (QWidget* page : pages) {
        page->setParent(place);
        grid->addWidget(page, 0, 0);
        size = size.expandedTo(page->sizeHint());
    }
    place->setMinimumSize(size);
    return place;
}

} // namespace

void ShowStyleSheetEditor(MarkupHost& host, StyleSheetMode mode, bool withoutStyleTags)
{
    CSS dialog(host);
    // All three mode pages come out of the constructor hidden. Only the one matching mode is shown
    // here, before the dialog opens.
    dialog.picFull->setVisible(mode == StyleSheetMode::Full);
    dialog.picInline->setVisible(mode == StyleSheetMode::Inline);
    dialog.picInTag->setVisible(mode == StyleSheetMode::InTag);
    // The STYLE-tag choice applies only in full mode; otherwise optWithStyle stays checked as
    // buildFullPage set it.
    if (mode == StyleSheetMode::Full && withoutStyleTags)
        dialog.optWithoutStyle->setChecked(true);
    vb::ShowModal(&dialog);
}

CSS::CSS(MarkupHost& host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_host(host)
{
    setObjectName(QStringLiteral("CSS"));
    setWindowTitle(QStringLiteral("Style Sheet Editor"));

    picFull = buildFullPage();
    picInline = buildInlinePage();
    picInTag = buildInTagPage();
    QWidget* modePlace = sharedPlace(this, {picFull, picInline, picInTag});
    // Kept hidden until ShowStyleSheetEditor shows one. Until then, cboStyle_Change and
    // Command3_Click see no active mode.
    for (QWidget* page : {picFull, picInline, picInTag})
        page->hide();

    cboCategory = new QComboBox(this);
    cboCategory->setObjectName(QStringLiteral("cboCategory"));
    cboCategory->addItems(StyleCategoryNames());
    std::array<QWidget*, kStyleCategoryCount> pages{};
    for (int page = 0; page < kStyleCategoryCount; ++page)
        pages[page] = m_picStyle[page] = buildPropertyPage(page);
    QWidget* propertyPlace = sharedPlace(this, {pages[0], pages[1], pages[2], pages[3], pages[4], pages[5]});
    // Each swatch goes beside its property's box: 18, 22, 23, 26 and 30 are the border colours, 13
    // is background-color and 17 is color.
    Command4 = colourButton(18);
    Command5 = colourButton(22);
    Command6 = colourButton(23);
    Command7 = colourButton(26);
    Command8 = colourButton(30);
    Command9 = colourButton(13);
    Command10 = colourButton(17);
    const std::pair<QPushButton*, const char*> named[] = {
        {Command4, "Command4"}, {Command5, "Command5"}, {Command6, "Command6"}, {Command7, "Command7"},
        {Command8, "Command8"}, {Command9, "Command9"}, {Command10, "Command10"}};
    for (const auto& [button, name] : named)
        button->setObjectName(QString::fromLatin1(name));

    Command3 = new QPushButton(QStringLiteral("&OK"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command2 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));

    auto* right = new QVBoxLayout;
    right->addWidget(cboCategory);
    right->addWidget(propertyPlace, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(modePlace, 0, Qt::AlignTop);
    body->addSpacing(8);
    body->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(RightButtons({Command3, Command2}));

    // Enter confirms a typed value; it never closes the dialog by surprise.
    NoDefaultButton(this);

    // Connected after the categories were added, so adding them called nothing here.
    connect(cboCategory, &QComboBox::currentIndexChanged, this, [this] { cboCategory_Click(); });
    for (int p = 0; p < kStylePropertyCount; ++p) {
        // Typing and picking from the list both reach the same store update. p is captured by
        // value, so each box reports its own index.
        connect(m_cboStyle[p], &QComboBox::editTextChanged, this, [this, p] { cboStyle_Change(p); });
        connect(m_cboStyle[p], &QComboBox::textActivated, this, [this, p] { cboStyle_Click(p); });
    }
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] { List1_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    // Enter in the add box does the same as the Add Tag button.
    connect(txtAdd, &QLineEdit::returnPressed, this, [this] { Command1_Click(); });
    connect(cmdRemoveStyle, &QPushButton::clicked, this, [this] { cmdRemoveStyle_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
    connect(Command10, &QPushButton::clicked, this, [this] { Command10_Click(); });

    // The shared places are already as large as their largest page, so this size fits every mode
    // and category.
    setFixedSize(sizeHint());
    // Form_Load runs while every mode page is hidden, so loading its List1 selection into the
    // boxes stores nothing.
    Form_Load();
}

QWidget* CSS::buildFullPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("picFull"));
    List1 = new QListWidget(page);
    List1->setObjectName(QStringLiteral("List1"));
    // One row at a time: StyleRules and the boxes follow a single selected row.
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Gives Form_Load a row 0 to select.
    List1->addItem(QStringLiteral("BODY"));
    cmdRemoveStyle = new QPushButton(QStringLiteral("Remove Element"), page);
    cmdRemoveStyle->setObjectName(QStringLiteral("cmdRemoveStyle"));
    txtAdd = new QLineEdit(page);
    txtAdd->setObjectName(QStringLiteral("txtAdd"));
    Command1 = new QPushButton(QStringLiteral("&Add Tag"), page);
    Command1->setObjectName(QStringLiteral("Command1"));
    optWithStyle = new QRadioButton(QStringLiteral("Include STYLE tags"), page);
    optWithStyle->setObjectName(QStringLiteral("optWithStyle"));
    optWithStyle->setToolTip(QStringLiteral("Use for header style sheets"));
    optWithStyle->setChecked(true);
    optWithoutStyle = new QRadioButton(QStringLiteral("Do not include STYLE tags"), page);
    optWithoutStyle->setObjectName(QStringLiteral("optWithoutStyle"));
    optWithoutStyle->setToolTip(QStringLiteral("Use for externally linked style sheets"));

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(boldLabel(QStringLiteral("Elements"), page));
    layout->addWidget(List1, 1);
    layout->addWidget(cmdRemoveStyle);
    layout->addSpacing(6);
    layout->addWidget(txtAdd);
    layout->addWidget(Command1);
    layout->addSpacing(6);
    layout->addWidget(optWithStyle);
    layout->addWidget(optWithoutStyle);
    return page;
}

QWidget* CSS::buildInlinePage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("picInline"));
    txtInline = new QLineEdit(QStringLiteral("DIV"), page);
    txtInline->setObjectName(QStringLiteral("txtInline"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(boldLabel(QStringLiteral("Inline Style Sheet"), page));
    layout->addSpacing(6);
    layout->addWidget(new QLabel(QStringLiteral("Element"), page));
    layout->addWidget(txtInline);
    layout->addStretch(1);
    return page;
}

QWidget* CSS::buildInTagPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("picInTag"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(boldLabel(QStringLiteral("In-Tag Style"), page));
    layout->addStretch(1);
    return page;
}

QWidget* CSS::buildPropertyPage(int page)
{
    auto* widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("picStyle(%1)").arg(page));
    auto* grid = new QGridLayout(widget);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    std::vector<int> properties;
    for (int p = 0; p < kStylePropertyCount; ++p)
        if (StylePropertyPage(p) == page)
            properties.push_back(p);
    // The layout page is long: it stands in two columns, border-width onwards on the right.
    const int perColumn = page == 2 ? 15 : int(properties.size());
    for (int i = 0; i < int(properties.size()); ++i) {
        const int p = properties[i];
        // The layout page's 29 properties fill rows 0–14 of the first column group and rows 0–13
        // of the second. For example, i = 15 (border-width, property 33) lands at row 0, column 4.
        // On other pages perColumn equals the count, so the column is always 0.
        const int row = i % perColumn;
        const int column = (i / perColumn) * 4;
        auto* label = new QLabel(StylePropertyNames().at(p), widget);
        label->setObjectName(QStringLiteral("lblStyle(%1)").arg(p));
        auto* box = new QComboBox(widget);
        box->setObjectName(QStringLiteral("cboStyle(%1)").arg(p));
        EditableAsTyped(box);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(10);
        box->addItems(StyleSuggestions(p));
        // Starts blank instead of showing the first suggestion; a blank box leaves the property
        // out.
        box->setCurrentIndex(-1);
        box->setEditText(QString());
        label->setBuddy(box);
        m_lblStyle[p] = label;
        m_cboStyle[p] = box;
        grid->addWidget(label, row, column);
        grid->addWidget(box, row, column + 1);
    }
    // The boxes take the width; the label and colour-button columns line up on every page.
    const int labelWidth = [this] {
        int widest = 0;
        for (const QString& name : StylePropertyNames())
            widest = std::max(widest, fontMetrics().horizontalAdvance(name));
        return widest;
    }();
    const int groups = page == 2 ? 2 : 1;
    for (int g = 0; g < groups; ++g) {
        // In each group, column 0 or 4 holds labels, 1 or 5 the stretching box, and 2 or 6 the
        // 22-pixel swatch column. On the two-column layout page the label columns get no minimum.
        grid->setColumnMinimumWidth(g * 4, page == 2 ? 0 : labelWidth);
        grid->setColumnStretch(g * 4 + 1, 1);
        grid->setColumnMinimumWidth(g * 4 + 2, 22);
    }
    // Column 3 is a 6-pixel gap between the two groups.
    if (page == 2)
        grid->setColumnMinimumWidth(3, 6);
    // The stretch below the last row keeps the rows packed at the top.
    grid->setRowStretch(perColumn, 1);
    return widget;
}

QPushButton* CSS::colourButton(int p)
{
    // Must run after buildPropertyPage has built the property's page. The button goes in the cell
    // right of its box, which is the 22-pixel column.
    QWidget* page = m_picStyle[StylePropertyPage(p)];
    auto* grid = static_cast<QGridLayout*>(page->layout());
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(m_cboStyle[p]), &row, &column, &rowSpan, &columnSpan);
    auto* button = new QPushButton(page);
    button->setIcon(swatchIcon());
    // As tall as the box beside it.
    button->setFixedSize(22, m_cboStyle[p]->sizeHint().height());
    grid->addWidget(button, row, column + 1);
    return button;
}

void CSS::Form_Load()
{
    for (QWidget* page : m_picStyle)
        page->hide();
    // addItems already made 0 current before the signal was connected, so this call fires no
    // change, and page 0 is shown directly below.
    cboCategory->setCurrentIndex(0);
    m_picStyle[0]->show();
    // The installed font names become the font-family suggestions, which StyleSuggestions leaves
    // empty.
    m_cboStyle[0]->addItems(m_host.FontNames());
    // Selects BODY, and List1_Click loads row 0's values into the boxes.
    List1->setCurrentRow(0);
}

void CSS::cboCategory_Click()
{
    for (QWidget* page : m_picStyle)
        page->hide();
    const int chosen = cboCategory->currentIndex();
    // The bound check guards against the -1 index an empty combo reports.
    if (chosen >= 0 && chosen < kStyleCategoryCount)
        m_picStyle[chosen]->show();
}

int CSS::selectedElement() const
{
    // After clearSelection the current item can be unselected; that gives -1, just as having no
    // current item does.
    QListWidgetItem* item = List1->currentItem();
    return item && item->isSelected() ? List1->row(item) : -1;
}

void CSS::cboStyle_Change(int p)
{
    // Only the style sheet mode keeps values per element; the other modes read the boxes.
    if (picFull->isHidden())
        return;
    QComboBox* box = m_cboStyle[p];
    const int row = selectedElement();
    // With no element selected, a typed value has nowhere to go, so it is wiped. Wiping fires this
    // method again with empty text, which stops at the isEmpty test.
    if (row < 0) {
        if (!box->currentText().isEmpty())
            box->setEditText(QString());
        return;
    }
    // Every keystroke updates the stored value, so switching rows never loses an edit.
    StyleRules[row][p] = box->currentText();
}

void CSS::cboStyle_Click(int p)
{
    // Picking a suggestion stores it exactly as typing would.
    cboStyle_Change(p);
}

void CSS::List1_Click()
{
    const int row = selectedElement();
    if (row < 0)
        return;
    // Loading each box fires cboStyle_Change, which writes the same value back into this row. A
    // blank value clears the box.
    const StyleValues values = StyleRules[row];
    for (int p = 0; p < kStylePropertyCount; ++p)
        m_cboStyle[p]->setEditText(values[p]);
}

void CSS::Command1_Click()
{
    const QString element = txtAdd->text();
    // An empty name adds nothing. A duplicate name is accepted as another row with its own values.
    if (element.isEmpty())
        return;
    // kStyleSheetElementLimit caps the rows that StyleRules and buildStyleSheet handle.
    if (List1->count() >= kStyleSheetElementLimit) {
        vb::MsgBox(QStringLiteral("A style sheet holds at most %1 elements. Remove one before adding another.")
                       .arg(kStyleSheetElementLimit));
        return;
    }
    const int selected = selectedElement();
    {
        // The new element is not selected, and the selection stays as it was.
        const QSignalBlocker block(List1);
        List1->addItem(element);
        if (selected < 0) {
            // With nothing selected before the add, the current item is cleared too, so
            // selectedElement keeps returning -1.
            List1->setCurrentItem(nullptr);
            List1->clearSelection();
        } else {
            List1->setCurrentRow(selected);
        }
    }
    txtAdd->clear();
}

void CSS::cmdRemoveStyle_Click()
{
    const int row = selectedElement();
    if (row < 0)
        return;
    // The later elements keep their values: their rows move up with them.
    const int last = List1->count() - 1;
    // Removing row 1 of four moves rows 2 and 3 up to 1 and 2, and row 3 is emptied for the next
    // element added.
    for (int r = row; r < last; ++r)
        StyleRules[r] = StyleRules[r + 1];
    StyleRules[last] = StyleValues{};
    {
        const QSignalBlocker block(List1);
        delete List1->takeItem(row);
        // Signals are blocked, so List1_Click does not run, and the list ends with nothing
        // selected.
        List1->setCurrentItem(nullptr);
        List1->clearSelection();
    }
    // With no row selected, emptying the boxes leaves the store untouched.
    emptyBoxes();
}

StyleValues CSS::boxValues() const
{
    StyleValues values;
    for (int p = 0; p < kStylePropertyCount; ++p)
        values[p] = m_cboStyle[p]->currentText();
    return values;
}

void CSS::emptyBoxes()
{
    for (QComboBox* box : m_cboStyle)
        box->setEditText(QString());
}

void CSS::emptyStore()
{
    // Every row's values become empty texts.
    StyleRules.fill(StyleValues{});
}

void CSS::pickColour(int p)
{
    m_colour.PickInto(m_cboStyle[p]);
}

void CSS::Command2_Click()
{
    reject();
}

// Runs for Cancel and for any other rejection, such as Escape, so every rejection empties the
// store.
void CSS::reject()
{
    emptyStore();
    QDialog::reject();
}

// Writes according to whichever mode page is not hidden. With none shown, OK does nothing and the
// dialog stays open.
void CSS::Command3_Click()
{
    if (!picFull->isHidden())
        buildStyleSheet();
    if (!picInline->isHidden())
        buildInline();
    if (!picInTag->isHidden())
        buildInTag();
}

void CSS::buildStyleSheet()
{
    StyleSheet sheet;
    sheet.withStyleTags = optWithStyle->isChecked();
    // Rows past the limit are left out. Each element keeps its own row's values, in list order.
    for (int i = 0; i < List1->count() && i < kStyleSheetElementLimit; ++i)
        sheet.rules.append({List1->item(i)->text(), StyleRules[i]});
    const QString text = StyleSheetMarkup(sheet);
    accept();
    // Emptied after the markup is built and before it is handed to the host.
    emptyStore();
    m_host.PortableColor(text);
}

void CSS::buildInline()
{
    const vb::RichTextBox* editor = m_host.ActiveEditor();
    // Without an active editor, the selection counts as empty.
    const QString selection = editor ? editor->SelText() : QString();
    // Reads the boxes directly, because this mode stores nothing per element.
    const QString text = InlineStyleMarkup(txtInline->text(), boxValues(), selection);
    accept();
    m_host.PortableColor(text);
}

void CSS::buildInTag()
{
    const QString text = InTagStyleMarkup(boxValues());
    accept();
    // Straight into the selection, as typing inside a tag would: no undo point, no colouring.
    m_host.WriteSelection(text);
    // Focus goes back to the editor after the write.
    FocusActiveEditor(m_host);
}
