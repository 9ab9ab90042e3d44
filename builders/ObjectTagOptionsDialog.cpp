/*
 * Keeps the object tag options in the settings store and runs the dialog that edits them. Each
 * control's handler writes its value into Options and rebuilds the preview by passing Options to
 * the caller's preview function. OK saves Options; Cancel, Esc and the close button reload them
 * from the store, so edits since the last save are dropped. The constructor loads Options but
 * leaves the controls at their built-in defaults; Form_Load must run before showing to push
 * Options into the controls.
 */
#include "builders/ObjectTagOptionsDialog.h"

#include "editor/DialogSupport.h"
#include "platform/Settings.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

const QString kApp = QStringLiteral("Veltrane8");
const QString kSection = QStringLiteral("Options");

// The fallback is handed to GetSetting as the value to use when the key gives none.
QString stored(const QString& key, const QString& fallback)
{
    return vb::GetSetting(kApp, kSection, key, fallback);
}

// "True"/"False" as stored; a number counts as True unless it is 0.
bool storedBool(const QString& key, bool fallback)
{
    // Matches "True" or "False" in any case; otherwise a number decides, so "-1" is true and "0"
    // false, and text such as "yes" gives the fallback.
    const QString text = stored(key, fallback ? "True" : "False").trimmed();
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double n = text.toDouble(&ok);
    return ok ? n != 0 : fallback;
}

// A whole number within [low, high] (halves rounded to even, as a stored number is read);
// anything else gives the fallback.
int storedInt(const QString& key, int fallback, int low, int high)
{
    bool ok = false;
    // "2.5" reads as 2, "3" for TagCase lies outside 0 to 2 and gives the fallback, and "abc",
    // "inf" or "nan" give the fallback too.
    const double n = stored(key, QString::number(fallback)).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(n))
        return fallback;
    const double r = std::nearbyint(n);
    return r < low || r > high ? fallback : int(r);
}

QString boolText(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

} // namespace

ObjectTagOptions LoadObjectTagOptions()
{
    // A default-constructed set supplies every fallback, so the defaults live only in
    // ObjectTagOptions.
    const ObjectTagOptions d;
    ObjectTagOptions o;
    o.TagClassID = storedBool("TagClassID", d.TagClassID);
    o.Obj = storedBool("Obj", d.Obj);
    // The range matters because Form_Load indexes optCase with TagCase.
    o.TagCase = storedInt("TagCase", d.TagCase, 0, 2);
    o.Lines = storedBool("Lines", d.Lines);
    o.InsWidth = storedInt("Width", d.InsWidth, -32768, 32767);
    o.InsHeight = storedInt("Height", d.InsHeight, -32768, 32767);
    // The check box knows ticked and not ticked.
    o.InclCode = storedInt("InclCode", d.InclCode, 0, 255) != 0 ? 1 : 0;
    // Code is taken as stored, with no check.
    o.Code = stored("Code", d.Code);
    return o;
}

void SaveObjectTagOptions(const ObjectTagOptions& o)
{
    // Booleans go out as "True"/"False" and numbers as decimal text, the forms storedBool and
    // storedInt read back.
    vb::SaveSetting(kApp, kSection, "TagClassID", boolText(o.TagClassID));
    vb::SaveSetting(kApp, kSection, "Obj", boolText(o.Obj));
    vb::SaveSetting(kApp, kSection, "TagCase", QString::number(o.TagCase));
    vb::SaveSetting(kApp, kSection, "Lines", boolText(o.Lines));
    vb::SaveSetting(kApp, kSection, "Width", QString::number(o.InsWidth));
    vb::SaveSetting(kApp, kSection, "Height", QString::number(o.InsHeight));
    vb::SaveSetting(kApp, kSection, "InclCode", QString::number(o.InclCode));
    vb::SaveSetting(kApp, kSection, "Code", o.Code);
}

frmOptions::frmOptions(std::function<QString(const ObjectTagOptions&)> preview, QWidget* parent)
    : QDialog(parent), m_preview(std::move(preview))
{
    setObjectName("frmOptions");
    setWindowTitle("Options");
    // Title bar and close button only, without minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    txtPreview = new QPlainTextEdit(this);
    txtPreview->setObjectName("txtPreview");
    txtPreview->setReadOnly(true);
    txtPreview->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtPreview->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(8.25);
    txtPreview->setFont(arial);
    txtPreview->setStyleSheet("QPlainTextEdit { background: black; color: white; }");
    // Tab stops every 16 dialog units: four average characters of the dialog's font.
    txtPreview->setTabStopDistance(4 * QFontMetricsF(font()).averageCharWidth());
    txtPreview->setMinimumSize(420, 110);

    // A frame of option buttons; each button is named after its array and index ("optID_0").
    const auto group = [this](const char* name, const char* title, const char* array,
                              std::initializer_list<const char*> captions, QRadioButton** buttons) {
        // The buttons array must have room for every caption; optID, optTag, optCase and optLine
        // are sized 2, 2, 3 and 2 to match the lists below.
        auto* box = new QGroupBox(title, this);
        box->setObjectName(name);
        auto* layout = new QVBoxLayout(box);
        int i = 0;
        for (const char* caption : captions) {
            buttons[i] = new QRadioButton(caption, box);
            buttons[i]->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(i));
            layout->addWidget(buttons[i]);
            ++i;
        }
        layout->addStretch(1);
        return box;
    };
    Frame1 = group("Frame1", "&Default", "optID", {"ClassID", "ProgID"}, optID.data());
    fraTag = group("fraTag", "&Tag", "optTag", {"OBJECT", "INSERT"}, optTag.data());
    Frame2 = group("Frame2", "&Case", "optCase", {"CAPS", "lower", "Mixed"}, optCase.data());
    fraLines = group("fraLines", "&Lines", "optLine", {"Single", "Multi"}, optLine.data());
    // These checks run before any signal is connected, so no handler fires and Options is
    // untouched.
    optID[0]->setChecked(true);
    optTag[0]->setChecked(true);
    optCase[0]->setChecked(true);
    optLine[1]->setChecked(true);

    lblMisc[0] = new QLabel("&Width", this);
    lblMisc[1] = new QLabel("&Height", this);
    txtWidth = new QLineEdit("80", this);
    txtWidth->setObjectName("txtWidth");
    txtHeight = new QLineEdit("30", this);
    txtHeight->setObjectName("txtHeight");
    lblMisc[0]->setBuddy(txtWidth);
    lblMisc[1]->setBuddy(txtHeight);
    for (QLineEdit* e : {txtWidth, txtHeight})
        e->setMaximumWidth(70);
    chkCode = new QCheckBox("&Include CodeBase=", this);
    chkCode->setObjectName("chkCode");
    txtCode = new QLineEdit("http://", this);
    txtCode->setObjectName("txtCode");
    txtCode->setEnabled(false);
    txtCode->setMinimumWidth(200);

    cmdOK = new QPushButton("&OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton("&Cancel", this);
    cmdCancel->setObjectName("cmdCancel");

    auto* frames = new QHBoxLayout;
    for (QGroupBox* b : {Frame1, fraTag, Frame2, fraLines})
        frames->addWidget(b);
    auto* misc = new QGridLayout;
    misc->addWidget(lblMisc[0], 0, 0);
    misc->addWidget(txtWidth, 0, 1);
    misc->addWidget(lblMisc[1], 1, 0);
    misc->addWidget(txtHeight, 1, 1);
    misc->addWidget(chkCode, 0, 3);
    // The CodeBase field spans columns 3 and 4, and column 4 takes the spare width.
    misc->addWidget(txtCode, 1, 3, 1, 2);
    misc->setColumnMinimumWidth(2, 12);
    misc->setColumnStretch(4, 1);
    QHBoxLayout* buttons = RightButtons({cmdOK, cmdCancel});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtPreview, 1);
    layout->addLayout(frames);
    layout->addLayout(misc);
    layout->addLayout(buttons);
    // The dialog is held at its size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // toggled fires for the button turning off as well as the one turning on; the test on 'on'
    // lets only the newly checked button run its handler.
    for (int i = 0; i < 2; ++i) {
        connect(optID[i], &QRadioButton::toggled, this, [this, i](bool on) { if (on) optID_Click(i); });
        connect(optTag[i], &QRadioButton::toggled, this, [this, i](bool on) { if (on) optTag_Click(i); });
        connect(optLine[i], &QRadioButton::toggled, this, [this, i](bool on) { if (on) optLine_Click(i); });
    }
    for (int i = 0; i < 3; ++i)
        connect(optCase[i], &QRadioButton::toggled, this, [this, i](bool on) { if (on) optCase_Click(i); });
    // textChanged also fires when Form_Load calls setText, so loading the controls passes through
    // these handlers too.
    connect(txtWidth, &QLineEdit::textChanged, this, &frmOptions::txtWidth_Change);
    connect(txtHeight, &QLineEdit::textChanged, this, &frmOptions::txtHeight_Change);
    connect(chkCode, &QCheckBox::toggled, this, &frmOptions::chkCode_Click);
    connect(txtCode, &QLineEdit::textChanged, this, &frmOptions::txtCode_Change);
    connect(cmdOK, &QPushButton::clicked, this, &frmOptions::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOptions::cmdCancel_Click);

    // Fills Options only; the controls keep their defaults until Form_Load.
    LoadOptions();
}

void frmOptions::Form_Load()
{
    // Setting a control runs its handler, which stores the same value again.
    const ObjectTagOptions o = Options;
    // Values are read from the copy, so each one is what Options held on entry, whatever the
    // handlers fired along the way store.
    optID[o.TagClassID ? 0 : 1]->setChecked(true);
    optTag[o.Obj ? 0 : 1]->setChecked(true);
    // TagCase must be 0 to 2 here; stored values are held to that range, but a caller that sets
    // Options directly must keep to it.
    optCase[o.TagCase]->setChecked(true);
    optLine[o.Lines ? 1 : 0]->setChecked(true);
    txtWidth->setText(QString::number(o.InsWidth));
    txtHeight->setText(QString::number(o.InsHeight));
    chkCode->setChecked(o.InclCode != 0);
    txtCode->setText(o.Code);
    // Set directly as well, because setChecked with an unchanged state emits no toggled and
    // chkCode_Click would not run.
    txtCode->setEnabled(o.InclCode != 0);
    showPreview();
}

void frmOptions::showPreview()
{
    // The preview follows Options, not the controls, so every handler updates Options before
    // calling this.
    txtPreview->setPlainText(BuildPreviewText());
}

void frmOptions::optID_Click(int Index)
{
    // Button 0 is "ClassID".
    Options.TagClassID = Index == 0;
    showPreview();
}

void frmOptions::optTag_Click(int Index)
{
    Options.Obj = Index == 0;
    showPreview();
}

void frmOptions::optCase_Click(int Index)
{
    Options.TagCase = Index;
    showPreview();
}

void frmOptions::optLine_Click(int Index)
{
    // Button 1 is "Multi", one attribute per line.
    Options.Lines = Index == 1;
    showPreview();
}

void frmOptions::txtWidth_Change()
{
    // Runs on each keystroke: "1 2 0" gives 120, "12px" gives 12 and an empty field gives 0.
    Options.InsWidth = TagSizeFromText(txtWidth->text());
    showPreview();
}

void frmOptions::txtHeight_Change()
{
    Options.InsHeight = TagSizeFromText(txtHeight->text());
    showPreview();
}

void frmOptions::chkCode_Click()
{
    // Only 0 or 1 is ever stored from the check box.
    Options.InclCode = chkCode->isChecked() ? 1 : 0;
    txtCode->setEnabled(Options.InclCode != 0);
    showPreview();
}

void frmOptions::txtCode_Change()
{
    Options.Code = txtCode->text();
    showPreview();
}

void frmOptions::cmdOK_Click()
{
    // Options keeps the edited values after the save, for the tags built later.
    SaveOptions();
    QDialog::accept();
}

void frmOptions::cmdCancel_Click()
{
    // Reloading makes Options equal to the stored values again; the controls are reset only by the
    // next Form_Load.
    LoadOptions();
    QDialog::reject();
}

void frmOptions::reject()
{
    // Routes Esc and the close button through the Cancel handler; that handler calls
    // QDialog::reject, not this override, so there is no recursion.
    cmdCancel_Click();
}
