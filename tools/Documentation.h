#pragma once
// The online manual and the HTML lessons: pages built in memory from text that is part of
// the program and shown through the main window's LoadPage.
#include <QString>
#include <QStringList>

namespace Documentation {

// The whole page texts, each line followed by CR LF. Every call builds the page afresh.
QString ManualText();
QString LessonText(int lesson); // 1 to 6; empty for any other number

// Title (and heading and menu caption) of lesson 1 to 6.
QString LessonTitle(int lesson);

// Build a page and show it through the main window's LoadPage.
void ShowManual();
void ShowLesson1();
void ShowLesson2();
void ShowLesson3();
void ShowLesson4();
void ShowLesson5();
void ShowLesson6();
void ShowLesson(int lesson); // 1 to 6; nothing for any other number

// Joins lines into a page: every line followed by CR LF, the last one too.
QString JoinPageLines(const QStringList& lines);

} // namespace Documentation
