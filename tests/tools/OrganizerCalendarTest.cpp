// The organizer's calendar, keys, entries and its part of the settings store, without a window.
#include "tools/OrganizerCalendar.h"
#include "tools/OrganizerStore.h"

#include "platform/Settings.h"
#include "support/TestDoubles.h"

#include <QDate>
#include <QFile>
#include <functional>
#include <sys/stat.h>
#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// The buttons that carry a caption, as the first and the last of them.
std::pair<int, int> FilledButtons(const std::array<QString, kDayButtons>& captions)
{
    int first = -1, last = -1;
    for (int i = 0; i < kDayButtons; ++i)
        if (!captions[i].isEmpty()) {
            if (first < 0)
                first = i;
            last = i;
        }
    return {first, last};
}

} // namespace

TEST(OrganizerCalendar, MonthsAreLaidOutFromTheirFirstWeekday)
{
    const struct {
        int month; // index, 0 = January
        int year;
        int first, last; // buttons holding "1" and the last day
    } cases[] = {
        {1, 2000, 2, 30},  // February 2000: a leap year (divisible by 400), starts on Tuesday
        {1, 2024, 4, 32},  // leap year, starts on Thursday
        {1, 0, 2, 30},     // the year 0 is a leap year; 1 February 0 was a Tuesday
        {1, 1900, 4, 31},  // a century not divisible by 400: 28 days
        {1, 2023, 3, 30},
        {1, 2100, 1, 28},
        {1, 3000, 6, 33},
        {2, 2025, 6, 36},  // a 31-day month beginning on a Saturday reaches button 36
        {1, 2015, 0, 27},  // a 28-day February beginning on a Sunday: the last two rows empty
        {0, 0, 6, 36},     // 1 January 0 was a Saturday (the Gregorian calendar carried back)
        // Two-digit years are laid out as themselves. Years 0 to 29 fall on the weekdays of
        // 2000 to 2029 anyway; 30 to 99 differ from 1930 to 1999.
        {6, 7, 0, 30},     // July 7, as July 2007: a Sunday
        {6, 50, 5, 35},    // July 50 began on a Friday (July 1950 on a Saturday)
        {11, 99, 2, 32},   // December 99 on a Tuesday (December 1999 on a Wednesday)
        {8, 2024, 0, 29},  // September, 30 days
    };
    for (const auto& c : cases) {
        const auto captions = MonthLayout(c.month, c.year);
        const auto [first, last] = FilledButtons(captions);
        EXPECT_EQ(first, c.first) << c.month + 1 << "/" << c.year;
        EXPECT_EQ(last, c.last) << c.month + 1 << "/" << c.year;
        // Every button between holds its day number in order.
        for (int i = first; i <= last && first >= 0; ++i)
            EXPECT_EQ(captions[i], QString::number(i - first + 1)) << c.month + 1 << "/" << c.year;
    }
}

// Every month the year list offers agrees with the Gregorian calendar, February's length
// included; Qt counts 1 BC where the list shows the year 0.
TEST(OrganizerCalendar, EveryOfferedMonthAgreesWithTheGregorianCalendar)
{
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        const int qtYear = year == 0 ? -1 : year;
        for (int month = 0; month < 12; ++month) {
            const QDate first(qtYear, month + 1, 1);
            ASSERT_EQ(FirstWeekday(month, year), first.dayOfWeek() % 7) << month + 1 << "/" << year;
            ASSERT_EQ(DaysInMonth(month, year), first.daysInMonth()) << month + 1 << "/" << year;
        }
    }
}

TEST(OrganizerCalendar, ListsAndHeadingsReadAsShown)
{
    EXPECT_EQ(MonthNames(), QStringList({"January", "February", "March", "April", "May", "June", "July",
                                         "August", "September", "October", "November", "December"}));
    EXPECT_EQ(WeekdayHeadings(), QStringList({"Sun", "Mon", "Tue", "Wed", "Thur", "Fri", "Sat"}));
    EXPECT_EQ(DateKey(3, "5", 2024), "3/5/2024");
    EXPECT_EQ(DateKey(12, "25", 7), "12/25/7");
    EXPECT_EQ(DateKey(1, "1", 0), "1/1/0");
    EXPECT_EQ(AgendaHeading("March", "5", "2024"), "Agenda For: March 5, 2024");
}

TEST(OrganizerEntries, EntriesAndFavouriteAddresses)
{
    EXPECT_EQ(DirectoryEntry("Jo", "555-1234"), "Jo  ::  555-1234");
    const struct { QString entry, address; } cases[] = {
        {DirectoryEntry("Docs", "index.htm"), "index.htm"},
        {DirectoryEntry("Search", "https://example.org/?q=a :: b"), "https://example.org/?q=a :: b"},
        {DirectoryEntry("Blank name", " spaced"), " spaced"},
        {"abcdefgh", "efgh"}, // no separator: from the fifth character on
        {"abc", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FavouriteAddress(c.entry), c.address) << c.entry.toStdString();
}

class OrganizerStoreTest : public ::testing::Test {
protected:
    vbtest::TempSettings settings;
    QString get(const QString& section, const QString& key)
    {
        return vb::GetSetting(kOrganizerApp, section, key, "<missing>");
    }
};

TEST_F(OrganizerStoreTest, AFreshStoreGivesOneEmptyAgendaRowAndEmptyLists)
{
    const OrganizerData data = ReadOrganizer();
    EXPECT_EQ(data.agenda, QList<AgendaRow>({AgendaRow{}}));
    EXPECT_TRUE(data.phones.isEmpty());
    EXPECT_TRUE(data.favourites.isEmpty());
}

TEST_F(OrganizerStoreTest, WritesEveryKeyAndReadsEverythingBack)
{
    OrganizerData data;
    data.agenda = {{"", ""},
                   {"3/5/2024", "Dentist, 9:30\r\n  \"Bring\" the card; A=B [x] #1\r\n"},
                   {"12/25/7", " leading and trailing blanks "},
                   {"1/1/2000", "Ünïcode \\ back\\slash\ttab"}};
    data.phones = {"Al  ::  1", "Jo  ::  555-1234"};
    data.favourites = {"Docs  ::  index.htm"};
    WriteOrganizer(data);

    EXPECT_EQ(get("Data", "Number"), "4");
    EXPECT_EQ(get("Data", "1"), "3/5/2024");
    EXPECT_EQ(get("Data", "A1"), data.agenda[1].text);
    EXPECT_EQ(get("Data", "A3"), data.agenda[3].text);
    EXPECT_EQ(get("Phone", "Number"), "2");
    EXPECT_EQ(get("Phone", "1"), "Jo  ::  555-1234");
    EXPECT_EQ(get("URL", "URLS"), "1");
    EXPECT_EQ(get("URL", "0"), "Docs  ::  index.htm");

    const OrganizerData back = ReadOrganizer();
    EXPECT_EQ(back.agenda, data.agenda);
    EXPECT_EQ(back.phones, data.phones);
    EXPECT_EQ(back.favourites, data.favourites);
}

// Counts decide what is read: entries left beyond a smaller count stay in the store but are
// not read; a count that is no number reads as no entries.
TEST_F(OrganizerStoreTest, CountsDecideWhatIsRead)
{
    OrganizerData data;
    data.agenda = {{"1/1/2024", "a"}, {"1/2/2024", "b"}, {"1/3/2024", "c"}};
    data.phones = {"A  ::  1", "B  ::  2", "C  ::  3"};
    WriteOrganizer(data);
    data.agenda.resize(1);
    data.phones.resize(1);
    WriteOrganizer(data);
    EXPECT_EQ(get("Data", "A2"), "c");
    EXPECT_EQ(get("Phone", "2"), "C  ::  3");
    const OrganizerData back = ReadOrganizer();
    EXPECT_EQ(back.agenda, QList<AgendaRow>({{"1/1/2024", "a"}}));
    EXPECT_EQ(back.phones, QStringList({"A  ::  1"}));

    vb::SaveSetting(kOrganizerApp, "Phone", "Number", "many");
    vb::SaveSetting(kOrganizerApp, "Data", "NUMBER", "-3");
    EXPECT_TRUE(ReadOrganizer().phones.isEmpty());
    EXPECT_TRUE(ReadOrganizer().agenda.isEmpty());
}

// The organizer reads each section in one go; what it reads is what the store gives key by
// key, also from a file edited by hand: sections and keys in any case, a bare value with
// commas, quotes and escapes.
TEST_F(OrganizerStoreTest, ReadsAHandEditedFileAsTheStoreReadsIt)
{
    vb::SaveSetting(kOrganizerApp, "Data", "Number", "1"); // makes the folder
    QFile file(vb::SettingsFile(kOrganizerApp));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[data]\n"
               "NUMBER=3\n"
               "0=3/5/2024\n"
               "A0=Dentist, at 9\n"
               "1=3/6/2024\n"
               "a1=\"quoted, kept\"\n"
               "2=\n"
               "[PHONE]\n"
               "number=2\n"
               "0=Jo  ::  555-1234\n"
               "1=\"Al  ::  1\\r\\n2\"\n"
               "[url]\n"
               "urls=1\n"
               "0=Docs  ::  index.htm\n");
    file.close();

    const OrganizerData data = OrganizerStore().Read();
    ASSERT_EQ(data.agenda.size(), 3);
    ASSERT_EQ(data.phones.size(), 2);
    ASSERT_EQ(data.favourites.size(), 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(data.agenda[i].key, vb::GetSetting(kOrganizerApp, "Data", QString::number(i)));
        EXPECT_EQ(data.agenda[i].text, vb::GetSetting(kOrganizerApp, "Data", QStringLiteral("A%1").arg(i)));
    }
    EXPECT_EQ(data.agenda[0].text, "Dentist, at 9");
    EXPECT_EQ(data.agenda[1].text, "quoted, kept");
    EXPECT_EQ(data.phones, QStringList({vb::GetSetting(kOrganizerApp, "Phone", "0"),
                                        vb::GetSetting(kOrganizerApp, "Phone", "1")}));
    EXPECT_EQ(data.phones[1], "Al  ::  1\r\n2");
    EXPECT_EQ(data.favourites, QStringList({"Docs  ::  index.htm"}));

    // What was read counts as held: writing it back leaves the file alone.
    OrganizerStore store;
    store.Write(store.Read());
    QFile again(vb::SettingsFile(kOrganizerApp));
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_TRUE(again.readAll().contains("A0=Dentist, at 9"));
}

TEST_F(OrganizerStoreTest, DeletingTheAgendaLeavesTheDirectoriesAndMayFindNothing)
{
    DeleteOrganizerAgenda(); // nothing stored yet: no failure
    OrganizerData data;
    data.agenda = {{"3/5/2024", "x"}};
    data.phones = {"Jo  ::  1"};
    data.favourites = {"Docs  ::  index.htm"};
    WriteOrganizer(data);
    DeleteOrganizerAgenda();
    EXPECT_TRUE(vb::GetSettingKeys(kOrganizerApp, "Data").isEmpty());
    const OrganizerData back = ReadOrganizer();
    EXPECT_EQ(back.agenda, QList<AgendaRow>({AgendaRow{}}));
    EXPECT_EQ(back.phones, data.phones);
    EXPECT_EQ(back.favourites, data.favourites);
}

namespace {

// A comment line in the store's file: the store keeps it until it rewrites the file.
void MarkFile()
{
    QFile file(vb::SettingsFile(kOrganizerApp));
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("; untouched\n");
}

bool FileRewritten()
{
    QFile file(vb::SettingsFile(kOrganizerApp));
    return !file.open(QIODevice::ReadOnly) || !file.readAll().contains("; untouched");
}

OrganizerData Sample()
{
    OrganizerData data;
    data.agenda = {{"", ""}, {"3/5/2024", "Dentist"}, {"3/6/2024", "Gym\r\nLunch"}};
    data.phones = {"Jo  ::  555-1234"};
    data.favourites = {"Docs  ::  index.htm"};
    return data;
}

} // namespace

// Closing the organizer writes back only the values that changed, so a long agenda table
// does not mean a long wait; the store ends up the same either way.
TEST_F(OrganizerStoreTest, ASaveWritesOnlyWhatChanged)
{
    WriteOrganizer(Sample());
    MarkFile();
    OrganizerStore store;
    OrganizerData data = store.Read();
    EXPECT_EQ(data.agenda, Sample().agenda);
    store.Write(data);
    EXPECT_FALSE(FileRewritten());

    data.agenda[1].text = "Dentist at 9";
    data.agenda.append(AgendaRow{"3/7/2024", ""});
    data.phones.clear();
    store.Write(data);
    EXPECT_TRUE(FileRewritten());
    const OrganizerData back = ReadOrganizer();
    EXPECT_EQ(back.agenda, data.agenda);
    EXPECT_EQ(back.phones, data.phones);
    EXPECT_EQ(back.favourites, data.favourites);
}

// What was read proves nothing once the file has changed: the agenda deleted by "Clear
// Appointments", or the file written by someone else.
TEST_F(OrganizerStoreTest, AStoreChangedSinceReadingIsWrittenWhole)
{
    const std::function<void(OrganizerStore&)> changes[] = {
        [](OrganizerStore& store) { store.DeleteAgenda(); },
        [](OrganizerStore&) { vb::DeleteSetting(kOrganizerApp, "Data", "A2"); },
        [](OrganizerStore&) {
            vb::SaveSetting(kOrganizerApp, "Phone", "0", "Someone else  ::  0");
            vb::DeleteSetting(kOrganizerApp, "URL");
        },
    };
    for (const auto& change : changes) {
        vb::DeleteSetting(kOrganizerApp);
        WriteOrganizer(Sample());
        OrganizerStore store;
        const OrganizerData data = store.Read();
        change(store);
        store.Write(data);
        const OrganizerData back = ReadOrganizer();
        EXPECT_EQ(back.agenda, Sample().agenda);
        EXPECT_EQ(back.phones, Sample().phones);
        EXPECT_EQ(back.favourites, Sample().favourites);
    }
}
