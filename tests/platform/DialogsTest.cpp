#include "platform/Dialogs.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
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

// Enter presses the default button: a question that guards a file names No as its default,
// and the box shown gives No that role.
TEST(QtDialogService, TheDefaultButtonIsTheOneAsked)
{
    vb::QtDialogService real;
    struct Case { vb::MsgButtons buttons; vb::MsgDefault asked; QMessageBox::StandardButton expected; };
    const Case cases[] = {
        {vb::MsgButtons::YesNo, vb::MsgDefault::Button1, QMessageBox::Yes},
        {vb::MsgButtons::YesNo, vb::MsgDefault::Button2, QMessageBox::No},
        {vb::MsgButtons::YesNoCancel, vb::MsgDefault::Button3, QMessageBox::Cancel},
        {vb::MsgButtons::OK, vb::MsgDefault::Button2, QMessageBox::Ok}, // no such button: the first
    };
    for (const Case& c : cases) {
        QMessageBox::StandardButton shownDefault = QMessageBox::NoButton;
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shownDefault = box->standardButton(box->defaultButton());
                box->close();
            }
        });
        vb::MessageRequest request{QStringLiteral("Replace it?"), c.buttons, vb::MsgIcon::None, QString(), c.asked};
        real.messageBox(request);
        EXPECT_EQ(shownDefault, c.expected) << int(c.asked);
    }
}
