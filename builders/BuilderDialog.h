#pragma once
// What the small builder dialogs share: the host they insert through, a fixed size centred
// on the screen, no default button (Enter in a box does not close the dialog), and one
// unload step that runs however the dialog closes (OK, Cancel, Escape or the close box).
#include "editor/DialogSupport.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class MarkupHost;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QTabWidget;

class BuilderDialog : public QDialog {
    Q_OBJECT
public:
    BuilderDialog(MarkupHost& host, const QString& designName, const QString& caption,
                  QWidget* parent = nullptr);

protected:
    // Runs Form_Unload once and closes the dialog; OK calls it before inserting.
    void Unload();
    virtual void Form_Unload() {}
    // Fixes the window to what its layout needs, centred on the screen; no button is the
    // default one.
    void FixLayout();
    void done(int result) override;

    MarkupHost& m_host;

private:
    void unloadOnce();

    bool m_unloaded = false;
};

// A combo box of a builder: its list, its starting text (empty: nothing chosen) and whether
// the user may type into it. Typed texts are never added to the list.
QComboBox* BuilderCombo(QWidget* parent, const QString& designName, const QStringList& items,
                        const QString& text = QString(), bool editable = true);

// A text box of a builder: its designer name, at least the given width in twips, and its
// starting text.
QLineEdit* BuilderBox(QWidget* parent, const char* designName, int minWidthTwips,
                      const QString& text = QString());

// The whole numbers from 'from' to 'to' in steps of 'step', as a list's texts.
QStringList NumberList(int from, int to, int step = 1);

// The tab strip of a builder with tab pages (designer name "TabStrip1"): every tab stays in
// sight, the window grows to the tabs instead of scrolling them.
QTabWidget* BuilderTabs(QWidget* parent);

// A page of labelled rows: a grid whose box column takes the spare width; and one row of
// it: the label, its box and, when given, a button beside the box.
QGridLayout* LabelledGrid(QWidget* page);
void AddLabelledRow(QGridLayout* grid, int row, const QString& label, QWidget* box, QWidget* button = nullptr);

