/*
 * Builds the About dialog Form31 as one vertical stack. It holds a title and subtitle, an
 * underlined blue label that opens the maker's address with the default program, a read-only
 * disclaimer, a read-only system report, a notice line and an OK button. The address and
 * disclaimer text are function-local statics, built on first use and returned by reference. The
 * constructor wires every widget and ends by calling Form_Load, which fills the report. OK only
 * closes the window.
 */
#include "tools/AboutBox.h"

#include "editor/DialogSupport.h"
#include "platform/Launcher.h"
#include "platform/RichTextBox.h"
#include "tools/SystemReport.h"
#include "tools/ToolWindow.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

// One static string serves both the label text and the click handler, so the two always show and
// open the same address.
const QString& Form31::MakerAddress()
{
    static const QString address = QStringLiteral("https://veltrane.example/");
    return address;
}

const QString& Form31::Disclaimer()
{
    static const QString text = QStringLiteral(
        "DISCLAIMER OF WARRANTY:\r\n"
        "\r\n"
        "VELTRANE 8.0 (VERSION 8.0) AND ITS MANUAL ARE SOLD \"AS IS\" AND WITHOUT "
        "WARRANTIES AS TO PERFORMANCE OR MERCHANTABILITY OR ANY OTHER WARRANTIES WHETHER "
        "EXPRESSED OR IMPLIED. BECAUSE OF THE VARIOUS HARDWARE AND SOFTWARE ENVIRONMENTS INTO "
        "WHICH THIS PROGRAM MAY BE PUT, NO WARRANTY OF FITNESS FOR A PARTICULAR PURPOSE IS "
        "OFFERED.\r\n"
        "\r\n"
        "THE USER ASSUMES THE ENTIRE RISK OF USING THE PROGRAM. ANY LIABILITY OF SELLER OR "
        "MANUFACTURER WILL BE LIMITED EXCLUSIVELY TO PRODUCT REPLACEMENT OR REFUND OF "
        "PURCHASE PRICE.");
    return text;
}

// The host argument is accepted but not used.
Form31::Form31(MarkupHost& /*host*/, QWidget* parent) : QDialog(parent)
{
    SetUpToolWindow(*this, QStringLiteral("Form31"), QStringLiteral("About..."), false);

    Label1 = new QLabel(QStringLiteral("Veltrane 8.0"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont title(QStringLiteral("Times New Roman"));
    title.setPointSizeF(26.25);
    title.setBold(true);
    Label1->setFont(title);
    Label3 = new QLabel(QStringLiteral("HTML Authoring System"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(QFont(QStringLiteral("Times New Roman"), 12, QFont::Bold));

    Label5 = new QLabel(MakerAddress(), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    QFont link = Label5->font();
    link.setUnderline(true);
    Label5->setFont(link);
    QPalette blue = Label5->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    Label5->setPalette(blue);
    // OnClick lets the plain label act as a link.
    OnClick(Label5, [this] { Label5_Click(); });

    Text1 = new vb::RichTextBox(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    QFont small(QStringLiteral("Arial"));
    small.setPointSizeF(8.25);
    Text1->setFont(small);
    Text1->setText(Disclaimer());
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    Text2 = new vb::RichTextBox(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setReadOnly(true);
    Text2->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The report box takes the button colour from the dialog's palette instead of the usual input
    // background.
    Text2->setBackColor(palette().color(QPalette::Button));
    Text2->setFont(small);
    // Room for most of the report at once; the rest scrolls.
    Text2->setFixedHeight(std::max(975 / 15, QFontMetrics(small).lineSpacing() * 6 + 8));

    Label4 = new QLabel(QStringLiteral("ActiveX and VBScript are trademarks of Microsoft"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    // The three heading labels are centred and stacked first. The disclaimer then gets stretch
    // factor 1, so it takes any extra height.
    for (QLabel* l : {Label1, Label3, Label5}) {
        l->setAlignment(Qt::AlignCenter);
        layout->addWidget(l);
    }
    layout->addWidget(Text1, 1);
    layout->addWidget(Text2);
    Label4->setAlignment(Qt::AlignCenter);
    layout->addWidget(Label4);
    layout->addWidget(Command1);

    FixDesignedSize(this, 5415, 5130);
    CentreOnScreen(this, parent);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    // Called last, because Form_Load writes into Text2, which must exist by then.
    Form_Load();
}

void Form31::Form_Load()
{
    // SystemReport formats the facts ReadSystemFacts gathers about the running system.
    Text2->setText(SystemReport(ReadSystemFacts()));
}

void Form31::Label5_Click()
{
    // No program for web pages is no reason to bother the user in an About box.
    vb::launcher().openWithDefault(MakerAddress());
}

void Form31::Command1_Click()
{
    // Closes the dialog and does nothing else.
    close();
}
