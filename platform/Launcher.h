#pragma once
// The one place where other programs are started or files and addresses are handed to
// the desktop. Programs always get an argument list, never a shell string.
#include <QString>
#include <QStringList>

namespace vb {

class Launcher {
public:
    virtual ~Launcher() = default;
    // Starts a program detached; false when it could not be started.
    virtual bool startProgram(const QString& program, const QStringList& arguments) = 0;
    // Opens a file path or an address with the desktop's default program.
    virtual bool openWithDefault(const QString& pathOrUrl) = 0;
    // Full path of a program found on the PATH, or empty.
    virtual QString findProgram(const QString& name) = 0;
};

Launcher& launcher();
void setLauncher(Launcher* launcher); // tests; nullptr restores the real one

class DesktopLauncher : public Launcher {
public:
    bool startProgram(const QString& program, const QStringList& arguments) override;
    bool openWithDefault(const QString& pathOrUrl) override;
    QString findProgram(const QString& name) override;
};

} // namespace vb
