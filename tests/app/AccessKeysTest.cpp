// Alt with a letter that no control takes types nothing in a text control; AltGr and plain
// typing are left alone.
#include "app/AccessKeys.h"

#include "platform/RichTextBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Runs each test with a StrayAccessKeys filter installed on the whole application.
class AccessKeysTest : public ::testing::Test {
protected:
    // Installed per test on qApp so it sees key presses sent to any widget, and removed again so
    // it does not outlive the fixture.
    void SetUp() override { qApp->installEventFilter(&filter); }
    void TearDown() override { qApp->removeEventFilter(&filter); }

    static void press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers m, const QString& text)
    {
        // sendEvent delivers synchronously to the widget, so the outcome depends only on the
        // filter and the widget's own key handling.
        QKeyEvent e(QEvent::KeyPress, key, m, text);
        QApplication::sendEvent(w, &e);
    }

    StrayAccessKeys filter;
};

TEST_F(AccessKeysTest, AltWithALetterOrDigitTypesNothing)
{
    QLineEdit box;
    vb::RichTextBox document;
    // The same four presses go to both a line edit and the rich text box. Only the plain "a" may
    // land in each.
    for (QWidget* w : {static_cast<QWidget*>(&box), static_cast<QWidget*>(&document)}) {
        press(w, Qt::Key_R, Qt::AltModifier, "r");
        press(w, Qt::Key_U, Qt::AltModifier | Qt::ShiftModifier, "U");
        press(w, Qt::Key_5, Qt::AltModifier, "5");
        press(w, Qt::Key_A, Qt::NoModifier, "a");
    }
    EXPECT_EQ(box.text(), "a");
    EXPECT_EQ(document.Text(), "a");
}

TEST_F(AccessKeysTest, AltGrAndOtherKeysStillType)
{
    QLineEdit box;
    // AltGr arrives as Ctrl+Alt with a produced character. The filter must let it through, so that
    // character is typed.
    press(&box, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, QString(QChar(0x20AC))); // AltGr+E
    press(&box, Qt::Key_Q, Qt::NoModifier, "q");
    press(&box, Qt::Key_Q, Qt::ShiftModifier, "Q");
    EXPECT_EQ(box.text(), QString(QChar(0x20AC)) + "qQ");
    // Backspace is not a letter or digit, so the filter leaves Alt+Backspace to the line edit. The
    // test asserts only that the text changed.
    QTest::keyClick(&box, Qt::Key_Backspace, Qt::AltModifier); // not a letter: the control's own
    EXPECT_NE(box.text(), QString(QChar(0x20AC)) + "qQ");
}

} // namespace
