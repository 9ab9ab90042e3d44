#pragma once
// The organizer "Corva Organizer": a month calendar with a free-text agenda for each day, a
// phone directory and favourite addresses. Everything is read from the settings store when
// it opens and written back whenever it closes (tools/OrganizerStore.h).
#include <QDate>
#include <QDialog>
#include <array>
#include <optional>

#include "tools/OrganizerCalendar.h"
#include "tools/OrganizerStore.h"

class MarkupHost;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;
namespace vb { class FlexGrid; }

class Calender1 : public QDialog {
    Q_OBJECT
public:
    explicit Calender1(MarkupHost& host, QWidget* parent = nullptr);
    ~Calender1() override;

    // The date the organizer opens on; tests fix it, nullopt returns to the system date.
    static void SetToday(std::optional<QDate> date);

    QTabWidget* TabStrip1 = nullptr;  // "Calender", "Phone (Contacts)", "Internet Favorites"
    QWidget* Picture1 = nullptr;      // the calendar page
    QWidget* Picture2 = nullptr;      // the phone page
    QWidget* Picture3 = nullptr;      // the favourites page
    QPushButton* Command7 = nullptr;  // "&Done"

    std::array<QLabel*, 7> Label1{};             // weekday headings; Label1[6] is "Sun"
    std::array<QPushButton*, kDayButtons> Command1{}; // the day grid, Sunday first
    QComboBox* Combo1 = nullptr;      // months
    QComboBox* Combo2 = nullptr;      // years "0" to "3000"
    QLabel* Label5 = nullptr;         // "Agenda"
    QPlainTextEdit* Text5 = nullptr;  // the selected day's agenda
    QPushButton* Command6 = nullptr;  // "Print Agenda"
    QPushButton* cmnClear = nullptr;  // "Clear Appointments"
    QPushButton* Command8 = nullptr;  // "Import into HTML"
    vb::FlexGrid* MSFlexGrid1 = nullptr; // hidden agenda table: date key, agenda text

    QListWidget* List1 = nullptr;     // phone entries, sorted
    QLabel* Label3 = nullptr;         // "Name"
    QLineEdit* Text1 = nullptr;
    QLabel* Label4 = nullptr;         // "Number"
    QLineEdit* Text2 = nullptr;
    QPushButton* Command2 = nullptr;  // "Add Number"
    QPushButton* Command3 = nullptr;  // "Remove Number"

    QListWidget* List2 = nullptr;     // favourite entries, sorted
    QLabel* Label7 = nullptr;         // "Name"
    QLineEdit* Text4 = nullptr;
    QLabel* Label6 = nullptr;         // "URL"
    QLineEdit* Text3 = nullptr;
    QPushButton* Command5 = nullptr;  // "Add URL"
    QPushButton* Command4 = nullptr;  // "Remove URL"

    bool IsLoading = false;
    QString SelectedDay; // the selected day's number as its button shows it

    void Form_Load();
    void Combo1_Click();
    void Combo2_Click();
    void Command1_Click(int Index);
    // Both store the agenda box's whole text into the selected day's row.
    void Text5_Change();
    void Text5_KeyUp(int KeyCode = 0, int Shift = 0);
    void cmnClear_Click();
    void Command6_Click();
    void Command8_Click();
    void Command2_Click();
    void Command5_Click();
    void Command3_Click();
    void Command4_Click();
    void List2_DblClick();
    void Command7_Click();
    // Writes everything back to the store; runs once, however the window closes.
    void Form_QueryUnload();

    // The agenda box's text with CR LF line ends.
    QString AgendaText() const;

protected:
    void done(int result) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void LayoutMonth();
    void monthOrYearChosen();
    void setAllDaysPlain();
    void setDayBold(int index, bool bold);
    // Finds or appends the row of the day on the button and makes it the write target.
    void openAgenda(int index);
    // Sets the agenda box without storing the change anywhere.
    void showAgenda(const QString& text, bool enabled);
    void storeAgenda();

    MarkupHost& m_host;
    OrganizerStore m_store;
    bool m_showingAgenda = false;
    bool m_unloaded = false;
};
