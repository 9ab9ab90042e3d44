// Loading the main window from the settings, and shutting down.
#include "app/MDIform1.h"

#include "app/MDIform1_editinghost.h"
#include "app/WebsitePanel.h"
#include "app/WindowPlacement.h"
#include "editor/DocumentFiles.h"
#include "editor/DocumentWindow.h"
#include "editor/WysiwygEditor.h"
#include "platform/Dialogs.h"
#include "platform/RichTextBox.h"
#include "platform/Settings.h"
#include "tools/TipsDialog.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <cmath>

using namespace vb;

namespace {

// A stored number held in a 16-bit field; text that is no number or does not fit falls
// back to the default.
int stored16(const QString& text, int fallback)
{
    const double v = Val(text);
    if (!IsNumeric(text) || !std::isfinite(v) || v < -32768 || v > 32767)
        return fallback;
    return int(std::lround(v));
}

QString programFolderStandIn()
{
    return QDir::homePath();
}

} // namespace

void MDIform1::MDIForm_Load(const QStringList& fontNames)
{
    SetHint("Getting Data From Computer");

    List6->clear();
    List6->addItems(fontNames);
    SaveSetting("Vx8", "Fonts", "Number", QString::number(List6->count()));
    for (int i = 0; i < List6->count(); ++i)
        SaveSetting("Vx8", "Fonts", QString::number(i), List6->item(i)->text());

    m_windowState = stored16(GetSetting("Vx8", "Previous", "WindowState", "2"), 2);
    if (m_windowState < 0 || m_windowState > 2)
        m_windowState = 2;
    if (m_windowState == 0)
        applyStoredPlacement();

    ColorBarSetup();

    Fonter = GetSetting("Veltrane8", "Settings", "Fontsize", "8.5");
    FonterName = GetSetting("Veltrane8", "Settings", "Fontname", "Arial");
    RichTextBox1->setSelStart(0);
    RichTextBox1->setSelLength(RichTextBox1->Length() + 3);
    RichTextBox1->setSelFontSize(EditorFontPoints(Fonter));
    RichTextBox1->setSelFontName(FonterName);

    Color1 = Val(GetSetting("Veltrane8", "Colors", "Tables", "8388736"));
    Color2 = Val(GetSetting("Veltrane8", "Colors", "Frames", "192"));
    Color3 = Val(GetSetting("Veltrane8", "Colors", "Links", "8388608"));
    Color4 = Val(GetSetting("Veltrane8", "Colors", "Comments", "8421504"));
    Color5 = Val(GetSetting("Veltrane8", "Colors", "Other", "32768"));
    Color6 = int(std::lround(Val(GetSetting("Veltrane8", "Colors", "ASP", "12583104"))));
    BrowserName = GetSetting("Veltrane8", "Settings", "Browser", "None");
    RefreshRate = stored16(GetSetting("Veltrane8", "Settings", "RefreshRate", "7"), 7);

    const QString countText = GetSetting("Veltrane8", "Graphics", "Count", "-1");
    const double k = Val(countText);
    // A count that is not a whole number in range keeps the built-in list (no number reads 0).
    if (k != -1 && k >= 0 && k <= 32767 && k == std::floor(k)) {
        List4->clear();
        for (int i = 0; i < int(k); ++i)
            List4->addItem(GetSetting("Veltrane8", "Graphics", QString::number(i), "-1"));
    }

    CustomBarSetup();

    const struct { QWidget* bar; const char* key; const char* item; } bars[] = {
        {Picture1, "Picture1", "mnuToolBarItem"},
        {Picture11, "Picture11", "mnuSetWebItem"},
        {Picture14, "Picture14", "mnuColorBarItem"},
        {Picture15, "Picture15", "mnuCustomItem"}};
    for (const auto& b : bars)
        setBarVisible(b.bar, b.item, GetSetting("Vx8", "Previous", b.key, "True") != "False");

    for (int i = 0; i < 4; ++i)
        RecentFiles[i] = GetSetting("Vx8", "RecentFiles", QString::number(i));
    ShowRecentFiles();

    const QString home = programFolderStandIn();
    Picture11->setDrive(GetSetting("Veltrane8", "Direct", "Drive", "/"));
    Picture11->setDir(GetSetting("Veltrane8", "Direct", "Director", home));
    Picture11->setFilePath(GetSetting("Veltrane8", "Direct", "FilePath", home));

    AddTags();

    switch (m_windowState) {
    case 1: showMinimized(); break;
    case 2: showMaximized(); break;
    default: show(); break;
    }

    loadFirstDocument();
}

void MDIform1::applyStoredPlacement()
{
    QRect screen(0, 0, 4096, 4096);
    if (QScreen* s = QGuiApplication::primaryScreen())
        screen = s->availableVirtualGeometry();
    // The stored values are the outer rectangle, frame included.
    PlaceOuterFrame(this, StoredOuterRect(GetSetting("Vx8", "Previous", "Top", "50"),
                                          GetSetting("Vx8", "Previous", "Left", "50"),
                                          GetSetting("Vx8", "Previous", "Width", "600"),
                                          GetSetting("Vx8", "Previous", "Height", "400"), screen));
}

void MDIform1::loadFirstDocument()
{
    DocumentWindow* doc = NewDocumentWindow();
    doc->setCaption("New 1");
    NewNum = 1;
    if (!UseIE)
        menuItem("mnuVisualItem")->setEnabled(false);
    // A file that cannot be read is named with the reason, and "New 1" stays empty.
    RichTextBox::DocumentFile file;
    const bool loaded = !m_commandLine.isEmpty() && ReadDocumentForOpening(m_commandLine, &file);
    if (loaded)
        ShowOpenedFile(*this, doc, m_commandLine, file);
    TextLength = 0;
    TextStart = 0;
    doc->Saver = true;
    SetHint(QString());
    // A page loaded above is coloured already; colouring it again would take as long again.
    if (loaded)
        TellAboutLineEnds(m_commandLine, file);
    else
        Smartcolor();
    if (ActiveForm() && ActiveForm()->Text1->Length() == 0)
        startup();
}

void MDIform1::startup()
{
    if (GetSetting("Veltrane8", "Startup", "ShowStart", "yes") == "yes")
        ShowTips(*this);
}

void MDIform1::mnuDidYouKnow_Click()
{
    Dispatch(QStringLiteral("mnuDidYouKnow"));
}

bool MDIform1::MDIForm_QueryUnload()
{
    Canceler = false;
    // A page being edited visually goes back into its document first (after its own
    // question), so the document's save question then covers it and nothing is lost.
    if (VisualEdit* visual = VisualEditWindow())
        visual->close();
    for (;;) {
        QList<DocumentWindow*> open;
        for (DocumentWindow* d : documentWindows())
            if (!d->IsClosed())
                open << d;
        if (open.isEmpty())
            break;
        DocumentWindow* doc = ActiveForm();
        if (!doc || doc->IsClosed())
            doc = open.last();
        // Closes it and takes it out of the document area (once: a second removal warns).
        const bool closed = CloseDocumentWindow(doc);
        if (Canceler)
            return false;
        if (!closed && !doc->IsClosed()) {
            // Something stopped the window from closing: keep it and the rest open.
            MsgBox("Cannot close " + doc->Caption() + "; the program stays open.", MsgButtons::OK,
                   MsgIcon::Exclamation);
            return false;
        }
    }
    saveLayout();
    m_ending = true;
    hide();
    return true;
}

void MDIform1::saveLayout()
{
    const auto flag = [](QWidget* bar) { return bar->isHidden() ? QString("False") : QString("True"); };
    SaveSetting("Vx8", "Previous", "Picture1", flag(Picture1));
    SaveSetting("Vx8", "Previous", "Picture11", flag(Picture11));
    SaveSetting("Vx8", "Previous", "Picture14", flag(Picture14));
    SaveSetting("Vx8", "Previous", "Picture15", flag(Picture15));
    // The outer rectangle, frame included, as start-up applies it.
    const QRect outer = frameGeometry();
    SaveSetting("Vx8", "Previous", "Top", QString::number(outer.y() * 15));
    SaveSetting("Vx8", "Previous", "Left", QString::number(outer.x() * 15));
    SaveSetting("Vx8", "Previous", "Width", QString::number(outer.width() * 15));
    SaveSetting("Vx8", "Previous", "Height", QString::number(outer.height() * 15));
    const QString state = isMinimized() ? "1" : isMaximized() ? "2" : "0";
    SaveSetting("Vx8", "Previous", "WindowState", state);
    SaveSetting("Veltrane8", "Direct", "Drive", Picture11->Drive());
    SaveSetting("Veltrane8", "Direct", "Director", Picture11->Dir());
    SaveSetting("Veltrane8", "Direct", "FilePath", Picture11->FilePath());
    for (int i = 0; i < 4; ++i)
        SaveSetting("Vx8", "RecentFiles", QString::number(i), RecentFiles[i]);
}
