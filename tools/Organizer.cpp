/*
 * Builds and runs the organizer dialog: a three-page tab widget holding a month calendar with an
 * agenda for each day, a phone list and a favourites list. A hidden two-column grid keeps every
 * agenda as a row of date key and text. Clicking a day finds or appends that day's row, makes it
 * the grid's current cell and shows it in the agenda box, and every change to the box is written
 * back into that cell. The grid and both lists are filled from the store in Form_Load and written
 * back by Form_QueryUnload, which the destructor, done() and closeEvent() all call. The IsLoading
 * and m_showingAgenda flags stop signals raised by the code's own changes from relaying out the
 * month or overwriting a stored agenda.
 */
#include "tools/Organizer.h"

#include "editor/DialogSupport.h"
#include "editor/MarkupHost.h"
#include "editor/TextImport.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/RichTextBox.h"
#include "platform/TextFile.h"
#include "platform/Universal.h"
#include "tools/OrganizerStore.h"
#include "tools/ToolWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// When set, the organizer opens on this date; when empty, the system date is read at each load.
std::optional<QDate> g_today;

// List entries in alphabetical order, capitals and small letters alike.
class SortedEntry : public QListWidgetItem {
public:
    explicit SortedEntry(const QString& text) : QListWidgetItem(text) {}
    // The case-insensitive order comes first and a case-sensitive compare breaks ties, so "Apple"
    // and "apple" always sort in one fixed order, "Apple" first because capitals have the lower
    // code values.
    bool operator<(const QListWidgetItem& other) const override
    {
        const int c = text().compare(other.text(), Qt::CaseInsensitive);
        return c != 0 ? c < 0 : text() < other.text();
    }
};

// Sorting is switched on here, so every item added later is placed by SortedEntry's comparison as
// soon as it is inserted.
QListWidget* SortedList(const QString& name, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setSortingEnabled(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

// Reads the entries in their sorted display order, which is also the order in which they are
// saved.
QStringList Entries(const QListWidget* list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->item(i)->text();
    return entries;
}

void AddEntry(QListWidget* list, const QString& entry)
{
    list->addItem(new SortedEntry(entry));
}

// The add buttons of the phone and favourites pages: both boxes must hold something.
void AddFilledEntry(QListWidget* list, const QLineEdit* nameBox, const QLineEdit* valueBox)
{
    if (nameBox->text().isEmpty() || valueBox->text().isEmpty()) {
        vb::MsgBox(QStringLiteral("Both text boxes must be filled!"));
        return;
    }
    AddEntry(list, DirectoryEntry(nameBox->text(), valueBox->text()));
}

void RemoveSelected(QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    if (selected.isEmpty())
        return;
    // takeItem detaches the item from the list and returns it without freeing it, so it is deleted
    // here.
    delete list->takeItem(list->row(selected.first()));
    // The list would select the next entry, and a second click would remove that one too.
    list->setCurrentItem(nullptr);
    list->clearSelection();
}

template <class W>
W* Named(W* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

// A directory page: the sorted list on the left; name and value boxes with the add and
// remove buttons on the right.
QWidget* DirectoryPage(const QString& pageName, QListWidget* list, QLabel* nameLabel,
                       QLineEdit* nameBox, QLabel* valueLabel, QLineEdit* valueBox,
                       QPushButton* add, QPushButton* remove)
{
    // The page is the list's parent widget, so the list must already have been created on that
    // page, as SortedList does; the page returned is that same widget.
    auto* page = list->parentWidget();
    page->setObjectName(pageName);
    auto* fields = new QGridLayout;
    fields->addWidget(nameLabel, 0, 0);
    fields->addWidget(nameBox, 1, 0);
    fields->addWidget(valueLabel, 2, 0);
    fields->addWidget(valueBox, 3, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    fields->addLayout(buttons, 4, 0);
    // The stretch row below the buttons keeps the boxes and buttons at the top of the page.
    fields->setRowStretch(5, 1);
    auto* layout = new QHBoxLayout(page);
    // Stretch factors 3 and 2 give the list three fifths of the page width and the fields two
    // fifths.
    layout->addWidget(list, 3);
    layout->addLayout(fields, 2);
    return page;
}

} // namespace

void Calender1::SetToday(std::optional<QDate> date)
{
    g_today = date;
}

Calender1::Calender1(MarkupHost& host, QWidget* parent) : QDialog(parent), m_host(host)
{
    SetUpToolWindow(*this, QStringLiteral("Calender1"), QStringLiteral("Corva Organizer"));

    TabStrip1 = Named(new QTabWidget(this), QStringLiteral("TabStrip1"));
    TabStrip1->setUsesScrollButtons(false);

    // ---- The calendar ----
    Picture1 = Named(new QWidget, QStringLiteral("Picture1"));
    Combo1 = Named(new QComboBox(Picture1), QStringLiteral("Combo1"));
    Combo1->addItems(MonthNames());
    Combo2 = Named(new QComboBox(Picture1), QStringLiteral("Combo2"));
    Combo2->setMaxVisibleItems(20);
    auto* days = new QGridLayout;
    days->setSpacing(2);
    const QStringList& headings = WeekdayHeadings();
    for (int column = 0; column < 7; ++column) {
        // Sunday's heading is the last of the array; Monday to Saturday are 0 to 5.
        const int index = (column + 6) % 7;
        // For example, column 0 ("Sun") gets index (0 + 6) % 7 = 6, and column 1 ("Mon") gets
        // index 0.
        Label1[index] = Named(new QLabel(headings.at(column), Picture1),
                              QStringLiteral("Label1(%1)").arg(index));
        Label1[index]->setAlignment(Qt::AlignCenter);
        days->addWidget(Label1[index], 0, column);
    }
    for (int i = 0; i < kDayButtons; ++i) {
        Command1[i] = Named(new QPushButton(Picture1), QStringLiteral("Command1(%1)").arg(i));
        Command1[i]->setFixedSize(42, 30);
        Command1[i]->setFocusPolicy(Qt::TabFocus);
        // Row 0 holds the weekday headings, so button i goes to row 1 + i / 7 and column i % 7:
        // button 9 sits in row 2, column 2, the second week's Tuesday.
        days->addWidget(Command1[i], 1 + i / 7, i % 7);
        // Each lambda captures its own button's index, so one handler serves all 42 day buttons.
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    auto* month = new QHBoxLayout;
    month->addWidget(Combo1, 3);
    month->addWidget(Combo2, 2);
    auto* calendar = new QVBoxLayout;
    calendar->addLayout(month);
    calendar->addLayout(days);
    calendar->addStretch(1);

    Label5 = Named(new QLabel(QStringLiteral("Agenda"), Picture1), QStringLiteral("Label5"));
    Text5 = Named(new QPlainTextEdit(Picture1), QStringLiteral("Text5"));
    QFont agendaFont(QStringLiteral("Arial"));
    agendaFont.setPointSizeF(9.75);
    agendaFont.setBold(true);
    Text5->setFont(agendaFont);
    Text5->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text5->setTabChangesFocus(true);
    Text5->setMinimumWidth(260);
    Command6 = Named(new QPushButton(QStringLiteral("Print Agenda"), Picture1), QStringLiteral("Command6"));
    cmnClear = Named(new QPushButton(QStringLiteral("Clear Appointments"), Picture1), QStringLiteral("cmnClear"));
    Command8 = Named(new QPushButton(QStringLiteral("Import into HTML"), Picture1), QStringLiteral("Command8"));
    Command8->setEnabled(false);
    auto* agendaButtons = new QHBoxLayout;
    for (QPushButton* b : {Command6, cmnClear, Command8})
        agendaButtons->addWidget(b);
    auto* agenda = new QVBoxLayout;
    agenda->addWidget(Label5);
    agenda->addWidget(Text5, 1);
    agenda->addLayout(agendaButtons);

    // The grid is never shown; it only holds the agenda table in memory, with column 0 for the
    // date key and column 1 for the text.
    MSFlexGrid1 = Named(new vb::FlexGrid(Picture1), QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setFixedRows(0);
    MSFlexGrid1->setFixedCols(0);
    MSFlexGrid1->setCols(2);
    MSFlexGrid1->hide();

    auto* calendarPage = new QHBoxLayout(Picture1);
    calendarPage->addLayout(calendar);
    calendarPage->addLayout(agenda, 1);

    // ---- The phone directory and the favourites ----
    Picture2 = new QWidget;
    List1 = SortedList(QStringLiteral("List1"), Picture2);
    Label3 = Named(new QLabel(QStringLiteral("Name"), Picture2), QStringLiteral("Label3"));
    Text1 = Named(new QLineEdit(Picture2), QStringLiteral("Text1"));
    Label4 = Named(new QLabel(QStringLiteral("Number"), Picture2), QStringLiteral("Label4"));
    Text2 = Named(new QLineEdit(Picture2), QStringLiteral("Text2"));
    Command2 = Named(new QPushButton(QStringLiteral("Add Number"), Picture2), QStringLiteral("Command2"));
    Command3 = Named(new QPushButton(QStringLiteral("Remove Number"), Picture2), QStringLiteral("Command3"));
    DirectoryPage(QStringLiteral("Picture2"), List1, Label3, Text1, Label4, Text2, Command2, Command3);

    Picture3 = new QWidget;
    List2 = SortedList(QStringLiteral("List2"), Picture3);
    Label7 = Named(new QLabel(QStringLiteral("Name"), Picture3), QStringLiteral("Label7"));
    Text4 = Named(new QLineEdit(Picture3), QStringLiteral("Text4"));
    Label6 = Named(new QLabel(QStringLiteral("URL"), Picture3), QStringLiteral("Label6"));
    Text3 = Named(new QLineEdit(Picture3), QStringLiteral("Text3"));
    Command5 = Named(new QPushButton(QStringLiteral("Add URL"), Picture3), QStringLiteral("Command5"));
    Command4 = Named(new QPushButton(QStringLiteral("Remove URL"), Picture3), QStringLiteral("Command4"));
    DirectoryPage(QStringLiteral("Picture3"), List2, Label7, Text4, Label6, Text3, Command5, Command4);

    TabStrip1->addTab(Picture1, QStringLiteral("Calender"));
    TabStrip1->addTab(Picture2, QStringLiteral("Phone (Contacts)"));
    TabStrip1->addTab(Picture3, QStringLiteral("Internet Favorites"));

    Command7 = Named(new QPushButton(QStringLiteral("&Done"), this), QStringLiteral("Command7"));
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(Command7);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TabStrip1, 1);
    layout->addLayout(bottom);

    // Combo1 already holds its months before this connection, so filling it raised no signal;
    // Combo2 is filled later, in Form_Load, while IsLoading is set.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] { Combo2_Click(); });
    connect(Text5, &QPlainTextEdit::textChanged, this, [this] { Text5_Change(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(cmnClear, &QPushButton::clicked, this, [this] { cmnClear_Click(); });
    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(List2, &QListWidget::itemDoubleClicked, this, [this] { List2_DblClick(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });

    // Form_Load needs every widget and connection above, because it selects the month and year and
    // opens today's agenda.
    Form_Load();

    // No button answers Return: in a name or number box it would click a day of the calendar.
    FixToLayout(this);
}

Calender1::~Calender1()
{
    // A window taken down without being closed still keeps what was entered.
    Form_QueryUnload();
}

void Calender1::Form_Load()
{
    // Filling Combo2 and setting both combo indexes fire currentIndexChanged; while IsLoading is
    // set, monthOrYearChosen returns at once instead of clearing the agenda in the middle of
    // loading.
    IsLoading = true;

    const OrganizerData data = m_store.Read();
    // The grid gets one row for each stored agenda, in the stored order.
    MSFlexGrid1->setRows(int(data.agenda.size()));
    for (int i = 0; i < data.agenda.size(); ++i) {
        MSFlexGrid1->setTextMatrix(i, 0, data.agenda.at(i).key);
        MSFlexGrid1->setTextMatrix(i, 1, data.agenda.at(i).text);
    }

    QStringList years;
    years.reserve(kLastYear - kFirstYear + 1);
    for (int y = kFirstYear; y <= kLastYear; ++y)
        years << QString::number(y);
    Combo2->addItems(years);

    const QDate today = g_today.value_or(QDate::currentDate());
    Combo1->setCurrentIndex(today.month() - 1);
    // The year list starts at 0, so each year's list index equals the year and the clamped year
    // can be used as the index; a date after 3000 opens on 3000.
    Combo2->setCurrentIndex(std::clamp(today.year(), kFirstYear, kLastYear));
    LayoutMonth();

    // Today's button is the month's first weekday plus the day less one: March 2024 starts on a
    // Friday (5), so 5 March gives 5 + 5 - 1 = 9.
    const int todayButton = FirstWeekday(Combo1->currentIndex(), Combo2->currentIndex()) + today.day() - 1;
    setDayBold(todayButton, true);
    SelectedDay = QString::number(today.day());
    openAgenda(todayButton);

    for (const QString& entry : data.phones)
        AddEntry(List1, entry);
    for (const QString& entry : data.favourites)
        AddEntry(List2, entry);

    // Import into HTML stays disabled unless the host has at least one open document when the
    // organizer loads.
    if (m_host.OpenDocumentCount() > 0)
        Command8->setEnabled(true);

    IsLoading = false;
}

void Calender1::LayoutMonth()
{
    // MonthLayout returns "1" up to the last day, starting at the button of the first weekday, and
    // empty captions for every other button.
    const auto captions = MonthLayout(Combo1->currentIndex(), Combo2->currentIndex());
    for (int i = 0; i < kDayButtons; ++i) {
        Command1[i]->setText(captions[i]);
        // Buttons without a day stand flat, so the month reads as a calendar.
        Command1[i]->setFlat(captions[i].isEmpty());
    }
}

void Calender1::setDayBold(int index, bool bold)
{
    QFont f = Command1[index]->font();
    f.setBold(bold);
    Command1[index]->setFont(f);
}

void Calender1::setAllDaysPlain()
{
    for (int i = 0; i < kDayButtons; ++i)
        setDayBold(i, false);
}

void Calender1::monthOrYearChosen()
{
    if (IsLoading)
        return;
    // The bold button marked a day of the previous month, so every day goes plain before the new
    // captions are set.
    setAllDaysPlain();
    LayoutMonth();
    // No day is selected now; the agenda table and its write target stay as they were.
    showAgenda(QString(), false);
}

void Calender1::Combo1_Click()
{
    monthOrYearChosen();
}

void Calender1::Combo2_Click()
{
    monthOrYearChosen();
}

void Calender1::Command1_Click(int Index)
{
    // An empty caption belongs to a flat button outside the month, which carries no day to open.
    if (Index < 0 || Index >= kDayButtons || Command1[Index]->text().isEmpty())
        return;
    Text5->setEnabled(true);
    // Clearing all days first keeps exactly one day bold.
    setAllDaysPlain();
    setDayBold(Index, true);
    SelectedDay = Command1[Index]->text();
    openAgenda(Index);
    Text5->setFocus();
}

void Calender1::openAgenda(int index)
{
    // The month index starts at 0, hence the + 1, and the year list's index is the year itself: 5
    // March 2024 is filed under "3/5/2024".
    const QString key = DateKey(Combo1->currentIndex() + 1, Command1[index]->text(), Combo2->currentIndex());
    int row = 0;
    const int rows = MSFlexGrid1->Rows();
    // A linear search over the key column; the first row carrying the key is used.
    while (row < rows && MSFlexGrid1->TextMatrix(row, 0) != key)
        ++row;
    // A day opened for the first time gets an empty row appended, so the grid keeps a row for
    // every day opened, even one left without text.
    if (row == rows) {
        MSFlexGrid1->setRows(rows + 1);
        MSFlexGrid1->setTextMatrix(row, 0, key);
        MSFlexGrid1->setTextMatrix(row, 1, QString());
    }
    // The row and column chosen here form the cell that storeAgenda's setText writes into.
    MSFlexGrid1->setRow(row);
    MSFlexGrid1->setCol(1);
    // Stored text has CR LF line ends; ToLf converts them for the box, and AgendaText converts
    // them back.
    showAgenda(vb::ToLf(MSFlexGrid1->TextMatrix(row, 1)), true);
}

void Calender1::showAgenda(const QString& text, bool enabled)
{
    // setPlainText fires textChanged, which calls storeAgenda; while the flag is set that call
    // returns, so the new text cannot land in the row of the previously selected day.
    m_showingAgenda = true;
    Text5->setPlainText(text);
    m_showingAgenda = false;
    Text5->setEnabled(enabled);
}

QString Calender1::AgendaText() const
{
    return vb::ToCrLf(Text5->toPlainText());
}

void Calender1::storeAgenda()
{
    // Only the user's own changes of a selected day's text are stored: the box is emptied
    // or refilled while the write target still points at another day.
    if (m_showingAgenda || !Text5->isEnabled() || MSFlexGrid1->Rows() == 0)
        return;
    // setText writes into the grid's current cell, the one whose row and column openAgenda chose.
    MSFlexGrid1->setText(AgendaText());
}

void Calender1::Text5_Change()
{
    // Every change counts, typed or not: a paste with the mouse or a drop has no key.
    storeAgenda();
}

void Calender1::Text5_KeyUp(int, int)
{
    storeAgenda();
}

void Calender1::cmnClear_Click()
{
    if (vb::MsgBox(QStringLiteral("Are you sure"), vb::MsgButtons::YesNo, vb::MsgIcon::None,
                   QStringLiteral("Clear the Schedule"))
        != vb::MsgResult::Yes)
        return;
    // The store is emptied first, then the grid is cleared and left with a single row, the agenda
    // box is emptied and disabled, and no day stays bold.
    m_store.DeleteAgenda();
    MSFlexGrid1->Clear();
    MSFlexGrid1->setRows(1);
    showAgenda(QString(), false);
    setAllDaysPlain();
}

void Calender1::Command6_Click()
{
    const QString agenda = AgendaText();
    // Nothing is printed when no day is selected, which leaves the box disabled, or when the
    // selected day's agenda is empty.
    if (!Text5->isEnabled() || agenda.isEmpty())
        return;
    vb::RichTextBox page;
    QFont twelve = page.font();
    twelve.setPointSize(12);
    page.setFont(twelve); // empty lines too
    page.setText(AgendaHeading(Combo1->currentText(), SelectedDay, Combo2->currentText())
                 + QStringLiteral("\r\n\r\n") + agenda);
    // Selecting the whole text before setting the size makes every character 12 point, whatever
    // font the text came with.
    page.setSelection(0, page.Length());
    page.setSelFontSize(12);
    // One inch on every side; the print dialog picks the printer or a PDF file.
    const PrintResult result = PrintRichText(page, 1440, 1440, 1440, 1440);
    // A cancelled print dialog is not treated as an error; any result other than printed or
    // cancelled shows the message.
    if (result != PrintResult::Printed && result != PrintResult::Cancelled)
        vb::MsgBox(QStringLiteral("Printer Error"));
}

void Calender1::Command8_Click()
{
    // The HTML is built from the agenda before close() runs, since closing saves through done()
    // and hides the window; only then is the text handed to the host.
    const QString html = TextToHtml(AgendaText());
    close();
    m_host.PortableColor(html);
}

void Calender1::Command2_Click()
{
    AddFilledEntry(List1, Text1, Text2);
}

void Calender1::Command5_Click()
{
    AddFilledEntry(List2, Text4, Text3);
}

void Calender1::Command3_Click()
{
    RemoveSelected(List1);
}

void Calender1::Command4_Click()
{
    RemoveSelected(List2);
}

void Calender1::List2_DblClick()
{
    const QList<QListWidgetItem*> selected = List2->selectedItems();
    if (selected.isEmpty())
        return;
    // The address is derived from the selected entry's text; when that gives an empty result, the
    // double click does nothing.
    const QString address = FavouriteAddress(selected.first()->text());
    if (address.isEmpty())
        return;
    // The address goes to the desktop's opener as it is, one argument, never through a shell.
    if (!vb::launcher().openWithDefault(address))
        vb::MsgBox(QStringLiteral("This Windows Application is not installed on your computer"));
}

void Calender1::Command7_Click()
{
    close();
}

void Calender1::Form_QueryUnload()
{
    // The destructor, done() and closeEvent() can all run for one window; the flag lets only the
    // first call write to the store.
    if (m_unloaded)
        return;
    m_unloaded = true;
    OrganizerData data;
    // Every grid row is saved in grid order, including rows of days opened but left empty.
    const int rows = MSFlexGrid1->Rows();
    data.agenda.reserve(rows);
    for (int i = 0; i < rows; ++i)
        data.agenda.append({MSFlexGrid1->TextMatrix(i, 0), MSFlexGrid1->TextMatrix(i, 1)});
    data.phones = Entries(List1);
    data.favourites = Entries(List2);
    m_store.Write(data);
}

void Calender1::done(int result)
{
    // The store is written before QDialog::done runs, while the grid and both lists still hold
    // everything the user entered.
    Form_QueryUnload();
    QDialog::done(result);
}

void Calender1::closeEvent(QCloseEvent* event)
{
    // A hidden window gets no done() from its close: save here too.
    Form_QueryUnload();
    QDialog::closeEvent(event);
}
