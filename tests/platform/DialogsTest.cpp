#include "platform/Dialogs.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Runs `ask` with the real dialog service; while its box is up, records the box's width
// and closes it.
int WidthOfShownBox(const std::function<void()>& ask)
{
    int width = -1;
    QTimer::singleShot(0, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            width = box->width();
            box->close();
        }
    });
    ask();
    return width;
}

// Title bars draw their text bold, beside an icon and three buttons of about 20 pixels.
int TitleBarWidth(const QString& title)
{
    QFont bold = QApplication::font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(title) + 4 * 20;
}

} // namespace

// A short text under a long title: the box is as wide as its title, so the title bar does
// not cut it short.
TEST(QtDialogService, BoxesAreWideEnoughForTheirTitles)
{
    vb::QtDialogService real;
    const QString title = QStringLiteral("You have not saved your file, nor the other one");
    const int box = WidthOfShownBox([&] {
        real.messageBox({QStringLiteral("Proceed?"), vb::MsgButtons::OK, vb::MsgIcon::None, title});
    });
    EXPECT_GT(box, TitleBarWidth(title));

    const QString inputTitle = QStringLiteral("Renaming The File and a long title beside it");
    const int input = WidthOfShownBox([&] {
        real.inputBox(QStringLiteral("Name"), inputTitle, QStringLiteral("a.htm"));
    });
    EXPECT_GT(input, TitleBarWidth(inputTitle));
}
