#pragma once
// The table of contents wizard: page titles with their addresses, written as a page of links.
#include "wizards/TableOfContentsMarkup.h"

#include <QDialog>

class MarkupHost;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

class TOC : public QDialog {
    Q_OBJECT
public:
    explicit TOC(MarkupHost& host, QWidget* parent = nullptr);

    QLineEdit* txtHeader;
    QListWidget* List1;      // titles
    QListWidget* List2;      // addresses
    QPushButton* cmdRemove;
    QGroupBox* Frame1;       // Add Page
    QLineEdit* txtTitle;
    QLineEdit* txtURL;
    QPushButton* cmdAdd;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    void cmdAdd_Click();
    void cmdRemove_Click();
    void List1_Click();
    void List2_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    QList<TocEntry> entries() const;

private:
    MarkupHost& m_host;
};
