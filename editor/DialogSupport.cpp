/*
 * Shared dialog helpers. Every colour pick goes through chosenColor, which turns Cancel or an
 * invalid colour into nullopt, and then through htmlHex, which passes the colour in its
 * blue-green-red integer form to ColorToHtmlHex. The file pick keeps only the bare name of the
 * chosen path. The layout helpers turn twips into pixels by dividing by 15 with integer division.
 * OnClick hands its ClickFilter to the widget as a child object, so the filter is deleted together
 * with the widget.
 */
#include "editor/DialogSupport.h"

#include "platform/FlexGrid.h"
#include "platform/Universal.h"
#include "platform/VbColor.h"

#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// The colour dialog opening on 'initial': the colour chosen, nullopt on Cancel.
std::optional<QColor> chosenColor(const QColor& initial)
{
    // An invalid colour back from the dialog is treated the same as Cancel.
    const std::optional<QColor> c = vb::dialogs().chooseColor(initial);
    return c && c->isValid() ? c : std::nullopt;
}

QString htmlHex(const QColor& colour)
{
    // ToVbColor gives the blue-green-red integer that ColorToHtmlHex takes.
    return ColorToHtmlHex(vb::ToVbColor(colour));
}

} // namespace

std::optional<QString> PickHtmlColor()
{
    // Always opens on white; RememberedColor is the picker that opens on the last choice.
    if (const std::optional<QColor> c = chosenColor(Qt::white))
        return htmlHex(*c);
    return std::nullopt;
}

void PickHtmlColorInto(QComboBox* box)
{
    if (const std::optional<QString> colour = PickHtmlColor())
        box->setEditText(*colour);
}

std::optional<QString> RememberedColor::Pick()
{
    const std::optional<QColor> c = chosenColor(m_current);
    if (!c)
        return std::nullopt;
    // Only an accepted colour is remembered; Cancel keeps the previous one.
    m_current = *c;
    return htmlHex(*c);
}

void RememberedColor::PickInto(QComboBox* box)
{
    if (const std::optional<QString> colour = Pick())
        box->setEditText(*colour);
}

std::optional<QString> PickWebsiteFileName(MarkupHost& host, const FileAsk& ask)
{
    const std::optional<QString> path = host.AskFile(ask);
    // An empty path counts as Cancel, so an empty name never reaches a box.
    if (!path || path->isEmpty())
        return std::nullopt;
    return QFileInfo(*path).fileName();
}

void PickWebsiteFileInto(MarkupHost& host, QLineEdit* box, const QString& filter)
{
    FileAsk ask;
    ask.filter = filter;
    if (const std::optional<QString> name = PickWebsiteFileName(host, ask))
        box->setText(*name);
}

QString Attr(const QString& name, const QString& value)
{
    // Because an empty value writes nothing, builders can append Attr unconditionally:
    // Attr("BORDER", "2") gives ` BORDER="2"`, and Attr("BORDER", "") gives nothing.
    if (value.isEmpty())
        return QString();
    return QLatin1Char(' ') + name + QStringLiteral("=\"") + value + QLatin1Char('"');
}

const QStringList& HtmlColorNames()
{
    static const QStringList names = {
        "AQUA", "BLACK", "BLUE", "FUCHSIA", "GRAY", "GREEN", "LIME", "MAROON",
        "NAVY", "OLIVE", "PURPLE", "RED", "SILVER", "TEAL", "WHITE", "YELLOW"};
    return names;
}

QString GeneralNumber(double value)
{
    // NaN and infinities are written as "0" rather than as text a dialog could not read back.
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // Returns before any formatting, so negative zero also comes out as "0", and log10 is never
    // taken of zero.
    if (value == 0)
        return QStringLiteral("0");
    QString s = QString::number(value, 'g', 15);
    if (s.contains(QLatin1Char('e'))) {
        // Plain digits for the values dialogs meet; exponents only far outside them.
        const double a = std::fabs(value);
        // Fixed notation with 15 significant digits: for a = 1234.5, floor(log10(a)) is 3, so 15 -
        // 1 - 3 = 11 decimals.
        if (a >= 1e-4 && a < 1e15)
            s = QString::number(value, 'f', 15 - 1 - int(std::floor(std::log10(a))));
    }
    // Zeros are trimmed only after a decimal point and never in an exponent form, so "100" keeps
    // its zeros.
    if (s.contains(QLatin1Char('.')) && !s.contains(QLatin1Char('e'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    // The locale's point is swapped in last, because the trimming above searches for '.'.
    const QString point = QLocale().decimalPoint();
    if (point != QLatin1String("."))
        s.replace(QLatin1Char('.'), point);
    return s;
}

QString TwipsToPixels(double twips)
{
    // For example, 1000 twips gives 1000 / 15, written as "66.6666666666667".
    return GeneralNumber(twips / 15.0);
}

// ---- Building dialog windows ------------------------------------------------------------

QHBoxLayout* CentredButtons(std::initializer_list<QPushButton*> buttons, int minWidthTwips, int gap)
{
    auto* row = new QHBoxLayout;
    // A stretch on both sides centres the row.
    row->addStretch(1);
    bool first = true;
    for (QPushButton* b : buttons) {
        // The gap goes only between buttons, never before the first one.
        if (!first && gap >= 0)
            row->addSpacing(gap);
        first = false;
        if (minWidthTwips > 0)
            b->setMinimumWidth(minWidthTwips / 15);
        row->addWidget(b);
    }
    row->addStretch(1);
    return row;
}

QHBoxLayout* RightButtons(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    // There is a stretch on the left only, so the buttons sit flush against the right edge.
    row->addStretch(1);
    for (QPushButton* b : buttons)
        row->addWidget(b);
    return row;
}

QVBoxLayout* TabbedLayout(QWidget* window, QWidget* tabs, QWidget* pages, QLayout* buttons, int gap)
{
    auto* layout = new QVBoxLayout(window);
    // Zero spacing keeps the pages directly under the tab strip; only 'gap' separates the buttons.
    layout->setSpacing(0);
    layout->addWidget(tabs);
    layout->addWidget(pages, 1);
    layout->addSpacing(gap);
    layout->addLayout(buttons);
    return layout;
}

void FixDesignedSize(QWidget* window, int widthTwips, int heightTwips)
{
    const QSize hint = window->sizeHint();
    // The larger of the designed size and the size hint is used, so the layout's controls are
    // never clipped.
    window->setFixedSize(std::max(widthTwips / 15, hint.width()), std::max(heightTwips / 15, hint.height()));
}

void CentreOnScreen(QWidget* window, const QWidget* screenOf)
{
    // With no screen found, the window stays where it is.
    if (QScreen* screen = screenOf ? screenOf->screen() : QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

void NoDefaultButton(QDialog* window)
{
    // findChildren searches recursively, so buttons inside nested containers are covered too.
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}

void FixToLayout(QDialog* window)
{
    NoDefaultButton(window);
    // A fixed size constraint makes the window follow its layout. Centring comes after adjustSize
    // because it uses the final rect.
    if (window->layout())
        window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    window->adjustSize();
    CentreOnScreen(window);
}

// ---- A grid edited through a box above it -----------------------------------------------

vb::FlexGrid* RowGrid(QWidget* parent, const char* name, int rows, int cols)
{
    auto* grid = Named(new vb::FlexGrid(parent), name);
    // With no fixed rows or columns, every row and column holds data.
    grid->setFixedRows(0);
    grid->setFixedCols(0);
    grid->setRows(rows);
    grid->setCols(cols);
    return grid;
}

QVBoxLayout* RowButtons(QPushButton* first, QPushButton* second)
{
    auto* column = new QVBoxLayout;
    column->addWidget(first);
    column->addWidget(second);
    column->addStretch(1);
    return column;
}

void EditCurrentCell(vb::FlexGrid* grid, QLineEdit* box)
{
    box->setText(grid->Text());
    box->setFocus();
    box->selectAll();
}

void EditableAsTyped(QComboBox* combo)
{
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
}

bool DropLastRow(vb::FlexGrid* grid, int keep, QLineEdit* editor)
{
    // 'keep' is the floor: with keep = 1, the last remaining row is never dropped.
    if (grid->Rows() <= keep)
        return false;
    const int row = grid->Row();
    grid->setRows(grid->Rows() - 1);
    // If the current row is unchanged, the dropped row was not the one being edited.
    if (grid->Row() == row)
        return false;
    // The row being edited is gone: the editor shows the cell that is current now, so typing
    // on cannot carry the removed text into it. Loading it writes nothing back.
    if (editor) {
        // The blocker stops the editor's change signals from firing, so loading the text does not
        // write it back into the grid.
        const QSignalBlocker quiet(editor);
        editor->setText(grid->Text());
    }
    return true;
}

// ---- Colour swatches --------------------------------------------------------------------

QLabel* ColorSwatch(QWidget* parent, const char* name, const QColor& colour, QSize minimum)
{
    auto* swatch = Named(new QLabel(parent), name);
    swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Without auto fill, the Window colour set in the palette would not be painted.
    swatch->setAutoFillBackground(true);
    swatch->setMinimumSize(minimum);
    SetSwatchColor(swatch, colour);
    return swatch;
}

QColor SwatchColor(const QWidget* swatch)
{
    // Reads back the Window role that SetSwatchColor sets.
    return swatch->palette().color(QPalette::Window);
}

void SetSwatchColor(QWidget* swatch, const QColor& colour)
{
    QPalette pal = swatch->palette();
    pal.setColor(QPalette::Window, colour);
    swatch->setPalette(pal);
}

bool PickSwatchColor(QWidget* swatch, const QColor& initial)
{
    const std::optional<QColor> chosen = chosenColor(initial);
    if (!chosen)
        return false;
    SetSwatchColor(swatch, *chosen);
    return true;
}

namespace {

class ClickFilter : public QObject {
public:
    // The widget is the filter's parent, so the filter is deleted with it.
    ClickFilter(QWidget* widget, std::function<void()> click) : QObject(widget), m_click(std::move(click))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            m_click();
            // Returning true consumes the release, so the widget itself does not also handle it.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_click;
};

} // namespace

void OnClick(QWidget* widget, std::function<void()> click)
{
    widget->setCursor(Qt::PointingHandCursor);
    // Not a leak: the widget owns the filter through its parent.
    new ClickFilter(widget, std::move(click));
}
