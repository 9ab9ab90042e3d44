/*
 * Builds the resume wizard: a tall form of labelled fields inside a fixed-size scroll area, with
 * OK and Cancel beneath. The constructor lays out the personal details, a rule and seven section
 * boxes in one two-column grid, then runs Form_Load. resume() reads the boxes back into a Resume,
 * and OK passes its markup to the host before closing.
 */
#include "wizards/ResumeWizard.h"

#include "editor/MarkupHost.h"
#include "wizards/WizardSupport.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Makes a multi-line box sized in twips. The height is divided by kWizardTwipsPerPixel, and Tab
// moves focus on instead of being typed into the text.
QPlainTextEdit* Lines(const QString& name, int heightTwips, QWidget* parent)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setTabChangesFocus(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setFixedHeight(heightTwips / kWizardTwipsPerPixel);
    return box;
}

QLineEdit* Line(const QString& name, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    return box;
}

} // namespace

Resumer::Resumer(MarkupHost& host, QWidget* parent)
    : QDialog(parent, kWizardWindowFlags), m_host(host)
{
    setObjectName(QStringLiteral("Resumer"));
    setWindowTitle(QStringLiteral("Resume Wizard"));

    picSled = new QWidget;
    picSled->setObjectName(QStringLiteral("picSled"));
    txtName = Line(QStringLiteral("txtName"), picSled);
    txtAddress = Lines(QStringLiteral("txtAddress"), 735, picSled);
    txtPhone = Line(QStringLiteral("txtPhone"), picSled);
    txtFax = Line(QStringLiteral("txtFax"), picSled);
    txtemail = Line(QStringLiteral("txtemail"), picSled);

    auto* grid = new QGridLayout(picSled);
    // Each entry pairs an object name with its caption and box. Rows follow array order, so Name
    // lands on row 0 and E-mail on row 4, with the rule on row 5.
    const struct { const char* label; const char* caption; QWidget* box; } details[] = {
        {"Label1", "Name", txtName}, {"Label2", "Address", txtAddress}, {"Label3", "Phone", txtPhone},
        {"Label4", "Fax", txtFax}, {"Label5", "E-mail", txtemail}};
    int row = 0;
    for (const auto& d : details) {
        auto* label = new QLabel(QString::fromLatin1(d.caption), picSled);
        label->setObjectName(QString::fromLatin1(d.label));
        grid->addWidget(label, row, 0, Qt::AlignTop);
        grid->addWidget(d.box, row, 1);
        ++row;
    }
    auto* line = new QFrame(picSled);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    grid->addWidget(line, row++, 0, 1, 2);

    const QStringList& titles = ResumeSectionTitles();
    // Sections start on row 6. Objective gets a single line, References a shorter box of 615
    // twips, and the rest 735 twips. infoText and setInfoText rely on this layout when they tell
    // the box types apart.
    for (int i = 0; i < 7; ++i) {
        lblTitle[i] = new QLabel(titles.at(i), picSled);
        lblTitle[i]->setObjectName(QStringLiteral("lblTitle(%1)").arg(i));
        const QString name = QStringLiteral("txtInfo(%1)").arg(i);
        if (i == 0)
            txtInfo[i] = Line(name, picSled);
        else
            txtInfo[i] = Lines(name, i == 6 ? 615 : 735, picSled);
        grid->addWidget(lblTitle[i], row, 0, Qt::AlignTop);
        grid->addWidget(txtInfo[i], row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    // Column 0 is held to the label width: 1080 minus 120 gives 960 twips, which is converted to
    // pixels and reduced by 8.
    grid->setColumnMinimumWidth(0, (1080 - 120) / kWizardTwipsPerPixel - 8);

    picFrame = new QScrollArea(this);
    picFrame->setObjectName(QStringLiteral("picFrame"));
    picFrame->setWidget(picSled);
    // With resizable content and the horizontal bar off, the form is stretched to the viewport's
    // width and scrolls only vertically.
    picFrame->setWidgetResizable(true);
    picFrame->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    picFrame->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    picFrame->setFixedSize(5910 / kWizardTwipsPerPixel, 4575 / kWizardTwipsPerPixel);
    // This is the area's own scroll bar, so Form_Load's step and value move the form directly.
    VScroll2 = picFrame->verticalScrollBar();
    VScroll2->setObjectName(QStringLiteral("VScroll2"));

    Command2 = new QPushButton(QStringLiteral("&OK"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setDefault(true);
    Command1 = new QPushButton(QStringLiteral("Cancel"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picFrame, 1);
    layout->addLayout(RightButtons({Command2, Command1}));

    // Form_Load uses VScroll2, so it can only run after the scroll area exists.
    Form_Load();
    FixDesignedSize(this, 6135, 5490);
}

void Resumer::Form_Load()
{
    // A step of the scroll bar moves the form by about a line.
    VScroll2->setSingleStep(100 / kWizardTwipsPerPixel);
    VScroll2->setValue(0);
}

QString Resumer::infoText(int index) const
{
    // Only index 0 holds a QLineEdit. Any other index is treated as a QPlainTextEdit without a
    // check, so the index must be 0 to 6.
    if (auto* line = qobject_cast<QLineEdit*>(txtInfo[index]))
        return line->text();
    return static_cast<QPlainTextEdit*>(txtInfo[index])->toPlainText();
}

void Resumer::setInfoText(int index, const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(txtInfo[index]))
        line->setText(text);
    else
        static_cast<QPlainTextEdit*>(txtInfo[index])->setPlainText(text);
}

Resume Resumer::resume() const
{
    Resume r;
    r.name = txtName->text();
    r.address = txtAddress->toPlainText();
    r.phone = txtPhone->text();
    r.fax = txtFax->text();
    r.email = txtemail->text();
    // Sections are copied in index order, matching ResumeSectionTitles().
    for (int i = 0; i < 7; ++i)
        r.sections[i] = infoText(i);
    return r;
}

void Resumer::Command2_Click()
{
    // The page goes in first, then the wizard closes.
    m_host.PortableColor(ResumeMarkup(resume()));
    close();
}

void Resumer::Command1_Click()
{
    close();
}
