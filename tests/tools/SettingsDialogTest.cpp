// The Settings dialog: what it shows, what OK writes (exact keys and texts), the refusals,
// the purge, the FTP password's keyring paths, and what the main window then applies.
#include "tools/Preferences.h"
#include "tools/SettingsDialog.h"

#include "platform/SecretStoreDouble.h"
#include "support/RecordingMarkupHost.h"
#include "support/TestDoubles.h"

#include "platform/FlexGrid.h"
#include "platform/RichTextBox.h"
#include "platform/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <gtest/gtest.h>
#include <functional>

namespace {

using Store = QMap<QString, QString>; // "Section/Key" -> stored text

// The sections storedPreferences reads under "Veltrane8". A key written under another application
// name, or under a section missing here, never shows up in the maps the tests compare.
const char* const kSections[] = {"Colors", "Settings", "Graphics", "Custom", "CustomTags", "Direct", "Startup"};

// Collects every key of every section in kSections into one map keyed "Section/Key". Because the
// tests compare whole maps, a key that was left out and a key that was written without being
// expected both fail. An empty map means OK wrote nothing.
Store storedPreferences()
{
    Store out;
    for (const char* section : kSections)
        for (const QString& key : vb::GetSettingKeys("Veltrane8", section))
            out.insert(QString(section) + "/" + key, vb::GetSetting("Veltrane8", section, key));
    return out;
}

// What OK writes when the dialog is left as it opened on an empty store.
Store untouched()
{
    // Defaults expected after OK on an empty store. Some have an edited counterpart in the
    // WriteCase list, where a case's changed map overrides just the keys it names.
    Store s = {
        {"Colors/OnOff", "0"}, {"Settings/Browser", "None"},
        {"Colors/Tables", "8388736"}, {"Colors/Frames", "192"}, {"Colors/Links", "8388608"},
        {"Colors/Comments", "8421504"}, {"Colors/ASP", "12583104"}, {"Colors/Other", "32768"},
        {"Colors/ForeColor", "0"}, {"Colors/BackColor", "16777215"},
        {"Settings/RefreshRate", "7"}, {"Settings/LowerCase", "False"},
        {"Settings/Fontsize", "8.5"}, {"Settings/Fontname", "Arial"},
        {"Graphics/Count", "5"}, {"Graphics/0", ".bmp"}, {"Graphics/1", ".gif"}, {"Graphics/2", ".jpg"},
        {"Graphics/3", ".png"}, {"Graphics/4", ".wrl"},
        {"CustomTags/Count", "0"},
        {"Settings/VerticalMain", "True"}, {"Settings/EditPercent", "50"},
        {"Direct/FTPURL", ""}, {"Direct/FTPUserName", ""},
    };
    // The Custom section holds six pairs: key "0n" holds the caption "Custom(n+1)" and key "1n"
    // holds empty text. For example, n=0 gives Custom/00=Custom1 and Custom/10="", and n=5 gives
    // Custom/05=Custom6 and Custom/15="".
    for (int n = 0; n < 6; ++n) {
        s.insert(QString("Custom/0%1").arg(n), QString("Custom%1").arg(n + 1));
        s.insert(QString("Custom/1%1").arg(n), "");
    }
    return s;
}

// Every byte of every settings file, to prove a secret never reached one.
QByteArray allSettingsFiles()
{
    QByteArray all;
    // Walks the settings folder and its subfolders, so a secret written to any file there is found
    // by a plain byte search.
    QDirIterator it(vb::SettingsFolder(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        // A file that cannot be opened adds no bytes, so contains() on the result only speaks for
        // readable files.
        if (f.open(QIODevice::ReadOnly))
            all += f.readAll();
    }
    return all;
}

// Each test gets its own temporary settings, scripted dialog answers, keyring double and recording
// host. No test leans on another's stored values.
class SettingsDialogTest : public ::testing::Test {
protected:
    vbtest::TempSettings settings;
    vbtest::ScriptedDialogs dialogs;
    vbtest::SecretStoreDouble keyring;
    vbtest::RecordingMarkupHost host;

    void SetUp() override
    {
        // The editor's font at the caret is what the size and name boxes show.
        host.editor->setText("<P>text</P>");
        // Selects the whole text plus three positions, so the font size and name below are set on
        // all of it and not only part.
        host.editor->setSelStart(0);
        host.editor->setSelLength(host.editor->Length() + 3);
        host.editor->setSelFontSize(8.5);
        host.editor->setSelFontName("Arial");
        // Puts the caret back inside the formatted text, because the dialog reads the font at the
        // caret. The size and name boxes then show 8.5 and Arial.
        host.editor->setSelStart(5);
    }
};

TEST_F(SettingsDialogTest, OpensOnTheFirstPageWithTheStoredOrDefaultValues)
{
    Form21 d(host);
    EXPECT_EQ(d.windowTitle(), "Settings");
    ASSERT_EQ(d.TabStrip1->count(), 5);
    EXPECT_EQ(d.TabStrip1->tabText(0), "Browser/Editor Settings");
    EXPECT_EQ(d.TabStrip1->tabText(4), "FTP");
    // The visible page follows the tab: tab i shows picOption[i].
    EXPECT_EQ(d.pages->currentWidget(), d.picOption[0]);
    d.TabStrip1->setCurrentIndex(3);
    EXPECT_EQ(d.pages->currentWidget(), d.picOption[3]);

    EXPECT_EQ(d.Text1->text(), "None");
    EXPECT_EQ(d.Combo1->currentText(), "8.5");
    EXPECT_EQ(d.Combo1->count(), 6);
    EXPECT_EQ(d.Combo2->count(), 3);
    EXPECT_EQ(d.Combo2->currentText(), "Arial");
    EXPECT_EQ(Form21::swatchColor(d.lblForeColor), 0);
    EXPECT_EQ(Form21::swatchColor(d.lblBackColor), 16777215);
    EXPECT_EQ(Form21::swatchColor(d.picColor[0]), 8388736);
    EXPECT_EQ(Form21::swatchColor(d.picColor[4]), 12583104);
    EXPECT_EQ(d.cmdColor[5]->text(), "Other Tags");
    EXPECT_TRUE(d.OptVertical->isChecked());
    EXPECT_TRUE(d.optUpper->isChecked());
    EXPECT_FALSE(d.chkOnOff->isChecked());
    EXPECT_EQ(d.txtPercent->text(), "50");
    EXPECT_EQ(d.txtRate->text(), "7");
    QStringList types;
    for (int i = 0; i < d.List1->count(); ++i)
        types << d.List1->item(i)->text();
    EXPECT_EQ(types, QStringList({".bmp", ".gif", ".jpg", ".png", ".wrl"})) << "sorted";
    EXPECT_EQ(d.List2->count(), 0);
    EXPECT_EQ(d.Grid1->TextMatrix(0, 0), "Custom1");
    EXPECT_EQ(d.Grid1->TextMatrix(5, 0), "Custom6");
    // The grid opens on the last of its six rows, in the text column. Text typed into Text3 before
    // any grid click lands there (see the CustomBarAndList case).
    EXPECT_EQ(d.Grid1->Row(), 5);
    EXPECT_EQ(d.Grid1->Col(), 1);
    EXPECT_EQ(d.Text7->echoMode(), QLineEdit::Password);
    // Asks the current style which character masks the password. The dialog is expected to make it
    // '*'.
    EXPECT_EQ(d.Text7->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, d.Text7), '*');
    EXPECT_FALSE(d.Check1->isChecked());
}

TEST_F(SettingsDialogTest, ShowsWhatIsStored)
{
    vb::SaveSetting("Veltrane8", "Settings", "Browser", "/usr/bin/firefox");
    vb::SaveSetting("Veltrane8", "Colors", "Links", "255");
    vb::SaveSetting("Veltrane8", "Colors", "OnOff", "1");
    vb::SaveSetting("Veltrane8", "Settings", "LowerCase", "true");
    // Only the exact text "True" keeps the vertical layout. This lowercase value gives the
    // horizontal option, while "true" for LowerCase still selects lower case.
    vb::SaveSetting("Veltrane8", "Settings", "VerticalMain", "true"); // not exactly "True"
    vb::SaveSetting("Veltrane8", "Settings", "RefreshRate", "7.9");
    vb::SaveSetting("Veltrane8", "Settings", "EditPercent", "35");
    // Count says three entries, but key "1" is absent. The dialog still reads three, and the
    // missing one shows as "-1".
    vb::SaveSetting("Veltrane8", "CustomTags", "Count", "3");
    vb::SaveSetting("Veltrane8", "CustomTags", "0", "zeta");
    vb::SaveSetting("Veltrane8", "CustomTags", "2", "Alpha");
    vb::SaveSetting("Veltrane8", "Custom", "03", "Sig");
    vb::SaveSetting("Veltrane8", "Custom", "13", "<P>Regards</P>");
    vb::SaveSetting("Veltrane8", "Direct", "FTPURL", "ftp.example.org");
    vb::SaveSetting("Veltrane8", "Direct", "FTPUserName", "me");
    keyring.values.insert("FTPPassword", "hunter2");
    // The image-type list comes from the host and not from the store. The dialog shows it sorted,
    // whatever order the host gives.
    host.imageTypes = {".png", ".GIF", ".jpeg"};
    host.editor->setSelStart(0);
    host.editor->setSelLength(host.editor->Length() + 3);
    host.editor->setSelFontName("Courier New");
    host.editor->setSelFontSize(12);
    // The caret is moved into the newly formatted text, so the boxes show Courier New at 12.
    host.editor->setSelStart(3);

    Form21 d(host);
    EXPECT_EQ(d.Text1->text(), "/usr/bin/firefox");
    EXPECT_EQ(Form21::swatchColor(d.picColor[2]), 255);
    EXPECT_TRUE(d.chkOnOff->isChecked());
    EXPECT_TRUE(d.optLower->isChecked());
    EXPECT_TRUE(d.optHorizontal->isChecked());
    EXPECT_EQ(d.txtRate->text(), "8") << "whole seconds, as start-up reads them";
    EXPECT_EQ(d.txtPercent->text(), "35");
    EXPECT_EQ(d.Combo1->currentText(), "12");
    EXPECT_EQ(d.Combo2->currentText(), "Courier New");
    QStringList types, custom;
    for (int i = 0; i < d.List1->count(); ++i)
        types << d.List1->item(i)->text();
    for (int i = 0; i < d.List2->count(); ++i)
        custom << d.List2->item(i)->text();
    EXPECT_EQ(types, QStringList({".GIF", ".jpeg", ".png"}));
    EXPECT_EQ(custom, QStringList({"-1", "Alpha", "zeta"})) << "a missing entry reads -1";
    EXPECT_EQ(d.Grid1->TextMatrix(3, 0), "Sig");
    EXPECT_EQ(d.Grid1->TextMatrix(3, 1), "<P>Regards</P>");
    EXPECT_EQ(d.Text5->text(), "ftp.example.org");
    EXPECT_EQ(d.Text6->text(), "me");
    EXPECT_EQ(d.Text7->text(), "hunter2");
    EXPECT_EQ(d.lblKeyring->text(), "The password is kept in the desktop keyring.");
}

// One parameterised case: edit runs against a freshly opened dialog, and changed lists the keys
// whose stored text differs from untouched(). typedFontSize is the text the host should receive
// unchanged, because only the store normalises it.
struct WriteCase {
    const char* name;
    std::function<void(Form21&, vbtest::ScriptedDialogs&)> edit;
    Store changed; // over untouched(); an empty text value with key "-" removes the key
    QString typedFontSize = QStringLiteral("8.5");
};

void PrintTo(const WriteCase& c, std::ostream* os)
{
    *os << c.name;
}

class SettingsWrites : public SettingsDialogTest, public ::testing::WithParamInterface<WriteCase> {};

// Opens the dialog, applies the case's edits and presses OK. The whole store must then equal
// untouched() with the case's changes laid over it, and the host must have applied the settings
// exactly once.
TEST_P(SettingsWrites, OkWritesEveryKeyWithItsExactText)
{
    const WriteCase& c = GetParam();
    Form21 d(host);
    c.edit(d, dialogs);
    d.Command2->click();
    // The streamed message is only built when the check fails. So front() is reached only when at
    // least one box was shown.
    EXPECT_TRUE(dialogs.boxes.empty()) << dialogs.boxes.front().text.toStdString();
    Store expected = untouched();
    // insert replaces an existing key's expected text or adds a new key.
    for (auto it = c.changed.begin(); it != c.changed.end(); ++it)
        expected.insert(it.key(), it.value());
    EXPECT_EQ(storedPreferences(), expected);
    EXPECT_EQ(host.settingsApplied, 1);
    // The main window keeps the size as typed; the store holds its number.
    EXPECT_EQ(host.appliedFontSize, c.typedFontSize);
}

// Each case is reported under its name field, so a failure names the state that broke.
INSTANTIATE_TEST_SUITE_P(
    States, SettingsWrites,
    ::testing::Values(
        WriteCase{"Untouched", [](Form21&, vbtest::ScriptedDialogs&) {}, {}},
        WriteCase{"BrowserAndEditor",
                  [](Form21& d, vbtest::ScriptedDialogs& dialogs) {
                      // The scripted file dialog answers the Browse button with this path, which
                      // then becomes Settings/Browser.
                      dialogs.answerOpen("/opt/browser/bin/browse");
                      d.Command1->click();
                      // Typed as "10.0" and stored as "10", while the host receives "10.0" (the
                      // case's last field).
                      d.Combo1->setEditText("10.0");
                      d.Combo2->setCurrentText("Times New Roman");
                      // The stored colour number keeps red in its lowest byte: 0x12 + 0x34·256 +
                      // 0x56·65536 = 0x563412.
                      dialogs.answerColor(QColor(0x12, 0x34, 0x56));
                      d.lblForeColor_Click();
                      // Cancelling the colour dialog leaves BackColor at its default, so that key
                      // stays as untouched() has it.
                      dialogs.answerColor(std::nullopt); // cancel keeps the colour
                      d.lblBackColor_Click();
                      d.optHorizontal->setChecked(true);
                      // Zero is the lowest share the dialog takes.
                      d.txtPercent->setText("0");
                      // The rate is stored as typed ("7.9"), although reading it back shows whole
                      // seconds ("8").
                      d.txtRate->setText("7.9");
                      d.optLower->setChecked(true);
                  },
                  {{"Settings/Browser", "/opt/browser/bin/browse"}, {"Settings/Fontsize", "10"},
                   {"Settings/Fontname", "Times New Roman"}, {"Colors/ForeColor", QString::number(0x563412)},
                   {"Settings/VerticalMain", "False"}, {"Settings/EditPercent", "0"},
                   {"Settings/RefreshRate", "7.9"}, {"Settings/LowerCase", "True"}},
                  "10.0"},
        WriteCase{"ColoursAndColourCodingOff",
                  [](Form21& d, vbtest::ScriptedDialogs& dialogs) {
                      dialogs.answerColor(QColor(255, 0, 0));
                      // cmdColor[4] writes Colors/ASP. Pure red gives 255, the red value in the
                      // low byte.
                      d.cmdColor[4]->click();
                      dialogs.answerColor(QColor(0, 0, 255));
                      // cmdColor[5] ("Other Tags") writes Colors/Other. Pure blue gives 255·65536
                      // = 16711680.
                      d.cmdColor[5]->click();
                      d.chkOnOff->setChecked(true);
                  },
                  {{"Colors/ASP", "255"}, {"Colors/Other", "16711680"}, {"Colors/OnOff", "1"}}},
        WriteCase{"ImageTypesInSortedOrderEmptyOneCounted",
                  [](Form21& d, vbtest::ScriptedDialogs&) {
                      // Row 4 of the sorted list is .wrl, so the count falls to 4 before the adds.
                      d.List1->setCurrentRow(4);
                      d.Command10->click(); // .wrl
                      // Neither a duplicate nor an empty entry is refused, so the count ends at 4
                      // + 3 = 7. The stored order puts "" first and ".SVG" after ".png", which is
                      // not character-code order.
                      d.Text2->setText(".SVG");
                      d.Command9->click();
                      d.Command9->click();  // listed twice
                      d.Text2->clear();
                      d.Command9->click();  // empty entry
                  },
                  {{"Graphics/Count", "7"}, {"Graphics/0", ""}, {"Graphics/1", ".bmp"}, {"Graphics/2", ".gif"},
                   {"Graphics/3", ".jpg"}, {"Graphics/4", ".png"}, {"Graphics/5", ".SVG"}, {"Graphics/6", ".SVG"}}},
        WriteCase{"CustomBarAndList",
                  [](Form21& d, vbtest::ScriptedDialogs&) {
                      // No grid cell has been clicked yet, so this text goes to row 5, column 1
                      // (Custom/15). Its newline is stored as "\r\n".
                      d.Text3->setPlainText("line one\nline two"); // before any click: Button6's text
                      // Row 0, column 0 is the first caption. After the click, Text3 edits that
                      // cell, and "Sig" replaces "Custom1" in Custom/00.
                      d.Grid1->setRow(0);
                      d.Grid1->setCol(0);
                      d.Grid1_Click();
                      d.Text3->setPlainText("Sig");
                      // The empty entry is skipped, so two entries are kept and stored sorted:
                      // Alpha before zeta.
                      for (const char* entry : {"zeta", "", "Alpha"}) {
                          d.Text4->setText(entry);
                          d.Command11->click();
                      }
                  },
                  {{"Custom/00", "Sig"}, {"Custom/15", "line one\r\nline two"}, {"CustomTags/Count", "2"},
                   {"CustomTags/0", "Alpha"}, {"CustomTags/1", "zeta"}}},
        WriteCase{"FtpAccountWithoutThePassword",
                  [](Form21& d, vbtest::ScriptedDialogs&) {
                      d.Text5->setText("ftp.example.org/www");
                      d.Text6->setText("webmaster");
                      // The password must not appear among the stored keys. Only the URL and user
                      // name change.
                      d.Text7->setText("s3cr=t;x");
                  },
                  {{"Direct/FTPURL", "ftp.example.org/www"}, {"Direct/FTPUserName", "webmaster"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A font the name list lacks leaves the list with no current item, yet OK still stores the
// editor's font name.
TEST_F(SettingsDialogTest, TheFontNameStaysWhenTheListHasNone)
{
    host.editor->setSelStart(0);
    host.editor->setSelLength(host.editor->Length() + 3);
    host.editor->setSelFontName("Not Installed Sans");
    host.editor->setSelStart(2);
    Form21 d(host);
    EXPECT_EQ(d.Combo2->currentIndex(), -1);
    d.Command2->click();
    EXPECT_EQ(vb::GetSetting("Veltrane8", "Settings", "Fontname"), "Not Installed Sans");
}

// Each row is one dialog opened fresh with a rate, share and size. Every refused OK must show one
// message and store, apply and change nothing, and the keyring must stay empty too.
TEST_F(SettingsDialogTest, RefusalsKeepTheDialogOpenAndWriteNothing)
{
    struct Case { const char* rate; const char* percent; const char* size; const char* message; };
    const char* rateMsg = "Refresh Rate Needs to be between 1 and 30 seconds.";
    const char* shareMsg = "Percent of editing space must be between 0 and 100.";
    const char* sizeMsg = "Editor Font Size must be between 1 and 1638.";
    // Checks run rate first, then share, then size. The all-bad row shows only the rate message.
    // Fractions below 1, empty text and text with trailing letters are all refused.
    const Case cases[] = {
        {"31", "50", "10", rateMsg}, {"0", "50", "10", rateMsg}, {"0.5", "50", "10", rateMsg},
        {"", "50", "10", rateMsg}, {"abc", "50", "10", rateMsg}, {"12abc", "50", "10", rateMsg},
        {"-1", "-1", "0", rateMsg},  // only the first refusal is shown
        {"30", "-1", "10", shareMsg}, {"1", "100.5", "10", shareMsg}, {"1", "", "10", shareMsg},
        {"7", "50", "0", sizeMsg}, {"7", "50", "abc", sizeMsg}, {"7", "50", "1639", sizeMsg},
        {"7", "50", "", sizeMsg}, {"7", "50", "0.5", sizeMsg},
    };
    for (const Case& c : cases) {
        Form21 d(host);
        d.txtRate->setText(c.rate);
        d.txtPercent->setText(c.percent);
        d.Combo1->setEditText(c.size);
        d.Text7->setText("secret");
        dialogs.answer(vb::MsgResult::OK);
        d.Command2->click();
        ASSERT_EQ(dialogs.boxes.size(), 1u) << c.rate << "/" << c.percent << "/" << c.size;
        EXPECT_EQ(dialogs.boxes[0].text, c.message);
        EXPECT_EQ(dialogs.boxes[0].buttons, vb::MsgButtons::OK);
        EXPECT_EQ(dialogs.boxes[0].title, "Veltrane 8.0");
        EXPECT_TRUE(storedPreferences().isEmpty());
        EXPECT_TRUE(keyring.values.isEmpty());
        EXPECT_EQ(host.settingsApplied, 0);
        EXPECT_EQ(d.txtRate->text(), c.rate) << "everything stays as it was";
        // Cleared so the next row's box count starts at zero.
        dialogs.boxes.clear();
    }
    // The limits themselves are taken.
    for (const auto& [rate, percent, size] : {std::tuple{"30", "0", "1"}, {"1", "100", "1638"}, {"1e1", "1e2", "8.5"}}) {
        // Clearing the store first makes the RefreshRate read below show this pass's write only.
        vb::DeleteSetting("Veltrane8");
        Form21 d(host);
        d.txtRate->setText(rate);
        d.txtPercent->setText(percent);
        d.Combo1->setEditText(size);
        d.Command2->click();
        EXPECT_TRUE(dialogs.boxes.empty()) << rate << percent << size;
        EXPECT_EQ(vb::GetSetting("Veltrane8", "Settings", "RefreshRate"), rate);
    }
}

// With the purge box ticked, OK skips the checks that would refuse 99 and "abc". It deletes every
// Veltrane8 section read here, including Startup and Direct keys OK never writes, and the keyring
// password. The "Vx8" window layout survives.
TEST_F(SettingsDialogTest, PurgeDeletesEverythingEvenWithWrongNumbers)
{
    vb::SaveSetting("Veltrane8", "Startup", "ShowStart", "no");
    vb::SaveSetting("Veltrane8", "Direct", "FilePath", "/site");
    vb::SaveSetting("Vx8", "Previous", "WindowState", "0");
    keyring.values.insert("FTPPassword", "old");
    Form21 d(host);
    d.txtRate->setText("99");
    d.txtPercent->setText("abc");
    d.Check1->setChecked(true);
    dialogs.answer(vb::MsgResult::OK);
    d.Command2->click();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "Please Restart Program");
    EXPECT_TRUE(storedPreferences().isEmpty());
    EXPECT_EQ(vb::GetSetting("Vx8", "Previous", "WindowState"), "0") << "the layout is not a preference";
    EXPECT_TRUE(keyring.values.isEmpty());
    EXPECT_EQ(host.settingsApplied, 1);
    EXPECT_TRUE(host.appliedFontSize.isEmpty()) << "a purge keeps the main window's font size text";
}

// Cancel discards the typed browser and password. Nothing reaches the store, the keyring or the
// host.
TEST_F(SettingsDialogTest, CancelWritesAndAppliesNothing)
{
    Form21 d(host);
    d.Text1->setText("/usr/bin/other");
    d.Text7->setText("pw");
    d.Command3->click();
    EXPECT_TRUE(storedPreferences().isEmpty());
    EXPECT_TRUE(keyring.values.isEmpty());
    EXPECT_EQ(host.settingsApplied, 0);
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(SettingsDialogTest, ListEditing)
{
    Form21 d(host);
    d.List1->clearSelection();
    // Clearing the current item as well as the selection leaves nothing for the remove button to
    // act on.
    d.List1->setCurrentItem(nullptr);
    d.Command10->click();
    EXPECT_EQ(d.List1->count(), 5) << "nothing selected, nothing removed";
    d.Text2->setText(".tif");
    d.Command9->click();
    // Adding an image type keeps Text2's text, while adding a custom tag empties Text4 (see
    // below).
    EXPECT_EQ(d.Text2->text(), ".tif") << "the box keeps its text";

    d.Text4->clear();
    d.Command11->click();
    EXPECT_EQ(d.List2->count(), 0);
    d.Text4->setText("<BLINK>");
    d.Command11->click();
    EXPECT_EQ(d.Text4->text(), "");
    EXPECT_EQ(d.List2->count(), 1);
    d.Command12->click();
    EXPECT_EQ(d.List2->count(), 1) << "nothing selected";
    d.List2->setCurrentRow(0);
    d.Command12->click();
    EXPECT_EQ(d.List2->count(), 0);
}

// The stale keys stay behind, but they are never read, because only Count entries are loaded.
TEST_F(SettingsDialogTest, AnEmptiedCustomListStoresCountZeroAndLeavesOldKeys)
{
    vb::SaveSetting("Veltrane8", "CustomTags", "Count", "2");
    vb::SaveSetting("Veltrane8", "CustomTags", "0", "a");
    vb::SaveSetting("Veltrane8", "CustomTags", "1", "b");
    Form21 d(host);
    for (int i = 0; i < 2; ++i) {
        d.List2->setCurrentRow(0);
        d.Command12->click();
    }
    d.Command2->click();
    EXPECT_EQ(vb::GetSetting("Veltrane8", "CustomTags", "Count"), "0");
    EXPECT_EQ(vb::GetSetting("Veltrane8", "CustomTags", "1"), "b");
}

TEST_F(SettingsDialogTest, TheGridCellFollowsTheEditorBox)
{
    vb::SaveSetting("Veltrane8", "Custom", "12", "two\r\nlines");
    Form21 d(host);
    d.Grid1->setRow(2);
    d.Grid1->setCol(1);
    d.Grid1_Click();
    // Stored "\r\n" shows as "\n" in the box. Clicking the cell selects all of it: 3 + 1 + 5 = 9
    // characters, with the newline counted as one.
    EXPECT_EQ(d.Text3->toPlainText(), "two\nlines");
    EXPECT_EQ(d.Text3->textCursor().selectedText().size(), 9) << "the whole text selected";
    d.Text3->setPlainText("two\nlines\nnow");
    // Each edit of Text3 is copied back at once, with newlines stored as "\r\n".
    EXPECT_EQ(d.Grid1->TextMatrix(2, 1), "two\r\nlines\r\nnow");
}

TEST_F(SettingsDialogTest, ColourCodingOffTurnsTheWholeDocumentBlack)
{
    // Colours part of the text green first. The check below proves OK recolours the whole document
    // and not just the caret's area.
    host.editor->setSelection(0, 3);
    host.editor->setSelColor(QColor(0, 128, 0));
    host.editor->setSelStart(6);
    Form21 d(host);
    d.chkOnOff->setChecked(true);
    d.Command2->click();
    host.editor->setSelection(0, host.editor->Length());
    EXPECT_EQ(host.editor->SelColor(), QColor(Qt::black));
}

// ---- The FTP password ------------------------------------------------------------------------

TEST_F(SettingsDialogTest, ThePasswordGoesToTheKeyringAndNeverToAFile)
{
    // A password left in the settings file is moved into the keyring when the dialog opens.
    vb::SaveSetting("Veltrane8", "Direct", "FTPPassword", "from the old file");
    Form21 d(host);
    EXPECT_EQ(d.Text7->text(), "from the old file") << "moved into the keyring on first use";
    EXPECT_EQ(keyring.values.value("FTPPassword"), "from the old file");
    d.Text7->setText("n3w pass");
    d.Command2->click();
    EXPECT_EQ(keyring.values.value("FTPPassword"), "n3w pass");
    // A raw byte search over every settings file, so neither the new password nor the moved one
    // may appear anywhere.
    EXPECT_FALSE(allSettingsFiles().contains("n3w pass"));
    EXPECT_FALSE(allSettingsFiles().contains("from the old file"));
    EXPECT_FALSE(storedPreferences().contains("Direct/FTPPassword"));

    Form21 again(host);
    EXPECT_EQ(again.Text7->text(), "n3w pass");
    // Saving an empty password removes the keyring entry instead of storing empty text.
    again.Text7->clear();
    again.Command2->click();
    EXPECT_FALSE(keyring.values.contains("FTPPassword")) << "an empty password is no password";
}

TEST_F(SettingsDialogTest, WithoutAKeyringThePasswordLastsForTheRunAndTheDialogSaysSo)
{
    // With no keyring, the password sits in the run-only store. The file copy is kept until OK is
    // pressed, and removed after.
    keyring.isKeyring = false;
    vb::SaveSetting("Veltrane8", "Direct", "FTPPassword", "0ld-pa55");
    Form21 d(host);
    EXPECT_EQ(d.lblKeyring->text(),
              "No keyring service is running: the password is kept only until the program ends.");
    EXPECT_EQ(d.Text7->text(), "0ld-pa55");
    EXPECT_TRUE(allSettingsFiles().contains("0ld-pa55")) << "nothing is lost before the user confirms";
    d.Command2->click();
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(keyring.runOnly.value("FTPPassword"), "0ld-pa55");
    EXPECT_FALSE(allSettingsFiles().contains("0ld-pa55"));
}

TEST_F(SettingsDialogTest, AKeyringThatRefusesThePasswordIsReported)
{
    // When the keyring refuses the write, the password falls back to the run-only store, and one
    // message says so. The rest of OK still goes ahead.
    keyring.refuseWrites = true;
    Form21 d(host);
    d.Text7->setText("pa55-refused");
    dialogs.answer(vb::MsgResult::OK);
    d.Command2->click();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text,
              "The keyring did not take the FTP password; it is kept only until the program ends.");
    EXPECT_EQ(keyring.read("FTPPassword"), QString("pa55-refused"));
    EXPECT_FALSE(allSettingsFiles().contains("pa55-refused"));
    EXPECT_EQ(host.settingsApplied, 1) << "everything else is saved and applied";
}

TEST(Preferences, FontSizeIsStoredInItsShortestForm)
{
    // Trailing ".0", surrounding spaces and a trailing "pt" are dropped. For example, "9.25pt"
    // becomes "9.25" and "10.0" becomes "10".
    for (const auto& [typed, stored] : {std::pair{"10.0", "10"}, {"8.5", "8.5"}, {" 12 ", "12"}, {"9.25pt", "9.25"}})
        EXPECT_EQ(StoredFontSize(typed), stored) << typed;
}

} // namespace
