/*
 * A dialog around a ParagraphEditor in which tool buttons and combo boxes format the selection and
 * then hand focus back to the editor. Releasing an arrow key or the left mouse button in the
 * editor moves the font combos to match the selection, and the right button opens the Edit menu.
 * The File menu loads or saves rich text or plain text through the host's file prompt. OK converts
 * the editor's content to HTML through the hidden Text2, wraps it with ParagraphMarkup, closes,
 * refocuses the host's editor and passes the text to m_host.PortableColor. Sizes are written in
 * twips and divided by kTwips to get pixels.
 */
#include "builders/ParagraphBuilder.h"

#include "builders/EditorFocus.h"
#include "builders/ParagraphEditor.h"
#include "editor/DialogSupport.h"
#include "editor/MarkupHost.h"
#include "editor/TextImport.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Twips per pixel; for example 375 / 15 makes the tool buttons 25 pixels high.
constexpr int kTwips = 15;

// A style that is off becomes on, on becomes off; a mixed selection becomes all on.
bool toggled(const std::optional<bool>& current)
{
    // nullopt (a mixed selection) gives true, true gives false, and false gives true.
    return !(current && *current);
}

// Four lines, left-aligned or centred, for the alignment buttons.
QIcon alignmentIcon(bool centred)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(Qt::black, 1));
    // Long and short lines alternate at y = 2, 6, 10 and 14; centred, the 9-pixel lines start at x
    // = 3 and the 14-pixel lines at x = 1.
    const int widths[] = {14, 9, 14, 9};
    for (int i = 0; i < 4; ++i) {
        const int w = widths[i];
        const int x = centred ? (16 - w) / 2 : 1;
        p.drawLine(x, 2 + i * 4, x + w - 1, 2 + i * 4);
    }
    return QIcon(pm);
}

QPushButton* styleButton(QWidget* parent, const char* caption, void (*style)(QFont&))
{
    auto* b = new QPushButton(caption, parent);
    QFont f = b->font();
    style(f);
    b->setFont(f);
    // 375 / 15 = 25, so each style button is 27 by 25 pixels.
    b->setFixedSize(375 / kTwips + 2, 375 / kTwips);
    return b;
}

} // namespace

const QString& Form10::FileFilter()
{
    // Description and pattern pairs separated by "|": RTF first, then plain text.
    static const QString filter = QStringLiteral("Rich Text Files (*.rtf)|*.rtf|Text Files (*.txt)|*.txt");
    return filter;
}

Form10::Form10(MarkupHost& host, QWidget* parent) : QDialog(parent), m_host(host)
{
    setObjectName("Form10");
    setWindowTitle("Paragraph Builder");
    setSizeGripEnabled(true);

    // Menus.
    menuBar = new QMenuBar(this);
    mnuFile = menuBar->addMenu("&File");
    mnuFile->setObjectName("mnuFile");
    mnuOpenItem = mnuFile->addAction("Open Text or RTF File");
    mnuSaveItem = mnuFile->addAction("Save Text or RTF File");
    mnuEditMenu = menuBar->addMenu("&Edit");
    mnuEditMenu->setObjectName("mnuEditMenu");
    mnuUndoItem = mnuEditMenu->addAction("&Undo");
    mnuEditMenu->addSeparator()->setObjectName("mnuDivider2");
    mnuCutItem = mnuEditMenu->addAction("&Cut");
    mnuCopyItem = mnuEditMenu->addAction("Cop&y");
    mnuPasteItem = mnuEditMenu->addAction("&Paste");
    mnuEditMenu->addSeparator()->setObjectName("mnuDivider1");
    mnuSelectItem = mnuEditMenu->addAction("&Select All");
    mnuOpenItem->setObjectName("mnuOpenItem");
    mnuSaveItem->setObjectName("mnuSaveItem");
    mnuUndoItem->setObjectName("mnuUndoItem");
    mnuCutItem->setObjectName("mnuCutItem");
    mnuCopyItem->setObjectName("mnuCopyItem");
    mnuPasteItem->setObjectName("mnuPasteItem");
    mnuSelectItem->setObjectName("mnuSelectItem");

    // Tool row.
    Command4 = new QPushButton(alignmentIcon(false), QString(), this);
    Command5 = new QPushButton(alignmentIcon(true), QString(), this);
    Command4->setToolTip("Left");
    Command5->setToolTip("Center");
    for (QPushButton* b : {Command4, Command5})
        b->setFixedSize(375 / kTwips + 2, 375 / kTwips);
    Command8 = styleButton(this, "&B", [](QFont& f) { f.setBold(true); });
    Command10 = styleButton(this, "&I", [](QFont& f) { f.setItalic(true); });
    Command11 = styleButton(this, "&U", [](QFont& f) { f.setUnderline(true); });
    Command12 = styleButton(this, "&S", [](QFont& f) { f.setStrikeOut(true); });
    Command13 = new QPushButton("Font Color", this);
    Command13->setFixedHeight(375 / kTwips);
    Command3 = new QPushButton(this);
    Command3->setFixedSize(375 / kTwips + 2, 375 / kTwips);
    Combo2 = new QComboBox(this);
    Combo2->setObjectName("Combo2");
    // 2415 / 15 = 161 pixels for font names and 975 / 15 = 65 pixels for sizes.
    Combo2->setMinimumWidth(2415 / kTwips);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName("Combo1");
    Combo1->setMinimumWidth(975 / kTwips);
    auto* nameBox = new QVBoxLayout;
    nameBox->setSpacing(0);
    nameBox->addWidget(new QLabel("Font Name", this));
    nameBox->addWidget(Combo2);
    auto* sizeBox = new QVBoxLayout;
    sizeBox->setSpacing(0);
    sizeBox->addWidget(new QLabel("Font Size", this));
    sizeBox->addWidget(Combo1);
    auto* tools = new QHBoxLayout;
    tools->setSpacing(2);
    tools->addWidget(Command4, 0, Qt::AlignBottom);
    tools->addWidget(Command5, 0, Qt::AlignBottom);
    tools->addSpacing(8);
    for (QPushButton* b : {Command8, Command10, Command11, Command12, Command13, Command3})
        tools->addWidget(b, 0, Qt::AlignBottom);
    tools->addSpacing(8);
    tools->addLayout(nameBox, 1);
    tools->addLayout(sizeBox);

    // The editor: black on white, Times New Roman 12 points, as a page shows by default.
    Text1 = new ParagraphEditor(this);
    Text1->setObjectName("Text1");
    // At least 200 by 100 pixels (3000 by 1500 twips).
    Text1->frame()->setMinimumSize(3000 / kTwips, 1500 / kTwips);
    QPalette pal = Text1->palette();
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Window, Qt::white);
    Text1->setPalette(pal);
    Text1->frame()->setPalette(pal);
    QFont times(QStringLiteral("Times New Roman"));
    times.setPointSizeF(12);
    Text1->setFont(times);
    // Undo applies the editor's own history of typing and formatting.
    Text1->document()->setUndoRedoEnabled(true);
    // Text2 is never shown; RichTextToHtml uses it as a scratch buffer.
    Text2 = new vb::RichTextBox(this);
    Text2->setObjectName("Text2");
    Text2->hide();

    Command1 = new QPushButton("&OK", this);
    Command2 = new QPushButton("Cancel", this);
    const std::pair<QPushButton*, const char*> named[] = {
        {Command4, "Command4"},   {Command5, "Command5"},   {Command8, "Command8"},
        {Command10, "Command10"}, {Command11, "Command11"}, {Command12, "Command12"},
        {Command13, "Command13"}, {Command3, "Command3"},   {Command1, "Command1"},
        {Command2, "Command2"},
    };
    for (const auto& [button, name] : named)
        button->setObjectName(name);
    QHBoxLayout* buttons = CentredButtons({Command1, Command2}, 1455, 15);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(tools);
    layout->addWidget(Text1->frame(), 1);
    layout->addLayout(buttons);

    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    connect(Command10, &QPushButton::clicked, this, [this] { Command10_Click(); });
    connect(Command11, &QPushButton::clicked, this, [this] { Command11_Click(); });
    connect(Command12, &QPushButton::clicked, this, [this] { Command12_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command13, &QPushButton::clicked, this, [this] { Command13_Click(); });
    // activated is emitted only for a user's choice, so syncCombos setting the index does not
    // reformat the selection.
    connect(Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(Text1, &vb::RichTextBox::KeyUp, this, [this](int key, int shift) { Text1_KeyUp(key, shift); });
    connect(Text1, &vb::RichTextBox::MouseUp, this,
            [this](int button, int shift, int x, int y) { Text1_MouseUp(button, shift, x, y); });
    connect(mnuOpenItem, &QAction::triggered, this, [this] { mnuOpenItem_Click(); });
    connect(mnuSaveItem, &QAction::triggered, this, [this] { mnuSaveItem_Click(); });
    connect(mnuUndoItem, &QAction::triggered, this, [this] { mnuUndoItem_Click(); });
    connect(mnuCutItem, &QAction::triggered, this, [this] { mnuCutItem_Click(); });
    connect(mnuCopyItem, &QAction::triggered, this, [this] { mnuCopyItem_Click(); });
    connect(mnuPasteItem, &QAction::triggered, this, [this] { mnuPasteItem_Click(); });
    connect(mnuSelectItem, &QAction::triggered, this, [this] { mnuSelectItem_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    // The filter catches the editor's resize events so the wrapping margin follows its width.
    Text1->installEventFilter(this);

    // Runs before sizing, so the filled combos count in the size hint.
    Form_Load();

    // At least 496 by 330 pixels (7440 by 4950 twips), or the size hint if that is larger.
    resize(std::max(7440 / kTwips, sizeHint().width()), std::max(4950 / kTwips, sizeHint().height()));
    CentreOnScreen(this);
    Text1->setFocus();
}

void Form10::Form_Load()
{
    // An index of -1 leaves both combos blank until a selection is synced or the user chooses an
    // item.
    Combo1->addItems({"8", "10", "12", "14", "18", "24", "36"});
    Combo1->setCurrentIndex(-1);
    // Names are sorted without regard to case.
    QStringList fonts = m_host.FontNames();
    fonts.sort(Qt::CaseInsensitive);
    Combo2->addItems(fonts);
    Combo2->setCurrentIndex(-1);
    // The bullet: character 149 of the Windows code page.
    Command3->setText(QString(QChar(0x2022)));
    QFont bulletFont(QStringLiteral("Times New Roman"));
    bulletFont.setPointSizeF(11.25);
    Command3->setFont(bulletFont);
}

void Form10::Form_Resize()
{
    // Lines wrap 500 twips short of the editor's right edge; a window too small for that
    // leaves the margin as it was.
    const int margin = Text1->width() * kTwips - 500;
    if (margin > 0)
        Text1->setRightMargin(margin);
}

bool Form10::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1 && event->type() == QEvent::Resize)
        Form_Resize();
    // The event is only observed, never consumed.
    return QDialog::eventFilter(watched, event);
}

void Form10::backToEditor()
{
    // A clicked button takes focus; giving it back lets typing continue in the editor.
    Text1->setFocus();
}

void Form10::Command8_Click()
{
    Text1->setSelBold(toggled(Text1->SelBold()));
    backToEditor();
}

void Form10::Command10_Click()
{
    Text1->setSelItalic(toggled(Text1->SelItalic()));
    backToEditor();
}

void Form10::Command11_Click()
{
    Text1->setSelUnderline(toggled(Text1->SelUnderline()));
    backToEditor();
}

void Form10::Command12_Click()
{
    Text1->setSelStrikeThru(toggled(Text1->SelStrikeThru()));
    backToEditor();
}

void Form10::Command3_Click()
{
    Text1->setSelBullet(toggled(Text1->SelBullet()));
    // Bullet changes also ask the editor's frame to repaint.
    Text1->frame()->update();
    backToEditor();
}

void Form10::Command4_Click()
{
    // Alignment is set outright rather than toggled.
    Text1->setSelCentered(false);
    backToEditor();
}

void Form10::Command5_Click()
{
    Text1->setSelCentered(true);
    backToEditor();
}

void Form10::Command13_Click()
{
    // The colour dialog starts from the selection's colour, or from black when the selection is
    // mixed; a cancelled or invalid choice leaves the colour unchanged.
    const std::optional<QColor> picked = vb::dialogs().chooseColor(Text1->SelColor().value_or(QColor(Qt::black)));
    if (picked && picked->isValid())
        Text1->setSelColor(*picked);
    backToEditor();
}

void Form10::Combo2_Click()
{
    Text1->setSelFontName(Combo2->currentText());
    backToEditor();
}

void Form10::Combo1_Click()
{
    // The items are a fixed list of whole numbers, so the text always parses: "12" sets 12 points.
    Text1->setSelFontSize(Combo1->currentText().toDouble());
    backToEditor();
}

void Form10::syncCombos()
{
    // An empty or mixed name, or one not in the list (matched exactly, case included), leaves
    // Combo2 as it was.
    if (const std::optional<QString> name = Text1->SelFontName(); name && !name->isEmpty())
        if (const int i = Combo2->findText(*name, Qt::MatchFixedString | Qt::MatchCaseSensitive); i >= 0)
            Combo2->setCurrentIndex(i);
    if (const std::optional<double> size = Text1->SelFontSize())
        if (const int i = Combo1->findText(QString::number(*size), Qt::MatchFixedString); i >= 0)
            Combo1->setCurrentIndex(i);
}

void Form10::Text1_KeyUp(int keyCode, int)
{
    // Only the arrow-key range syncs the combos; typing does not.
    if (keyCode >= vb::vbKeyLeft && keyCode <= vb::vbKeyDown)
        syncCombos();
}

void Form10::Text1_MouseUp(int button, int, int x, int y)
{
    // x and y arrive in twips, so x = 1500 places the menu 100 pixels in from the editor's left
    // edge.
    if (button == vb::vbLeftButton)
        syncCombos();
    else if (button == vb::vbRightButton)
        mnuEditMenu->popup(Text1->mapToGlobal(QPoint(x / kTwips, y / kTwips)));
}

void Form10::mnuOpenItem_Click()
{
    FileAsk ask;
    ask.filter = FileFilter();
    const std::optional<QString> path = m_host.AskFile(ask);
    // A cancelled prompt or an empty path does nothing.
    if (!path || path->isEmpty())
        return;
    QString error;
    // The file name decides whether the file is read as rich text or as plain text; a failure
    // shows the error and returns.
    if (!Text1->LoadFileAs(*path, IsRichTextFileName(*path), &error)) {
        vb::MsgBox(error, vb::MsgButtons::OK, vb::MsgIcon::Exclamation);
        return;
    }
    // The opened file replaces the passage as a whole; undo does not reach behind it.
    Text1->document()->clearUndoRedoStacks();
    Text1->setSelStart(0);
    // With the whole passage selected, the margin is reapplied and the bullet indent is set across
    // every paragraph before the selection collapses.
    Text1->setSelection(0, Text1->Length());
    Form_Resize();
    Text1->setBulletIndent(200);
    Text1->setSelLength(0);
    // The editor knows left and centred paragraphs only, so right-aligned ones of the file
    // have already become left-aligned.
    Text1->setSelStart(0);
}

void Form10::mnuSaveItem_Click()
{
    FileAsk ask;
    ask.filter = FileFilter();
    ask.save = true;
    const std::optional<QString> path = m_host.AskFile(ask);
    if (!path || path->isEmpty())
        return;
    QString error;
    // Saved as rich text or plain text according to the file name.
    if (!Text1->SaveFileAs(*path, IsRichTextFileName(*path), &error))
        vb::MsgBox(error, vb::MsgButtons::OK, vb::MsgIcon::Exclamation);
}

void Form10::mnuUndoItem_Click()
{
    // Focus first, so the undo acts on the editor's history.
    Text1->setFocus();
    Text1->undo();
}

void Form10::mnuCopyItem_Click()
{
    // Copy and Cut act only on a non-empty selection.
    if (Text1->SelLength() > 0)
        Text1->copy();
}

void Form10::mnuCutItem_Click()
{
    if (Text1->SelLength() > 0)
        Text1->cut();
}

void Form10::mnuPasteItem_Click()
{
    // Rich text when the clipboard has it, plain text otherwise; nothing pasteable leaves
    // the selection as it is.
    Text1->paste();
}

void Form10::mnuSelectItem_Click()
{
    // Selects from position 0 through the editor's full length.
    Text1->setSelection(0, Text1->Length());
}

void Form10::Command1_Click()
{
    // The markup is built before the dialog closes, while the editor's content is still in place.
    const QString text = ParagraphMarkup(RichTextToHtml(*Text1, *Text2));
    // The dialog closes and the host's editor gets focus before the text is handed over, so the
    // insertion goes there.
    close();
    FocusActiveEditor(m_host);
    m_host.PortableColor(text);
}

void Form10::Command2_Click()
{
    // Cancel closes without inserting anything, then returns focus to the host's editor.
    close();
    FocusActiveEditor(m_host);
}
