/*
 * Swallows stray access keys before Qt's text controls can insert them. The filter is installed on
 * the application, so it sees every object's events first. Returning true consumes a key;
 * returning false lets it through untouched.
 */
#include "app/AccessKeys.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// Line edits, text edits, spin boxes and combo boxes count as text controls; every other widget
// keeps its Alt keys.
bool TypesText(QObject* o)
{
    return qobject_cast<QLineEdit*>(o) || qobject_cast<QPlainTextEdit*>(o) || qobject_cast<QTextEdit*>(o)
           || qobject_cast<QAbstractSpinBox*>(o) || qobject_cast<QComboBox*>(o);
}

} // namespace

bool StrayAccessKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !TypesText(watched))
        return false;
    const auto* k = static_cast<const QKeyEvent*>(event);
    // Ctrl with Alt is AltGr on many keyboards, which types characters of its own.
    const Qt::KeyboardModifiers m = k->modifiers();
    if (!(m & Qt::AltModifier) || (m & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    const int key = k->key();
    // The key is consumed only when it also produced text; a letter press with empty text passes
    // on unchanged.
    return ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
           && !k->text().isEmpty();
}

void IgnoreStrayAccessKeys(QCoreApplication& app)
{
    app.installEventFilter(new StrayAccessKeys(&app));
}
