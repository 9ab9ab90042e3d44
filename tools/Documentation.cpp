#include "tools/Documentation.h"

#include "app/MDIform1.h"

namespace Documentation {

namespace {
void Show(const QString& page)
{
    if (MDIform1* w = MainWindow())
        w->LoadPage(page);
}
} // namespace

void ShowManual() { Show(ManualText()); }
void ShowLesson1() { Show(LessonText(1)); }
void ShowLesson2() { Show(LessonText(2)); }
void ShowLesson3() { Show(LessonText(3)); }
void ShowLesson4() { Show(LessonText(4)); }
void ShowLesson5() { Show(LessonText(5)); }
void ShowLesson6() { Show(LessonText(6)); }

void ShowLesson(int lesson)
{
    if (lesson >= 1 && lesson <= 6)
        Show(LessonText(lesson));
}

} // namespace Documentation
