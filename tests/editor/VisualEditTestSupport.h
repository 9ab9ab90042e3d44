#pragma once
// Helpers for driving the visual editor's page from tests. The engine answers
// asynchronously; the waits carry a generous guard only so a broken engine cannot hang
// the run.
#include "editor/WysiwygEditor.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>
#include <ostream>

// Readable failure output for texts.
static inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace vtest {

constexpr int kGuardMs = 30000;

inline bool WaitForLoad(VisualEdit& w)
{
    if (w.IsPageLoaded())
        return true;
    bool result = false;
    QEventLoop loop;
    QObject::connect(&w, &VisualEdit::PageLoaded, &loop, [&](bool ok) {
        result = ok;
        loop.quit();
    });
    QTimer::singleShot(kGuardMs, &loop, &QEventLoop::quit);
    loop.exec();
    return result;
}

inline QString Body(VisualEdit& w)
{
    return w.EvaluateScript(QStringLiteral("document.body.innerHTML")).toString();
}

inline void SetBody(VisualEdit& w, const QString& html)
{
    w.EvaluateScript(QStringLiteral("document.body.innerHTML = %1").arg([&] {
        QString s = html;
        s.replace('\\', "\\\\").replace('\'', "\\'");
        return "'" + s + "'";
    }()));
}

// Selects [from, to) of the text directly inside the element with the given id.
inline void Select(VisualEdit& w, const QString& id, int from, int to)
{
    const QVariant ok = w.EvaluateScript(QStringLiteral(
        "(function(){var e=document.getElementById('%1');if(!e||!e.firstChild)return false;"
        "var t=e.firstChild;var r=document.createRange();r.setStart(t,%2);r.setEnd(t,%3);"
        "var s=window.getSelection();s.removeAllRanges();s.addRange(r);return true;})()")
                                             .arg(id).arg(from).arg(to));
    ASSERT_TRUE(ok.toBool()) << Body(w).toStdString();
}

// Runs a clipboard command and waits for the clipboard to take the new text.
inline void CopyingCommand(QAction* item)
{
    QEventLoop loop;
    QObject::connect(QApplication::clipboard(), &QClipboard::dataChanged, &loop, &QEventLoop::quit);
    QTimer::singleShot(kGuardMs, &loop, &QEventLoop::quit);
    item->trigger();
    loop.exec();
}

} // namespace vtest
