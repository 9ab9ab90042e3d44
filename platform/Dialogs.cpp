/*
 * Implements the dialog service: the free shorthands reach whichever DialogService is installed,
 * and the Qt-backed service builds each real dialog on the stack, parented to the active window.
 * It runs each dialog with exec and turns the outcome into a plain result, with an empty optional
 * meaning the user cancelled. Message boxes map the small button and icon enums onto Qt's standard
 * buttons. Modal showing runs either a dialog's own loop or a local event loop for an ordinary
 * window.
 */
#include "platform/Dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QWidget>

namespace vb {

namespace {
// Installed replacement service; null means the built-in Qt service is used. The pointer is not
// owned, so whoever installs a service keeps it alive while it is set.
DialogService* g_service = nullptr;

QWidget* activeParent()
{
    // Each dialog is parented to whichever top-level window has focus, so it opens over that
    // window; with no active window the dialog has no parent.
    return QApplication::activeWindow();
}

// Width a box needs so the window manager can show its whole title: the text in a bold
// face (as title bars draw it) and room for the title bar's icon and buttons.
int TitleWidth(const QWidget& box, const QString& title)
{
    QFont bold = box.font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(title) + 130;
}
} // namespace

DialogService& dialogs()
{
    // A function-local static is built on first use, so the real service exists even when no
    // replacement is ever installed.
    static QtDialogService real;
    return g_service ? *g_service : real;
}

void setDialogService(DialogService* service)
{
    g_service = service;
}

MsgResult MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title,
                 MsgDefault defaultButton)
{
    return dialogs().messageBox({text, buttons, icon, title, defaultButton});
}

void ShowModal(QWidget* window)
{
    dialogs().showModal(window);
}

MsgResult QtDialogService::messageBox(const MessageRequest& r)
{
    QMessageBox box(activeParent());
    box.setWindowTitle(r.title.isEmpty() ? kProgramTitle : r.title);
    box.setText(r.text);
    switch (r.icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    }
    // Button and answer pairs in left-to-right order; the same list sets up the box, picks the
    // default button and translates the click back into an answer.
    struct B { QMessageBox::StandardButton b; MsgResult r; };
    std::vector<B> list;
    switch (r.buttons) {
    case MsgButtons::OK: list = {{QMessageBox::Ok, MsgResult::OK}}; break;
    case MsgButtons::OKCancel: list = {{QMessageBox::Ok, MsgResult::OK}, {QMessageBox::Cancel, MsgResult::Cancel}}; break;
    case MsgButtons::AbortRetryIgnore: list = {{QMessageBox::Abort, MsgResult::Abort}, {QMessageBox::Retry, MsgResult::Retry}, {QMessageBox::Ignore, MsgResult::Ignore}}; break;
    case MsgButtons::YesNoCancel: list = {{QMessageBox::Yes, MsgResult::Yes}, {QMessageBox::No, MsgResult::No}, {QMessageBox::Cancel, MsgResult::Cancel}}; break;
    case MsgButtons::YesNo: list = {{QMessageBox::Yes, MsgResult::Yes}, {QMessageBox::No, MsgResult::No}}; break;
    case MsgButtons::RetryCancel: list = {{QMessageBox::Retry, MsgResult::Retry}, {QMessageBox::Cancel, MsgResult::Cancel}}; break;
    }
    QMessageBox::StandardButtons all;
    for (const B& b : list)
        all |= b.b;
    box.setStandardButtons(all);
    // MsgDefault counts from the left into this list; an index past its end falls back to the
    // first button, so Button3 on YesNo makes Yes the default.
    const auto wanted = std::size_t(r.defaultButton);
    box.setDefaultButton(list[wanted < list.size() ? wanted : 0].b);
    // A message box sizes itself to its text alone; keep it wide enough for its title.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(TitleWidth(box, box.windowTitle()), 0, QSizePolicy::Minimum,
                                      QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();
    // standardButton gives NoButton when no listed button was clicked, and then none of the pairs
    // below matches.
    const auto clicked = box.standardButton(box.clickedButton());
    for (const B& b : list)
        if (b.b == clicked)
            return b.r;
    // Closing the box counts as its cancelling answer.
    if (r.buttons == MsgButtons::YesNo)
        return MsgResult::No;
    // For any unmatched outcome, OK alone gives OK and every other button set gives Cancel,
    // AbortRetryIgnore included.
    if (r.buttons == MsgButtons::OK)
        return MsgResult::OK;
    return MsgResult::Cancel;
}

std::optional<QString> QtDialogService::inputBox(const QString& prompt, const QString& title,
                                                 const QString& defaultText)
{
    QInputDialog dlg(activeParent());
    dlg.setWindowTitle(title.isEmpty() ? kProgramTitle : title);
    dlg.setLabelText(prompt);
    dlg.setTextValue(defaultText);
    // The dialog's layout takes its width from its contents: widen the entry field.
    if (auto* edit = dlg.findChild<QLineEdit*>())
        edit->setMinimumWidth(TitleWidth(dlg, dlg.windowTitle()));
    // Cancel gives an empty optional, while accepting an emptied field gives an empty string, so
    // callers can tell the two apart.
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.textValue();
}

namespace {
std::optional<QString> runFileDialog(const FileDialogRequest& r, QFileDialog::AcceptMode mode)
{
    QFileDialog dlg(activeParent(), r.title, r.folder, r.filter);
    dlg.setAcceptMode(mode);
    // Opening needs a file that already exists; saving accepts any name, new or not.
    dlg.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // We ask about replacing files ourselves.
    dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    // The filter string uses Qt's ";;" separator, and filterIndex picks one of its parts. For
    // example, index 1 of "HTML Documents (*.htm *.html);;All Files (*)" preselects All Files; an
    // index outside the parts leaves the dialog's own choice.
    const QStringList filters = r.filter.split(";;", Qt::SkipEmptyParts);
    if (r.filterIndex >= 0 && r.filterIndex < filters.size())
        dlg.selectNameFilter(filters.at(r.filterIndex));
    if (!r.fileName.isEmpty())
        dlg.selectFile(r.fileName);
    // Only the first selected path is returned, since the file modes used here allow a single
    // file.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return std::nullopt;
    return dlg.selectedFiles().first();
}
} // namespace

std::optional<QString> QtDialogService::openFile(const FileDialogRequest& r)
{
    return runFileDialog(r, QFileDialog::AcceptOpen);
}

std::optional<QString> QtDialogService::saveFile(const FileDialogRequest& r)
{
    return runFileDialog(r, QFileDialog::AcceptSave);
}

std::optional<QString> QtDialogService::chooseFolder(const QString& title, const QString& folder)
{
    // Qt returns an empty string when the user cancels, which becomes an empty optional here.
    const QString dir = QFileDialog::getExistingDirectory(activeParent(), title, folder);
    if (dir.isEmpty())
        return std::nullopt;
    return dir;
}

std::optional<QColor> QtDialogService::chooseColor(const QColor& initial)
{
    const QColor c = QColorDialog::getColor(initial, activeParent());
    // An invalid colour is what the colour dialog gives back on cancel.
    if (!c.isValid())
        return std::nullopt;
    return c;
}

bool QtDialogService::printDialog(QPrinter& printer)
{
    QPrintDialog dlg(&printer, activeParent());
    // The dialog changes the printer's settings in place; the result is true only when the user
    // accepted.
    return dlg.exec() == QDialog::Accepted;
}

void QtDialogService::showModal(QWidget* window)
{
    if (!window)
        return;
    // A QDialog runs its own modal loop.
    if (auto* d = qobject_cast<QDialog*>(window)) {
        d->exec();
        return;
    }
    // A plain window: block its siblings and wait until it is hidden or destroyed.
    QPointer<QWidget> w(window);
    // Application modality blocks input to every other window until the loop below ends.
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
    QEventLoop loop;
    // The QPointer turns null if the window is deleted while shown, which ends the loop without
    // touching freed memory. WaitForMoreEvents makes each pass sleep until an event arrives
    // instead of spinning.
    while (w && w->isVisible())
        loop.processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    // Modality is put back, so a later ordinary show of the same window does not block the
    // program.
    if (w)
        w->setWindowModality(Qt::NonModal);
}

} // namespace vb
