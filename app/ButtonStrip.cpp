/*
 * A row of checkable tool buttons used as tabs, numbered from 1 in the order they are added. A
 * click goes through clickTab, which records the index, checks that tab alone and emits Click; the
 * handler then reads SelectedItem and calls ClearSelection. The raw caption is kept in a button
 * property, and the displayed text is an escaped copy of it.
 */
#include "app/ButtonStrip.h"

#include <QHBoxLayout>
#include <QToolButton>

ButtonStrip::ButtonStrip(QWidget* parent) : QWidget(parent), m_layout(new QHBoxLayout(this))
{
    m_layout->setContentsMargins(2, 1, 2, 1);
    m_layout->setSpacing(1);
    // The stretch always stays last, so tabs added before it pack to the left.
    m_layout->addStretch(1);
}

namespace {
// Captions are shown as written: an "&" is not an access key.
QString shown(const QString& caption)
{
    // For example "R&D" becomes "R&&D", which Qt draws as "R&D" with no underline.
    return QString(caption).replace(QLatin1Char('&'), QStringLiteral("&&"));
}
} // namespace

int ButtonStrip::addTab(const QString& caption, const QString& toolTip)
{
    auto* b = new QToolButton(this);
    b->setText(shown(caption));
    b->setProperty("caption", caption);
    b->setToolTip(toolTip);
    b->setCheckable(true);
    b->setAutoRaise(false);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setFocusPolicy(Qt::NoFocus);
    // Indices are fixed at creation: the third tab added is index 3, matching its place in m_tabs.
    const int index = int(m_tabs.size()) + 1;
    // The button's own toggle is replaced by the strip's selection.
    connect(b, &QToolButton::clicked, this, [this, index] { clickTab(index); });
    m_layout->insertWidget(m_layout->count() - 1, b);
    m_tabs.push_back(b);
    return index;
}

QToolButton* ButtonStrip::tab(int index) const
{
    return index >= 1 && index <= tabCount() ? m_tabs[size_t(index - 1)] : nullptr;
}

QString ButtonStrip::tabCaption(int index) const
{
    const QToolButton* b = tab(index);
    return b ? b->property("caption").toString() : QString();
}

void ButtonStrip::setTabCaption(int index, const QString& caption)
{
    if (QToolButton* b = tab(index)) {
        b->setText(shown(caption));
        b->setProperty("caption", caption);
    }
}

void ButtonStrip::ClearSelection()
{
    m_selected = 0;
    for (QToolButton* b : m_tabs)
        b->setChecked(false);
}

void ButtonStrip::clickTab(int index)
{
    if (!tab(index))
        return;
    m_selected = index;
    for (int i = 1; i <= tabCount(); ++i)
        tab(i)->setChecked(i == index);
    emit Click();
}

QSize ButtonStrip::minimumSizeHint() const
{
    return QSize(0, QWidget::minimumSizeHint().height());
}
