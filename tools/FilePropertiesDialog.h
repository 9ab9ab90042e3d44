#pragma once
// The file properties dialog for a file of the website folder: name, size, date and
// attributes, a scrollable preview of web pictures and a Play button for sounds and videos.
#include <QDialog>
#include <QString>

class MarkupHost;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;

class propform : public QDialog {
    Q_OBJECT
public:
    // The file selected in the website panel.
    explicit propform(MarkupHost& host, QWidget* parent = nullptr);
    // A given file (its full path).
    propform(MarkupHost& host, const QString& path, QWidget* parent = nullptr);

    // The viewport's size in twips.
    static constexpr int kViewWidth = 4935;
    static constexpr int kViewHeight = 2415;

    QGroupBox* Frame1;         // "File Attributes"
    QLabel* Label1;            // the four captions
    QLabel* Label4;            // name
    QLabel* Label5;            // size
    QLabel* Label6;            // date and time
    QLabel* lblattrib;         // attributes
    QFrame* Picture1;          // the viewport
    QLabel* Image1;            // the picture, at its natural size
    QLabel* Label9;            // "Not A Web Image"
    QPushButton* cmdPlaySound; // "Play File", over the viewport
    QScrollBar* HScroll1;      // values in twips
    QScrollBar* VScroll1;
    QLabel* Label7;            // "Width: "
    QLabel* Label8;            // "Height: "
    QPushButton* Command1;     // "&OK"

    // False when the file could not be found; the user has been told and the dialog is
    // not worth showing.
    bool Loaded() const { return m_loaded; }
    QString FilePath() const { return m_path; }

    void Form_Load();
    void HScroll1_Change();
    void HScroll1_Scroll() { HScroll1_Change(); }
    void VScroll1_Change();
    void VScroll1_Scroll() { VScroll1_Change(); }
    void cmdPlaySound_Click();
    void Command1_Click();

private:
    void build();

    QString m_path;
    bool m_loaded = false;
};

// Shows the properties of a file modally; a file that has gone is reported instead.
void ShowFileProperties(MarkupHost& host, const QString& path);
