/*
 * The Frame Builder's first window: Rows or Columns, then Cancel or Next. Next closes it and opens
 * FormWizard3 for rows or FormWizard2 for columns over the same host; Cancel only closes it.
 */
#include "wizards/FrameBuilder.h"

#include "editor/DialogSupport.h"
#include "wizards/FrameWizard.h"
#include "wizards/WizardSupport.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

FormWizard::FormWizard(MarkupHost& host, QWidget* parent)
    : QDialog(parent, kWizardWindowFlags), m_host(host)
{
    setObjectName(QStringLiteral("FormWizard"));
    setWindowTitle(QStringLiteral("Frame Builder"));

    Frame1 = Named(new QGroupBox(QStringLiteral("Step 1"), this), "Frame1");
    optRows = Named(new QRadioButton(QStringLiteral("Start With Rows"), Frame1), "optRows");
    optColumns = Named(new QRadioButton(QStringLiteral("Start With Columns"), Frame1), "optColumns");
    // Rows starts checked, and the two buttons share Frame1 and exclude each other, so clicking
    // can move the choice but not clear it.
    optRows->setChecked(true);
    auto* options = new QVBoxLayout(Frame1);
    options->addWidget(optRows);
    options->addWidget(optColumns);

    Command1 = Named(new QPushButton(QStringLiteral("&Cancel"), this), "Command1");
    Command2 = Named(new QPushButton(QStringLiteral("&Next"), this), "Command2");
    // Default, so Enter anywhere in the window presses Next.
    Command2->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addStretch(1);
    buttons->addWidget(Command2);
    auto* main = new QVBoxLayout(this);
    main->addWidget(Frame1, 1);
    main->addLayout(buttons);
    FixDesignedSize(this, 4680, 2295);
}

void FormWizard::Command1_Click()
{
    close();
}

void FormWizard::Command2_Click()
{
    // This window is gone before the frame wizard shows.
    if (optRows->isChecked()) {
        close();
        ShowDialog<FormWizard3>(m_host);
    } else if (optColumns->isChecked()) {
        close();
        ShowDialog<FormWizard2>(m_host);
    }
}
