/*
 * Builds the Floating Frame dialog and, on OK, inserts one IFRAME made from its fields through the
 * host. The constructor lays out eight labelled rows in three groups, a row of two check boxes and
 * the OK/Cancel pair, then sets a fixed tab order. Find fills the HTML File box with a file picked
 * through the host. read gathers the fields into a FloatingFrame for FloatingFrameMarkup. However
 * the dialog closes, Form_Unload enables the main window again.
 */
#include "builders/FloatingFrameDialog.h"

#include "editor/DialogSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Form20::Form20(MarkupHost& host, QWidget* parent)
    : BuilderDialog(host, "Form20", "Floating Frame", parent)
{
    const auto box = [this](const char* name, const QString& text = QString()) {
        // 2775 twips gives boxes at least 185 pixels wide.
        return BuilderBox(this, name, 2775, text);
    };
    // Alignment starts at "TOP"; the name box below starts at "Frame1".
    Combo1 = BuilderCombo(this, "Combo1", {"TOP", "MIDDLE", "BOTTOM", "LEFT", "RIGHT"}, "TOP");
    Text1 = box("Text1", "Frame1");
    txtID = box("txtID");
    Text2 = box("Text2");
    // The file box is narrower, 1935 twips or 129 pixels, to leave room for the Find button beside
    // it.
    Text2->setMinimumWidth(1935 / 15);
    Command3 = Named(new QPushButton("&Find", this), "Command3");
    Text4 = box("Text4");
    Text3 = box("Text3");
    Text5 = box("Text5");
    Text6 = box("Text6");
    Check1 = new QCheckBox("Frame Border", this);
    Check1->setObjectName("Check1");
    Check2 = new QCheckBox("Scroll Bars", this);
    Check2->setObjectName("Check2");
    Command2 = Named(new QPushButton("&OK", this), "Command2");
    Command1 = Named(new QPushButton("&Cancel", this), "Command1");

    auto* file = new QHBoxLayout;
    file->addWidget(Text2, 1);
    file->addWidget(Command3);
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    // Rows are layout items so the file row can hold a layout (box plus Find) beside plain widgets
    // wrapped in QWidgetItem; addItem hands each item to the grid.
    const std::pair<const char*, QLayoutItem*> rows[] = {
        {"Alignment", new QWidgetItem(Combo1)}, {"Name", new QWidgetItem(Text1)},
        {"ID", new QWidgetItem(txtID)}, {"HTML File", file},
        {"Width (In Pixels)", new QWidgetItem(Text4)}, {"Height (in Pixels)", new QWidgetItem(Text3)},
        {"Margin Height (In Pixels)", new QWidgetItem(Text5)},
        {"Margin Width (In Pixels)", new QWidgetItem(Text6)},
    };
    int r = 0;
    for (size_t i = 0; i < std::size(rows); ++i) {
        // The three groups of boxes (names, size, margins) stand apart, as designed.
        if (i == 4 || i == 6)
            grid->setRowMinimumHeight(r++, 8);
        grid->addWidget(new QLabel(rows[i].first, this), r, 0);
        grid->addItem(rows[i].second, r++, 1);
    }
    auto* checks = new QHBoxLayout;
    checks->addStretch(1);
    checks->addWidget(Check1);
    checks->addSpacing(24);
    checks->addWidget(Check2);
    checks->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(checks);
    layout->addLayout(CentredButtons({Command2, Command1}, 1335));

    // Tab order as designed: the ID box comes last although it stands third.
    QWidget* const order[] = {Combo1, Text1, Text2, Text4, Text3, Text5, Text6, Check1, Check2,
                              Command2, Command1, Command3, txtID};
    // Each setTabOrder call links one widget to the next, chaining the whole array in order.
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    FixLayout();
}

void Form20::Command3_Click()
{
    PickWebsiteFileInto(m_host, Text2, QStringLiteral("All Files (*.*)|*.*"));
}

FloatingFrame Form20::read() const
{
    FloatingFrame f;
    f.align = Combo1->currentText();
    f.name = Text1->text();
    f.src = Text2->text();
    f.id = txtID->text();
    f.height = Text3->text();
    f.width = Text4->text();
    f.marginHeight = Text5->text();
    f.marginWidth = Text6->text();
    f.frameBorder = Check1->isChecked();
    f.scrollBars = Check2->isChecked();
    return f;
}

void Form20::Command2_Click()
{
    const QString text = FloatingFrameMarkup(read());
    // The markup is built before Unload, while the fields are still there to read; the host
    // inserts it only afterwards.
    Unload();
    m_host.PortableColor(text);
}

void Form20::Command1_Click()
{
    Unload();
}

void Form20::Form_Unload()
{
    // The base class's guard makes this run once per closing, whichever way the dialog is closed.
    m_host.SetMainEnabled(true);
}
