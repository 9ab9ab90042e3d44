#pragma once
// A loaded main window (documents without preview) whose website folder is a fresh
// temporary folder, with helpers for files and open documents.
#include "support/Printers.h"
#include "app/MDIform1.h"
#include "app/WebsitePanel.h"
#include "editor/DocumentWindow.h"
#include "platform/RichTextBox.h"
#include "platform/Settings.h"
#include "support/MainWindowFixture.h"
#include "support/OpenDocuments.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

class FileCommandsTest : public vbtest::MainWindowTest {
protected:
    QTemporaryDir site;

    void SetUp() override
    {
        vb::SaveSetting("Veltrane8", "Startup", "ShowStart", "no");
        load(false);
        main->Picture11->setFilePath(site.path());
    }

    QString path(const QString& name) const { return site.path() + "/" + name; }

    static void writeFile(const QString& file, const QByteArray& bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    static QByteArray readFile(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }

    DocumentWindow* active() const { return main->ActiveForm(); }

    QStringList openCaptions() const { return vbtest::OpenCaptions(*main); }

    QStringList recent() const
    {
        return QStringList(std::begin(main->RecentFiles), std::end(main->RecentFiles));
    }

    DocumentWindow* openChanged(const QString& caption, const QString& text)
    {
        return vbtest::OpenChanged(*main, caption, text);
    }

    // Runs the event loop until the running page fetch has ended; false if it never did.
    bool waitForFetch()
    {
        for (int i = 0; i < 1000 && main->fetchWindow; ++i) {
            QEventLoop loop;
            QTimer::singleShot(10, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return !main->fetchWindow;
    }
};
