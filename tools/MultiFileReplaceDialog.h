#pragma once
// The multiple file replace dialog: one text replaced by another in the chosen files of a
// folder, rewritten on disk. The run goes on beside the window, which shows its progress
// and can stop it between two files.
#include "tools/MultiFileReplace.h"

#include <QDialog>
#include <atomic>
#include <optional>
#include <thread>

class FolderList;
class DriveList;
class FileList;
class MarkupHost;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;

class Form35 : public QDialog {
    Q_OBJECT
public:
    explicit Form35(MarkupHost& host, QWidget* parent = nullptr);
    ~Form35() override;

    DriveList* Drive1 = nullptr;
    FolderList* Dir1 = nullptr;
    FileList* File1 = nullptr;     // "*.htm;*.html;*.txt", several can be selected
    QRadioButton* Option1 = nullptr;  // "Search All Selected Files"
    QRadioButton* Option2 = nullptr;  // "Search all HTML Files In Directory"
    QLabel* Label1 = nullptr;         // "Find:"
    QLineEdit* txtFind = nullptr;
    QLabel* Label2 = nullptr;         // "Replace With:"
    QLineEdit* txtReplace = nullptr;
    QCheckBox* Check1 = nullptr;      // "Case Sensitive Search"
    QPushButton* Command1 = nullptr;  // "&Execute"
    QPushButton* Command2 = nullptr;  // "&Done"
    QProgressBar* ProgressBar1 = nullptr; // files done in the current run
    QPushButton* cmdStop = nullptr;   // "&Stop": ends the run after the file in hand

    void Form_Load();
    void Drive1_Change();
    void Dir1_Change();
    void Command1_Click();
    void Command2_Click();
    void cmdStop_Click();

    bool Running() const { return m_running; }
    // Waits for the run in progress and finishes it as the window would (tests).
    void WaitUntilDone();

    // Closing stops a run first (the file in hand is finished).
    void done(int result) override;

private:
    QStringList chosenFiles() const;
    void setRunning(bool running);
    void poll();
    void finish();

    MarkupHost& m_host;
    std::thread m_worker;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_done{0};
    std::atomic<bool> m_finished{false};
    bool m_running = false;
    ReplaceRun m_result;
    QTimer* m_poll = nullptr;
};
