#pragma once
// The VRML site map generator: planets (caption and address) around a sun, previewed in
// the desktop's viewer for .wrl files or saved where the user says. Writes files only;
// nothing goes into a document.
#include "wizards/VrmlWorld.h"

#include <QDialog>
#include <QString>

class MarkupHost;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
namespace vb { class RichTextBox; }

class Orbiter : public QDialog {
    Q_OBJECT
public:
    explicit Orbiter(MarkupHost& host, QWidget* parent = nullptr);

    QLabel* Label3;  QLineEdit* Text3;         // "Central Text"
    QGroupBox* Frame3;                         // "Spheres"
    QListWidget* List1;                        // planet captions
    QListWidget* List2;                        // planet addresses (hidden), parallel to List1
    QLabel* Label1;  QLineEdit* Text1;         // "Caption"
    QLabel* Label2;  QLineEdit* Text2;         // "URL"
    QPushButton* Command2;                     // "&Add"
    QPushButton* Command3;                     // "&Delete"
    QGroupBox* Frame1;                         // "Colors"
    QLabel* Label4;  QLabel* lblPlanetColor;   // swatches: the label's background is the colour
    QLabel* Label5;  QLabel* lblSunColor;
    QLabel* Label6;  QLabel* lblTextColor;
    QGroupBox* Frame2;                         // "Target Frame for Anchors"
    QComboBox* txtTarget;
    QPushButton* Command1;                     // "&Preview"
    QPushButton* Command4;                     // "&Save File"
    QPushButton* Command5;                     // "Exit"
    vb::RichTextBox* RichTextBox1;             // the last generated world (hidden)

    // The swatch's colour in blue-green-red integer form, and setting it.
    static long long SwatchColor(const QLabel* swatch);
    static void SetSwatchColor(QLabel* swatch, long long color);

    QString VRMLColor(long long Color) const { return ::VRMLColor(Color); }
    // Builds the world from the controls into RichTextBox1.
    void GenerateScene();
    // What the controls hold, as the world is built from it.
    VrmlSiteMap read() const;

    void Command2_Click(); // Add
    void Command3_Click(); // Delete
    void Command1_Click(); // Preview
    void Command4_Click(); // Save File
    void Command5_Click(); // Exit
    void lblPlanetColor_Click() { pickColor(lblPlanetColor); }
    void lblSunColor_Click() { pickColor(lblSunColor); }
    void lblTextColor_Click() { pickColor(lblTextColor); }

    // The private file the previews are written to (empty before the first preview).
    QString previewFile() const { return m_previewFile; }

private:
    void pickColor(QLabel* swatch);

    MarkupHost& m_host;
    QString m_previewFile;
};
