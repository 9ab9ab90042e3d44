/*
 * Builds the Find window as a fixed-size modeless dialog, and runs each search through MarkupHost
 * on the editor that is active at that click. The last hit's position is kept as text in the
 * hidden Label1. Find Next resumes one character past it, and editing the search text or toggling
 * Match Case resets it to -1, so the next search starts at the top. Ticking Replace With (Check2)
 * enables the replacement box and Replace All. In that mode Find Next overwrites each hit through
 * WriteSelection, while Replace All takes one undo point and replaces through ReplaceAllHits.
 * Closing re-enables the main window.
 */
#include "editor/FindWindow.h"

#include "editor/MarkupHost.h"
#include "platform/Dialogs.h"
#include "platform/RichTextBox.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QColor kGrey(192, 192, 192);
}

Form25::Form25(MarkupHost& host, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), m_host(host)
{
    setObjectName(QStringLiteral("Form25"));
    setWindowTitle(QStringLiteral("Find"));
    setModal(false);
    // Closing only hides the dialog, so the object and what its fields hold remain for the next
    // time it is shown.
    setAttribute(Qt::WA_DeleteOnClose, false);

    Label2 = new QLabel(QStringLiteral("Text To Find:"), this);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMinimumWidth(289); // 4335 twips
    Check1 = new QCheckBox(QStringLiteral("Match Case"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    chkWholeWords = new QCheckBox(QStringLiteral("Whole Words"), this);
    chkWholeWords->setObjectName(QStringLiteral("chkWholeWords"));
    Check2 = new QCheckBox(QStringLiteral("Replace With:"), this);
    Check2->setObjectName(QStringLiteral("Check2"));
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Command3 = new QPushButton(QStringLiteral("&Done"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command2 = new QPushButton(QStringLiteral("&Find Next"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setDefault(true);
    Command1 = new QPushButton(QStringLiteral("&Replace All"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // Only ticking Check2 or SwitchToReplaceMode turns Replace All on.
    Command1->setEnabled(false);
    // "-1" means the next Find Next searches from the top.
    Label1 = new QLabel(QStringLiteral("-1"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->hide();
    // The replacement box starts grey, which is its look while replace mode is off.
    setReplaceBoxLook(false);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label2, 0, 0, 1, 2);
    grid->addWidget(Command3, 0, 2);
    grid->addWidget(Text1, 1, 0, 1, 2);
    grid->addWidget(Command2, 1, 2);
    grid->addWidget(Check1, 2, 0);
    grid->addWidget(chkWholeWords, 2, 1);
    grid->addWidget(line, 3, 0, 1, 3);
    grid->addWidget(Check2, 4, 0, 1, 2);
    grid->addWidget(Text2, 5, 0, 1, 2);
    grid->addWidget(Command1, 5, 2);
    grid->setColumnStretch(1, 1);
    setTabOrder(Text1, Check1);
    setTabOrder(Check1, Check2);
    setTabOrder(Check2, Text2);
    setTabOrder(Text2, Command3);
    setTabOrder(Command3, Command2);
    setTabOrder(Command2, Command1);
    // Whole Words comes last in the tab order, after Replace All.
    setTabOrder(Command1, chkWholeWords);
    // Fixed at the size the layout asks for, so the user cannot resize the window.
    setFixedSize(sizeHint());

    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Check2, &QCheckBox::toggled, this, [this] { Check2_Click(); });
    connect(Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });
    connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
}

FindRequest Form25::read() const
{
    FindRequest r;
    r.what = Text1->text();
    r.matchCase = Check1->isChecked();
    r.wholeWords = chkWholeWords->isChecked();
    r.replaceMode = Check2->isChecked();
    r.replacement = Text2->text();
    return r;
}

int Form25::lastHit() const
{
    // The hidden label doubles as the store for the last hit, read back as a number.
    return Label1->text().toInt();
}

void Form25::setLastHit(int position)
{
    Label1->setText(QString::number(position));
}

void Form25::setReplaceBoxLook(bool white)
{
    QPalette pal = Text2->palette();
    pal.setColor(QPalette::Base, white ? QColor(Qt::white) : kGrey);
    Text2->setPalette(pal);
}

void Form25::SwitchToReplaceMode()
{
    // toggled, and so Check2_Click, fires only when the tick changes. The lines after it set up
    // replace mode even if the box was already ticked.
    Check2->setChecked(true);
    Text2->setEnabled(true);
    setReplaceBoxLook(true);
    Command1->setEnabled(true);
}

void Form25::Command2_Click()
{
    // With no documents open the search text is not even read.
    if (m_host.OpenDocumentCount() == 0) {
        vb::MsgBox(QStringLiteral("No Documents Open"));
        return;
    }
    const FindRequest request = read();
    // An empty search does nothing and keeps the stored position.
    if (request.what.isEmpty())
        return;
    vb::RichTextBox* editor = m_host.ActiveEditor();
    if (!editor)
        return;
    const int hit = FindNextHit(*editor, request.what, lastHit(), SearchOptions(request));
    // Storing -1 on a miss makes the next click start at the top, because FindNextHit never wraps
    // by itself.
    setLastHit(hit);
    if (hit < 0) {
        vb::MsgBox(QStringLiteral("Text Not Found"));
        return;
    }
    // The one hit found is replaced straight away, without an undo point.
    if (request.replaceMode)
        m_host.WriteSelection(request.replacement);
}

void Form25::Command1_Click()
{
    if (m_host.OpenDocumentCount() == 0) {
        vb::MsgBox(QStringLiteral("No Documents Open"));
        return;
    }
    const FindRequest request = read();
    // One undo step for the whole run, taken even when there is nothing to search.
    m_host.TakeUndoPoint();
    if (request.what.isEmpty())
        return;
    // With no active editor nothing is replaced, but the completion message below still shows.
    if (vb::RichTextBox* editor = m_host.ActiveEditor())
        ReplaceAllHits(*editor, request.what, request.replacement, SearchOptions(request));
    // The number of replacements is not shown, and the same message appears when there were none.
    vb::MsgBox(QStringLiteral("Replacements Complete"));
}

void Form25::Command3_Click()
{
    // Focus goes back to the main window before this window hides.
    if (QWidget* main = m_host.MainWidget())
        main->activateWindow();
    close();
}

void Form25::Check2_Click()
{
    const bool on = Check2->isChecked();
    setReplaceBoxLook(on);
    Text2->setEnabled(on);
    // The replacement box and Replace All follow the tick, both in look and in whether they are
    // enabled.
    Command1->setEnabled(on);
}

void Form25::Check1_Click()
{
    // Changing Match Case can change where hits fall, so the next search starts again from the
    // top.
    setLastHit(-1);
}

void Form25::Text1_Change()
{
    setLastHit(-1);
}

void Form25::closeEvent(QCloseEvent* event)
{
    // The main window is re-enabled however this window is closed.
    m_host.SetMainEnabled(true);
    QDialog::closeEvent(event);
}
