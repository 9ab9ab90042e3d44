/*
 * Builds and runs the five-page Settings dialog that edits the Veltrane8 preferences. The
 * constructor makes one page per tab inside a stacked widget and builds each page's controls. It
 * then wires their signals to the handlers and fills every control in Form_Load from the settings
 * store, the secret store and the host's active editor. Between load and OK the controls hold the
 * state: lists stay sorted as entries are added, the custom-button grid is edited through the text
 * box above it, and colours live in their swatches. On OK, preferences() gathers the controls into
 * a Preferences value that is checked, saved and applied, unless Purge Settings is ticked.
 */
#include "tools/SettingsDialog.h"

#include "editor/DialogSupport.h"
#include "editor/FileFilters.h"
#include "editor/MarkupHost.h"
#include "editor/TextRules.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/RichTextBox.h"
#include "platform/Secrets.h"
#include "platform/Settings.h"
#include "platform/VbColor.h"
#include "tagtree/CustomEntries.h"
#include "tools/ToolWindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>
#include <cmath>

using namespace vb;

namespace {

// The same application name that Preferences.cpp writes under, so Form_Load reads the keys that OK
// writes.
const QString kApp = QStringLiteral("Veltrane8");
// Layout sizes below are given in twips and divided by this; a 495 by 255 swatch becomes 33 by 17
// pixels.
constexpr int kTwipsPerPixel = 15;
// Height of one custom-button grid row, in twips: 330 / 15 = 22 pixels. The row labels use the
// same height so they line up with the rows.
constexpr int kCustomRowTwips = 330;

QString stored(const char* section, const QString& key, const QString& fallback)
{
    return GetSetting(kApp, QString::fromLatin1(section), key, fallback);
}

// Sets the object name and hands the widget back, so creating and naming a control fit in one
// expression.
template <class W>
W* named(W* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

// Sorted lists order their entries as the user reads them: without regard to case.
void addSorted(QListWidget* list, const QString& text)
{
    // Walks past every entry that compares lower or equal, so a duplicate or case variant goes
    // after the existing ones. Adding "JPG" to gif, jpg gives gif, jpg, JPG.
    int row = 0;
    while (row < list->count() && list->item(row)->text().compare(text, Qt::CaseInsensitive) <= 0)
        ++row;
    list->insertItem(row, text);
}

QStringList entries(const QListWidget* list)
{
    // Texts in display order, which addSorted keeps sorted; SavePreferences stores them in exactly
    // this order.
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// A stored colour or count, rounded; text that is no number in range gives the fallback.
long long storedColor(const char* section, const char* key, long long fallback)
{
    // The fallback is also passed as text, so a missing key comes back as the fallback through
    // Val.
    const QString text = stored(section, QString::fromLatin1(key), QString::number(fallback));
    const double v = Val(text);
    // NaN and infinities fail isfinite, and negatives and values above 16777215 also give the
    // fallback. An accepted value is rounded, so "255.6" gives 256.
    if (!std::isfinite(v) || v < 0 || v > 16777215)
        return fallback;
    return std::llround(v);
}

QLabel* makeSwatch(const QString& name, QWidget* page)
{
    return ColorSwatch(page, qPrintable(name), Qt::black, QSize(495 / kTwipsPerPixel, 255 / kTwipsPerPixel));
}

} // namespace

Form21::Form21(MarkupHost& host, QWidget* parent) : QDialog(parent), m_host(host)
{
    SetUpToolWindow(*this, QStringLiteral("Form21"), QStringLiteral("Settings"), false);

    TabStrip1 = named(new QTabBar(this), QStringLiteral("TabStrip1"));
    TabStrip1->setExpanding(false);
    TabStrip1->setUsesScrollButtons(false);
    for (const char* caption : {"Browser/Editor Settings", "SmartColor", "File Types", "Customizations", "FTP"})
        TabStrip1->addTab(QString::fromLatin1(caption));
    pages = new QStackedWidget(this);
    pages->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    // One page per tab, in tab order: TabStrip1_Click maps the tab index straight to the page
    // index, so the five tabs and five pages must stay in step.
    for (int i = 0; i < 5; ++i) {
        picOption[i] = named(new QWidget, QStringLiteral("picOption%1").arg(i));
        pages->addWidget(picOption[i]);
    }
    // The pages must be built before the connects below, which use the buttons, grid and text box
    // these methods create.
    buildEditorPage();
    buildColorPage();
    buildFileTypesPage();
    buildCustomPage();
    buildFtpPage();

    Check1 = named(new QCheckBox(QStringLiteral("Purge Settings"), this), QStringLiteral("Check1"));
    Command2 = named(new QPushButton(QStringLiteral("&OK"), this), QStringLiteral("Command2"));
    Command3 = named(new QPushButton(QStringLiteral("&Cancel"), this), QStringLiteral("Command3"));
    Command2->setDefault(true);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Check1);
    bottom->addStretch(1);
    bottom->addWidget(Command2);
    bottom->addWidget(Command3);
    auto* main = new QVBoxLayout(this);
    main->setSpacing(0);
    main->addWidget(TabStrip1);
    main->addWidget(pages, 1);
    main->addSpacing(8);
    main->addLayout(bottom);

    // The tabs were added before this connect. The first page shows because the stacked widget
    // starts at its first added page, not through TabStrip1_Click.
    connect(TabStrip1, &QTabBar::currentChanged, this, [this] { TabStrip1_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    // Each colour button captures its own index, which picks the matching swatch in
    // cmdColor_Click.
    for (int i = 0; i < kTagColorCount; ++i)
        connect(cmdColor[i], &QPushButton::clicked, this, [this, i] { cmdColor_Click(i); });
    connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
    connect(Command10, &QPushButton::clicked, this, [this] { Command10_Click(); });
    connect(Command11, &QPushButton::clicked, this, [this] { Command11_Click(); });
    connect(Command12, &QPushButton::clicked, this, [this] { Command12_Click(); });
    connect(Grid1, &FlexGrid::Click, this, [this] { Grid1_Click(); });
    connect(Text3, &QPlainTextEdit::textChanged, this, [this] { Text3_Change(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    OnClick(lblForeColor, [this] { lblForeColor_Click(); });
    OnClick(lblBackColor, [this] { lblBackColor_Click(); });

    // The designed client area, or what the captions need when more.
    FixDesignedSize(this, 5925, 5580);
    // Runs last, once every control exists and every signal is connected.
    Form_Load();
}

void Form21::buildEditorPage()
{
    QWidget* p = picOption[0];
    Text1 = named(new QLineEdit(p), QStringLiteral("Text1"));
    Command1 = named(new QPushButton(QStringLiteral("Choose"), p), QStringLiteral("Command1"));
    Combo1 = named(new QComboBox(p), QStringLiteral("Combo1"));
    EditableAsTyped(Combo1);
    Combo1->addItems({"6", "8", "10", "12", "14", "16"});
    // Form_Load replaces this with the editor's font size; with no active editor it stays 10.
    Combo1->setEditText(QStringLiteral("10"));
    Combo2 = named(new QComboBox(p), QStringLiteral("Combo2"));
    lblForeColor = makeSwatch(QStringLiteral("lblForeColor"), p);
    lblBackColor = makeSwatch(QStringLiteral("lblBackColor"), p);
    optHorizontal = named(new QRadioButton(QStringLiteral("Horizontal"), p), QStringLiteral("optHorizontal"));
    OptVertical = named(new QRadioButton(QStringLiteral("Vertical"), p), QStringLiteral("OptVertical"));
    // Vertical and Uppercase are the starting choices; Form_Load switches them from the stored
    // values.
    OptVertical->setChecked(true);
    txtPercent = named(new QLineEdit(QStringLiteral("50"), p), QStringLiteral("txtPercent"));
    txtRate = named(new QLineEdit(QStringLiteral("7"), p), QStringLiteral("txtRate"));
    for (QLineEdit* box : {txtPercent, txtRate})
        box->setMaximumWidth(615 / kTwipsPerPixel);
    // Radio buttons are exclusive among siblings of one parent, so parenting the case options to
    // this container keeps Lowercase from clearing the split choice on the same page.
    picCaseContainer = named(new QWidget(p), QStringLiteral("picCaseContainer"));
    optUpper = named(new QRadioButton(QStringLiteral("Uppercase"), picCaseContainer), QStringLiteral("optUpper"));
    optLower = named(new QRadioButton(QStringLiteral("Lowercase"), picCaseContainer), QStringLiteral("optLower"));
    optUpper->setChecked(true);
    auto* caseRow = new QHBoxLayout(picCaseContainer);
    caseRow->setContentsMargins(0, 0, 0, 0);
    caseRow->addWidget(optUpper);
    caseRow->addWidget(optLower);
    caseRow->addStretch(1);
    // The split options are a group of their own, apart from the tag case.
    auto* splitGroup = new QButtonGroup(p);
    splitGroup->addButton(optHorizontal);
    splitGroup->addButton(OptVertical);

    auto label = [p](const char* text) { return new QLabel(QString::fromLatin1(text), p); };
    auto* g = new QGridLayout(p);
    g->addWidget(label("External Browser:"), 0, 0, 1, 3);
    g->addWidget(Text1, 1, 0, 1, 2);
    g->addWidget(Command1, 1, 2);
    g->addWidget(label("Editor Font Size"), 2, 0);
    g->addWidget(label("Editor Font Name"), 2, 1, 1, 2);
    g->addWidget(Combo1, 3, 0);
    g->addWidget(Combo2, 3, 1, 1, 2);
    g->addWidget(label("Editor Forecolor"), 4, 0);
    g->addWidget(label("Editor Backcolor"), 4, 1);
    g->addWidget(lblForeColor, 5, 0, Qt::AlignLeft);
    g->addWidget(lblBackColor, 5, 1, Qt::AlignLeft);
    g->addWidget(label("Default Editor Split (IE)"), 6, 0, 1, 3);
    auto* split = new QHBoxLayout;
    split->addWidget(optHorizontal);
    split->addWidget(OptVertical);
    split->addStretch(1);
    g->addLayout(split, 7, 0, 1, 3);
    g->addWidget(label("Default % of Window For Editing (IE)"), 8, 0, 1, 3);
    auto* percent = new QHBoxLayout;
    percent->addWidget(txtPercent);
    percent->addWidget(label("%"));
    percent->addStretch(1);
    g->addLayout(percent, 9, 0, 1, 3);
    g->addWidget(label("Preview Refresh Rate (IE)"), 10, 0, 1, 3);
    auto* rate = new QHBoxLayout;
    rate->addWidget(txtRate);
    rate->addWidget(label("Seconds"));
    rate->addStretch(1);
    g->addLayout(rate, 11, 0, 1, 3);
    g->addWidget(label("Tag Case"), 12, 0, 1, 3);
    g->addWidget(picCaseContainer, 13, 0, 1, 3);
    // Column 1 takes the spare width, and row 14, below the last control, takes the spare height,
    // keeping the controls at the top.
    g->setColumnStretch(1, 1);
    g->setRowStretch(14, 1);
}

void Form21::buildColorPage()
{
    QWidget* p = picOption[1];
    // The captions differ from TagColorKey's stored names only in "Other Tags"; row i's button,
    // swatch and stored key all share index i.
    const char* captions[kTagColorCount] = {"Tables", "Frames", "Links", "Comments", "ASP", "Other Tags"};
    auto* g = new QGridLayout(p);
    for (int i = 0; i < kTagColorCount; ++i) {
        cmdColor[i] = named(new QPushButton(QString::fromLatin1(captions[i]), p), QStringLiteral("cmdColor%1").arg(i));
        // The button is 1455 / 15 = 97 pixels wide and the swatch 1215 / 15 = 81; the spare width
        // goes to the empty column 2.
        cmdColor[i]->setMinimumWidth(1455 / kTwipsPerPixel);
        picColor[i] = makeSwatch(QStringLiteral("picColor%1").arg(i), p);
        picColor[i]->setMinimumWidth(1215 / kTwipsPerPixel);
        g->addWidget(cmdColor[i], i, 0);
        g->addWidget(picColor[i], i, 1);
    }
    chkOnOff = named(new QCheckBox(QStringLiteral("Disable Color Coding"), p), QStringLiteral("chkOnOff"));
    g->addWidget(chkOnOff, kTagColorCount, 0, 1, 2);
    g->setColumnStretch(2, 1);
    g->setRowStretch(kTagColorCount + 1, 1);
}

void Form21::buildFileTypesPage()
{
    QWidget* p = picOption[2];
    List1 = named(new QListWidget(p), QStringLiteral("List1"));
    Command10 = named(new QPushButton(QStringLiteral("Remove File Type"), p), QStringLiteral("Command10"));
    Text2 = named(new QLineEdit(p), QStringLiteral("Text2"));
    Command9 = named(new QPushButton(QStringLiteral("Add File Type"), p), QStringLiteral("Command9"));
    auto* g = new QGridLayout(p);
    g->addWidget(new QLabel(QStringLiteral("Image Types"), p), 0, 0);
    // The list spans four rows so the buttons and the text box sit in the first three beside it,
    // with row 4 stretching.
    g->addWidget(List1, 1, 0, 4, 1);
    g->addWidget(Command10, 1, 1);
    g->addWidget(Text2, 2, 1);
    g->addWidget(Command9, 3, 1);
    g->setRowStretch(4, 1);
    g->setColumnStretch(0, 1);
}

void Form21::buildCustomPage()
{
    QWidget* p = picOption[3];
    Text3 = named(new QPlainTextEdit(p), QStringLiteral("Text3"));
    // 735 / 15 = 49 pixels high.
    Text3->setFixedHeight(735 / kTwipsPerPixel);
    Grid1 = named(new FlexGrid(p), QStringLiteral("Grid1"));
    Grid1->setFixedRows(0);
    Grid1->setFixedCols(0);
    // Six rows by two columns, with no header rows or columns: column 0 holds a button's caption,
    // column 1 its inserted text.
    Grid1->setRows(kCustomButtons);
    Grid1->setCols(2);
    Grid1->horizontalHeader()->hide();
    Grid1->verticalHeader()->hide();
    Grid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int r = 0; r < kCustomButtons; ++r)
        Grid1->setRowHeight(r, kCustomRowTwips);
    // All rows show without scrolling: 6 × 330 / 15 = 132 pixels plus the frame on both sides. The
    // width is the two column widths Form_Load sets, (1000 + 2615) / 15 = 241 pixels.
    const int gridHeight = kCustomButtons * kCustomRowTwips / kTwipsPerPixel + 2 * Grid1->frameWidth();
    Grid1->setFixedSize((1000 + 2615) / kTwipsPerPixel + 2 * Grid1->frameWidth(), gridHeight);
    List2 = named(new QListWidget(p), QStringLiteral("List2"));
    Command11 = named(new QPushButton(QStringLiteral("Add"), p), QStringLiteral("Command11"));
    Command12 = named(new QPushButton(QStringLiteral("Delete"), p), QStringLiteral("Command12"));
    Text4 = named(new QLineEdit(p), QStringLiteral("Text4"));

    // Row labels beside the grid, one per custom button, at the rows' height.
    auto* rowLabels = new QVBoxLayout;
    rowLabels->setSpacing(0);
    // The same margins as the grid's frame, so label r lines up with grid row r.
    rowLabels->setContentsMargins(0, Grid1->frameWidth(), 0, Grid1->frameWidth());
    for (int r = 0; r < kCustomButtons; ++r) {
        auto* l = new QLabel(QStringLiteral("Button%1").arg(r + 1), p);
        l->setFixedHeight(kCustomRowTwips / kTwipsPerPixel);
        rowLabels->addWidget(l);
    }
    auto* columns = new QHBoxLayout;
    auto* captionLabel = new QLabel(QStringLiteral("Caption"), p);
    // Matches column 0's width of 1000 twips, so the heading sits over its column.
    captionLabel->setFixedWidth(1000 / kTwipsPerPixel);
    columns->addWidget(captionLabel);
    columns->addWidget(new QLabel(QStringLiteral("Text Inserted"), p), 1);
    auto* line = new QFrame(p);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* g = new QGridLayout(p);
    g->addWidget(Text3, 0, 1);
    g->addLayout(columns, 1, 1);
    g->addLayout(rowLabels, 2, 0, Qt::AlignTop);
    g->addWidget(Grid1, 2, 1, Qt::AlignLeft);
    g->addWidget(line, 3, 0, 1, 2);
    auto* custom = new QGridLayout;
    custom->addWidget(new QLabel(QStringLiteral("Custom List"), p), 0, 0);
    custom->addWidget(List2, 1, 0, 4, 1);
    custom->addWidget(Command11, 1, 1);
    custom->addWidget(Command12, 2, 1);
    custom->addWidget(Text4, 3, 1);
    custom->setRowStretch(4, 1);
    custom->setColumnStretch(0, 1);
    g->addLayout(custom, 4, 0, 1, 2);
    g->setColumnStretch(1, 1);
    g->setRowStretch(4, 1);
}

void Form21::buildFtpPage()
{
    QWidget* p = picOption[4];
    Text5 = named(new QLineEdit(p), QStringLiteral("Text5"));
    Text6 = named(new QLineEdit(p), QStringLiteral("Text6"));
    Text7 = named(new QLineEdit(p), QStringLiteral("Text7"));
    MaskWithStars(Text7);
    // Tells whether the secret store keeps the password past this run; Form_Load sets its text.
    lblKeyring = named(new QLabel(p), QStringLiteral("lblKeyring"));
    lblKeyring->setWordWrap(true);
    auto* v = new QVBoxLayout(p);
    v->addWidget(new QLabel(QStringLiteral("Upload URL"), p));
    v->addWidget(Text5);
    v->addWidget(new QLabel(QStringLiteral("FTP Username"), p));
    v->addWidget(Text6);
    v->addWidget(new QLabel(QStringLiteral("FTP Password"), p));
    v->addWidget(Text7);
    v->addSpacing(8);
    v->addWidget(lblKeyring);
    v->addStretch(1);
}

void Form21::Form_Load()
{
    // May be null; with no active editor, the font size box keeps its default and no font name is
    // picked in the list.
    vb::RichTextBox* editor = m_host.ActiveEditor();

    Text1->setText(stored("Settings", QStringLiteral("Browser"), QStringLiteral("None")));
    for (int i = 0; i < kTagColorCount; ++i)
        setSwatchColor(picColor[i], storedColor("Colors", TagColorKey(i), DefaultTagColor(i)));
    setSwatchColor(lblForeColor, storedColor("Colors", "ForeColor", 0));
    setSwatchColor(lblBackColor, storedColor("Colors", "BackColor", 16777215));
    // SavePreferences writes OnOff as "1" or "0", while the fallback here is "False";
    // SettingIsTrue decides which texts count as true.
    chkOnOff->setChecked(editor::SettingIsTrue(stored("Colors", QStringLiteral("OnOff"), QStringLiteral("False"))));
    // Only Lowercase is set here; otherwise Uppercase stays checked from the build.
    if (editor::SettingIsTrue(stored("Settings", QStringLiteral("LowerCase"), QStringLiteral("False"))))
        optLower->setChecked(true);

    // The editor's font at the caret; where the selection mixes fonts, the stored one.
    std::optional<double> size;
    std::optional<QString> name;
    if (editor) {
        size = editor->SelFontSize();
        name = editor->SelFontName();
        // SelFontSize and SelFontName are each empty where the selection mixes fonts, and the
        // stored value is used for each one separately.
        if (!size)
            size = Val(stored("Settings", QStringLiteral("Fontsize"), QStringLiteral("8.5")));
        if (!name)
            name = stored("Settings", QStringLiteral("Fontname"), QStringLiteral("Arial"));
        // Shows 10 as "10" and 8.5 as "8.5".
        Combo1->setEditText(QString::number(*size, 'g', 15));
    }
    // Without an editor, name stays empty and the stored name is used. m_fontName is what
    // preferences() saves when no list entry is picked.
    m_fontName = name.value_or(stored("Settings", QStringLiteral("Fontname"), QStringLiteral("Arial")));

    txtPercent->setText(stored("Settings", QStringLiteral("EditPercent"), QStringLiteral("50")));
    for (const QString& type : m_host.ImageTypes())
        addSorted(List1, type);
    for (const QString& entry : tagtree::ReadCustomEntries())
        addSorted(List2, entry);
    Combo2->addItems(m_host.FontNames());
    // An exact, case-sensitive match. A name not in the host's list, or no editor at all, leaves
    // no entry picked (-1).
    Combo2->setCurrentIndex(editor ? Combo2->findText(m_fontName, Qt::MatchFixedString | Qt::MatchCaseSensitive) : -1);
    Combo2->setPlaceholderText(m_fontName); // what is kept while no name is picked

    // Column widths in twips, matching the fixed grid size set in buildCustomPage.
    Grid1->setColWidth(0, 1000);
    Grid1->setColWidth(1, 2615);
    for (int n = 0; n < kCustomButtons; ++n) {
        // Keys are "0n" for captions and "1n" for texts, as SavePreferences writes them; a missing
        // caption shows as Custom1 to Custom6.
        Grid1->setTextMatrix(n, 0, stored("Custom", QStringLiteral("0%1").arg(n), QStringLiteral("Custom%1").arg(n + 1)));
        Grid1->setTextMatrix(n, 1, stored("Custom", QStringLiteral("1%1").arg(n), QString()));
    }
    // The current cell starts at the last button's text, and it is the cell Text3_Change writes
    // into until the grid is clicked.
    Grid1->setRow(kCustomButtons - 1);
    Grid1->setCol(1);

    Text5->setText(stored("Direct", QStringLiteral("FTPURL"), QString()));
    Text6->setText(stored("Direct", QStringLiteral("FTPUserName"), QString()));
    SecretStore& store = secrets();
    // No stored password gives an empty box.
    Text7->setText(store.read(kFtpPasswordKey).value_or(QString()));
    lblKeyring->setText(store.persistent()
        ? QStringLiteral("The password is kept in the desktop keyring.")
        : QStringLiteral("No keyring service is running: the password is kept only until the program ends."));

    // The preview interval is a whole number of seconds, as start-up reads it.
    const double rate = Val(stored("Settings", QStringLiteral("RefreshRate"), QStringLiteral("7")));
    // Rounded to whole seconds, so "7.6" shows 8. A value that is not finite, or whose size
    // reaches 32768, shows as 7.
    txtRate->setText(QString::number(std::isfinite(rate) && std::abs(rate) < 32768 ? std::lround(rate) : 7));
    // Any stored text other than exactly "True" picks Horizontal; SavePreferences writes "True" or
    // "False".
    if (stored("Settings", QStringLiteral("VerticalMain"), QStringLiteral("True")) != QLatin1String("True"))
        optHorizontal->setChecked(true);
    else
        OptVertical->setChecked(true);
}

void Form21::TabStrip1_Click()
{
    // Tab and page share indices, because both were built in the same order.
    pages->setCurrentIndex(TabStrip1->currentIndex());
}

long long Form21::swatchColor(const QLabel* swatch)
{
    // Swatches hold a QColor; this converts it to the stored colour number, and setSwatchColor
    // converts back.
    return ToVbColor(SwatchColor(swatch));
}

void Form21::setSwatchColor(QLabel* swatch, long long color)
{
    SetSwatchColor(swatch, FromVbColor(color));
}

void Form21::pickColor(QLabel* swatch)
{
    // Opens the picker with the swatch's current colour. The chosen colour stays in the swatch
    // until preferences() reads it on OK.
    PickSwatchColor(swatch, SwatchColor(swatch));
}

void Form21::cmdColor_Click(int index)
{
    // The index comes from the constructor's captured loop variable; this check keeps it inside
    // the picColor array.
    if (index >= 0 && index < kTagColorCount)
        pickColor(picColor[index]);
}

void Form21::lblForeColor_Click()
{
    pickColor(lblForeColor);
}

void Form21::lblBackColor_Click()
{
    pickColor(lblBackColor);
}

void Form21::Command1_Click()
{
    FileDialogRequest request;
    // Starts in /usr/bin; a cancelled or empty choice leaves the browser path unchanged.
    request.folder = QStringLiteral("/usr/bin");
    // Programs here carry no ".EXE" ending: every file is offered.
    request.filter = DialogFilter(QStringLiteral("Executable Files (*)|*"));
    const auto path = dialogs().openFile(request);
    if (path && !path->isEmpty())
        Text1->setText(*path);
}

void Form21::Command9_Click()
{
    // Adds Text2 as typed, even when it is empty or already listed; unlike Command11, the box is
    // not cleared.
    addSorted(List1, Text2->text());
}

void Form21::Command10_Click()
{
    // Removes an item only when the current row is also selected, so a current but unselected item
    // stays.
    if (List1->currentRow() >= 0 && List1->currentItem() && List1->currentItem()->isSelected())
        delete List1->takeItem(List1->currentRow());
}

void Form21::Command11_Click()
{
    // Empty text adds nothing; otherwise the entry goes in sorted and the box is cleared for the
    // next one.
    if (Text4->text().isEmpty())
        return;
    addSorted(List2, Text4->text());
    Text4->clear();
}

void Form21::Command12_Click()
{
    if (List2->currentRow() >= 0 && List2->currentItem() && List2->currentItem()->isSelected())
        delete List2->takeItem(List2->currentRow());
}

void Form21::Grid1_Click()
{
    // Shows the clicked cell with LF line breaks for editing. Setting the text runs Text3_Change,
    // which writes it back with CR LF, so the cell keeps its content.
    QString text = Grid1->Text();
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    Text3->setPlainText(text);
    Text3->setFocus();
    // Selected whole, so typing replaces the cell's text.
    Text3->selectAll();
}

void Form21::Text3_Change()
{
    // The grid always holds what the box shows for its current cell, line breaks as CR LF.
    Grid1->setTextMatrix(Grid1->Row(), Grid1->Col(), editor::WithCrLf(Text3->toPlainText()));
}

Preferences Form21::preferences() const
{
    Preferences p;
    p.browser = Text1->text();
    // Taken as typed; CheckPreferences checks it, and StoredFontSize normalises it when saving.
    p.fontSize = Combo1->currentText();
    // With no name picked in the list, the editor keeps the font it has.
    p.fontName = Combo2->currentIndex() >= 0 ? Combo2->currentText() : m_fontName;
    p.foreColor = swatchColor(lblForeColor);
    p.backColor = swatchColor(lblBackColor);
    p.verticalMain = OptVertical->isChecked();
    p.editPercent = txtPercent->text();
    p.refreshRate = txtRate->text();
    p.lowerCase = optLower->isChecked();
    for (int i = 0; i < kTagColorCount; ++i)
        p.tagColors[i] = swatchColor(picColor[i]);
    p.colorCodingOff = chkOnOff->isChecked();
    p.imageTypes = entries(List1);
    for (int n = 0; n < kCustomButtons; ++n) {
        // Read from the grid, which Text3_Change keeps in step with the edit box.
        p.customCaptions[n] = Grid1->TextMatrix(n, 0);
        p.customTexts[n] = Grid1->TextMatrix(n, 1);
    }
    p.customList = entries(List2);
    p.ftpUrl = Text5->text();
    p.ftpUserName = Text6->text();
    p.ftpPassword = Text7->text();
    return p;
}

void Form21::Command2_Click()
{
    // A ticked Purge Settings deletes instead of saving: nothing is checked and nothing from the
    // pages is kept.
    if (Check1->isChecked()) {
        purge();
        return;
    }
    const Preferences p = preferences();
    const QString refusal = CheckPreferences(p);
    if (!refusal.isEmpty()) {
        // The dialog stays open after a refusal, so the value can be corrected.
        MsgBox(refusal);
        return;
    }
    // Everything is written before the host applies the font size. A password the keyring refused
    // is reported only after that, and the dialog closes either way.
    const bool passwordKept = SavePreferences(p, secrets());
    // With colour coding off the whole document turns plain black.
    if (p.colorCodingOff) {
        if (vb::RichTextBox* editor = m_host.ActiveEditor()) {
            // Selects the whole text, colours it, then puts the caret back at the start.
            editor->setSelection(0, editor->Length());
            editor->setSelColor(Qt::black);
            editor->setSelStart(0);
        }
    }
    m_host.ApplySettings(p.fontSize);
    if (!passwordKept)
        MsgBox(QStringLiteral("The keyring did not take the FTP password; it is kept only until the program ends."),
               MsgButtons::OK, MsgIcon::Exclamation);
    close();
}

void Form21::purge()
{
    PurgePreferences(secrets());
    // The main window takes the default browser and editor font size at once; everything
    // else waits for the restart.
    m_host.ApplySettings(QString());
    // Closes and brings the main window back, as Cancel does.
    MsgBox(QStringLiteral("Please Restart Program"));
    close();
    backToMain();
}

void Form21::Command3_Click()
{
    // Cancel writes nothing: changes on the pages are never read.
    close();
    backToMain();
}

void Form21::backToMain()
{
    // A host with no main widget is left alone.
    if (QWidget* main = m_host.MainWidget())
        main->activateWindow();
}
