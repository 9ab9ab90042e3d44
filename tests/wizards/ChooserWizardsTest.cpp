// The New chooser's wizard choices, through the real main window: each opens one new
// untitled window and then its wizard on it.
#include "wizards/HtmlApplicationWizard.h"
#include "wizards/NewWizards.h"
#include "wizards/QuickStartDialog.h"
#include "wizards/ResumeWizard.h"
#include "wizards/SlideShowWizard.h"
#include "wizards/TableOfContentsWizard.h"

#include "editor/DocumentWindow.h"
#include "platform/RichTextBox.h"
#include "platform/Settings.h"
#include "support/MainWindowFixture.h"
#include "support/OpenDocuments.h"

#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace {

// One row per choice in the New chooser: the NewWizards member that picks it, the object name and
// title the modal wizard must have, a driver that fills in and confirms the wizard, and one that
// cancels it. The expected text comes from the same markup function, fed the same values the
// driver types.
struct WizardChoice {
    const char* name;
    void (NewWizards::*choose)();
    const char* window;                          // object name of the wizard
    const char* caption;                         // its title
    std::function<void(QWidget*)> fillAndOk;     // the user's part
    // Clicks whichever button dismisses this wizard without writing: Command2 for Form7 and
    // Slideshow, Command1 for Resumer and HTA, cmdCancel for TOC.
    std::function<void(QWidget*)> cancel;
    QString expected;                            // what the new document then holds
};

// The values set here ("Start", "Ann", "App") must match what the drivers below type. Each
// struct's other fields keep their defaults, which the test expects to match the dialog's
// untouched controls.
QList<WizardChoice> Choices()
{
    QuickStartPage quick;
    quick.title = "Start";
    Resume resume;
    resume.name = "Ann";
    HtmlApplicationOptions hta;
    hta.name = "App";
    return {
        {"QuickStart", &NewWizards::Label2_Click, "Form7", " QuickStart",
         [](QWidget* w) { auto* d = qobject_cast<Form7*>(w); d->Text1->setText("Start"); d->Command1->click(); },
         [](QWidget* w) { qobject_cast<Form7*>(w)->Command2->click(); }, QuickStartMarkup(quick)},
        {"Resume", &NewWizards::Label3_Click, "Resumer", "Resume Wizard",
         [](QWidget* w) { auto* d = qobject_cast<Resumer*>(w); d->txtName->setText("Ann"); d->Command2->click(); },
         [](QWidget* w) { qobject_cast<Resumer*>(w)->Command1->click(); }, ResumeMarkup(resume)},
        {"Slide Show", &NewWizards::Label5_Click, "Slideshow", "Slide Show Wizard",
         [](QWidget* w) {
             // Each pass adds one slide: its source and a one-letter caption taken from the source
             // ("a.gif" gives "a"), then Command4. Two slides are listed before cmdOK, matching
             // the list given to SlideShowMarkup.
             auto* d = qobject_cast<Slideshow*>(w);
             for (const char* s : {"a.gif", "b.gif"}) {
                 d->txtSRC->setText(s);
                 d->txtCaption->setText(QString(s).left(1));
                 d->Command4->click();
             }
             d->cmdOK->click();
         },
         [](QWidget* w) { qobject_cast<Slideshow*>(w)->Command2->click(); },
         SlideShowMarkup({{"a.gif", "a"}, {"b.gif", "b"}})},
        {"Table of Contents", &NewWizards::Label7_Click, "TOC", "Table of Contents",
         [](QWidget* w) {
             // One entry is added with cmdAdd before OK. Nothing is typed for the markup's first
             // argument, so it is expected as "".
             auto* d = qobject_cast<TOC*>(w);
             d->txtTitle->setText("Home");
             d->txtURL->setText("index.htm");
             d->cmdAdd->click();
             d->cmdOK->click();
         },
         [](QWidget* w) { qobject_cast<TOC*>(w)->cmdCancel->click(); },
         TableOfContentsMarkup("", {{"Home", "index.htm"}})},
        {"HTML Application", &NewWizards::Label8_Click, "HTA", "New HTML Application",
         [](QWidget* w) { auto* d = qobject_cast<HTA*>(w); d->txtName->setText("App"); d->Command2->click(); },
         [](QWidget* w) { qobject_cast<HTA*>(w)->Command1->click(); }, HtmlApplicationMarkup(hta)},
    };
}

class ChooserWizardsTest : public vbtest::MainWindowTest {
protected:
    // Stores Startup/ShowStart as "no" before the test body calls load.
    void SetUp() override { vb::SaveSetting("Veltrane8", "Startup", "ShowStart", "no"); }

    // File > New, the choice, then the wizard handled by 'act' while the new window is active.
    void run(const WizardChoice& c, const std::function<void(QWidget*)>& act)
    {
        // Counts modal dialogs other than the chooser; each choice must open exactly one.
        int wizards = 0;
        // Called for every modal dialog shown inside Dispatch, in order: first the chooser, then
        // the wizard that its choice opens.
        dialogs.onModal = [&](QWidget* w) {
            // The chooser is driven by calling the choice's member through the pointer. The early
            // return keeps it out of the wizard count.
            if (auto* chooser = qobject_cast<NewWizards*>(w)) {
                (chooser->*c.choose)();
                return;
            }
            ++wizards;
            EXPECT_EQ(w->objectName(), c.window) << c.name;
            EXPECT_EQ(w->windowTitle(), c.caption) << c.name;
            // When the wizard appears, the active form must already be the second untitled window,
            // and it must still be empty.
            DocumentWindow* doc = main->ActiveForm();
            // An ASSERT in this void lambda returns only from the lambda, so act is skipped; the
            // count has already gone up.
            ASSERT_TRUE(doc);
            EXPECT_EQ(doc->Caption(), "New 2") << "the wizard works on the new window";
            EXPECT_EQ(doc->Text1->Text(), "");
            act(w);
        };
        // File > New runs the chooser and the wizard modally, so both are finished by the time
        // Dispatch returns.
        main->Dispatch("mnuNewItem");
        // The hook captures this call's locals by reference, so it is cleared before they go out
        // of scope.
        dialogs.onModal = nullptr;
        EXPECT_EQ(wizards, 1) << c.name;
    }
};

} // namespace

TEST_F(ChooserWizardsTest, EachWizardFillsTheNewUntitledWindow)
{
    // One test covers every choice; each pass loads its own main window and tears it down itself.
    for (const WizardChoice& c : Choices()) {
        load(false);
        run(c, c.fillAndOk);
        // The load gives "New 1" and File > New adds "New 2"; no other window may appear.
        EXPECT_EQ(vbtest::OpenCaptions(*main), QStringList({"New 1", "New 2"})) << c.name;
        EXPECT_EQ(main->Text5->text(), "2");
        EXPECT_EQ(main->ActiveForm()->Text1->Text(), c.expected) << c.name;
        // The wizard's text lands only in the new window; the first stays empty.
        EXPECT_TRUE(main->documentWindows().first()->Text1->Text().isEmpty());
        TearDown();
    }
}

TEST_F(ChooserWizardsTest, ACancelledWizardLeavesTheNewWindowEmpty)
{
    for (const WizardChoice& c : Choices()) {
        load(false);
        run(c, c.cancel);
        EXPECT_EQ(vbtest::OpenCaptions(*main), QStringList({"New 1", "New 2"})) << c.name;
        // Cancelling the wizard does not take back the window File > New already made, so NewNum
        // stays 2.
        EXPECT_EQ(main->NewNum, 2);
        EXPECT_EQ(main->Text5->text(), "2");
        EXPECT_EQ(main->ActiveForm()->Text1->Text(), "") << c.name;
        TearDown();
    }
}
