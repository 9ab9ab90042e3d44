/*
 * Builds the Font Wizard dialog, which wraps the active editor's selection in font markup. The
 * markup takes its size, colour, primary and secondary face, and WebTV effect and transparency
 * from the dialog. The constructor lays out four labelled combos with a Choose button for the
 * colour, a WebTV group and OK/Cancel, then Form_Load fills both face lists from the host's font
 * names. OK reads the fields, adds the selection, renders FontMarkup and inserts it after
 * unloading; Cancel unloads and returns focus to the editor.
 */
#include "builders/FontDialog.h"

#include "builders/EditorFocus.h"
#include "editor/DialogSupport.h"
#include "platform/RichTextBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Form8::Form8(MarkupHost& host, QWidget* parent) : BuilderDialog(host, "Form8", "Font Wizard", parent)
{
    // The size combo is not editable, so only "1" to "7" can be chosen, and it starts with nothing
    // chosen.
    Combo1 = BuilderCombo(this, "Combo1", {"1", "2", "3", "4", "5", "6", "7"}, QString(), false);
    Combo3 = BuilderCombo(this, "Combo3", HtmlColorNames());
    Command1 = Named(new QPushButton("Choose", this), "Command1");
    // The face lists start empty; Form_Load fills them.
    Combo2 = BuilderCombo(this, "Combo2", {});
    Combo4 = BuilderCombo(this, "Combo4", {});
    Frame1 = new QGroupBox("WebTV", this);
    Frame1->setObjectName("Frame1");
    cboTVEffect = BuilderCombo(Frame1, "cboTVEffect", {"emboss", "relief", "shadow"});
    cboTVTrans = BuilderCombo(Frame1, "cboTVTrans",
                              {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"});
    Command2 = Named(new QPushButton("&OK", this), "Command2");
    Command3 = Named(new QPushButton("&Cancel", this), "Command3");

    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    const std::pair<const char*, QComboBox*> rows[] = {
        {"Font Size", Combo1}, {"Font Color", Combo3},
        {"Primary Font Name", Combo2}, {"Secondary Font Name", Combo4}};
    int r = 0;
    for (const auto& [label, combo] : rows) {
        // 2400 twips gives each combo at least 160 pixels.
        combo->setMinimumWidth(2400 / 15);
        grid->addWidget(new QLabel(label, this), r, 0);
        grid->addWidget(combo, r++, 1);
    }
    // Choose sits on row 1, beside Font Color.
    grid->addWidget(Command1, 1, 2);
    auto* label2 = new QLabel("Effect", Frame1);
    label2->setObjectName("Label2");
    auto* label3 = new QLabel("Transparency", Frame1);
    label3->setObjectName("Label3");
    auto* frame = new QGridLayout(Frame1);
    frame->addWidget(label2, 0, 0);
    frame->addWidget(cboTVEffect, 0, 1);
    frame->addWidget(label3, 1, 0);
    frame->addWidget(cboTVTrans, 1, 1);
    frame->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(Frame1);
    layout->addLayout(CentredButtons({Command2, Command3}, 1215));

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    // The lists are filled before FixLayout, so the fixed size allows for their contents.
    Form_Load();
    FixLayout();
}

void Form8::Form_Load()
{
    const QStringList fonts = m_host.FontNames();
    Combo2->addItems(fonts);
    Combo4->addItems(fonts);
    for (QComboBox* c : {Combo2, Combo4}) {
        // Clearing the index and the edit text makes both faces start blank rather than on the
        // first font.
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
}

void Form8::Command1_Click()
{
    m_colour.PickInto(Combo3);
}

FontWrapper Form8::read() const
{
    FontWrapper f;
    f.primaryFace = Combo2->currentText();
    f.secondaryFace = Combo4->currentText();
    f.size = Combo1->currentText();
    f.color = Combo3->currentText();
    f.effect = cboTVEffect->currentText();
    f.transparency = cboTVTrans->currentText();
    return f;
}

void Form8::Command2_Click()
{
    FontWrapper f = read();
    const vb::RichTextBox* editor = m_host.ActiveEditor();
    // With no document open the selection is empty, so the markup wraps nothing.
    f.selection = editor ? editor->SelText() : QString();
    const QString text = FontMarkup(f);
    // The selection is read before Unload; the text is inserted only after the dialog has closed.
    Unload();
    m_host.PortableColor(text);
}

void Form8::Command3_Click()
{
    Unload();
    // Only Cancel hands focus back here; on OK the host inserts the text.
    FocusActiveEditor(m_host);
}
