#pragma once
// The resume page: personal details as typed, the address and the seven sections turned
// from plain text into markup (entities and <BR> line ends). Sections left empty are left out.
#include <QString>
#include <QStringList>
#include <array>

struct Resume {
    QString name, address, phone, fax, email;
    std::array<QString, 7> sections; // in the order of ResumeSectionTitles()
};

// "Objective" ... "References": the section headings, in page order.
const QStringList& ResumeSectionTitles();

QString ResumeMarkup(const Resume& resume);
