/*
 * Supplies the base class of the builder dialogs and helpers that make their combos, text boxes,
 * tab strips and labelled grid rows. The base keeps a flag so Form_Unload runs once, whether the
 * dialog closes through Unload or through QDialog::done.
 */
#include "builders/BuilderDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

BuilderDialog::BuilderDialog(MarkupHost& host, const QString& designName, const QString& caption,
                             QWidget* parent)
    : QDialog(parent), m_host(host)
{
    setObjectName(designName);
    setWindowTitle(caption);
    // CustomizeWindowHint replaces the platform's default title-bar buttons with only the ones
    // listed, which leaves a title and a close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void BuilderDialog::FixLayout()
{
    FixToLayout(this);
}

void BuilderDialog::unloadOnce()
{
    // Unload's close() can also reach done(); this flag keeps that second call from running
    // Form_Unload again.
    if (!m_unloaded) {
        m_unloaded = true;
        Form_Unload();
    }
}

void BuilderDialog::Unload()
{
    unloadOnce();
    close();
}

void BuilderDialog::done(int result)
{
    unloadOnce();
    QDialog::done(result);
}

QComboBox* BuilderCombo(QWidget* parent, const QString& designName, const QStringList& items,
                        const QString& text, bool editable)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(designName);
    if (editable)
        EditableAsTyped(combo);
    combo->setMaxVisibleItems(16);
    combo->addItems(items);
    // findText returns -1 when the text is not in the list, so nothing is chosen; an empty
    // starting text therefore leaves the combo blank.
    combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly));
    // On an editable combo the starting text is shown even when the list lacks it.
    if (editable)
        combo->setEditText(text);
    return combo;
}

QLineEdit* BuilderBox(QWidget* parent, const char* designName, int minWidthTwips, const QString& text)
{
    auto* box = Named(new QLineEdit(text, parent), designName);
    // 15 twips make one pixel: 3000 twips gives 200 pixels.
    box->setMinimumWidth(minWidthTwips / 15);
    return box;
}

QStringList NumberList(int from, int to, int step)
{
    QStringList list;
    // 'to' is included when a step lands on it: from 50 to 500 in steps of 50 yields ten texts.
    for (int n = from; n <= to; n += step)
        list << QString::number(n);
    return list;
}

QTabWidget* BuilderTabs(QWidget* parent)
{
    auto* tabs = Named(new QTabWidget(parent), "TabStrip1");
    tabs->setUsesScrollButtons(false);
    return tabs;
}

QGridLayout* LabelledGrid(QWidget* page)
{
    auto* grid = new QGridLayout(page);
    grid->setColumnStretch(1, 1);
    return grid;
}

void AddLabelledRow(QGridLayout* grid, int row, const QString& label, QWidget* box, QWidget* button)
{
    // The label takes the box's parent, so it lands on the same page as the box.
    grid->addWidget(new QLabel(label, box->parentWidget()), row, 0);
    grid->addWidget(box, row, 1);
    if (button)
        grid->addWidget(button, row, 2);
}

