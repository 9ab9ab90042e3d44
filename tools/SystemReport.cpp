/*
 * Reads processor, memory and uptime facts from the kernel's text files under a given folder and
 * turns them into a ten-line report. ReadSystemFacts parses cpuinfo and meminfo through KeyValues,
 * which splits "key : value" lines, and falls back to Qt for the processor model and count when
 * those files are missing or lack the entries. SystemReport then turns byte counts into megabytes
 * and seconds into hours. It takes any SystemFacts, so the report can be built from values that
 * were never read from the system.
 */
#include "tools/SystemReport.h"

#include "editor/DialogSupport.h"
#include "platform/Universal.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QMap>
#include <QStringList>
#include <QSysInfo>
#include <QThread>

namespace {

// Divides by 1024 twice, so 536870912 bytes gives 512; GeneralNumber decides how any fraction is
// shown.
QString Megabytes(quint64 bytes)
{
    return GeneralNumber(double(bytes) / 1024 / 1024);
}

// A missing or unreadable file yields an empty string, which KeyValues turns into no pairs, so
// every fact from that file keeps its default.
QString ReadAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// "Key : value" lines (cpuinfo, meminfo) as key and value, trimmed.
QList<QPair<QString, QString>> KeyValues(const QString& text)
{
    QList<QPair<QString, QString>> pairs;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // Only the first colon splits, so "model name : A:B" keeps "A:B" as the value.
        const int colon = line.indexOf(QLatin1Char(':'));
        // Blank lines between cpuinfo blocks have no colon and are dropped; a line starting with a
        // colon would give an empty key and is dropped too.
        if (colon > 0)
            pairs.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    return pairs;
}

} // namespace

QString SystemReport(const SystemFacts& f)
{
    // For example, 5400 seconds is 1.5 hours, shown as "1.50".
    const double hours = f.uptimeSeconds / 3600.0;
    const QStringList lines = {
        QStringLiteral("--About Your System--"),
        QStringLiteral("Processor Type:  ") + f.processorType,
        QStringLiteral("# Of Processors: ") + QString::number(f.processors),
        QStringLiteral("Program Directory: ") + f.programFolder,
        QStringLiteral("System Directory: ") + f.systemFolder,
        QStringLiteral("Total Physical Memory: ") + Megabytes(f.totalPhysical) + QStringLiteral(" Megabytes"),
        QStringLiteral("Physical Memory Available: ") + Megabytes(f.availablePhysical) + QStringLiteral(" Megabytes"),
        QStringLiteral("Total Virtual Memory: ") + Megabytes(f.totalVirtual) + QStringLiteral(" Megabytes"),
        QStringLiteral("Virtual Memory Available: ") + Megabytes(f.availableVirtual) + QStringLiteral(" Megabytes"),
        QStringLiteral("System has been running for: ") + QLocale().toString(hours, 'f', 2) + QStringLiteral(" Hours"),
    };
    // The join leaves the last line bare, so one more CR LF is added and every line ends with it.
    return lines.join(CRLF) + CRLF;
}

SystemFacts ReadSystemFacts(const QString& procFolder)
{
    SystemFacts facts;

    for (const auto& [key, value] : KeyValues(ReadAll(procFolder + QStringLiteral("/cpuinfo")))) {
        // Each "processor" line counts one logical processor; only the first model name is kept.
        if (key == QLatin1String("processor"))
            ++facts.processors;
        else if (key == QLatin1String("model name") && facts.processorType.isEmpty())
            facts.processorType = value;
    }
    if (facts.processorType.isEmpty())
        facts.processorType = QSysInfo::currentCpuArchitecture();
    // Zero here means cpuinfo was missing or had no processor lines.
    if (facts.processors == 0)
        facts.processors = QThread::idealThreadCount();

    QMap<QString, quint64> memory; // bytes
    for (const auto& [key, value] : KeyValues(ReadAll(procFolder + QStringLiteral("/meminfo")))) {
        const QStringList parts = value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool ok = false;
        // A value whose first word is not a number, such as a flag list, is skipped.
        const quint64 amount = parts.isEmpty() ? 0 : parts.first().toULongLong(&ok);
        if (ok)
            memory.insert(key, parts.size() > 1 && parts.at(1) == QLatin1String("kB") ? amount * 1024 : amount);
    }
    facts.totalPhysical = memory.value(QStringLiteral("MemTotal"));
    // When neither key is present, QMap::value gives 0.
    facts.availablePhysical = memory.contains(QStringLiteral("MemAvailable"))
                                  ? memory.value(QStringLiteral("MemAvailable"))
                                  : memory.value(QStringLiteral("MemFree"));
    // A missing swap key adds 0, so virtual memory then equals physical memory.
    facts.totalVirtual = facts.totalPhysical + memory.value(QStringLiteral("SwapTotal"));
    facts.availableVirtual = facts.availablePhysical + memory.value(QStringLiteral("SwapFree"));

    const QString uptime = ReadAll(procFolder + QStringLiteral("/uptime"));
    // The file's first field is the uptime in seconds; an empty read converts to 0.
    facts.uptimeSeconds = uptime.section(QLatin1Char(' '), 0, 0).trimmed().toDouble();

    // applicationDirPath needs an application object; without one the folder stays empty.
    if (QCoreApplication::instance())
        facts.programFolder = QCoreApplication::applicationDirPath();
    facts.systemFolder = GetWindowsDir();
    return facts;
}
