#include "tools/Didyouknow.h"

#include "support/TestDoubles.h"

#include <QPushButton>
#include <gtest/gtest.h>

// The two large buttons show their whole captions: the dialog is never narrower than they
// need.
TEST(Didyouknow, ButtonCaptionsAreNotCutOff)
{
    vbtest::TempSettings settings;
    Didyouknow dlg;
    dlg.show();
    for (QPushButton* b : {dlg.Command3, dlg.Command5, dlg.Command2})
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
}
