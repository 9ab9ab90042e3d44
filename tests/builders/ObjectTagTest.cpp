/*
 * Tests building OBJECT or INSERT tags for catalogue controls. They cover the pure markup
 * functions, the catalogue parser and its file, the stored options, the control-list dialog with
 * its pop-up menu and options dialog, and the main-window menu item. The dialog tests run under
 * temporary settings, scripted modal dialogs and a recording host, which captures the inserted
 * text and the enable calls in place of a real document. The control-list fixture writes a
 * catalogue file before each test, and the dialogs read their rows from it. Options saved by one
 * step are the ones the next built tag uses, so saving and building must happen in that order.
 */
#include "builders/ControlCatalogue.h"
#include "builders/ControlListDialog.h"
#include "builders/ObjectTagMarkup.h"
#include "builders/ObjectTagOptionsDialog.h"

#include "editor/DocumentWindow.h"
#include "platform/RichTextBox.h"
#include "platform/Settings.h"
#include "support/Clicks.h"
#include "support/Files.h"
#include "support/MainWindowFixture.h"
#include "support/RecordingMarkupHost.h"
#include "support/TestDoubles.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// Fields are ProgID, class id and display name, in that order, as the no-ProgID and bare rows
// below show. The class id keeps its braces here; the tag strips them.
const ControlRow kCalendar{"MSCAL.Calendar.7", "{8E27C92B-1264-101C-8A2F-040224009C02}", "Calendar Control"};

// Positional builder for ObjectTagOptions. Judging by the expected tags, Obj picks OBJECT over
// INSERT, and TagClassID picks CLSID over PROGID. TagCase 0, 1 and 2 give upper, lower and
// capitalised words, Lines puts one attribute per line, and InclCode 1 adds CODEBASE. The width,
// height and code defaults match the 80 and 30 the default tag carries.
ObjectTagOptions Options(bool classId, bool obj, int tagCase, bool lines, int width = 80,
                         int height = 30, int inclCode = 0, const QString& code = "http://")
{
    ObjectTagOptions o;
    o.TagClassID = classId;
    o.Obj = obj;
    o.TagCase = tagCase;
    o.Lines = lines;
    o.InsWidth = width;
    o.InsHeight = height;
    o.InclCode = inclCode;
    o.Code = code;
    return o;
}

// Settings section the options are saved under, read back raw by StoredOption.
const char* const kOptions = "Options";

// Writes the control catalogue (the settings folder may not exist yet).
bool WriteCatalogue(const QByteArray& text)
{
    // The path is created first because TempSettings may leave the folder absent. Success is read
    // as a non-empty result from WriteBytes.
    QDir().mkpath(vb::SettingsFolder());
    return !vbtest::WriteBytes(ControlCatalogueFile(), text).isEmpty();
}
QString StoredOption(const QString& key) { return vb::GetSetting("Veltrane8", kOptions, key, "<none>"); }

} // namespace

// The tag a control gives under each state of the options.
TEST(ObjectTagMarkup, TagsFollowTheOptions)
{
    // No ProgID, so even with TagClassID false the tag must fall back to the class id.
    const ControlRow noProgId{"", "{0713E8A2-850A-101B-AFC0-4210102A8DA7}", "Progress Bar"};
    // The class id has no braces and the display name is empty, to show both are copied as they
    // stand.
    const ControlRow bare{"Bare.Thing", "0713E8A2", ""};
    // Only an opening brace, and a double blank inside the name.
    const ControlRow leadingBrace{"", "{ABC", "Odd  Name"};
    const struct {
        ControlRow control;
        ObjectTagOptions options;
        const char* tag;
    } cases[] = {
        // The defaults: one attribute per line.
        {kCalendar, ObjectTagOptions(),
         "<OBJECT\r\n\tID=\"Calendar Control\"\r\n\tCLASSID=\"CLSID:8E27C92B-1264-101C-8A2F-040224009C02\"\r\n"
         "\tWIDTH=80\r\n\tHEIGHT=30 >\r\n</OBJECT>"},
        {kCalendar, Options(false, false, 1, false, 80, 30, 1),
         "<insert id=\"Calendar Control\" classid=\"progid:MSCAL.Calendar.7\" width=80 height=30 "
         "codebase=\"http://\" ></insert>"},
        {kCalendar, Options(true, true, 2, false),
         "<Object Id=\"Calendar Control\" Classid=\"clsid:8E27C92B-1264-101C-8A2F-040224009C02\" Width=80 "
         "Height=30 ></Object>"},
        {kCalendar, Options(false, true, 2, false),
         "<Object Id=\"Calendar Control\" Classid=\"progid:MSCAL.Calendar.7\" Width=80 Height=30 ></Object>"},
        {kCalendar, Options(true, true, 0, true, 80, 30, 1),
         "<OBJECT\r\n\tID=\"Calendar Control\"\r\n\tCLASSID=\"CLSID:8E27C92B-1264-101C-8A2F-040224009C02\"\r\n"
         "\tWIDTH=80\r\n\tHEIGHT=30\r\n\tCODEBASE=\"http://\" >\r\n</OBJECT>"},
        {kCalendar, Options(false, false, 0, true, -5, 32767, 1, "http://x/cal.cab#version=1,0"),
         "<INSERT\r\n\tID=\"Calendar Control\"\r\n\tCLASSID=\"PROGID:MSCAL.Calendar.7\"\r\n"
         "\tWIDTH=-5\r\n\tHEIGHT=32767\r\n\tCODEBASE=\"http://x/cal.cab#version=1,0\" >\r\n</INSERT>"},
        // No ProgID: named by the class id whatever the option says.
        {noProgId, Options(false, true, 0, false),
         "<OBJECT ID=\"Progress Bar\" CLASSID=\"CLSID:0713E8A2-850A-101B-AFC0-4210102A8DA7\" WIDTH=80 "
         "HEIGHT=30 ></OBJECT>"},
        // A class id without braces is written unchanged; an empty display name stays empty.
        {bare, Options(true, true, 0, false),
         "<OBJECT ID=\"\" CLASSID=\"CLSID:0713E8A2\" WIDTH=80 HEIGHT=30 ></OBJECT>"},
        // Only a leading brace: just that one goes; blanks in the name stay.
        {leadingBrace, Options(true, true, 1, false),
         "<object id=\"Odd  Name\" classid=\"clsid:ABC\" width=80 height=30 ></object>"},
    };
    // The expected tag is streamed on failure so the failing case can be told apart.
    for (const auto& c : cases)
        EXPECT_EQ(BuildObjTag(c.control, c.options), QString::fromLatin1(c.tag)) << c.tag;
}

TEST(ObjectTagMarkup, CaseBracesAndBlock)
{
    // Case 2 lowers the whole text after its first letter, quote and colon included, so "ClsID:"
    // becomes "clsid:". A case outside 0 to 2, here 3, gives an empty string.
    EXPECT_EQ(ApplyTagCase("CLASSID=\"ClsID:", 2), "Classid=\"clsid:");
    EXPECT_EQ(ApplyTagCase("CodeBase=\"", 0), "CODEBASE=\"");
    EXPECT_EQ(ApplyTagCase("object", 3), "");
    // At most one leading "{" and one trailing "}" are removed, each on its own. So "{{A}}" keeps
    // its inner pair, and a lone "{" becomes empty.
    EXPECT_EQ(RemoveBraces("{A}"), "A");
    EXPECT_EQ(RemoveBraces("A}"), "A");
    EXPECT_EQ(RemoveBraces("{"), "");
    EXPECT_EQ(RemoveBraces("{{A}}"), "{A}");

    // Tags are joined by CRLF between the two comment lines. With no tags the comments sit on
    // adjacent lines, and neither the block's start nor its end carries a CRLF.
    EXPECT_EQ(ObjectTagBlock({}), "<!-- Begin Object Tag -->\r\n<!--End Object Tag -->");
    EXPECT_EQ(ObjectTagBlock({"<A>", "<B>"}), "<!-- Begin Object Tag -->\r\n<A>\r\n<B>\r\n<!--End Object Tag -->");
}

// Typed sizes: the leading number, halves to even, held within 16 bits.
TEST(ObjectTagMarkup, TypedSizes)
{
    // 12.5 goes to 12 and 13.5 to 14, rounding halves to even. Blanks inside " 1 2 " are dropped
    // to give 12, and a trailing unit as in "7px" is ignored. "1e9" is read as a number and then
    // held at 32767, just as "-99999" is held at -32768; text with no number gives 0.
    const struct { const char* text; int value; } cases[] = {
        {"80", 80}, {"12.5", 12}, {"13.5", 14}, {"", 0}, {"abc", 0}, {"7px", 7}, {" 1 2 ", 12},
        {"-3", -3}, {"32767", 32767}, {"40000", 32767}, {"-99999", -32768}, {"1e9", 32767},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TagSizeFromText(c.text), c.value) << c.text;
}

// --- the control catalogue ---

TEST(ControlCatalogue, ListsTheMarkedControlsInFileOrder)
{
    // Lines starting ";" or "#" are comments, and a bracketed line opens a section. {A} has no
    // Control key and {C} has Control=False, so neither is listed. NoBraces is listed even though
    // its Control value is empty. [{b}] is the same section as [{B}] regardless of case, so its
    // ProgID fills in that row. Values are trimmed and have their quotes removed.
    const QString text =
        "; my controls\n"
        "[{B}]\n"
        "Name=  Second Control  \n"
        "Control=1\n"
        "\n"
        "[{A}]\n"
        "Name=Not A Control\n"
        "ProgID=Some.Class\n"
        "[NoBraces]\n"
        "Name=\"Quoted Name\"\n"
        "ProgID= Quoted.Prog.1 \n"
        "Control=\n"
        "[{C}]\n"
        "Name=Switched Off\n"
        "Control=False\n"
        "# another comment\n"
        "[{b}]\n"
        "ProgID=Second.Prog\n";
    const std::vector<ControlRow> rows = ParseControlCatalogue(text);
    // Rows follow the first appearance of each section in the file, not their names.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].clsId, "{B}");
    EXPECT_EQ(rows[0].displayName, "Second Control");
    EXPECT_EQ(rows[0].progId, "Second.Prog"); // the class named again, without regard to case
    EXPECT_EQ(rows[1].clsId, "NoBraces");
    EXPECT_EQ(rows[1].displayName, "Quoted Name");
    EXPECT_EQ(rows[1].progId, "Quoted.Prog.1");

    // The text is cut at the first NUL and then trimmed, so the "rest" after it is lost.
    EXPECT_EQ(TrimAtNull(QString("  name") + QChar(0) + "rest"), "name");
    EXPECT_TRUE(ParseControlCatalogue("").empty());
    // Keys before any section header belong to no class and give no row.
    EXPECT_TRUE(ParseControlCatalogue("Name=Outside any class\nControl=1\n").empty());
}

TEST(ControlCatalogue, ReadsTheFileInTheSettingsFolder)
{
    vbtest::TempSettings settings;
    std::vector<ControlRow> table{kCalendar};
    // The table is replaced, not appended to: with no catalogue file the row put in beforehand is
    // cleared.
    ListRegisteredControls(table);
    EXPECT_TRUE(table.empty()); // no catalogue: no controls

    ASSERT_EQ(ControlCatalogueFile(), vb::SettingsFolder() + "/Controls.conf");
    // The name is written as UTF-8 bytes, and the check below expects it decoded as UTF-8.
    ASSERT_TRUE(WriteCatalogue("[{X}]\nName=Gr\xC3\xBC\xC3\x9F Control\nControl=1\n"));
    ListRegisteredControls(table);
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].displayName, QString::fromUtf8("Grüß Control"));
}

// --- the stored options ---

TEST(ObjectTagOptionsStore, SavesAndLoadsEveryOption)
{
    vbtest::TempSettings settings;
    // With nothing stored, every field loads as its default.
    EXPECT_EQ(LoadObjectTagOptions(), ObjectTagOptions());

    // Each field differs from the defaults, and the width is negative, to show saving does not
    // clamp.
    const ObjectTagOptions changed = Options(false, false, 2, false, -7, 120, 1, "http://host/a.cab");
    SaveObjectTagOptions(changed);
    // Booleans are stored as the words "True" and "False", and integers as decimal text.
    const struct { const char* key; const char* text; } stored[] = {
        {"TagClassID", "False"}, {"Obj", "False"}, {"TagCase", "2"}, {"Lines", "False"},
        {"Width", "-7"}, {"Height", "120"}, {"InclCode", "1"}, {"Code", "http://host/a.cab"},
    };
    for (const auto& s : stored)
        EXPECT_EQ(StoredOption(s.key), s.text) << s.key;
    EXPECT_EQ(LoadObjectTagOptions(), changed);
}

// A stored value the option cannot take gives its default.
TEST(ObjectTagOptionsStore, UnusableStoredValuesGiveTheDefaults)
{
    vbtest::TempSettings settings;
    // Each key gets text it cannot hold. A TagCase outside 0 to 2 and a Height past 16 bits fall
    // back to the default rather than being clamped, unlike TagSizeFromText.
    const struct { const char* key; const char* text; } bad[] = {
        {"TagClassID", "maybe"}, {"Obj", ""}, {"TagCase", "7"}, {"Lines", "yes please"},
        {"Width", "wide"}, {"Height", "99999"}, {"InclCode", "x"},
    };
    for (const auto& b : bad)
        vb::SaveSetting("Veltrane8", kOptions, b.key, b.text);
    EXPECT_EQ(LoadObjectTagOptions(), ObjectTagOptions());

    // These three are usable. "-1" for TagCase loads as 0, "12.5" as width 12 (the typed-size
    // rounding), and "0" as a false Lines.
    vb::SaveSetting("Veltrane8", kOptions, "TagCase", "-1");
    vb::SaveSetting("Veltrane8", kOptions, "Width", "12.5");
    vb::SaveSetting("Veltrane8", kOptions, "Lines", "0");
    const ObjectTagOptions o = LoadObjectTagOptions();
    EXPECT_EQ(o.TagCase, 0);
    EXPECT_EQ(o.InsWidth, 12);
    EXPECT_FALSE(o.Lines);
}

// --- the control list ---

class ControlListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Four sections: one with a ProgID, one without, one with no Control key that must not be
        // listed, and a lower-case name to test sorting.
        const QByteArray catalogue =
            "[{8E27C92B-1264-101C-8A2F-040224009C02}]\nName=Calendar Control\nProgID=MSCAL.Calendar.7\nControl=1\n"
            "[{0713E8A2-850A-101B-AFC0-4210102A8DA7}]\nName=Progress Bar\nControl=1\n"
            "[{11111111-0000-0000-0000-000000000000}]\nName=a helper class\n"
            "[{22222222-0000-0000-0000-000000000000}]\nName=animation\nProgID=Anim.1\nControl=1\n";
        ASSERT_TRUE(WriteCatalogue(catalogue));
    }

    // Item texts in list order, to compare against the expected sorting.
    QStringList listed(const frmControls& dlg) const
    {
        QStringList names;
        for (int i = 0; i < dlg.lstControls->count(); ++i)
            names << dlg.lstControls->item(i)->text();
        return names;
    }
    void select(frmControls& dlg, const QString& name)
    {
        // ASSERT inside this void helper only leaves the helper; the calling test carries on even
        // if the name was not found once.
        const auto found = dlg.lstControls->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        dlg.lstControls->setCurrentItem(found.first());
    }

    // Declared first so the temporary settings exist before the dialogs and host that follow, and
    // before SetUp writes the catalogue.
    vbtest::TempSettings settings;
    vbtest::ScriptedDialogs dialogs;
    vbtest::RecordingMarkupHost host;
};

TEST_F(ControlListTest, ListsTheControlsSortedByName)
{
    frmControls dlg(host);
    EXPECT_EQ(dlg.windowTitle(), "Pick Your ActiveX Control");
    EXPECT_FALSE(dlg.lstControls->isHidden());
    // "animation" sorts ahead of "Calendar Control", so the list order ignores case; a plain
    // character order would put capitals first.
    EXPECT_EQ(listed(dlg), QStringList({"animation", "Calendar Control", "Progress Bar"}));
    // Each item knows its row of the table, which keeps the catalogue's order.
    ASSERT_EQ(dlg.ControlTable.size(), 3u);
    // The first list item points to index 2 of ControlTable. The table keeps file order with the
    // helper class left out, so animation is third.
    EXPECT_EQ(dlg.lstControls->item(0)->data(Qt::UserRole).toInt(), 2);
    EXPECT_EQ(dlg.ControlTable[2].progId, "Anim.1");
    EXPECT_EQ(dlg.lstControls->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(dlg.Command1->text(), "&Cancel");

    // The pop-up: Copy (the default), a separator, Options.
    EXPECT_EQ(dlg.mnuCopy[0]->text(), "Copy");
    // mnuCopy is indexed as mnuCopy_Click takes it: 0 copies, 1 is the separator, and 2 opens
    // Options.
    EXPECT_TRUE(dlg.mnuCopy[1]->isSeparator());
    EXPECT_EQ(dlg.mnuCopy[2]->text(), "&Options...");
    EXPECT_EQ(dlg.mnuSub->defaultAction(), dlg.mnuCopy[0]);
}

TEST_F(ControlListTest, CopyInsertsTheSelectedControlAndLeavesTheClipboardAlone)
{
    // Filled in beforehand to show that Copy hands the block to the host and does not overwrite
    // the clipboard.
    QApplication::clipboard()->setText("the user's own text");
    frmControls dlg(host);
    select(dlg, "Calendar Control");
    dlg.mnuCopy_Click(0);
    ASSERT_EQ(host.inserted.size(), 1);
    EXPECT_EQ(host.inserted[0],
              "<!-- Begin Object Tag -->\r\n<OBJECT\r\n\tID=\"Calendar Control\"\r\n"
              "\tCLASSID=\"CLSID:8E27C92B-1264-101C-8A2F-040224009C02\"\r\n\tWIDTH=80\r\n\tHEIGHT=30 >\r\n"
              "</OBJECT>\r\n<!--End Object Tag -->");
    EXPECT_EQ(QApplication::clipboard()->text(), "the user's own text");
    // The host's enable calls are recorded; a true among them means the main window was given
    // input back.
    EXPECT_TRUE(host.enabledCalls.contains(true)); // the main window takes input again
}

TEST_F(ControlListTest, DoubleClickInsertsUnderTheStoredOptions)
{
    // Saved before the dialog is built, so the inserted tag must reflect these: INSERT, PROGID,
    // lower case, one line.
    SaveObjectTagOptions(Options(false, false, 1, false));
    frmControls dlg(host);
    // Shown so the list has geometry for the real double-click.
    dlg.show();
    const auto found = dlg.lstControls->findItems("animation", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    ASSERT_TRUE(vbtest::DoubleClickItem(dlg.lstControls, found.first()));
    ASSERT_EQ(host.inserted.size(), 1);
    EXPECT_EQ(host.inserted[0], "<!-- Begin Object Tag -->\r\n<insert id=\"animation\" classid=\"progid:Anim.1\" "
                                "width=80 height=30 ></insert>\r\n<!--End Object Tag -->");
}

TEST_F(ControlListTest, CopyWithNothingSelectedInsertsTheCommentsAlone)
{
    frmControls dlg(host);
    // With no selection Copy still inserts, but the block holds only the two comments.
    dlg.mnuCopy_Click(0);
    EXPECT_EQ(host.inserted, QStringList{"<!-- Begin Object Tag -->\r\n<!--End Object Tag -->"});
}

TEST_F(ControlListTest, CancelInsertsNothing)
{
    frmControls dlg(host);
    dlg.Command1_Click();
    EXPECT_TRUE(host.inserted.isEmpty());
    // Cancel re-enables the host exactly once and inserts nothing.
    EXPECT_EQ(host.enabledCalls, QList<bool>{true});
}

TEST_F(ControlListTest, AnEmptyCatalogueGivesAnEmptyList)
{
    ASSERT_TRUE(QFile::remove(ControlCatalogueFile()));
    frmControls dlg(host);
    EXPECT_EQ(dlg.windowTitle(), "Pick Your ActiveX Control");
    EXPECT_EQ(dlg.lstControls->count(), 0);
    // With an empty table the preview shows this notice instead of a tag.
    EXPECT_EQ(dlg.Options()->BuildPreviewText(), "No controls registered.");
    dlg.mnuCopy_Click(0);
    EXPECT_EQ(host.inserted, QStringList{"<!-- Begin Object Tag -->\r\n<!--End Object Tag -->"});
}

// The preview shows the selected control, or with none selected the catalogue's first.
TEST_F(ControlListTest, PreviewFollowsTheSelection)
{
    frmControls dlg(host);
    const QString single = "<OBJECT ID=\"%1\" CLASSID=\"CLSID:%2\" WIDTH=80 HEIGHT=30 ></OBJECT>";
    // Form_Load fills the options dialog without showing it. optLine[0] is the single-line form
    // that the template below expects.
    dlg.Options()->Form_Load();
    dlg.Options()->optLine[0]->setChecked(true);
    // Nothing is selected, so the preview uses the catalogue's first row (the calendar), not
    // "animation", which heads the sorted list.
    EXPECT_EQ(dlg.Options()->txtPreview->toPlainText(),
              single.arg("Calendar Control", "8E27C92B-1264-101C-8A2F-040224009C02"));
    select(dlg, "Progress Bar");
    // optLine[0] is already checked, so checking it again would change nothing. Toggling through
    // optLine[1] forces a refresh that picks up the new selection.
    dlg.Options()->optLine[1]->setChecked(true);
    dlg.Options()->optLine[0]->setChecked(true);
    EXPECT_EQ(dlg.Options()->txtPreview->toPlainText(),
              single.arg("Progress Bar", "0713E8A2-850A-101B-AFC0-4210102A8DA7"));
}

// Every option control stores its option and refreshes the preview; OK saves them.
TEST_F(ControlListTest, OptionsOkStoresWhatWasChosen)
{
    frmControls dlg(host);
    select(dlg, "Calendar Control");
    QStringList previews;
    // Runs while frmOptions is modal, driving it the way a user would and then pressing OK.
    dialogs.onModal = [&](QWidget* w) {
        auto* o = qobject_cast<frmOptions*>(w);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->windowTitle(), "Options");
        // The codebase box stays disabled until chkCode is checked.
        EXPECT_FALSE(o->txtCode->isEnabled());
        // These pick PROGID, INSERT, capitalised case and one line. The width of 13.5 should round
        // to 14 and the height of 70000 be held at 32767.
        o->optID[1]->setChecked(true);
        o->optTag[1]->setChecked(true);
        o->optCase[2]->setChecked(true);
        o->optLine[0]->setChecked(true);
        o->txtWidth->setText("13.5");
        o->txtHeight->setText("70000");
        o->chkCode->setChecked(true);
        EXPECT_TRUE(o->txtCode->isEnabled());
        o->txtCode->setText("http://cab/");
        // Captured before OK, so it shows the preview already carries every choice.
        previews << o->txtPreview->toPlainText();
        o->cmdOK_Click();
    };
    // Index 2 is Options... in the pop-up.
    dlg.mnuCopy_Click(2);
    ASSERT_EQ(dialogs.modalShown, QStringList{"frmOptions"});
    const QString tag = "<Insert Id=\"Calendar Control\" Classid=\"progid:MSCAL.Calendar.7\" Width=14 "
                        "Height=32767 Codebase=\"http://cab/\" ></Insert>";
    EXPECT_EQ(previews, QStringList{tag});
    EXPECT_EQ(StoredOption("TagClassID"), "False");
    EXPECT_EQ(StoredOption("Obj"), "False");
    EXPECT_EQ(StoredOption("TagCase"), "2");
    EXPECT_EQ(StoredOption("Lines"), "False");
    EXPECT_EQ(StoredOption("Width"), "14");
    EXPECT_EQ(StoredOption("Height"), "32767");
    EXPECT_EQ(StoredOption("InclCode"), "1");
    EXPECT_EQ(StoredOption("Code"), "http://cab/");

    // A copy made after OK builds the tag under the newly stored options.
    dlg.mnuCopy_Click(0);
    EXPECT_EQ(host.inserted, QStringList{"<!-- Begin Object Tag -->\r\n" + tag + "\r\n<!--End Object Tag -->"});
}

// After Cancel the stored options are in force again, and the dialog shows them when it
// opens next.
TEST_F(ControlListTest, OptionsCancelRestoresAndShowsTheStoredOptions)
{
    // Stored as lower case, one attribute per line, width 50.
    SaveObjectTagOptions(Options(true, true, 1, true, 50));
    frmControls dlg(host);
    select(dlg, "Progress Bar");
    int shown = 0;
    dialogs.onModal = [&](QWidget* w) {
        auto* o = qobject_cast<frmOptions*>(w);
        ASSERT_NE(o, nullptr);
        ++shown;
        // Both openings must show the stored values, not the ones the previous opening changed
        // before cancelling.
        EXPECT_TRUE(o->optCase[1]->isChecked()) << "showing " << shown;
        EXPECT_EQ(o->txtWidth->text(), "50") << "showing " << shown;
        EXPECT_TRUE(o->optLine[1]->isChecked()) << "showing " << shown;
        o->optCase[0]->setChecked(true);
        o->optLine[0]->setChecked(true);
        o->txtWidth->setText("99");
        o->cmdCancel_Click();
    };
    dlg.mnuCopy_Click(2);
    // Opened twice so the second opening proves Cancel put the stored options back.
    dlg.mnuCopy_Click(2);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(StoredOption("Width"), "50");
    // Progress Bar has no ProgID, so the class id is used; the tag is lower case and multi-line
    // with width 50.
    dlg.mnuCopy_Click(0);
    EXPECT_EQ(host.inserted,
              QStringList{"<!-- Begin Object Tag -->\r\n<object\r\n\tid=\"Progress Bar\"\r\n"
                          "\tclassid=\"clsid:0713E8A2-850A-101B-AFC0-4210102A8DA7\"\r\n\twidth=50\r\n\theight=30 >\r\n"
                          "</object>\r\n<!--End Object Tag -->"});
}

// Esc leaves the control list open; "&Cancel" is not its cancel button.
TEST_F(ControlListTest, EscapeDoesNotClose)
{
    frmControls dlg(host);
    dlg.show();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dlg, &esc);
    EXPECT_TRUE(dlg.isVisible());
    // Command1 does close it, unlike Escape.
    dlg.Command1_Click();
    EXPECT_FALSE(dlg.isVisible());
}

// Through the main window: Tools > Object Tags inserts into the active document.
class ObjectTagsMainWindowTest : public vbtest::MainWindowTest {};

TEST_F(ObjectTagsMainWindowTest, TheMenuItemInsertsIntoTheDocument)
{
    // Written before load() so the main window reads it when it starts.
    vb::SaveSetting("Veltrane8", "Startup", "ShowStart", "no");
    ASSERT_TRUE(WriteCatalogue("[{1234}]\nName=Slider\nProgID=Slider.1\nControl=1\n"));
    MDIform1& w = load();
    // Picks the only catalogue row and copies it while frmControls is modal.
    dialogs.onModal = [](QWidget* window) {
        auto* dlg = qobject_cast<frmControls*>(window);
        ASSERT_NE(dlg, nullptr);
        dlg->lstControls->setCurrentRow(0);
        dlg->mnuCopy_Click(0);
    };
    // True here means the menu item by that name was found and run.
    ASSERT_TRUE(w.Dispatch("mnuObjectTags"));
    EXPECT_TRUE(dialogs.modalShown.contains("frmControls"));
    ASSERT_NE(w.ActiveForm(), nullptr);
    // The block lands in the active document's text. "1234" has no braces, so it appears unchanged
    // after CLSID:.
    EXPECT_EQ(w.ActiveForm()->Text1->Text(),
              "<!-- Begin Object Tag -->\r\n<OBJECT\r\n\tID=\"Slider\"\r\n\tCLASSID=\"CLSID:1234\"\r\n"
              "\tWIDTH=80\r\n\tHEIGHT=30 >\r\n</OBJECT>\r\n<!--End Object Tag -->");
}
