#pragma once
// Small pieces every dialog uses: showing one modally, the colour and file pickers, the
// builders' attribute rule, the colour names of the colour lists and pixel texts, and the
// building blocks the dialog windows repeat (designer names, button rows, sizing, the grid
// edited through a box, colour swatches).
#include "editor/MarkupHost.h"
#include "platform/Dialogs.h"

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <optional>

class QComboBox;
class QDialog;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;
namespace vb { class FlexGrid; }

// Shows a dialog made for the host modally; it is gone when this returns. Dialogs whose
// data must outlive a show keep their own instance instead.
template <class Dialog>
void ShowDialog(MarkupHost& host)
{
    Dialog dialog(host);
    vb::ShowModal(&dialog);
}

// The common colour dialog; the chosen colour as "#RRGGBB" (upper case), nullopt on Cancel.
std::optional<QString> PickHtmlColor();

// A "Set Color" button beside a colour box: the common colour dialog; the chosen colour
// replaces the box's text, Cancel leaves it.
void PickHtmlColorInto(QComboBox* box);

// A colour dialog that opens on the colour last chosen in it, black at first, for as long as
// its window is loaded. The chosen colour as "#RRGGBB" (into the box), nullopt on Cancel.
class RememberedColor {
public:
    std::optional<QString> Pick();
    void PickInto(QComboBox* box);

private:
    QColor m_current = Qt::black;
};

// The shared file dialog in the website folder; the chosen file's bare name (no folder),
// nullopt on Cancel.
std::optional<QString> PickWebsiteFileName(MarkupHost& host, const FileAsk& ask);
// A "Find" button beside a box: the shared file dialog with the filter (empty: the dialog's
// own); the chosen file's bare name replaces the box's text, Cancel leaves it as it was.
void PickWebsiteFileInto(MarkupHost& host, QLineEdit* box, const QString& filter = QString());

// The attribute rule of the builders: a blank, the name, "=" and the value in double
// quotes, written only when the value is not empty (blanks count as filled; nothing is
// trimmed or escaped).
QString Attr(const QString& name, const QString& value);

// The sixteen colour names of every colour list, "AQUA" to "YELLOW".
const QStringList& HtmlColorNames();

// A number in the general format: up to 15 significant digits, no trailing zeros, the
// decimal point of the user's locale ("66.6666666666667" for 1000 / 15).
QString GeneralNumber(double value);
// Twips as pixels: twips divided by 15, not rounded, in the general format.
QString TwipsToPixels(double twips);

// The line end of all generated markup.
inline const QString CRLF = QStringLiteral("\r\n");

// ---- Building dialog windows ------------------------------------------------------------

// Gives a control its designer name.
template <class W>
W* Named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A row of buttons centred under the controls; each at least minWidthTwips wide, 'gap'
// pixels between them (-1: the layout's own spacing).
QHBoxLayout* CentredButtons(std::initializer_list<QPushButton*> buttons, int minWidthTwips = 0,
                            int gap = -1);
// A row of buttons at the right edge.
QHBoxLayout* RightButtons(std::initializer_list<QPushButton*> buttons);
// The window's layout when a tab strip stands over its pages: the strip, the pages right
// under it (taking the spare height), 'gap' pixels, then the button row.
QVBoxLayout* TabbedLayout(QWidget* window, QWidget* tabs, QWidget* pages, QLayout* buttons, int gap = 8);

// Fixes the window at its client area in twips, or at what its layout needs when more.
void FixDesignedSize(QWidget* window, int widthTwips, int heightTwips);
// Centres the window on the screen of 'screenOf' (the primary screen when null).
void CentreOnScreen(QWidget* window, const QWidget* screenOf = nullptr);
// Fixes the window to what its layout needs, centred on the primary screen, with no default
// button, so Enter in a box does not run one.
void FixToLayout(QDialog* window);
// No button of the window is its default one, not even the one last focused, so Enter in a
// box runs none.
void NoDefaultButton(QDialog* window);

// ---- A grid edited through a box above it, "+" and "-" beside it ------------------------

// A grid of plain rows: no fixed row or column.
vb::FlexGrid* RowGrid(QWidget* parent, const char* name, int rows, int cols);
// The two row buttons in a column, top aligned, to stand beside the grid.
QVBoxLayout* RowButtons(QPushButton* first, QPushButton* second);
// A click on a cell: its text in the box, focused and wholly selected, so typing replaces it.
void EditCurrentCell(vb::FlexGrid* grid, QLineEdit* box);

// Makes a list box editable with its typed text used exactly as typed: nothing completes
// what is typed, and Enter adds nothing to the list.
void EditableAsTyped(QComboBox* combo);
// "-": drops the last row while more than 'keep' rows remain (with everything it holds);
// true when the current row went with it, and then the editor (when given) shows the cell
// that is current now.
bool DropLastRow(vb::FlexGrid* grid, int keep, QLineEdit* editor = nullptr);

// ---- Colour swatches --------------------------------------------------------------------

// A framed box showing a colour, at least the given size in pixels.
QLabel* ColorSwatch(QWidget* parent, const char* name, const QColor& colour, QSize minimum);
QColor SwatchColor(const QWidget* swatch);
void SetSwatchColor(QWidget* swatch, const QColor& colour);
// The colour dialog, opening on 'initial'; the chosen colour becomes the swatch's. False on
// Cancel.
bool PickSwatchColor(QWidget* swatch, const QColor& initial);
// Makes a label clickable (it has no clicked signal): a pointing hand over it, and 'click'
// runs when the left mouse button is released over it, for as long as the widget lives.
void OnClick(QWidget* widget, std::function<void()> click);
