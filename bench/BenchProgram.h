#pragma once
// The main window the benchmarks drive, made once on a private settings folder and shown
// offscreen, and ended before the application object is (BenchMain calls EndProgram).
#include "app/MDIform1.h"
#include "platform/Dialogs.h"

#include <QTemporaryDir>
#include <memory>

class DocumentWindow;
namespace vb { class RichTextBox; }

namespace bench {

// Message boxes answered at once with their first button (a benchmark has no user).
class QuietDialogs : public vb::DialogService {
public:
    vb::MsgResult messageBox(const vb::MessageRequest&) override;
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> openFile(const vb::FileDialogRequest&) override { return {}; }
    std::optional<QString> saveFile(const vb::FileDialogRequest&) override { return {}; }
    std::optional<QString> chooseFolder(const QString&, const QString&) override { return {}; }
    std::optional<QColor> chooseColor(const QColor&) override { return {}; }
    bool printDialog(QPrinter&) override { return false; }
    void showModal(QWidget*) override {}
};

struct Program {
    QTemporaryDir config;
    QuietDialogs quiet;
    std::unique_ptr<MDIform1> main;
    DocumentWindow* doc = nullptr;

    Program();
    ~Program();
    vb::RichTextBox& editor();

    // Puts a page into the document as opening a file does (text, whole-page colouring),
    // and lets it paint once.
    void open(const QString& page);
    // Closes a document window made by a benchmark, unasked.
    void close(DocumentWindow* window);
};

Program& GetProgram();
void EndProgram();

// Resident memory of the process, in bytes.
double ResidentBytes();
// Runs pending events until the program is idle (work left for idle time included).
void Settle();

} // namespace bench
