/*
 * Checks that a real click on a ButtonStrip tab emits Click while that tab reads as selected, and
 * that clearing the selection in the handler unchecks the button. It also checks that an ampersand
 * in a caption is doubled on the button so it shows literally.
 */
#include "app/ButtonStrip.h"

#include <QToolButton>
#include <gtest/gtest.h>

TEST(ButtonStrip, TabsActAsPushButtonsAndShowCaptionsAsWritten)
{
    ButtonStrip strip;
    strip.addTab("One");
    strip.addTab("R&D", "tip");
    int clicks = 0;
    int selectedInHandler = 0;
    QObject::connect(&strip, &ButtonStrip::Click, [&] {
        ++clicks;
        selectedInHandler = strip.SelectedItem();
        strip.ClearSelection();
    });
    strip.tab(2)->click(); // a real click on the button
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(selectedInHandler, 2);
    EXPECT_EQ(strip.SelectedItem(), 0);
    EXPECT_FALSE(strip.tab(2)->isChecked());

    EXPECT_EQ(strip.tabCaption(2), "R&D");
    EXPECT_EQ(strip.tab(2)->text(), "R&&D");
    strip.setTabCaption(1, "A&B");
    EXPECT_EQ(strip.tabCaption(1), "A&B");
    EXPECT_EQ(strip.tab(2)->toolTip(), "tip");

    // Clicking past the last tab emits nothing.
    strip.clickTab(3); // no such tab
    EXPECT_EQ(clicks, 1);
}
