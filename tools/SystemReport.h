#pragma once
// The About box's report on the computer: a plain value read from the system, and the
// report's text made from it.
#include <QString>
#include <QtGlobal>

struct SystemFacts {
    QString processorType;       // the processor's model name, or its architecture
    int processors = 0;          // logical processors
    QString programFolder;       // where this program lives
    QString systemFolder;        // where the system's own programs live
    quint64 totalPhysical = 0;   // bytes
    quint64 availablePhysical = 0;
    quint64 totalVirtual = 0;    // memory and swap together
    quint64 availableVirtual = 0;
    double uptimeSeconds = 0;    // since the system started
};

// Ten lines, each ended by CR LF. Megabytes in the general number format, hours with two
// decimals and thousands separators, both in the user's number format.
QString SystemReport(const SystemFacts& facts);

// Reads the facts from the kernel's files under procFolder (cpuinfo, meminfo, uptime);
// what cannot be read stays 0 or falls back to what Qt knows.
SystemFacts ReadSystemFacts(const QString& procFolder = QStringLiteral("/proc"));
