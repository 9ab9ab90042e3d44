#pragma once
// The online manual and the HTML lessons: pages built in memory from text that is part of
// the program and shown through the host's LoadPage.
#include <QString>
#include <QStringList>

class MarkupHost;

namespace Documentation {

// The whole page texts, each line followed by CR LF. Every call builds the page afresh.
QString ManualText();
QString LessonText(int lesson); // 1 to 6; empty for any other number

// Title (and heading and menu caption) of lesson 1 to 6.
QString LessonTitle(int lesson);

// Build a page and show it through the host's LoadPage.
void ShowManual(MarkupHost& host);
void ShowLesson1(MarkupHost& host);
void ShowLesson2(MarkupHost& host);
void ShowLesson3(MarkupHost& host);
void ShowLesson4(MarkupHost& host);
void ShowLesson5(MarkupHost& host);
void ShowLesson6(MarkupHost& host);
void ShowLesson(MarkupHost& host, int lesson); // 1 to 6; nothing for any other number

// Joins lines into a page: every line followed by CR LF, the last one too.
QString JoinPageLines(const QStringList& lines);

} // namespace Documentation
