/*
 * Checks the VRML sitemap generator at two levels. VrmlWorld turns a VrmlSiteMap (central text,
 * captioned planets with optional addresses, anchor target) into CR LF separated lines. The
 * Orbiter window collects those same values from its controls. kTwoPlanetWorld spells out the
 * whole expected world for a two-planet site; TwoPlanetText joins it, and the window tests reuse
 * it. The window tests drive buttons and colour swatches through scripted dialogs, a recording
 * launcher and a recording host, so preview, save and exit are checked without a real viewer, file
 * dialog or document.
 */
#include "wizards/VrmlOrbiter.h"
#include "wizards/VrmlWorld.h"

#include "editor/DocumentWindow.h"
#include "platform/RichTextBox.h"
#include "platform/Settings.h"
#include "support/Clicks.h"
#include "support/Files.h"
#include "support/MainWindowFixture.h"
#include "support/Printers.h"
#include "support/RecordingMarkupHost.h"
#include "support/TestDoubles.h"
#include "support/TextLines.h"

#include <QComboBox>
#include <QGroupBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Readable failures.
namespace {

// The world for a small site: one linked page and one without an address.
const char* const kTwoPlanetWorld[] = {
    "#VRML V2.0 utf8",
    "DEF StartingPoint Viewpoint {", "position 0 0 6", "}",
    "DEF ROT OrientationInterpolator {", "key [ 0, ,0.5, 1 ]",
    "keyValue [ 0 1 0 0, 0 1 0 3.14, 0 1 0 6.27 ]", "}",
    "DEF TS TimeSensor {", "cycleInterval 6", "stopTime -1", "loop TRUE", "}",
    // the sun
    "Transform {", "translation 0 0 0", "children [", "Shape {", "geometry Sphere { radius 0.7 }",
    "appearance Appearance {", "material Material {",
    "diffuseColor 1.000000 1.000000 0.000000", "emissiveColor 1.000000 1.000000 0.000000",
    "}", "}", "}", "]", "}",
    // the central text
    "Transform {", "translation 0 1 0", "children [", "Billboard {", "children [", "Shape {",
    "geometry Text {", "string \"My Site\"", "fontStyle FontStyle { justify \"MIDDLE\" }", "}",
    "appearance Appearance {", "material Material { diffuseColor 1.000000 1.000000 1.000000 }",
    "}", "}", "]", "}", "]", "}",
    "DEF T Transform {", "children [",
    // planet 0, linked
    "Anchor {", "url [ \"index.htm\" ]", "parameter [ \"target=_self\" ]", "children [",
    "Transform {", "translation 3.000000 0 0.000000", "children [", "Shape {",
    "geometry Sphere { radius 0.3 }", "appearance Appearance {",
    "material Material { diffuseColor 0.501961 1.000000 1.000000 }", "}", "}", "]", "}",
    "Transform {", "translation 3.000000 0.4 0.000000", "children [", "Billboard {", "children [",
    "Shape {", "geometry Text {", "string \"Home \"", "fontStyle FontStyle {", "justify \"MIDDLE\"",
    "size 0.2", "}", "}", "appearance Appearance {",
    "material Material { diffuseColor 1.000000 1.000000 1.000000 }", "}", "}", "]", "}", "]", "}",
    "]", "}",
    // planet 1, no address
    "Transform {", "translation -2.999996 0 0.004778", "children [", "Shape {",
    "geometry Sphere { radius 0.3 }", "appearance Appearance {",
    "material Material { diffuseColor 0.501961 1.000000 1.000000 }", "}", "}", "]", "}",
    "Transform {", "translation -2.999996 0.4 0.004778", "children [", "Billboard {", "children [",
    "Shape {", "geometry Text {", "string \"Plans \"", "fontStyle FontStyle {", "justify \"MIDDLE\"",
    "size 0.2", "}", "}", "appearance Appearance {",
    "material Material { diffuseColor 1.000000 1.000000 1.000000 }", "}", "}", "]", "}", "]", "}",
    // the tail
    "]", "}", "ROUTE TS.fraction_changed TO ROT.set_fraction",
    "ROUTE ROT.value_changed TO T.set_rotation",
};

VrmlSiteMap TwoPlanetSite()
{
    // Builds the site that kTwoPlanetWorld describes. The second planet's empty address is what
    // leaves it without an Anchor block.
    VrmlSiteMap site;
    site.centralText = "My Site";
    site.planets = {{"Home", "index.htm"}, {"Plans", ""}};
    return site;
}

QString TwoPlanetText()
{
    QString text;
    for (const char* line : kTwoPlanetWorld)
        text += QString::fromLatin1(line) + "\r\n";
    return text;
}

// The "translation x 0 z" lines of the spheres, in ring order.
QStringList SphereTranslations(const QString& world)
{
    QStringList found;
    // Keeps only sphere positions. The sun's 'translation 0 0 0' is excluded by name; captions sit
    // at y 0.4 and the central text at y 1, so the y test drops them. mid(12) strips 'translation
    // ', leaving for example '3.000000 0 0.000000'.
    for (const QString& line : vbtest::CrlfLines(world))
        if (line.startsWith("translation ") && line.split(' ').value(2) == "0"
            && line != "translation 0 0 0")
            found << line.mid(12);
    return found;
}

} // namespace

TEST(VrmlWorld, ASmallSiteGivesTheWholeWorldExactly)
{
    // Compared as one string, so any change in spacing, digits or line ends fails here.
    EXPECT_EQ(VrmlWorld(TwoPlanetSite()), TwoPlanetText());
}

TEST(VrmlWorld, PlanetsStandOnTheRingAsTheGeneratorAlwaysPlacedThem)
{
    // Positions are pinned to six decimals, small offsets included. With two planets the second
    // sits at z 0.004778, not exactly opposite the first; with four, the quarter points carry x
    // 0.002389 and -0.007167.
    const struct { int planets; QStringList positions; } cases[] = {
        {1, {"3.000000 0 0.000000"}},
        {2, {"3.000000 0 0.000000", "-2.999996 0 0.004778"}},
        {4, {"3.000000 0 0.000000", "0.002389 0 2.999999", "-2.999996 0 0.004778",
             "-0.007167 0 -2.999991"}},
    };
    for (const auto& c : cases) {
        VrmlSiteMap site;
        for (int i = 0; i < c.planets; ++i)
            site.planets.append({QString("P%1").arg(i), ""});
        const QString world = VrmlWorld(site);
        EXPECT_EQ(SphereTranslations(world), c.positions) << c.planets;
        // The cycle time is three per planet: 3, 6 and 12 for these cases.
        EXPECT_TRUE(vbtest::CrlfLines(world).contains(QString("cycleInterval %1").arg(3 * c.planets)));
    }
}

TEST(VrmlWorld, NumbersUseAPointWhateverTheLocale)
{
    // The default locale is saved first and restored before the assertion, so a failure cannot
    // leave later tests under a locale that writes a decimal comma.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString world = VrmlWorld(TwoPlanetSite());
    QLocale::setDefault(before);
    EXPECT_EQ(world, TwoPlanetText());
}

TEST(VrmlWorld, ColoursAreThreeChannelsWithSixDecimals)
{
    // Each channel is divided by 255 and printed with six decimals: 128 gives 0.501961, 1 gives
    // 0.003922 and 254 gives 0.996078.
    const struct { long long color; const char* text; } cases[] = {
        {vb::RGB(255, 255, 0), "1.000000 1.000000 0.000000"},
        {vb::RGB(128, 255, 255), "0.501961 1.000000 1.000000"},
        {vb::RGB(0, 0, 0), "0.000000 0.000000 0.000000"},
        {vb::RGB(1, 2, 254), "0.003922 0.007843 0.996078"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VRMLColor(c.color), c.text);
}

TEST(VrmlWorld, AnchorsFollowTheAddressAndTheTargetAsTyped)
{
    VrmlSiteMap site;
    site.planets = {{"A \"quoted\" one", "http://example.org/a.htm"}};
    // An empty target is still written, as 'target=' with nothing after it.
    site.target = "";
    const QStringList lines = vbtest::CrlfLines(VrmlWorld(site));
    // A planet with an address opens an Anchor block. Its first four lines carry the address and
    // the target exactly as given.
    const int anchor = int(lines.indexOf("Anchor {"));
    ASSERT_GE(anchor, 0);
    EXPECT_EQ(lines.mid(anchor, 4), (QStringList{"Anchor {", "url [ \"http://example.org/a.htm\" ]",
                                                 "parameter [ \"target=\" ]", "children ["}));
    // Texts go in unchanged, quotes and all.
    EXPECT_TRUE(lines.contains("string \"A \"quoted\" one \""));
    // The anchor closes right after the caption, before the ring's group closes.
    const int lastMaterial = int(lines.lastIndexOf(QRegularExpression("material Material.*")));
    // After the caption's last material line, six lines close its appearance, shape, billboard and
    // transform. Two more close the anchor, two close the ring group, and the two ROUTE lines end
    // the world.
    EXPECT_EQ(lines.mid(lastMaterial + 1),
              (QStringList{"}", "}", "]", "}", "]", "}", /* anchor */ "]", "}", /* ring */ "]", "}",
                           "ROUTE TS.fraction_changed TO ROT.set_fraction",
                           "ROUTE ROT.value_changed TO T.set_rotation"}));
}

// ---- The window ----

class OrbiterTest : public ::testing::Test {
protected:
    // Declared before 'orbiter' because members are built in declaration order and destroyed in
    // reverse. The settings, dialogs, launcher and host therefore exist for the Orbiter's whole
    // life.
    vbtest::TempSettings settings;
    vbtest::ScriptedDialogs dialogs;
    vbtest::RecordingLauncher launcher;
    vbtest::RecordingMarkupHost host;
    Orbiter orbiter{host};

    // Fills the caption and address boxes and presses Add, as a user would.
    void addPlanet(const QString& caption, const QString& url)
    {
        orbiter.Text1->setText(caption);
        orbiter.Text2->setText(url);
        orbiter.Command2->click();
    }
    // List1 holds the captions shown to the user. List2 holds the addresses in the same order and
    // stays hidden.
    QStringList captions() const
    {
        QStringList s;
        for (int i = 0; i < orbiter.List1->count(); ++i)
            s << orbiter.List1->item(i)->text();
        return s;
    }
    QStringList addresses() const
    {
        QStringList s;
        for (int i = 0; i < orbiter.List2->count(); ++i)
            s << orbiter.List2->item(i)->text();
        return s;
    }
};

TEST_F(OrbiterTest, StartsWithItsDesignedCaptionsAndValues)
{
    EXPECT_EQ(orbiter.windowTitle(), "VRML Orbiter (Sitemap Construction)");
    const struct { QWidget* w; const char* caption; const char* tip; } controls[] = {
        {orbiter.Label3, "Central Text", "Text Hovering over the sun"},
        {orbiter.Label1, "Caption", "Caption of the planet"},
        {orbiter.Label2, "URL", "The web page/site the planet leads to."},
        {orbiter.Command2, "&Add", "Adds a planet to the system."},
        {orbiter.Command3, "&Delete", "Removes a planet from the system."},
        {orbiter.Command1, "&Preview", "Activates your VRML 2.0 Browser to preview the world."},
        {orbiter.Command4, "&Save File", "Saves the VRML file"},
        {orbiter.Command5, "Exit", ""},
        {orbiter.Label4, "Planet Color", ""},
        {orbiter.Label5, "Sun Color", ""},
        {orbiter.Label6, "Text Color", ""},
    };
    for (const auto& c : controls) {
        const QString text = qobject_cast<QLabel*>(c.w) ? qobject_cast<QLabel*>(c.w)->text()
                                                        : qobject_cast<QPushButton*>(c.w)->text();
        EXPECT_EQ(text, c.caption);
        EXPECT_EQ(c.w->toolTip(), c.tip) << c.caption;
    }
    EXPECT_EQ(orbiter.Frame3->title(), "Spheres");
    EXPECT_EQ(orbiter.Frame1->title(), "Colors");
    EXPECT_EQ(orbiter.Frame2->title(), "Target Frame for Anchors");
    EXPECT_EQ(orbiter.txtTarget->currentText(), "_self");
    QStringList targets;
    for (int i = 0; i < orbiter.txtTarget->count(); ++i)
        targets << orbiter.txtTarget->itemText(i);
    EXPECT_EQ(targets, (QStringList{"_blank", "_parent", "_self", "_top"}));
    // These defaults are the colours kTwoPlanetWorld's material lines assume: planet 0.501961 1 1,
    // a yellow sun and white text.
    EXPECT_EQ(Orbiter::SwatchColor(orbiter.lblPlanetColor), vb::RGB(128, 255, 255));
    EXPECT_EQ(Orbiter::SwatchColor(orbiter.lblSunColor), vb::RGB(255, 255, 0));
    EXPECT_EQ(Orbiter::SwatchColor(orbiter.lblTextColor), vb::RGB(255, 255, 255));
    EXPECT_FALSE(orbiter.List2->isVisibleTo(&orbiter));
}

TEST_F(OrbiterTest, AddAndDeleteKeepCaptionsAndAddressesTogether)
{
    addPlanet("Home", "index.htm");
    EXPECT_TRUE(orbiter.Text1->text().isEmpty());
    EXPECT_TRUE(orbiter.Text2->text().isEmpty());
    // An empty caption is refused, and the address box keeps its text. That is why it is cleared
    // by hand before the next add.
    addPlanet("", "ignored.htm"); // no caption: nothing is added
    EXPECT_EQ(orbiter.Text2->text(), "ignored.htm");
    orbiter.Text2->clear();
    addPlanet("Plans", "");
    addPlanet("News", "news.htm");
    EXPECT_EQ(captions(), (QStringList{"Home", "Plans", "News"}));
    EXPECT_EQ(addresses(), (QStringList{"index.htm", "", "news.htm"}));

    // Deleting row 1 removes 'Plans' together with its empty address, so the two lists stay
    // paired.
    orbiter.List1->setCurrentRow(1);
    orbiter.Command3->click();
    EXPECT_EQ(captions(), (QStringList{"Home", "News"}));
    EXPECT_EQ(addresses(), (QStringList{"index.htm", "news.htm"}));
    // Delete clears the selection, so a second press has no row to take.
    EXPECT_TRUE(orbiter.List1->selectedItems().isEmpty()) << "no planet is selected after Delete";
    orbiter.Command3->click();
    EXPECT_EQ(captions(), (QStringList{"Home", "News"})) << "a second Delete takes no other planet";

    // Without a selection Delete does nothing.
    orbiter.List1->setCurrentRow(-1);
    orbiter.Command3->click();
    EXPECT_EQ(captions().size(), 2);
    // A Delete without a selection raises no message box either.
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(OrbiterTest, TheWorldIsBuiltFromTheControls)
{
    // GenerateScene writes the world into RichTextBox1. The same inputs as TwoPlanetSite must give
    // the same text.
    orbiter.Text3->setText("My Site");
    addPlanet("Home", "index.htm");
    addPlanet("Plans", "");
    orbiter.GenerateScene();
    EXPECT_EQ(orbiter.RichTextBox1->Text(), TwoPlanetText());

    // A typed target that is not in the list is used as it stands. The sun swatch's colour reaches
    // the emissiveColor line.
    orbiter.txtTarget->setEditText("main");
    Orbiter::SetSwatchColor(orbiter.lblSunColor, vb::RGB(0, 0, 0));
    orbiter.GenerateScene();
    const QStringList lines = vbtest::CrlfLines(orbiter.RichTextBox1->Text());
    EXPECT_TRUE(lines.contains("parameter [ \"target=main\" ]"));
    EXPECT_TRUE(lines.contains("emissiveColor 0.000000 0.000000 0.000000"));
}

TEST_F(OrbiterTest, ASwatchTakesTheChosenColourAndKeepsItsOwnOnCancel)
{
    dialogs.answerColor(QColor(255, 0, 0));
    vbtest::Click(orbiter.lblPlanetColor);
    EXPECT_EQ(Orbiter::SwatchColor(orbiter.lblPlanetColor), vb::RGB(255, 0, 0));
    // A nullopt answer is the dialog's Cancel. The white text swatch keeps its colour.
    dialogs.answerColor(std::nullopt);
    vbtest::Click(orbiter.lblTextColor);
    EXPECT_EQ(Orbiter::SwatchColor(orbiter.lblTextColor), vb::RGB(255, 255, 255));
    dialogs.answerColor(QColor(0, 0, 128));
    // Calling the handler directly uses the same colour dialog as a mouse click.
    orbiter.lblSunColor_Click();
    EXPECT_EQ(Orbiter::SwatchColor(orbiter.lblSunColor), vb::RGB(0, 0, 128));
}

TEST_F(OrbiterTest, PreviewWritesAPrivateFileAndOpensItInTheViewer)
{
    // Preview needs at least one planet; with none, the launcher is never called.
    orbiter.Command1->click(); // no planets: nothing
    EXPECT_TRUE(launcher.opened.isEmpty());

    orbiter.Text3->setText("My Site");
    addPlanet("Home", "index.htm");
    addPlanet("Plans", "");
    orbiter.Command1->click();
    ASSERT_EQ(launcher.opened.size(), 1);
    const QString file = launcher.opened.first();
    EXPECT_EQ(file, orbiter.previewFile());
    EXPECT_TRUE(file.endsWith(".wrl"));
    EXPECT_EQ(vbtest::ReadBytes(file), TwoPlanetText().toUtf8());
    // The preview file must carry no group or other read or write permission bits.
    EXPECT_EQ(QFileInfo(file).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFileDevice::Permissions());
    EXPECT_TRUE(dialogs.boxes.empty());

    // The next preview rewrites the same file with the changed world.
    addPlanet("News", "news.htm");
    // Three planets now, so the rewritten file shows cycleInterval 9.
    orbiter.Command1->click();
    ASSERT_EQ(launcher.opened.size(), 2);
    EXPECT_EQ(launcher.opened.at(1), file);
    EXPECT_TRUE(vbtest::ReadUtf8(file).contains("cycleInterval 9\r\n"));
    // The preview file lives outside the test's folders, so it is removed by hand.
    QFile::remove(file);
}

class NoViewerLauncher : public vbtest::RecordingLauncher {
public:
    // Records the path as the base class does but reports failure, as when no program opens .wrl
    // files.
    bool openWithDefault(const QString& path) override
    {
        RecordingLauncher::openWithDefault(path);
        return false;
    }
};

TEST(OrbiterPreview, AMissingViewerOrAnUnwritableFileIsReported)
{
    vbtest::TempSettings settings;
    vbtest::ScriptedDialogs dialogs;
    vbtest::RecordingMarkupHost host;
    {
        NoViewerLauncher launcher;
        Orbiter orbiter(host);
        orbiter.Text1->setText("Home");
        orbiter.Command2_Click();
        // Each message box needs a queued answer; this one is taken by the viewer-failure message.
        dialogs.answer(vb::MsgResult::OK);
        orbiter.Command1_Click();
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_EQ(dialogs.boxes[0].text,
                  "Unable to start a VRML viewer. No program is set up to open .wrl files.");
        QFile::remove(orbiter.previewFile());
    }
    {
        vbtest::RecordingLauncher launcher;
        // A temporary "folder" that is a plain file: nothing can be made in it, even by root.
        QTemporaryDir dir;
        const QString notAFolder = vbtest::WriteBytes(dir.filePath("plain"), "x");
        // WriteBytes gives an empty path on failure, and then TMPDIR would not point at a plain
        // file.
        ASSERT_FALSE(notAFolder.isEmpty());
        const QByteArray oldTmp = qgetenv("TMPDIR");
        // With TMPDIR pointing at a plain file, the preview file cannot be created.
        qputenv("TMPDIR", notAFolder.toUtf8());
        Orbiter orbiter(host);
        orbiter.Text1->setText("Home");
        orbiter.Command2_Click();
        dialogs.answer(vb::MsgResult::OK);
        orbiter.Command1_Click();
        // The old value, or its absence, is restored before any assertion that could return early.
        if (oldTmp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", oldTmp);
        // Two boxes, because 'dialogs' outlives both blocks and still holds the first block's
        // message.
        ASSERT_EQ(dialogs.boxes.size(), 2u);
        EXPECT_EQ(dialogs.boxes[1].text, "Cannot write the VRML preview file.");
        EXPECT_TRUE(launcher.opened.isEmpty()) << "nothing to show";
    }
}

// Save offers the website folder and the .wrl filter. It writes to the returned path exactly,
// without adding an extension.
TEST_F(OrbiterTest, SaveFileWritesTheWorldWhereTheUserSays)
{
    QTemporaryDir dir;
    host.websiteFolder = dir.path();
    // With no planets, Save asks for nothing.
    orbiter.Command4->click(); // no planets: no dialog
    EXPECT_TRUE(dialogs.saveRequests.empty());

    orbiter.Text3->setText("My Site");
    addPlanet("Home", "index.htm");
    addPlanet("Plans", "");
    const QString path = dir.filePath("sitemap"); // no extension is added
    dialogs.answerSave(path);
    orbiter.Command4->click();
    ASSERT_EQ(dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(dialogs.saveRequests[0].filter, "VRML 2.0 File (*.wrl)");
    EXPECT_EQ(dialogs.saveRequests[0].folder, dir.path());
    EXPECT_EQ(vbtest::ReadBytes(path), TwoPlanetText().toUtf8());

    // Cancel and a folder that cannot take the file end quietly.
    dialogs.answerSave(std::nullopt);
    // Neither a cancelled dialog nor a path in a folder that does not exist raises a message or
    // opens a viewer.
    orbiter.Command4->click();
    dialogs.answerSave(dir.filePath("missing/sitemap.wrl"));
    orbiter.Command4->click();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing/sitemap.wrl")));
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_TRUE(launcher.opened.isEmpty());
}

TEST_F(OrbiterTest, ExitClosesTheWindowAndNothingReachesTheDocument)
{
    orbiter.show();
    addPlanet("Home", "index.htm");
    // Exit only hides the window; nothing is inserted into the host's document.
    orbiter.Command5->click();
    EXPECT_FALSE(orbiter.isVisible());
    EXPECT_TRUE(host.inserted.isEmpty());
}

class OrbiterMenuTest : public vbtest::MainWindowTest {};

TEST_F(OrbiterMenuTest, TheMenuItemOpensTheGenerator)
{
    // Written before load(). The callback below asserts that every modal window is the generator,
    // so no other modal window may open.
    vb::SaveSetting("Veltrane8", "Startup", "ShowStart", "no");
    load();
    bool shown = false;
    dialogs.onModal = [&](QWidget* w) {
        auto* orbiter = qobject_cast<Orbiter*>(w);
        ASSERT_TRUE(orbiter);
        shown = true;
        orbiter->Text1->setText("Home");
        orbiter->Command2_Click();
        orbiter->Command1_Click();
        orbiter->Command5_Click();
    };
    // The generator opens modally from the menu, so the callback adds a planet, previews and exits
    // before Dispatch returns.
    main->Dispatch("mnuVRMLItem");
    dialogs.onModal = nullptr;
    EXPECT_TRUE(shown);
    ASSERT_EQ(launcher.opened.size(), 1);
    EXPECT_TRUE(vbtest::ReadUtf8(launcher.opened.first()).startsWith("#VRML V2.0 utf8\r\n"));
    // Preview wrote outside any temporary folder, so the file is removed here.
    QFile::remove(launcher.opened.first());
}
