/*
 * Builds the Java Applet dialog and, on OK, turns its nine fields into one APPLET element that the
 * host inserts. The constructor lays out five labelled full-width rows and two rows of paired size
 * combos, then connects the two buttons. read gathers the fields into an Applet, and AppletMarkup
 * renders it. Both buttons go through Unload, so the dialog's unload step has run before any text
 * is inserted.
 */
#include "builders/AppletDialog.h"

#include "editor/DialogSupport.h"
#include "editor/MarkupHost.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Form41::Form41(MarkupHost& host, QWidget* parent) : BuilderDialog(host, "Form41", "Java Applet", parent)
{
    // The four size combos share one list: NumberList(50, 500, 50) gives the ten texts "50", "100"
    // … "500", and each combo starts at "100".
    const QStringList sizes = NumberList(50, 500, 50);
    // Every text box asks for at least 3000 twips, which BuilderBox turns into 200 pixels.
    const auto box = [this](const char* name) { return BuilderBox(this, name, 3000); };
    Combo1 = BuilderCombo(this, "Combo1", {"LEFT", "CENTER", "RIGHT"});
    Text4 = box("Text4");
    Text1 = box("Text1");
    Text2 = box("Text2");
    Text3 = box("Text3");
    Combo2 = BuilderCombo(this, "Combo2", sizes, "100");
    Combo4 = BuilderCombo(this, "Combo4", sizes, "100");
    Combo3 = BuilderCombo(this, "Combo3", sizes, "100");
    Combo5 = BuilderCombo(this, "Combo5", sizes, "100");
    Command1 = Named(new QPushButton("&OK", this), "Command1");
    Command2 = Named(new QPushButton("&Cancel", this), "Command2");

    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    const std::pair<const char*, QWidget*> rows[] = {
        {"Alignment", Combo1}, {"Alternate Text", Text4}, {"Filename of Applet", Text1},
        {"URL Directory of Applet", Text2}, {"Name Used In HTML Code", Text3}};
    int r = 0;
    for (const auto& [label, field] : rows) {
        grid->addWidget(new QLabel(label, this), r, 0);
        // Each field spans columns 1 to 3 so its edges line up with the size rows below, where the
        // combos sit in columns 1 and 3 and both of those columns stretch.
        grid->addWidget(field, r++, 1, 1, 3);
    }
    // The sizes stand in pairs: width beside hspace, height beside vspace.
    grid->addWidget(new QLabel("Width", this), r, 0);
    grid->addWidget(Combo2, r, 1);
    grid->addWidget(new QLabel("HSpace", this), r, 2);
    grid->addWidget(Combo4, r++, 3);
    grid->addWidget(new QLabel("Height", this), r, 0);
    grid->addWidget(Combo3, r, 1);
    grid->addWidget(new QLabel("VSpace", this), r, 2);
    grid->addWidget(Combo5, r++, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(CentredButtons({Command1, Command2}, 1215));

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    FixLayout();
}

Applet Form41::read() const
{
    Applet a;
    a.name = Text3->text();
    a.align = Combo1->currentText();
    a.alt = Text4->text();
    a.codebase = Text2->text();
    a.code = Text1->text();
    a.width = Combo2->currentText();
    a.height = Combo3->currentText();
    a.hspace = Combo4->currentText();
    a.vspace = Combo5->currentText();
    return a;
}

void Form41::Command1_Click()
{
    // The markup is built before Unload, while the fields are still there to read; the host
    // inserts it only after the dialog has closed.
    const QString text = AppletMarkup(read());
    Unload();
    m_host.PortableColor(text);
}

void Form41::Command2_Click()
{
    Unload();
}
