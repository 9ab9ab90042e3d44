#pragma once
// The tips dialog: a random tip, and quick ways to start a document or open one. It writes
// no markup: its tips are a fixed list (Tips), its one setting the start-up choice.
#include <QDialog>
#include <QStringList>

class MarkupHost;
class QCheckBox;
class QLabel;
class QPushButton;

class Didyouknow : public QDialog {
    Q_OBJECT
public:
    explicit Didyouknow(MarkupHost& host, QWidget* parent = nullptr);

    static const QStringList& Tips();

    QLabel* Label1 = nullptr;   // "Did You Know..."
    QLabel* Label2 = nullptr;   // the tip
    QPushButton* Command2 = nullptr; // "&Next Tip"
    QPushButton* Command3 = nullptr; // "&Create A New Document"
    QPushButton* Command5 = nullptr; // "&Open an Existing Webpage"
    QCheckBox* Check1 = nullptr;     // "Show me at startup"

    void Form_Load();
    void Command2_Click();
    void Check1_Click();
    void Command3_Click();
    void Command5_Click();

private:
    void showRandomTip();

    MarkupHost& m_host;
};

// Help > "Did you know?": the tips dialog, its "Show me at startup" box cleared when the
// stored choice is "no", shown modally over the host's main window.
void ShowTips(MarkupHost& host);
