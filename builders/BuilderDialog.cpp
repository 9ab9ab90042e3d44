#include "builders/BuilderDialog.h"

#include "editor/DialogSupport.h"
#include "platform/Dialogs.h"
#include "platform/Universal.h"
#include "platform/VbColor.h"

#include <QComboBox>

BuilderDialog::BuilderDialog(MarkupHost& host, const QString& designName, const QString& caption,
                             QWidget* parent)
    : QDialog(parent), m_host(host)
{
    setObjectName(designName);
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void BuilderDialog::FixLayout()
{
    FixToLayout(this);
}

void BuilderDialog::Unload()
{
    if (!m_unloaded) {
        m_unloaded = true;
        Form_Unload();
    }
    close();
}

void BuilderDialog::done(int result)
{
    if (!m_unloaded) {
        m_unloaded = true;
        Form_Unload();
    }
    QDialog::done(result);
}

QComboBox* BuilderCombo(QWidget* parent, const QString& designName, const QStringList& items,
                        const QString& text, bool editable)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(designName);
    combo->setEditable(editable);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxVisibleItems(16);
    combo->addItems(items);
    combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly));
    if (editable)
        combo->setEditText(text);
    return combo;
}

std::optional<QString> RememberedColor::Pick()
{
    const std::optional<QColor> c = vb::dialogs().chooseColor(m_current);
    if (!c || !c->isValid())
        return std::nullopt;
    m_current = *c;
    return ColorToHtmlHex(vb::ToVbColor(*c));
}
