#pragma once
// The slide show wizard: pictures with captions, written as a page that shows them one at
// a time.
#include "wizards/SlideShowMarkup.h"

#include <QDialog>

class MarkupHost;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

class Slideshow : public QDialog {
    Q_OBJECT
public:
    explicit Slideshow(MarkupHost& host, QWidget* parent = nullptr);

    QListWidget* List1;      // sources
    QListWidget* List2;      // captions
    QPushButton* Command5;   // Remove Item
    QGroupBox* Frame1;       // Add Image
    QLineEdit* txtSRC;
    QPushButton* Command1;   // Find
    QLineEdit* txtCaption;
    QPushButton* Command4;   // Add Item
    QPushButton* cmdOK;
    QPushButton* Command2;   // Cancel

    void Command1_Click();
    void Command4_Click();
    void Command5_Click();
    void List1_Click();
    void List2_Click();
    void cmdOK_Click();
    void Command2_Click();

    QList<Slide> slides() const;

private:
    MarkupHost& m_host;
};
