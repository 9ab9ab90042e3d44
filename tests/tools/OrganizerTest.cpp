// The organizer window driven through its controls: the calendar, the agendas kept across
// openings, the directories, printing, inserting into the document, and the main window's
// two ways in.
#include "tools/Organizer.h"
#include "tools/OrganizerStore.h"

#include "editor/DocumentWindow.h"
#include "editor/TextImport.h"
#include "platform/FlexGrid.h"
#include "platform/RichTextBox.h"
#include "platform/Settings.h"
#include "support/MainWindowFixture.h"
#include "support/RecordingMarkupHost.h"
#include "support/TestDoubles.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

QString Stored(const QString& section, const QString& key)
{
    return vb::GetSetting(kOrganizerApp, section, key, "<missing>");
}

// Opens on a fixed day, so the calendar does not depend on when the tests run.
class TodayScope {
public:
    explicit TodayScope(const QDate& d) { Calender1::SetToday(d); }
    ~TodayScope() { Calender1::SetToday(std::nullopt); }
};

// The print dialog answered with a PDF file (or with a file that cannot be written).
class PdfDialogs : public vbtest::ScriptedDialogs {
public:
    QString pdf;
    int printDialogs = 0;
    bool printDialog(QPrinter& printer) override
    {
        ++printDialogs;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    }
};

// Text of a PDF file through poppler's pdftotext, page breaks dropped.
QString PdfText(const QString& pdf)
{
    const QString tool = QStandardPaths::findExecutable("pdftotext");
    if (tool.isEmpty()) {
        ADD_FAILURE() << "pdftotext is missing: install poppler-utils (./dev does)";
        return {};
    }
    QProcess p;
    p.start(tool, {"-layout", pdf, "-"});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).remove('\f');
}

// Where a word stands on the first page, in points, through pdftotext's word boxes.
QRectF WordBox(const QString& pdf, const QString& word)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable("pdftotext"), {"-bbox", pdf, "-"});
    p.waitForFinished(60000);
    const QRegularExpression box(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">%1</word>")
            .arg(QRegularExpression::escape(word)));
    const QRegularExpressionMatch m = box.match(QString::fromUtf8(p.readAllStandardOutput()));
    if (!m.hasMatch()) {
        ADD_FAILURE() << "no word " << word.toStdString();
        return {};
    }
    return QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                  QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
}

bool IsBold(const QPushButton* b)
{
    return b->font().bold();
}

QList<int> BoldButtons(const Calender1& dlg)
{
    QList<int> bold;
    for (int i = 0; i < kDayButtons; ++i)
        if (IsBold(dlg.Command1[i]))
            bold << i;
    return bold;
}

QStringList Entries(const QListWidget* list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->item(i)->text();
    return entries;
}

int ButtonOfDay(const Calender1& dlg, int day)
{
    for (int i = 0; i < kDayButtons; ++i)
        if (dlg.Command1[i]->text() == QString::number(day))
            return i;
    return -1;
}

class Organizer : public ::testing::Test {
protected:
    vbtest::TempSettings settings;
    std::unique_ptr<vbtest::ScriptedDialogs> dialogs = std::make_unique<vbtest::ScriptedDialogs>();
    vbtest::RecordingLauncher launcher;
    vbtest::RecordingMarkupHost host;
    TodayScope today{QDate(2024, 3, 5)}; // a Tuesday; March 2024 starts on a Friday (button 5)

    std::unique_ptr<Calender1> open() { return std::make_unique<Calender1>(host); }

    // The user picks a day of the month shown and types into its agenda.
    void type(Calender1& dlg, int day, const QString& text)
    {
        dlg.Command1_Click(ButtonOfDay(dlg, day));
        dlg.Text5->selectAll();
        QTest::keyClicks(dlg.Text5, text);
    }
};

} // namespace

TEST_F(Organizer, OpensOnTodayWithItsAgendaReady)
{
    auto dlg = open();
    EXPECT_EQ(dlg->windowTitle(), "Corva Organizer");
    EXPECT_EQ(dlg->TabStrip1->currentWidget(), dlg->Picture1);
    EXPECT_EQ(dlg->Combo1->currentText(), "March");
    EXPECT_EQ(dlg->Combo2->currentText(), "2024");
    EXPECT_EQ(dlg->Combo2->count(), 3001);
    EXPECT_EQ(dlg->Combo2->itemText(0), "0");
    EXPECT_EQ(dlg->Combo2->itemText(3000), "3000");
    EXPECT_EQ(dlg->Command1[5]->text(), "1");
    EXPECT_EQ(dlg->Command1[35]->text(), "31");
    EXPECT_EQ(dlg->Command1[36]->text(), "");
    EXPECT_EQ(BoldButtons(*dlg), QList<int>({9}));
    EXPECT_EQ(dlg->SelectedDay, "5");
    EXPECT_TRUE(dlg->Text5->isEnabled());
    EXPECT_TRUE(dlg->Text5->toPlainText().isEmpty());
    EXPECT_TRUE(dlg->Command8->isEnabled()); // a document is open
    EXPECT_FALSE(dlg->IsLoading);
    // Today's row is there at once, and it is where the agenda box writes.
    EXPECT_EQ(dlg->MSFlexGrid1->Rows(), 2);
    EXPECT_EQ(dlg->MSFlexGrid1->TextMatrix(1, 0), "3/5/2024");
    EXPECT_EQ(dlg->MSFlexGrid1->Row(), 1);
    EXPECT_EQ(dlg->MSFlexGrid1->Col(), 1);

    const struct { QString shown, caption; } captions[] = {
        {dlg->TabStrip1->tabText(0), "Calender"},
        {dlg->TabStrip1->tabText(1), "Phone (Contacts)"},
        {dlg->TabStrip1->tabText(2), "Internet Favorites"},
        {dlg->Label1[6]->text(), "Sun"}, {dlg->Label1[0]->text(), "Mon"},
        {dlg->Label1[3]->text(), "Thur"}, {dlg->Label1[5]->text(), "Sat"},
        {dlg->Label5->text(), "Agenda"}, {dlg->Command6->text(), "Print Agenda"},
        {dlg->cmnClear->text(), "Clear Appointments"}, {dlg->Command8->text(), "Import into HTML"},
        {dlg->Label3->text(), "Name"}, {dlg->Label4->text(), "Number"},
        {dlg->Command2->text(), "Add Number"}, {dlg->Command3->text(), "Remove Number"},
        {dlg->Label7->text(), "Name"}, {dlg->Label6->text(), "URL"},
        {dlg->Command5->text(), "Add URL"}, {dlg->Command4->text(), "Remove URL"},
        {dlg->Command7->text(), "&Done"},
    };
    for (const auto& c : captions)
        EXPECT_EQ(c.shown, c.caption);

    // A fresh store's empty row and today's row are both written at the close.
    dlg->Command7_Click();
    EXPECT_EQ(Stored("Data", "Number"), "2");
    EXPECT_EQ(Stored("Data", "0"), "");
    EXPECT_EQ(Stored("Data", "1"), "3/5/2024");
    EXPECT_EQ(Stored("Data", "A1"), "");
    EXPECT_EQ(Stored("Phone", "Number"), "0");
    EXPECT_EQ(Stored("URL", "URLS"), "0");
}

TEST_F(Organizer, ImportIsOfferedOnlyWithADocumentOpen)
{
    host.openDocuments = 0;
    EXPECT_FALSE(open()->Command8->isEnabled());
}

// February is laid out by the leap-year rule when the organizer opens on it and when the
// month or year is chosen.
TEST_F(Organizer, FebruaryFollowsTheLeapYearRule)
{
    const struct { int year; int days; } cases[] = {
        {2000, 29}, {2024, 29}, {0, 29}, {1900, 28}, {2023, 28}, {2100, 28}, {3000, 28}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        // Chosen in the lists, from March 2024: the year first, then the month.
        auto dlg = open();
        dlg->Combo2->setCurrentIndex(c.year);
        dlg->Combo1->setCurrentIndex(1);
        const auto expected = MonthLayout(1, c.year);
        for (int i = 0; i < kDayButtons; ++i)
            EXPECT_EQ(dlg->Command1[i]->text(), expected[i]) << i;
        EXPECT_NE(ButtonOfDay(*dlg, c.days), -1);
        EXPECT_EQ(ButtonOfDay(*dlg, c.days + 1), -1);
        if (c.year == 0)
            continue; // the system date is never in the year 0
        // Opening on a February day of that year.
        TodayScope opening(QDate(c.year, 2, 10));
        auto onFebruary = open();
        EXPECT_EQ(onFebruary->Combo1->currentText(), "February");
        EXPECT_NE(ButtonOfDay(*onFebruary, c.days), -1);
        EXPECT_EQ(ButtonOfDay(*onFebruary, c.days + 1), -1);
        EXPECT_EQ(BoldButtons(*onFebruary), QList<int>({ButtonOfDay(*onFebruary, 10)}));
    }
}

// The agenda box writes through on every change, typed or pasted, and only into the
// selected day's row.
TEST_F(Organizer, AgendasAreKeptPerDayAndAcrossOpenings)
{
    {
        auto dlg = open();
        type(*dlg, 5, "Dentist");
        type(*dlg, 12, "Call Ann");
        // A paste with the mouse or a drop changes the text without a key.
        dlg->Text5->insertPlainText("\nand Bob");
        EXPECT_EQ(dlg->MSFlexGrid1->Text(), "Call Ann\r\nand Bob");

        dlg->Command1_Click(ButtonOfDay(*dlg, 5));
        EXPECT_EQ(dlg->Text5->toPlainText(), "Dentist");
        EXPECT_EQ(dlg->SelectedDay, "5");
        EXPECT_EQ(BoldButtons(*dlg), QList<int>({9}));
        dlg->Command1_Click(ButtonOfDay(*dlg, 12));
        EXPECT_EQ(dlg->AgendaText(), "Call Ann\r\nand Bob");
        EXPECT_EQ(dlg->MSFlexGrid1->Rows(), 3); // the row found again, none added

        // Another month: nothing selected, and the box emptied without touching the day
        // that was selected.
        dlg->Combo1->setCurrentIndex(3);
        EXPECT_TRUE(BoldButtons(*dlg).isEmpty());
        EXPECT_FALSE(dlg->Text5->isEnabled());
        EXPECT_TRUE(dlg->Text5->toPlainText().isEmpty());
        EXPECT_EQ(dlg->MSFlexGrid1->TextMatrix(2, 1), "Call Ann\r\nand Bob");
        dlg->Command6_Click(); // nothing to print: no print dialog
        // A day selected in another year gets its own row.
        dlg->Combo2->setCurrentIndex(7);
        type(*dlg, 25, "Party");
        EXPECT_EQ(dlg->MSFlexGrid1->TextMatrix(3, 0), "4/25/7");
        dlg->Command7_Click();
    }
    EXPECT_EQ(Stored("Data", "Number"), "4");
    EXPECT_EQ(Stored("Data", "A2"), "Call Ann\r\nand Bob");
    EXPECT_EQ(Stored("Data", "3"), "4/25/7");

    auto again = open();
    EXPECT_EQ(again->Text5->toPlainText(), "Dentist"); // today's agenda at once
    again->Command1_Click(ButtonOfDay(*again, 12));
    EXPECT_EQ(again->AgendaText(), "Call Ann\r\nand Bob");
    EXPECT_EQ(again->MSFlexGrid1->Rows(), 4);
}

TEST_F(Organizer, AnEmptyButtonChangesNothing)
{
    auto dlg = open();
    type(*dlg, 5, "Dentist");
    dlg->Command1_Click(0); // March 2024 begins on Friday: Sunday's button is empty
    EXPECT_EQ(BoldButtons(*dlg), QList<int>({9}));
    EXPECT_EQ(dlg->SelectedDay, "5");
    EXPECT_TRUE(dlg->Text5->isEnabled());
    EXPECT_EQ(dlg->Text5->toPlainText(), "Dentist");
    EXPECT_EQ(dlg->MSFlexGrid1->Rows(), 2);
}

TEST_F(Organizer, ClearingAppointmentsAsksFirst)
{
    auto dlg = open();
    type(*dlg, 5, "Dentist");
    dlg->Text1->setText("Jo");
    dlg->Text2->setText("1");
    dlg->Command2_Click();
    dlg->Command7_Click();

    dlg = open();
    dialogs->answer(vb::MsgResult::No);
    dlg->cmnClear_Click();
    ASSERT_EQ(dialogs->boxes.size(), 1u);
    EXPECT_EQ(dialogs->boxes[0].text, "Are you sure");
    EXPECT_EQ(dialogs->boxes[0].title, "Clear the Schedule");
    EXPECT_EQ(dialogs->boxes[0].buttons, vb::MsgButtons::YesNo);
    EXPECT_EQ(dlg->Text5->toPlainText(), "Dentist");
    EXPECT_EQ(Stored("Data", "A1"), "Dentist");

    dialogs->answer(vb::MsgResult::Yes);
    dlg->cmnClear_Click();
    EXPECT_TRUE(vb::GetSettingKeys(kOrganizerApp, "Data").isEmpty());
    EXPECT_EQ(dlg->MSFlexGrid1->Rows(), 1);
    EXPECT_EQ(dlg->MSFlexGrid1->TextMatrix(0, 0), "");
    EXPECT_EQ(dlg->MSFlexGrid1->TextMatrix(0, 1), "");
    EXPECT_FALSE(dlg->Text5->isEnabled());
    EXPECT_TRUE(dlg->Text5->toPlainText().isEmpty());
    EXPECT_TRUE(BoldButtons(*dlg).isEmpty());
    EXPECT_EQ(dlg->Combo1->currentText(), "March");
    EXPECT_EQ(Entries(dlg->List1), QStringList({"Jo  ::  1"}));
    dlg->Command7_Click();
    EXPECT_EQ(Stored("Data", "Number"), "1");
    EXPECT_EQ(Stored("Data", "0"), "");
    EXPECT_EQ(Stored("Data", "A0"), "");
    EXPECT_EQ(Stored("Phone", "0"), "Jo  ::  1");
}

// Both directories: entries built from the two boxes, sorted, removed by selection, saved in
// list order and read back.
TEST_F(Organizer, DirectoriesAddSortRemoveAndKeepTheirEntries)
{
    struct Page {
        QLineEdit* Calender1::*name;
        QLineEdit* Calender1::*value;
        void (Calender1::*add)();
        void (Calender1::*remove)();
        QListWidget* Calender1::*list;
        const char* section;
        const char* countKey;
    };
    const Page pages[] = {
        {&Calender1::Text1, &Calender1::Text2, &Calender1::Command2_Click, &Calender1::Command3_Click,
         &Calender1::List1, "Phone", "Number"},
        {&Calender1::Text4, &Calender1::Text3, &Calender1::Command5_Click, &Calender1::Command4_Click,
         &Calender1::List2, "URL", "URLS"},
    };
    for (const Page& p : pages) {
        SCOPED_TRACE(p.section);
        auto dlg = open();
        Calender1& d = *dlg;
        const auto add = [&](const QString& name, const QString& value) {
            (d.*p.name)->setText(name);
            (d.*p.value)->setText(value);
            (d.*p.add)();
        };
        add("Jo", "555-1234");
        add("al", "1");
        add("Bea", "2");
        add("Jo", "555-1234"); // twice is allowed
        EXPECT_EQ(Entries(d.*p.list),
                  QStringList({"al  ::  1", "Bea  ::  2", "Jo  ::  555-1234", "Jo  ::  555-1234"}));
        EXPECT_TRUE(dialogs->boxes.empty());

        // One box empty: a message, nothing added, the boxes keep their text.
        for (auto [name, value] : {std::pair{"", "3"}, std::pair{"Cy", ""}}) {
            dialogs->answer(vb::MsgResult::OK);
            add(name, value);
            ASSERT_FALSE(dialogs->boxes.empty());
            EXPECT_EQ(dialogs->boxes.back().text, "Both text boxes must be filled!");
            EXPECT_EQ((d.*p.name)->text(), name);
            EXPECT_EQ((d.*p.value)->text(), value);
        }
        EXPECT_EQ((d.*p.list)->count(), 4);
        dialogs->boxes.clear();

        (d.*p.list)->clearSelection();
        (d.*p.remove)(); // nothing selected: nothing happens, nothing is said
        EXPECT_EQ((d.*p.list)->count(), 4);
        (d.*p.list)->setCurrentRow(2);
        (d.*p.remove)();
        EXPECT_EQ(Entries(d.*p.list), QStringList({"al  ::  1", "Bea  ::  2", "Jo  ::  555-1234"}));
        // The removed entry's neighbour is not selected in its place: a second click removes
        // nothing.
        EXPECT_TRUE((d.*p.list)->selectedItems().isEmpty());
        (d.*p.remove)();
        EXPECT_EQ((d.*p.list)->count(), 3);
        EXPECT_TRUE(dialogs->boxes.empty());
        d.Command7_Click();

        EXPECT_EQ(Stored(p.section, p.countKey), "3");
        EXPECT_EQ(Stored(p.section, "0"), "al  ::  1");
        EXPECT_EQ(Stored(p.section, "2"), "Jo  ::  555-1234");
        EXPECT_EQ(Entries(open().get()->*p.list),
                  QStringList({"al  ::  1", "Bea  ::  2", "Jo  ::  555-1234"}));
        vb::DeleteSetting(kOrganizerApp);
    }
}

// Return in a list or a box clicks no button: not the first day of the calendar, not "&Done".
TEST_F(Organizer, ReturnInABoxClicksNothing)
{
    auto dlg = open();
    dlg->show();
    dlg->Combo1->setCurrentIndex(8); // September 2024 begins on a Sunday: button 0 is day 1
    ASSERT_EQ(dlg->Command1[0]->text(), "1");
    for (QComboBox* list : {dlg->Combo1, dlg->Combo2}) {
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Return);
    }
    dlg->TabStrip1->setCurrentIndex(1);
    for (QLineEdit* box : {dlg->Text1, dlg->Text2}) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
    }
    dlg->TabStrip1->setCurrentIndex(2);
    for (QLineEdit* box : {dlg->Text4, dlg->Text3}) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
    }
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_TRUE(BoldButtons(*dlg).isEmpty());
    EXPECT_FALSE(dlg->Text5->isEnabled());
    EXPECT_EQ(dlg->List1->count() + dlg->List2->count(), 0);
    EXPECT_TRUE(dialogs->boxes.empty());
}

TEST_F(Organizer, AFavouriteOpensWithTheDesktopsProgram)
{
    auto dlg = open();
    dlg->Text4->setText("Docs");
    dlg->Text3->setText("index.htm");
    dlg->Command5_Click();
    dlg->Text4->setText("Odd; name");
    dlg->Text3->setText("https://example.org/a b?x=$(rm -rf ~)&y='1'");
    dlg->Command5_Click();

    dlg->List2->clearSelection();
    dlg->List2_DblClick(); // nothing selected: nothing opened
    EXPECT_TRUE(launcher.opened.isEmpty());

    dlg->List2->setCurrentRow(0);
    dlg->List2_DblClick();
    dlg->List2->setCurrentRow(1);
    dlg->List2_DblClick();
    // Each address as one argument, exactly as entered.
    EXPECT_EQ(launcher.opened,
              QStringList({"index.htm", "https://example.org/a b?x=$(rm -rf ~)&y='1'"}));
    EXPECT_TRUE(launcher.started.empty());
    EXPECT_TRUE(dialogs->boxes.empty());
}

TEST_F(Organizer, AFavouriteNoProgramTakesIsReported)
{
    struct Refusing : vbtest::RecordingLauncher {
        bool openWithDefault(const QString& u) override
        {
            RecordingLauncher::openWithDefault(u);
            return false;
        }
    } refusing;
    auto dlg = open();
    dlg->Text4->setText("Docs");
    dlg->Text3->setText("index.htm");
    dlg->Command5_Click();
    dlg->List2->setCurrentRow(0);
    dialogs->answer(vb::MsgResult::OK);
    dlg->List2_DblClick();
    EXPECT_EQ(refusing.opened, QStringList({"index.htm"}));
    ASSERT_EQ(dialogs->boxes.size(), 1u);
    EXPECT_EQ(dialogs->boxes[0].text, "This Windows Application is not installed on your computer");
}

// The day's agenda goes into the document as HTML after the organizer has closed and saved.
TEST_F(Organizer, ImportInsertsTheAgendaAsHtmlAfterSaving)
{
    struct StoreCheckingHost : vbtest::RecordingMarkupHost {
        QString storedAtInsertion;
        void PortableColor(const QString& text) override
        {
            storedAtInsertion = Stored("Data", "A1");
            RecordingMarkupHost::PortableColor(text);
        }
    } checking;
    auto dlg = std::make_unique<Calender1>(checking);
    type(*dlg, 5, "Meet <Bob> & \"Ann\"");
    dlg->Text5->appendPlainText("  at   noon");
    dlg->Command8_Click();
    const QString expected = "Meet &lt;Bob&gt; & &quot;Ann&quot;<BR>\r\n&nbsp; at&nbsp;&nbsp; noon";
    EXPECT_EQ(checking.inserted, QStringList({expected}));
    EXPECT_EQ(checking.inserted[0], TextToHtml(dlg->AgendaText()));
    EXPECT_EQ(checking.storedAtInsertion, "Meet <Bob> & \"Ann\"\r\n  at   noon");
}

TEST_F(Organizer, ImportWithoutASelectedDayInsertsNothingButDoesInsert)
{
    auto dlg = open();
    type(*dlg, 5, "Dentist");
    dlg->Combo1->setCurrentIndex(0);
    dlg->Command8_Click();
    EXPECT_EQ(host.inserted, QStringList({""}));
    EXPECT_EQ(Stored("Data", "A1"), "Dentist");
}

// Every way of closing saves: the window's own close and Escape as well as the buttons.
TEST_F(Organizer, EveryCloseSaves)
{
    const std::function<void(Calender1&)> closers[] = {
        [](Calender1& d) { d.Command7_Click(); },
        [](Calender1& d) { d.close(); },
        [](Calender1& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](Calender1& d) { d.reject(); },
    };
    int n = 0;
    for (const auto& closeIt : closers) {
        SCOPED_TRACE(n);
        auto dlg = open();
        dlg->show();
        const QString text = QStringLiteral("note %1").arg(++n);
        type(*dlg, 5, text);
        closeIt(*dlg);
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_EQ(Stored("Data", "A1"), text);
    }
}

class OrganizerPrinting : public Organizer {
protected:
    void SetUp() override
    {
        dialogs.reset(); // one dialog service at a time: it uninstalls itself when it goes
        auto pdf = std::make_unique<PdfDialogs>();
        pdf->pdf = dir.filePath("agenda.pdf");
        printing = pdf.get();
        dialogs = std::move(pdf);
    }
    QTemporaryDir dir;
    PdfDialogs* printing = nullptr;
};

TEST_F(OrganizerPrinting, PrintsTheHeadingAndTheAgenda)
{
    auto dlg = open();
    type(*dlg, 5, "Dentist at 9");
    dlg->Text5->appendPlainText("Lunch with Ann");
    dlg->Command6_Click();
    EXPECT_EQ(printing->printDialogs, 1);
    EXPECT_TRUE(printing->boxes.empty());
    const QStringList lines = PdfText(printing->pdf).split('\n');
    QStringList trimmed;
    for (const QString& l : lines)
        trimmed << l.trimmed();
    while (!trimmed.isEmpty() && trimmed.last().isEmpty())
        trimmed.removeLast();
    EXPECT_EQ(trimmed, QStringList({"Agenda For: March 5, 2024", "", "Dentist at 9", "Lunch with Ann"}));

    // 12 points: a word's box is the font's height (about 1.16 em); the empty line is a
    // whole line, so the agenda starts two lines below the heading.
    const auto top = [&](const QString& word) { return WordBox(printing->pdf, word); };
    const QRectF heading = top("Agenda"), first = top("Dentist");
    EXPECT_NEAR(heading.height(), 12 * 1.16, 1.0);
    EXPECT_NEAR((first.top() - heading.top()) / heading.height(), 2.0, 0.25);
}

TEST_F(OrganizerPrinting, NothingToPrintShowsNoDialog)
{
    auto dlg = open();
    dlg->Command6_Click(); // today's agenda is empty
    dlg->Combo2->setCurrentIndex(2023);
    dlg->Command6_Click(); // no day selected
    EXPECT_EQ(printing->printDialogs, 0);
    EXPECT_FALSE(QFile::exists(printing->pdf));
}

TEST_F(OrganizerPrinting, APrinterThatCannotPrintIsReported)
{
    printing->pdf = dir.filePath("no such folder/agenda.pdf");
    auto dlg = open();
    type(*dlg, 5, "Dentist");
    printing->answer(vb::MsgResult::OK);
    dlg->Command6_Click();
    ASSERT_EQ(printing->boxes.size(), 1u);
    EXPECT_EQ(printing->boxes[0].text, "Printer Error");
}

TEST_F(Organizer, CancellingThePrintDialogPrintsNothing)
{
    auto dlg = open();
    type(*dlg, 5, "Dentist");
    dialogs->answerPrint(false);
    dlg->Command6_Click();
    EXPECT_TRUE(dialogs->printAnswers.empty());
    EXPECT_TRUE(dialogs->boxes.empty());
}

// Opened the two ways the main window offers, inserting into the active document.
class OrganizerCommands : public vbtest::MainWindowTest {
protected:
    void SetUp() override
    {
        vb::SaveSetting("Veltrane8", "Startup", "ShowStart", "no");
        load();
        ASSERT_NE(main->ActiveForm(), nullptr);
    }
    TodayScope today{QDate(2024, 3, 5)};
};

TEST_F(OrganizerCommands, MenuItemAndDocumentButtonOpenTheOrganizer)
{
    const std::function<void()> ways[] = {
        [this] { main->Dispatch("mnuPIMItem"); },
        [this] { main->Dispatch("Command44(7)"); },
        [this] { main->Command44_Click(7); },
    };
    int n = 0;
    for (const auto& way : ways) {
        SCOPED_TRACE(n);
        const QString text = QStringLiteral("<B>%1</B>").arg(++n);
        int shown = 0;
        dialogs.onModal = [&](QWidget* w) {
            auto* dlg = qobject_cast<Calender1*>(w);
            ASSERT_NE(dlg, nullptr);
            ++shown;
            EXPECT_TRUE(dlg->Command8->isEnabled());
            dlg->Text5->setPlainText(text);
            dlg->Command8_Click();
        };
        main->ActiveForm()->Text1->setText("");
        way();
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(main->ActiveForm()->Text1->Text(), "&lt;B&gt;" + QString::number(n) + "&lt;/B&gt;");
        EXPECT_EQ(Stored("Data", "A1"), text);
    }
    EXPECT_EQ(dialogs.modalShown, QStringList({"Calender1", "Calender1", "Calender1"}));
}
