#include "app/AccessKeys.h"
#include "app/SplashWindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Veltrane 8.0");
    QApplication::setQuitOnLastWindowClosed(false);
    IgnoreStrayAccessKeys(app);

    // The whole argument text is one file path, blanks included.
    const QString commandLine = QApplication::arguments().mid(1).join(' ');
    Start splash(commandLine, QApplication::applicationFilePath());
    splash.show();
    // The program ends when the main window goes (the splash closes before that).
    return app.exec();
}
