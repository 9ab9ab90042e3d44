#pragma once
// A strip of tabs that act as push buttons: a click selects a tab and reports it, and
// the handler clears the selection again, so no tab stays selected.
#include <QWidget>
#include <vector>

class QToolButton;
class QHBoxLayout;

class ButtonStrip : public QWidget {
    Q_OBJECT
public:
    explicit ButtonStrip(QWidget* parent = nullptr);

    // Appends a tab; returns its 1-based index.
    int addTab(const QString& caption, const QString& toolTip = QString());
    int tabCount() const { return int(m_tabs.size()); }
    QString tabCaption(int index) const;          // 1-based
    void setTabCaption(int index, const QString& caption);
    QToolButton* tab(int index) const;            // 1-based, nullptr outside

    int SelectedItem() const { return m_selected; } // 1-based, 0 when none
    void ClearSelection();
    // Selects a tab and raises Click, as a mouse click on it does.
    void clickTab(int index);

    // The strip never makes its window wider: tabs beyond a narrow window are cut off.
    QSize minimumSizeHint() const override;

signals:
    void Click();

private:
    std::vector<QToolButton*> m_tabs;
    QHBoxLayout* m_layout;
    int m_selected = 0;
};
