#pragma once
// "Delimited Text Table Importer": reads a tab, semicolon, comma or space separated text
// file into the Table Builder's grid and shows the Table Builder, where the table is
// shaped and inserted. It writes no markup itself.
#include <QDialog>

class MarkupHost;
class QComboBox;
class QLabel;
class QPushButton;

class TableImporter : public QDialog {
    Q_OBJECT
public:
    explicit TableImporter(MarkupHost& host, QWidget* parent = nullptr);

    QLabel* Label3;
    QLabel* lblFilename;        // the file's full path, set by the opener
    QLabel* Label1;
    QComboBox* cboDelimiter;    // "Tab", "Semicolon", "Comma", "Space"
    QPushButton* Command2;      // OK
    QPushButton* Command1;      // Cancel

    void Form_Load();
    void Command1_Click();
    // Reads the file and hands its cells to the Table Builder. A file that cannot be read,
    // or that is too large for the grid, is reported and the importer stays open; the
    // Table Builder is not touched then.
    void Command2_Click();

protected:
    void reject() override;

private:
    MarkupHost& m_host;
};

// File > "Import Table Into Current Document...": the importer for the chosen file.
void ShowTableImporter(MarkupHost& host, const QString& path);
