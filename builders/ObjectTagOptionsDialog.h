#pragma once
// The options of the object tags: which name the class goes by, OBJECT or INSERT, the
// case of the names, one line or one attribute per line, the size and the CodeBase. A live
// preview shows the tag they give. The options are kept in the settings store (section
// Options) and stay in force while the control list is open.
#include "builders/ObjectTagMarkup.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// The stored options; a stored value that is not one the option can take gives its default.
ObjectTagOptions LoadObjectTagOptions();
void SaveObjectTagOptions(const ObjectTagOptions& options);

class frmOptions : public QDialog {
    Q_OBJECT
public:
    // 'preview' gives the tag of the control the list points at under the given options.
    explicit frmOptions(std::function<QString(const ObjectTagOptions&)> preview,
                        QWidget* parent = nullptr);

    // The options in force (the dialog's public variables).
    ObjectTagOptions Options;

    QPlainTextEdit* txtPreview = nullptr;
    QGroupBox* Frame1 = nullptr; // "&Default"
    std::array<QRadioButton*, 2> optID{};   // "ClassID", "ProgID"
    QGroupBox* fraTag = nullptr; // "&Tag"
    std::array<QRadioButton*, 2> optTag{};  // "OBJECT", "INSERT"
    QGroupBox* Frame2 = nullptr; // "&Case"
    std::array<QRadioButton*, 3> optCase{}; // "CAPS", "lower", "Mixed"
    QGroupBox* fraLines = nullptr; // "&Lines"
    std::array<QRadioButton*, 2> optLine{}; // "Single", "Multi"
    std::array<QLabel*, 2> lblMisc{};       // "&Width", "&Height"
    QLineEdit* txtWidth = nullptr;
    QLineEdit* txtHeight = nullptr;
    QCheckBox* chkCode = nullptr;            // "&Include CodeBase="
    QLineEdit* txtCode = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    // Sets every control from the options in force; runs before each showing.
    void Form_Load();
    void optID_Click(int Index);
    void optTag_Click(int Index);
    void optCase_Click(int Index);
    void optLine_Click(int Index);
    void txtWidth_Change();
    void txtHeight_Change();
    void chkCode_Click();
    void txtCode_Change();
    void cmdOK_Click();
    void cmdCancel_Click();

    void LoadOptions() { Options = LoadObjectTagOptions(); }
    void SaveOptions() const { SaveObjectTagOptions(Options); }
    QString BuildPreviewText() const { return m_preview(Options); }

    // Esc and the window's close button cancel, as "&Cancel" does.
    void reject() override;

private:
    void showPreview();

    std::function<QString(const ObjectTagOptions&)> m_preview;
};
