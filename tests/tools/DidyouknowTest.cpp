#include "tools/Didyouknow.h"

#include <QLayout>
#include <QPushButton>
#include <gtest/gtest.h>

// The two start buttons carry long captions beside their pictures; the dialog must be
// wide enough to show them whole.
TEST(TipsDialog, StartButtonsShowTheirWholeCaptions)
{
    Didyouknow tips;
    tips.show();
    tips.layout()->activate();
    for (QPushButton* b : {tips.Command3, tips.Command5})
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
}
