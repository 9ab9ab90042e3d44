/*
 * Lets the user confirm a delimited text file and pick its cell separator, then loads the file
 * into the Table Builder. ShowTableImporter puts the path into lblFilename, sizes the dialog
 * around it and shows it. OK reads and decodes the file, checks its size against the grid limits,
 * and splits it into lines and columns. It then hides the importer and opens the Table Builder
 * with those cells. Cancel, Escape and the window's close button all end in hide().
 */
#include "wizards/TableImporter.h"

#include "builders/TableBuilder.h"
#include "editor/MarkupHost.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"
#include "wizards/DelimitedTable.h"
#include "wizards/WizardSupport.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TableImporter::TableImporter(MarkupHost& host, QWidget* parent)
    : QDialog(parent, kWizardWindowFlags), m_host(host)
{
    setObjectName(QStringLiteral("TableImporter"));
    setWindowTitle(QStringLiteral("Delimited Text Table Importer"));

    Label3 = new QLabel(QStringLiteral("Filename"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    lblFilename = new QLabel(this);
    lblFilename->setObjectName(QStringLiteral("lblFilename"));
    lblFilename->setFrameShape(QFrame::Box);
    lblFilename->setWordWrap(true);
    lblFilename->setMinimumHeight(36);
    lblFilename->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblFilename->setTextFormat(Qt::PlainText);
    Label1 = new QLabel(QStringLiteral("Cell Separator"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    cboDelimiter = new QComboBox(this);
    cboDelimiter->setObjectName(QStringLiteral("cboDelimiter"));
    // Index 0 is Tab, which Form_Load selects. The chosen item's text is what DelimiterFor
    // receives, so these strings and DelimiterFor must agree.
    cboDelimiter->addItems({"Tab", "Semicolon", "Comma", "Space"});
    Command2 = new QPushButton(QStringLiteral("&OK"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setDefault(true);
    Command1 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label3);
    layout->addWidget(lblFilename);
    layout->addSpacing(6);
    layout->addWidget(Label1);
    layout->addWidget(cboDelimiter);
    layout->addSpacing(10);
    layout->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    Form_Load();
    // qRound(3975 / 15.0) is 265, so the width is fixed at 325 pixels. The height is left to the
    // layout until ShowTableImporter fixes the whole size.
    setFixedWidth(qRound(3975 / 15.0) + 60);
}

void TableImporter::Form_Load()
{
    cboDelimiter->setCurrentIndex(0);
}

void TableImporter::Command1_Click()
{
    hide();
}

// Escape and the window's close button reach reject(). Routing it to Command1_Click makes them
// hide the dialog as Cancel does, instead of running QDialog's own reject.
void TableImporter::reject()
{
    Command1_Click();
}

void TableImporter::Command2_Click()
{
    // The path is read back from the label, so whatever ShowTableImporter put there is the file
    // that gets opened. An empty label is refused before any file is touched.
    const QString path = lblFilename->text();
    if (path.isEmpty()) {
        vb::MsgBox(QStringLiteral("No File Selected"));
        return;
    }
    // A pipe or device is refused at once rather than waited on.
    QByteArray bytes;
    QString why;
    if (!vb::ReadRegularFile(path, &bytes, &why)) {
        vb::MsgBox(QStringLiteral("The file %1 cannot be read: %2").arg(path, why));
        return;
    }
    const QString text = DecodeDelimitedText(bytes);
    const std::optional<QChar> separator = DelimiterFor(cboDelimiter->currentText());
    // The size is measured before the text is split. A file beyond kMaxImportLines,
    // kMaxImportCellsInLine or kMaxImportCells is therefore refused without its cells ever being
    // built.
    if (!FitsTableGrid(MeasureDelimitedText(text, separator))) {
        vb::MsgBox(QStringLiteral("The file %1 is too large for the Table Builder: a table holds at most "
                                  "%2 lines, %3 cells in a line and %4 cells in all.")
                       .arg(path)
                       .arg(kMaxImportLines)
                       .arg(kMaxImportCellsInLine)
                       .arg(kMaxImportCells));
        return;
    }
    const DelimitedTable table = SplitDelimitedText(text, separator);
    hide(); // the importer is done before the Table Builder opens
    ShowTableBuilderWithCells(m_host, table.lines, table.columns);
}

// The dialog lives on this stack frame and is destroyed when this function returns.
void ShowTableImporter(MarkupHost& host, const QString& path)
{
    TableImporter importer(host);
    importer.lblFilename->setText(path);
    // A fixed border, tall enough for the whole path.
    importer.adjustSize();
    importer.setFixedSize(importer.size());
    vb::ShowModal(&importer);
}
