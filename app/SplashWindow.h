#pragma once
// The start-up splash: gathers the font names, registers the desktop command once, asks
// once whether the browser component is wanted, then loads the main window.
#include <QDialog>
#include <QPointer>
#include <QStringList>

class QListWidget;

// Plain family names, each once, from the system's list (which may add " [foundry]").
QStringList FontFamilyNames(const QStringList& families);
class QTimer;
#include "app/MDIform1.h"

class Start : public QDialog {
    Q_OBJECT
public:
    explicit Start(const QString& commandLine, const QString& programPath, QWidget* parent = nullptr);

    QListWidget* List6 = nullptr; // font names, unsorted
    QTimer* Timer1 = nullptr;     // 500 ms
    QTimer* Timer2 = nullptr;     // 100 ms

    void Timer1_Timer();
    void Timer2_Timer();
    // The main window once loaded; it deletes itself when closed.
    MDIform1* mainWindow() const { return m_main; }

    // System font names; tests replace it.
    static QStringList (*SystemFonts)();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void PrepareStartup();
    QString m_commandLine;
    QString m_programPath;
    QPointer<MDIform1> m_main;
};
