/*
 * Holds a document window's editor and title, passes editor events to handlers that report to the
 * host, and decides whether the window may close. Text1_Change clears Saver on every edit, and
 * Form_QueryUnload reads it. That method asks whether to save, checks the target file and saves,
 * then tells the host either DocumentClosed or CancelExit. closeEvent records agreement in
 * m_closeDone, so a later close event goes through without asking again.
 */
#include "editor/DocumentWindow.h"

#include "editor/DocumentFiles.h"
#include "editor/DocumentHost.h"
#include "platform/Dialogs.h"
#include "platform/RichTextBox.h"
#include "platform/Settings.h"

#include <QCloseEvent>
#include <QTextDocument>
#include <QMdiSubWindow>
#include <cmath>

using namespace vb;

DocumentWindow::DocumentWindow(DocumentHost& host, QWidget* parent) : QWidget(parent), m_host(host)
{
    Text1 = new RichTextBox(this);
    Text1->setObjectName("Text1");
    Text1->setBackColor(Qt::white);
}

DocumentWindow::~DocumentWindow() = default;

void DocumentWindow::setCaption(const QString& caption)
{
    m_caption = caption;
    setWindowTitle(caption);
    // Inside an MDI area the sub-window's frame shows the title, so it gets the caption too.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->setWindowTitle(caption);
}

void DocumentWindow::setFilePath(const QString& path)
{
    setCaption(path);
    m_untitled = false;
}

void DocumentWindow::connectEditor()
{
    connect(Text1, &RichTextBox::Change, this, [this] { Text1_Change(); });
    connect(Text1, &RichTextBox::KeyDown, this, [this](int& k, int s) { Text1_KeyDown(k, s); });
    connect(Text1, &RichTextBox::KeyPress, this, [this](int& k) { Text1_KeyPress(k); });
    connect(Text1, &RichTextBox::MouseDown, this,
            [this](int b, int s, int x, int y) { Text1_MouseDown(b, s, x, y); });
    connect(Text1, &RichTextBox::MouseMove, this, [this](int, int, int, int) { Text1_MouseMove(); });
    // Mouse tracking lets moves without a pressed button reach the handler, so the hint follows
    // the pointer.
    Text1->setMouseTracking(true);
}

double EditorFontPoints(const QString& stored)
{
    const double size = Val(stored);
    // "12" gives 12, while "0.5" and "2000" fall outside the range and give 8.5. isfinite also
    // rejects infinities and NaN.
    return std::isfinite(size) && size >= 1 && size <= 1638 ? size : 8.5;
}

void DocumentWindow::applyEditorFont()
{
    const QString name = m_host.EditorFontName();
    const double size = EditorFontPoints(m_host.EditorFontSize());
    // Also the document's default, so text that replaces everything (a loaded file, a case
    // change) keeps the editor font instead of falling back to the widget's.
    QFont font(name);
    font.setPointSizeF(size);
    Text1->document()->setDefaultFont(font);
    Text1->setSelStart(0);
    // The whole text is selected so the size and name reach every character already in the editor.
    Text1->setSelLength(Text1->Length() + 3);
    Text1->setSelFontSize(size);
    Text1->setSelFontName(name);
}

void DocumentWindow::Refresh()
{
    update();
    Text1->viewport()->update();
}

void DocumentWindow::Text1_Change()
{
    m_host.SetSizeText(QString::number(Text1->Length()) + " bytes");
    Saver = false;
}

void DocumentWindow::Text1_MouseDown(int button, int, int, int)
{
    // Only button 2 opens the pop-up; other buttons do nothing here.
    if (button == 2)
        m_host.ShowEditingPopup();
}

void DocumentWindow::Text1_MouseMove()
{
    m_host.SetHint("Edit Your HTML Document");
}

int DocumentWindow::outerWidthTwips() const
{
    // The MDI sub-window is measured when there is one, so its frame and caption are included.
    // Each pixel counts as 15 twips.
    const QWidget* outer = parentWidget() && qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    return outer->width() * 15;
}

int DocumentWindow::outerHeightTwips() const
{
    const QWidget* outer = parentWidget() && qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    return outer->height() * 15;
}

bool DocumentWindow::Form_QueryUnload()
{
    auto closed = [this] {
        m_host.DocumentClosed();
        return true;
    };
    auto cancelled = [this] {
        m_host.CancelExit();
        return false;
    };
    // Nothing unsaved, or a new window that is still empty: the window closes without asking.
    if (Saver)
        return closed();
    if (IsUntitled() && (Text1->Length() == 0))
        return closed();

    const MsgResult answer = MsgBox("Do you want to save your document", MsgButtons::YesNoCancel,
                                    MsgIcon::None, "You have not saved your file");
    if (answer == MsgResult::No)
        return closed();
    // Cancel, or any answer other than Yes or No, keeps the window open and stops the exit.
    if (answer != MsgResult::Yes)
        return cancelled();

    QString path;
    if (!IsUntitled()) {
        path = Caption();
        // Changes that reached the file from elsewhere are not replaced unasked.
        if (!MayReplaceFile(*Text1, path))
            return cancelled();
    } else {
        FileAsk ask;
        ask.filter = "HTML Files (*.htm)|*.htm";
        ask.save = true;
        // An untitled document asks for a path, and cancelling the dialog cancels the close.
        const auto chosen = m_host.AskFile(ask);
        if (!chosen)
            return cancelled();
        path = *chosen;
    }
    QString error;
    if (!Text1->SaveFile(path, &error)) {
        // Keep the window and its text; say why, so the user can save elsewhere.
        MsgBox("Cannot save " + path + ": " + error, MsgButtons::OK, MsgIcon::Critical);
        return cancelled();
    }
    // Only a successful save records the recent file and marks the document saved before it
    // closes.
    m_host.AddRecentFile(path);
    Saver = true;
    return closed();
}

void DocumentWindow::closeEvent(QCloseEvent* event)
{
    // Once the window has agreed to close, a further close event is accepted without asking again
    // or reporting DocumentClosed a second time.
    if (m_closeDone) {
        event->accept();
        return;
    }
    if (Form_QueryUnload()) {
        m_closeDone = true;
        event->accept();
    } else {
        event->ignore();
    }
}
