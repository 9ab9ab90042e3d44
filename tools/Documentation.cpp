/*
 * Shows the manual or one of the six lessons by building its page text and passing it to the
 * host's LoadPage. The six numbered functions and ShowLesson all go through LessonText.
 */
#include "tools/Documentation.h"

#include "editor/MarkupHost.h"

namespace Documentation {

void ShowManual(MarkupHost& host) { host.LoadPage(ManualText()); }
void ShowLesson1(MarkupHost& host) { host.LoadPage(LessonText(1)); }
void ShowLesson2(MarkupHost& host) { host.LoadPage(LessonText(2)); }
void ShowLesson3(MarkupHost& host) { host.LoadPage(LessonText(3)); }
void ShowLesson4(MarkupHost& host) { host.LoadPage(LessonText(4)); }
void ShowLesson5(MarkupHost& host) { host.LoadPage(LessonText(5)); }
void ShowLesson6(MarkupHost& host) { host.LoadPage(LessonText(6)); }

void ShowLesson(MarkupHost& host, int lesson)
{
    // A number outside 1 to 6 loads nothing, so no empty page reaches the host.
    if (lesson >= 1 && lesson <= 6)
        host.LoadPage(LessonText(lesson));
}

} // namespace Documentation
