/*
 * Tests the slide show and table of contents wizards and the pure functions that write their
 * pages. The markup functions are checked against whole expected strings. The dialogs run on the
 * DialogTest fixture: host records inserted text and file requests, and dialogs supplies queued
 * answers for message boxes and open-file requests. Both wizards keep two parallel lists in which
 * a selection in one selects the same row in the other, and removal takes both rows.
 */
#include "wizards/SlideShowMarkup.h"
#include "wizards/SlideShowWizard.h"
#include "wizards/TableOfContentsMarkup.h"
#include "wizards/TableOfContentsWizard.h"

#include "support/DialogTest.h"
#include "support/RecordingMarkupHost.h"
#include "support/TestDoubles.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Texts are copied in row order, so a comparison checks order as well as content.
QStringList Items(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

class PageListWizardTest : public vbtest::DialogTest {
protected:

    // Fills both boxes, then presses Command4, the add button; a successful add clears both boxes.
    void addSlide(Slideshow& dlg, const QString& source, const QString& caption)
    {
        dlg.txtSRC->setText(source);
        dlg.txtCaption->setText(caption);
        dlg.Command4->click();
    }
    // The table of contents counterpart: cmdAdd takes the title and address pair.
    void addPage(TOC& dlg, const QString& title, const QString& url)
    {
        dlg.txtTitle->setText(title);
        dlg.txtURL->setText(url);
        dlg.cmdAdd->click();
    }
};

} // namespace

// With three slides the script lists sources and captions in order and wraps at the last index, 2
// (count minus one). Setting both counters to -1 there lets the following ++ bring them back to
// slide 0. The page first shows the first slide's source and caption.
TEST(SlideShowMarkup, PageShowsTheFirstSlideAndCyclesThroughAll)
{
    EXPECT_EQ(SlideShowMarkup({{"a.gif", "First"}, {"b.jpg", "Say \"hi\""}, {"c.bmp", "<Last>"}}),
              "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\">\r\n"
              "<HTML>\r\n"
              "<HEAD>\r\n"
              "<TITLE>Slide Show</TITLE>\r\n"
              "</HEAD>\r\n"
              "<BODY TEXT=#000000 BGCOLOR=#FFFFFF>\r\n"
              "<CENTER>\r\n"
              "<FONT FACE=\"ARIAL\" SIZE=\"6\">Slide Show</FONT>\r\n"
              "<BR>\r\n"
              "<TABLE BORDER=1 WIDTH=75% HEIGHT=75%>\r\n"
              "<TR>\r\n"
              "<TD ALIGN=\"CENTER\" VALIGN=\"CENTER\"><IMG ID=\"PicShow\" SRC=\"a.gif\"></TD>\r\n"
              "</TR>\r\n"
              "<TR>\r\n"
              "<TD ID=\"Captioner\" ALIGN=\"CENTER\" VALIGN=\"CENTER\">First</TD>\r\n"
              "</TR>\r\n"
              "</TABLE>\r\n"
              "<BR>\r\n"
              "<BUTTON ID=\"Advancer\" onclick=\"AdvanceSlide()\">Advance</BUTTON>\r\n"
              "</CENTER>\r\n"
              "<SCRIPT LANGUAGE=\"Javascript\">\r\n"
              "<!--\r\n"
              "var Slides = new Array (\"a.gif\", \"b.jpg\", \"c.bmp\")\r\n"
              "var Captions = new Array(\"First\", \"Say \"hi\"\", \"<Last>\")\r\n"
              "var CurrentSlide=0\r\n"
              "var CurrentCaption=0\r\n"
              "function AdvanceSlide()\r\n"
              "{\r\n"
              " if(CurrentSlide == 2)\r\n"
              " {\r\n"
              "   CurrentSlide=-1\r\n"
              "   CurrentCaption=-1\r\n"
              " }\r\n"
              "CurrentSlide++\r\n"
              "CurrentCaption++\r\n"
              "PicShow.src=Slides[CurrentSlide]\r\n"
              "Captioner.innerText=Captions[CurrentCaption]\r\n"
              "}\r\n"
              "-->\r\n"
              "</SCRIPT>\r\n"
              "\r\n"
              "</BODY>\r\n"
              "</HTML>\r\n");
}

TEST(TableOfContentsMarkup, PageListsEveryEntryAsALink)
{
    // The head and foot are the same for every call; only the H3 header and the list items vary.
    const QString head = "<HTML>\r\n<HEAD>\r\n<TITLE>Table of Contents</TITLE>\r\n</HEAD>\r\n<BODY>\r\n"
                         "<H1>Table of Contents</H1>\r\n<HR>\r\n";
    const QString foot = "</UL>\r\n<HR>\r\n</BODY>\r\n</HTML>\r\n";
    // Even with no header and no entries the page keeps an empty H3 and an empty list.
    EXPECT_EQ(TableOfContentsMarkup("", {}), head + "<H3></H3>\r\n<UL>\r\n" + foot);
    // Every entry becomes one list item, even with an empty title or an empty address, and the
    // header is written as given.
    EXPECT_EQ(TableOfContentsMarkup("My <site>", {{"Home", "index.htm"}, {"", "blank.htm"}, {"No address", ""}}),
              head + "<H3>My <site></H3>\r\n<UL>\r\n"
                     "<LI><A HREF=\"index.htm\">Home</A></LI>\r\n"
                     "<LI><A HREF=\"blank.htm\"></A></LI>\r\n"
                     "<LI><A HREF=\"\">No address</A></LI>\r\n" + foot);
}

// Each half-filled pair is refused with an OK-only message box, the boxes keep their text and
// nothing is added. The answer is queued before each click because the box is modal.
TEST_F(PageListWizardTest, SlideShowAddsOnlyWholePairs)
{
    Slideshow dlg(host);
    EXPECT_EQ(dlg.windowTitle(), "Slide Show Wizard");
    EXPECT_EQ(dlg.Frame1->title(), "Add Image");
    // The two halves: a source without a caption, then a caption without a source.
    for (const auto& half : {std::pair<QString, QString>{"a.gif", ""}, {"", "Caption"}}) {
        dlg.txtSRC->setText(half.first);
        dlg.txtCaption->setText(half.second);
        dialogs.answer(vb::MsgResult::OK);
        dlg.Command4->click();
        EXPECT_EQ(dialogs.boxes.back().text, "Both Source and Caption boxes must be filled.");
        EXPECT_EQ(dialogs.boxes.back().buttons, vb::MsgButtons::OK);
        EXPECT_EQ(dlg.txtSRC->text(), half.first) << "the boxes stay as they were";
        EXPECT_EQ(dlg.txtCaption->text(), half.second);
        EXPECT_EQ(dlg.List1->count(), 0);
    }
    addSlide(dlg, "a.gif", "First");
    EXPECT_EQ(Items(dlg.List1), QStringList{"a.gif"});
    EXPECT_EQ(Items(dlg.List2), QStringList{"First"});
    EXPECT_EQ(dlg.txtSRC->text(), "");
    EXPECT_EQ(dlg.txtCaption->text(), "");
}

TEST_F(PageListWizardTest, SlideShowFindTakesTheBareNameOfAPicture)
{
    Slideshow dlg(host);
    // Command1 is the find button; only the file name is kept from the chosen path, and the filter
    // is passed in "description|pattern" form.
    dialogs.answerOpen("/elsewhere/pictures/photo.jpg");
    dlg.Command1->click();
    EXPECT_EQ(dlg.txtSRC->text(), "photo.jpg");
    ASSERT_EQ(host.fileAsks.size(), 1);
    EXPECT_EQ(host.fileAsks.at(0).filter, "Graphic Files (*.gif;*.jpg;*.bmp)|*.gif;*.jpg;*.bmp");
    // A cancelled open request leaves the box as it was and raises no message box.
    dialogs.answerOpen(std::nullopt);
    dlg.Command1->click();
    EXPECT_EQ(dlg.txtSRC->text(), "photo.jpg");
    EXPECT_TRUE(dialogs.boxes.empty());
}

// OK with a single slide is refused: a message box appears, the dialog stays open and nothing is
// inserted. Rows removed later shrink both lists together.
TEST_F(PageListWizardTest, SlideShowNeedsTwoSlidesAndRemovesPairsTogether)
{
    Slideshow dlg(host);
    dlg.show();
    addSlide(dlg, "a.gif", "A");
    dialogs.answer(vb::MsgResult::OK);
    dlg.cmdOK->click();
    EXPECT_EQ(dialogs.boxes.back().text, "Two or more list entries must be made.");
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(host.inserted.isEmpty());

    addSlide(dlg, "b.gif", "B");
    addSlide(dlg, "c.gif", "C");
    addSlide(dlg, "d.gif", "D");
    // Selecting a caption selects its picture, and the other way round.
    dlg.List2->setCurrentRow(2);
    EXPECT_EQ(dlg.List1->currentRow(), 2);
    EXPECT_TRUE(dlg.List1->item(2)->isSelected());
    // Command5 removes row 2 from both lists, here "c.gif" with its caption "C".
    dlg.Command5->click();
    EXPECT_EQ(Items(dlg.List1), QStringList({"a.gif", "b.gif", "d.gif"}));
    EXPECT_EQ(Items(dlg.List2), QStringList({"A", "B", "D"}));
    dlg.List1->setCurrentRow(0);
    EXPECT_TRUE(dlg.List2->item(0)->isSelected());
    dlg.Command5->click();
    EXPECT_EQ(Items(dlg.List2), QStringList({"B", "D"}));
    // Nothing selected: nothing removed.
    dlg.Command5->click();
    EXPECT_EQ(Items(dlg.List1), QStringList({"b.gif", "d.gif"}));

    dlg.cmdOK->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(host.inserted, QStringList{SlideShowMarkup({{"b.gif", "B"}, {"d.gif", "D"}})});
    // Two slides remain, so the wrap index in the script becomes 1.
    EXPECT_TRUE(host.inserted.at(0).contains(" if(CurrentSlide == 1)\r\n"));
}

// Unlike the slide show, an empty title with an empty address is accepted, and removing with
// nothing selected leaves all three rows.
TEST_F(PageListWizardTest, TableOfContentsTakesAnyEntryAndRemovesPairsTogether)
{
    TOC dlg(host);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "Table of Contents");
    EXPECT_EQ(dlg.Frame1->title(), "Add Page");
    EXPECT_EQ(dlg.cmdAdd->text(), "&Add Page");
    EXPECT_EQ(dlg.cmdRemove->text(), "&Remove Page");
    addPage(dlg, "Home", "index.htm");
    addPage(dlg, "", "");
    addPage(dlg, "News", "news.htm");
    EXPECT_EQ(Items(dlg.List1), QStringList({"Home", "", "News"}));
    EXPECT_EQ(Items(dlg.List2), QStringList({"index.htm", "", "news.htm"}));
    EXPECT_EQ(dlg.txtTitle->text(), "");

    dlg.cmdRemove->click(); // nothing selected
    EXPECT_EQ(dlg.List1->count(), 3);
    dlg.List2->setCurrentRow(1);
    EXPECT_TRUE(dlg.List1->item(1)->isSelected());
    dlg.cmdRemove->click();
    EXPECT_EQ(Items(dlg.List1), QStringList({"Home", "News"}));
    EXPECT_EQ(Items(dlg.List2), QStringList({"index.htm", "news.htm"}));

    // txtHeader supplies the header passed as the first argument to TableOfContentsMarkup.
    dlg.txtHeader->setText("Pages");
    dlg.cmdOK->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(host.inserted,
              QStringList{TableOfContentsMarkup("Pages", {{"Home", "index.htm"}, {"News", "news.htm"}})});
}

// Command2 and cmdCancel close their wizards without inserting anything, even when the slide show
// already holds two valid pairs.
TEST_F(PageListWizardTest, CancelWritesNothing)
{
    Slideshow show(host);
    show.show();
    addSlide(show, "a.gif", "A");
    addSlide(show, "b.gif", "B");
    show.Command2->click();
    TOC toc(host);
    toc.show();
    toc.cmdCancel->click();
    EXPECT_FALSE(show.isVisible());
    EXPECT_FALSE(toc.isVisible());
    EXPECT_TRUE(host.inserted.isEmpty());
}
