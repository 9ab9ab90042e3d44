/*
 * Runs the VRML site map dialog. Planets are entered as a caption and an address, held at matching
 * rows of the visible List1 and the hidden List2, and coloured through three clickable swatches.
 * read() gathers the controls into a VrmlSiteMap, GenerateScene turns that map into world text
 * inside the hidden RichTextBox1, and Preview or Save File writes that box to disk. Preview keeps
 * reusing one private temporary file in m_previewFile while it exists, and opens it with the
 * desktop's default program. Both actions do nothing while no planet is listed.
 */
#include "wizards/VrmlOrbiter.h"

#include "wizards/PairedLists.h"
#include "wizards/WizardSupport.h"

#include "editor/DialogSupport.h"
#include "editor/FileFilters.h"
#include "editor/MarkupHost.h"
#include "platform/Dialogs.h"
#include "platform/Launcher.h"
#include "platform/RichTextBox.h"
#include "platform/TextFile.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryFile>
#include <QVBoxLayout>

namespace {

// The same message covers a temporary file that cannot be created and a write that fails.
const QString kCannotWritePreview = QStringLiteral("Cannot write the VRML preview file.");
const QString kNoViewer =
    QStringLiteral("Unable to start a VRML viewer. No program is set up to open .wrl files.");

// A new file only this user can read, in the temporary folder; empty when none can be made.
QString NewPrivateWorldFile()
{
    // QTemporaryFile replaces the XXXXXX with unique characters. fileName() holds the real name
    // only after open() succeeds, which is why the failure case returns an empty string.
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/VL8A-sitemap-XXXXXX.wrl"));
    file.setAutoRemove(false); // the viewer reads it after we are done
    if (!file.open())
        return QString();
    return file.fileName();
}

} // namespace

Orbiter::Orbiter(MarkupHost& host, QWidget* parent)
    : QDialog(parent, kWizardWindowFlags), m_host(host)
{
    setObjectName(QStringLiteral("Orbiter"));
    setWindowTitle(QStringLiteral("VRML Orbiter (Sitemap Construction)"));

    // Sets the object name and, when a tip is given, the tooltip; a null tip leaves the tooltip
    // untouched.
    const auto named = [](QWidget* w, const char* name, const char* tip = nullptr) {
        w->setObjectName(QString::fromLatin1(name));
        if (tip)
            w->setToolTip(QString::fromLatin1(tip));
    };

    Label3 = new QLabel(QStringLiteral("Central Text"), this);
    Text3 = new QLineEdit(this);
    named(Label3, "Label3", "Text Hovering over the sun");
    named(Text3, "Text3", "Text Hovering over the sun");

    Frame3 = new QGroupBox(QStringLiteral("Spheres"), this);
    named(Frame3, "Frame3");
    List1 = new QListWidget(Frame3);
    named(List1, "List1");
    // List2 is a hidden child of the dialog, not of Frame3. It only stores each planet's address
    // at the row of its caption in List1.
    List2 = new QListWidget(this);
    named(List2, "List2");
    List2->hide();
    Label1 = new QLabel(QStringLiteral("Caption"), Frame3);
    Text1 = new QLineEdit(Frame3);
    named(Label1, "Label1", "Caption of the planet");
    named(Text1, "Text1", "Caption of the planet");
    Label2 = new QLabel(QStringLiteral("URL"), Frame3);
    Text2 = new QLineEdit(Frame3);
    named(Label2, "Label2", "The web page/site the planet leads to.");
    named(Text2, "Text2", "The web page/site the planet leads to.");
    Command2 = new QPushButton(QStringLiteral("&Add"), Frame3);
    named(Command2, "Command2", "Adds a planet to the system.");
    Command3 = new QPushButton(QStringLiteral("&Delete"), Frame3);
    named(Command3, "Command3", "Removes a planet from the system.");
    Command2->setAutoDefault(false);
    Command3->setAutoDefault(false);

    auto* spheres = new QGridLayout(Frame3);
    spheres->addWidget(List1, 0, 0, 4, 1);
    spheres->addWidget(Label1, 0, 1);
    spheres->addWidget(Text1, 0, 2);
    spheres->addWidget(Label2, 1, 1);
    spheres->addWidget(Text2, 1, 2);
    auto* addDelete = new QHBoxLayout;
    addDelete->addWidget(Command2);
    addDelete->addWidget(Command3);
    spheres->addLayout(addDelete, 2, 1, 1, 2);
    spheres->setRowStretch(3, 1);
    spheres->setColumnStretch(0, 1);
    spheres->setColumnStretch(2, 1);

    Frame1 = new QGroupBox(QStringLiteral("Colors"), this);
    named(Frame1, "Frame1");
    Label4 = new QLabel(QStringLiteral("Planet Color"), Frame1);
    Label5 = new QLabel(QStringLiteral("Sun Color"), Frame1);
    Label6 = new QLabel(QStringLiteral("Text Color"), Frame1);
    named(Label4, "Label4");
    named(Label5, "Label5");
    named(Label6, "Label6");
    // A default VrmlSiteMap seeds the swatches and the target, so an untouched dialog produces the
    // same colours and target as a default map. The integer colours are turned into QColor by
    // vb::FromVbColor.
    const VrmlSiteMap defaults;
    lblPlanetColor = ColorSwatch(Frame1, "lblPlanetColor", vb::FromVbColor(defaults.planetColor), QSize(60, 20));
    lblSunColor = ColorSwatch(Frame1, "lblSunColor", vb::FromVbColor(defaults.sunColor), QSize(60, 20));
    lblTextColor = ColorSwatch(Frame1, "lblTextColor", vb::FromVbColor(defaults.textColor), QSize(60, 20));
    auto* colors = new QGridLayout(Frame1);
    colors->addWidget(Label4, 0, 0);
    colors->addWidget(lblPlanetColor, 0, 1);
    colors->addWidget(Label5, 1, 0);
    colors->addWidget(lblSunColor, 1, 1);
    colors->addWidget(Label6, 2, 0);
    colors->addWidget(lblTextColor, 2, 1);
    OnClick(lblPlanetColor, [this] { lblPlanetColor_Click(); });
    OnClick(lblSunColor, [this] { lblSunColor_Click(); });
    OnClick(lblTextColor, [this] { lblTextColor_Click(); });

    Frame2 = new QGroupBox(QStringLiteral("Target Frame for Anchors"), this);
    named(Frame2, "Frame2");
    txtTarget = new QComboBox(Frame2);
    named(txtTarget, "txtTarget");
    EditableAsTyped(txtTarget);
    txtTarget->addItems({"_blank", "_parent", "_self", "_top"});
    txtTarget->setCurrentText(defaults.target);
    auto* target = new QVBoxLayout(Frame2);
    target->addWidget(txtTarget);

    Command1 = new QPushButton(QStringLiteral("&Preview"), this);
    named(Command1, "Command1", "Activates your VRML 2.0 Browser to preview the world.");
    Command4 = new QPushButton(QStringLiteral("&Save File"), this);
    named(Command4, "Command4", "Saves the VRML file");
    Command5 = new QPushButton(QStringLiteral("Exit"), this);
    named(Command5, "Command5");
    for (QPushButton* b : {Command1, Command4, Command5})
        b->setAutoDefault(false);

    // Hidden; it only holds the last generated world so that SaveFile can write it.
    RichTextBox1 = new vb::RichTextBox(this);
    named(RichTextBox1, "RichTextBox1");
    RichTextBox1->hide();
    // The world declares itself UTF-8; its lines end in CR LF.
    RichTextBox1->setEncoding({vb::TextEncoding::Utf8, vb::TextEncoding::CRLF});

    auto* central = new QHBoxLayout;
    central->addWidget(Label3);
    central->addWidget(Text3, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(Frame1);
    side->addWidget(Frame2);
    side->addStretch(1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(Frame3, 1);
    middle->addLayout(side);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command4);
    buttons->addStretch(1);
    buttons->addWidget(Command5);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(central);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);

    FixDesignedSize(this, 6600, 4260);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    // Enter in the caption or address box adds the planet, as the Add button does.
    connect(Text1, &QLineEdit::returnPressed, this, [this] { Command2_Click(); });
    connect(Text2, &QLineEdit::returnPressed, this, [this] { Command2_Click(); });
}

// The leading :: reaches the free SwatchColor, which this static member of the same name would
// otherwise hide. Its QColor is then converted to the integer form the world builder takes.
long long Orbiter::SwatchColor(const QLabel* swatch)
{
    return vb::ToVbColor(::SwatchColor(swatch));
}

void Orbiter::SetSwatchColor(QLabel* swatch, long long color)
{
    ::SetSwatchColor(swatch, vb::FromVbColor(color));
}

// Captions pair with List2's addresses by row, and the colours go in as integers. The target is
// whatever the combo box holds, typed text included.
VrmlSiteMap Orbiter::read() const
{
    VrmlSiteMap map;
    map.centralText = Text3->text();
    map.planets = PairedEntries<VrmlPlanet>(List1, List2);
    map.planetColor = SwatchColor(lblPlanetColor);
    map.sunColor = SwatchColor(lblSunColor);
    map.textColor = SwatchColor(lblTextColor);
    map.target = txtTarget->currentText();
    return map;
}

void Orbiter::GenerateScene()
{
    RichTextBox1->setText(VrmlWorld(read()));
}

// An empty caption adds nothing, but an empty address is allowed and gives a planet with no link.
// Focus returns to the caption box so the next planet can be typed at once.
void Orbiter::Command2_Click()
{
    if (Text1->text().isEmpty())
        return;
    List1->addItem(Text1->text());
    List2->addItem(Text2->text());
    Text1->clear();
    Text2->clear();
    Text1->setFocus();
}

void Orbiter::Command3_Click()
{
    // The row comes from List1 alone, since List2 is hidden, and is applied to both lists so the
    // pairs stay aligned.
    const int index = SelectedRow(List1);
    if (index < 0)
        return;
    // Afterwards no planet is selected, so a second Delete does not take the next one.
    RemoveRow(List2, index);
    RemoveRow(List1, index);
}

// The world is regenerated on every preview, so the file always reflects the controls as they are
// now.
void Orbiter::Command1_Click()
{
    if (List1->count() == 0)
        return;
    GenerateScene();
    // A file of our own each time one is missing: never a fixed name another user could
    // have put in place.
    if (m_previewFile.isEmpty() || !QFileInfo::exists(m_previewFile))
        m_previewFile = NewPrivateWorldFile();
    // An empty name here means no temporary file could be made. Either failure shows
    // kCannotWritePreview and opens nothing.
    if (m_previewFile.isEmpty() || !RichTextBox1->SaveFile(m_previewFile)) {
        vb::MsgBox(kCannotWritePreview);
        return;
    }
    // When no viewer can be started, this is reported, but the written file and m_previewFile are
    // kept for the next preview.
    if (!vb::launcher().openWithDefault(m_previewFile))
        vb::MsgBox(kNoViewer);
}

// The scene is generated only after a path is chosen. A cancelled dialog or an empty path returns
// without touching RichTextBox1.
void Orbiter::Command4_Click()
{
    if (List1->count() == 0)
        return;
    vb::FileDialogRequest request;
    request.folder = m_host.WebsiteFolder();
    request.filter = DialogFilter(QStringLiteral("VRML 2.0 File (*.wrl)|*.wrl"));
    const std::optional<QString> path = vb::dialogs().saveFile(request);
    if (!path || path->isEmpty())
        return;
    GenerateScene();
    // A failed write ends quietly, as Cancel does.
    RichTextBox1->SaveFile(*path);
}

void Orbiter::Command5_Click()
{
    close();
}

// The swatch's present colour, as the QColor from the free ::SwatchColor, is handed to
// PickSwatchColor.
void Orbiter::pickColor(QLabel* swatch)
{
    PickSwatchColor(swatch, ::SwatchColor(swatch));
}
