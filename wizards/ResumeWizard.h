#pragma once
// The resume wizard: personal details and seven sections on a scrolling form, written as a
// whole resume page into the new document.
#include "wizards/ResumeMarkup.h"

#include <QDialog>

class MarkupHost;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QScrollBar;

class Resumer : public QDialog {
    Q_OBJECT
public:
    explicit Resumer(MarkupHost& host, QWidget* parent = nullptr);

    QScrollArea* picFrame;      // the viewport
    QWidget* picSled;           // the form, taller than the viewport
    QScrollBar* VScroll2;
    QPushButton* Command2;      // OK
    QPushButton* Command1;      // Cancel

    QLineEdit* txtName;
    QPlainTextEdit* txtAddress;
    QLineEdit* txtPhone;
    QLineEdit* txtFax;
    QLineEdit* txtemail;
    QLabel* lblTitle[7];
    // The sections: the first (Objective) is one line, the others several.
    QWidget* txtInfo[7];

    QString infoText(int index) const;
    void setInfoText(int index, const QString& text);

    void Form_Load();
    void Command2_Click();
    void Command1_Click();

    Resume resume() const;

private:
    MarkupHost& m_host;
};
