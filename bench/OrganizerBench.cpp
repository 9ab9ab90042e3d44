// The organizer's settings file with a year of agendas (365 days, each with a few lines),
// 50 phone numbers and 50 favourites: reading it when the organizer opens, and writing it
// back when it closes, unchanged, with one day edited, with a name added at the top of the
// phone list (every later entry moves one key down), and into an empty store.
#include "tools/OrganizerStore.h"

#include "platform/Settings.h"

#include <QDate>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Points the settings store at a folder of its own for as long as it lives.
class ScratchSettings {
public:
    ScratchSettings() : m_old(qgetenv("XDG_CONFIG_HOME")) { qputenv("XDG_CONFIG_HOME", m_dir.path().toUtf8()); }
    ~ScratchSettings() { qputenv("XDG_CONFIG_HOME", m_old); }
private:
    QTemporaryDir m_dir;
    QByteArray m_old;
};

OrganizerData AYear()
{
    OrganizerData data;
    data.agenda.append(AgendaRow{});
    const QDate first(2024, 1, 1);
    for (int d = 0; d < 365; ++d) {
        const QDate day = first.addDays(d);
        data.agenda.append({QStringLiteral("%1/%2/%3").arg(day.month()).arg(day.day()).arg(day.year()),
                            QStringLiteral("9:00 Stand-up\r\n12:30 Lunch with \"Ann\", day %1\r\nCall Bob").arg(d)});
    }
    for (int i = 0; i < 50; ++i) {
        data.phones << DirectoryEntry(QStringLiteral("Name %1").arg(i, 2, 10, QLatin1Char('0')),
                                      QStringLiteral("555-%1").arg(1000 + i));
        data.favourites << DirectoryEntry(QStringLiteral("Site %1").arg(i, 2, 10, QLatin1Char('0')),
                                          QStringLiteral("https://example.org/%1").arg(i));
    }
    return data;
}

// Puts a year of agendas into the store as one file, written at once.
void StoreAYear()
{
    QFile::remove(vb::SettingsFile(kOrganizerApp));
    vb::SaveSetting(kOrganizerApp, "Data", "Number", "0"); // makes the folder
    QSettings file(vb::SettingsFile(kOrganizerApp), QSettings::IniFormat);
    const OrganizerData data = AYear();
    file.setValue("Data/Number", QString::number(data.agenda.size()));
    for (int i = 0; i < data.agenda.size(); ++i) {
        file.setValue(QStringLiteral("Data/%1").arg(i), data.agenda.at(i).key);
        file.setValue(QStringLiteral("Data/A%1").arg(i), data.agenda.at(i).text);
    }
    const auto list = [&](const QString& section, const QString& countKey, const QStringList& entries) {
        file.setValue(section + "/" + countKey, QString::number(entries.size()));
        for (int i = 0; i < entries.size(); ++i)
            file.setValue(section + "/" + QString::number(i), entries.at(i));
    };
    list("Phone", "Number", data.phones);
    list("URL", "URLS", data.favourites);
    file.sync();
}

void BM_OrganizerOpen(benchmark::State& state)
{
    ScratchSettings scratch;
    StoreAYear();
    for (auto _ : state) {
        OrganizerStore store;
        benchmark::DoNotOptimize(store.Read());
    }
}
BENCHMARK(BM_OrganizerOpen)->Unit(benchmark::kMillisecond);

// What a close writes after an opening that changed the data as 'change' does.
template <class Change>
void CloseAfter(benchmark::State& state, Change change)
{
    ScratchSettings scratch;
    for (auto _ : state) {
        state.PauseTiming();
        StoreAYear();
        OrganizerStore store;
        OrganizerData data = store.Read();
        change(data);
        state.ResumeTiming();
        store.Write(data);
    }
}

void BM_OrganizerCloseUnchanged(benchmark::State& state)
{
    CloseAfter(state, [](OrganizerData&) {});
}
BENCHMARK(BM_OrganizerCloseUnchanged)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_OrganizerCloseOneDayEdited(benchmark::State& state)
{
    CloseAfter(state, [](OrganizerData& data) {
        data.agenda[100].text += QStringLiteral("\r\nDentist");
        data.agenda.append({QStringLiteral("1/1/2025"), QString()});
    });
}
BENCHMARK(BM_OrganizerCloseOneDayEdited)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_OrganizerCloseNameAddedOnTop(benchmark::State& state)
{
    CloseAfter(state, [](OrganizerData& data) { data.phones.prepend(DirectoryEntry("Aaron", "555-0000")); });
}
BENCHMARK(BM_OrganizerCloseNameAddedOnTop)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_OrganizerCloseIntoEmptyStore(benchmark::State& state)
{
    ScratchSettings scratch;
    const OrganizerData data = AYear();
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(vb::SettingsFile(kOrganizerApp));
        state.ResumeTiming();
        WriteOrganizer(data);
    }
}
BENCHMARK(BM_OrganizerCloseIntoEmptyStore)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
