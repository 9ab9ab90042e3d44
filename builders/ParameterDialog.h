#pragma once
// The Insert Parameters dialog: a grid of parameter names and values, edited through the
// box above it, written as PARAM lines.
#include "builders/BuilderDialog.h"
#include "builders/ParameterMarkup.h"

class QLabel;
class QLineEdit;
class QPushButton;
namespace vb { class FlexGrid; }

class Form33 : public BuilderDialog {
    Q_OBJECT
public:
    explicit Form33(MarkupHost& host, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;        // "Parameter Name"
    QLabel* Label2 = nullptr;        // "Parameter Value"
    QLineEdit* Text1 = nullptr;      // edits the grid's current cell
    vb::FlexGrid* Grid1 = nullptr;   // column 0 names, column 1 values; one row each
    QPushButton* cmdPlus = nullptr;  // "+"
    QPushButton* cmdMinus = nullptr; // "-"
    QPushButton* Command2 = nullptr; // "&OK"
    QPushButton* Command1 = nullptr; // "&Cancel"

    void Form_Load();
    void Grid1_Click();
    void Text1_Change();
    void cmdPlus_Click();
    void cmdMinus_Click();
    void Command2_Click();
    void Command1_Click();

    QList<Parameter> read() const;

protected:
    void Form_Unload() override;
};
