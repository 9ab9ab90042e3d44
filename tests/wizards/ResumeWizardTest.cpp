/*
 * Tests ResumeMarkup, which writes a resume page from a Resume struct, and Resumer, the dialog
 * that fills that struct and inserts its page. The markup tests show which fields always produce
 * lines, how section text is converted, and that section headings come from ResumeSectionTitles by
 * index. The dialog tests check that the fields are read with CRLF line ends, that the page is
 * inserted before the dialog hides, that the form scrolls, and that Cancel inserts nothing.
 */
#include "wizards/ResumeMarkup.h"
#include "wizards/ResumeWizard.h"

#include "support/DialogTest.h"
#include "support/RecordingMarkupHost.h"
#include "support/TestDoubles.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

TEST(ResumeMarkup, EmptyFormStillWritesTheFrame)
{
    // An empty Resume still writes the title, the name font, an empty address line, "Phone: " and
    // an empty list. Fax and e-mail lines are left out.
    EXPECT_EQ(ResumeMarkup(Resume{}),
              "<HTML>\r\n<HEAD>\r\n<TITLE></TITLE>\r\n</HEAD>\r\n<BODY>\r\n<FONT FACE=\"ARIAL\">\r\n"
              "<FONT SIZE=6></FONT><BR>\r\n"
              "<BR>\r\n"
              "Phone: <BR>\r\n"
              "<DL>\r\n</DL>\r\n</FONT>\r\n</BODY>\r\n</HTML>");
}

TEST(ResumeMarkup, FilledFormConvertsTheAddressAndSectionsOnly)
{
    Resume r;
    r.name = "Ann <B>";
    r.address = "1 Main St\nSpringfield";
    r.phone = "555";
    r.fax = "556";
    r.email = "a@b.c";
    r.sections[6] = "On request";
    r.sections[1] = "C++ & \"Qt\"\r\n<fast>";
    r.sections[3] = "  "; // blanks count as filled
    // Name and address keep their markup and each address line gets "<BR>". In sections quotes and
    // angle brackets become entities but "&" stays, and the two blanks become "&nbsp; ".
    EXPECT_EQ(ResumeMarkup(r),
              "<HTML>\r\n<HEAD>\r\n<TITLE>Ann <B></TITLE>\r\n</HEAD>\r\n<BODY>\r\n<FONT FACE=\"ARIAL\">\r\n"
              "<FONT SIZE=6>Ann <B></FONT><BR>\r\n"
              "1 Main St<BR>\r\nSpringfield<BR>\r\n"
              "Phone: 555<BR>\r\n"
              "Fax: 556<BR>\r\n"
              "a@b.c<BR>\r\n"
              "<DL>\r\n"
              "<DT><B>Qualifications</B>\r\n<DD>C++ & &quot;Qt&quot;<BR>\r\n&lt;fast&gt;<BR><BR>\r\n\r\n"
              "<DT><B>Experience</B>\r\n<DD>&nbsp; <BR><BR>\r\n\r\n"
              "<DT><B>References</B>\r\n<DD>On request<BR><BR>\r\n\r\n"
              "</DL>\r\n</FONT>\r\n</BODY>\r\n</HTML>");
}

TEST(ResumeMarkup, SectionHeadingsInPageOrder)
{
    // Index i of Resume::sections is written under entry i of this list.
    EXPECT_EQ(ResumeSectionTitles(), QStringList({"Objective", "Qualifications", "Education", "Experience",
                                                  "Affiliations", "Awards", "References"}));
}

namespace {
class ResumeWizardTest : public vbtest::DialogTest {};
} // namespace

TEST_F(ResumeWizardTest, FormReadsIntoThePageAndInsertsBeforeClosing)
{
    Resumer dlg(host);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "Resume Wizard");
    EXPECT_EQ(dlg.Command2->text(), "&OK");
    EXPECT_EQ(dlg.Command1->text(), "Cancel");
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(dlg.lblTitle[i]->text(), ResumeSectionTitles().at(i));
    dlg.txtName->setText("Ann");
    dlg.txtAddress->setPlainText("1 Main St\nSpringfield");
    dlg.txtemail->setText("a@b.c");
    // The "\n" line ends typed into the address and section boxes reach the Resume as "\r\n".
    dlg.setInfoText(0, "A job");
    dlg.setInfoText(5, "Prize\nMedal");

    Resume expected;
    expected.name = "Ann";
    expected.address = "1 Main St\r\nSpringfield";
    expected.email = "a@b.c";
    expected.sections[0] = "A job";
    expected.sections[5] = "Prize\r\nMedal";

    bool visibleAtInsert = false;
    // The receiver is dlg, so the connection is dropped when the dialog is destroyed; each text
    // change records whether the dialog was still visible.
    QObject::connect(host.editor.get(), &QPlainTextEdit::textChanged, &dlg,
                     [&] { visibleAtInsert = dlg.isVisible(); });
    dlg.Command2->click();
    EXPECT_EQ(host.inserted, QStringList{ResumeMarkup(expected)});
    EXPECT_TRUE(visibleAtInsert) << "the page goes in before the wizard closes";
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(ResumeWizardTest, TheFormScrollsInsideItsViewport)
{
    Resumer dlg(host);
    dlg.show();
    // The scroll range runs from 0 to the sled's height minus the viewport's height, and a value v
    // moves the sled to y = -v.
    EXPECT_EQ(dlg.VScroll2->minimum(), 0);
    ASSERT_GT(dlg.VScroll2->maximum(), 0) << "the form is taller than its viewport";
    EXPECT_EQ(dlg.VScroll2->maximum(), dlg.picSled->height() - dlg.picFrame->viewport()->height());
    dlg.VScroll2->setValue(dlg.VScroll2->maximum());
    EXPECT_EQ(dlg.picSled->y(), -dlg.VScroll2->maximum());
    // The last section is then in view.
    const QPoint bottom = dlg.txtInfo[6]->mapTo(dlg.picFrame->viewport(), QPoint(0, dlg.txtInfo[6]->height()));
    EXPECT_LE(bottom.y(), dlg.picFrame->viewport()->height());
}

TEST_F(ResumeWizardTest, CancelWritesNothing)
{
    Resumer dlg(host);
    dlg.show();
    dlg.txtName->setText("Ann");
    // In this dialog Command1 is Cancel and Command2 is OK.
    dlg.Command1->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(host.inserted.isEmpty());
}
