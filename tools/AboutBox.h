#pragma once
// The About box: the program's name, the warranty disclaimer and a report on this
// computer.
#include <QDialog>

class MarkupHost;
class QLabel;
class QPushButton;
namespace vb { class RichTextBox; }

class Form31 : public QDialog {
    Q_OBJECT
public:
    explicit Form31(MarkupHost& host, QWidget* parent = nullptr);

    // The maker's web page that the link opens.
    static const QString& MakerAddress();
    static const QString& Disclaimer();

    QLabel* Label1;             // "Veltrane 8.0"
    QLabel* Label3;             // "HTML Authoring System"
    QLabel* Label5;             // link to the maker's web page
    vb::RichTextBox* Text1;     // the disclaimer (read-only)
    vb::RichTextBox* Text2;     // the system report (read-only)
    QLabel* Label4;             // trademark note
    QPushButton* Command1;      // "&OK"

    void Form_Load();
    void Label5_Click();
    void Command1_Click();
};
