#include "app/WebsitePanel.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>

WebsitePanel::WebsitePanel(QWidget* parent) : QWidget(parent)
{
    setObjectName("Picture11");
    m_dir = m_filePath = QDir::homePath();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    m_label = new QLabel(this);
    layout->addWidget(m_label, 1);
    setMinimumHeight(1530 / 15);
    refresh();
}

bool WebsitePanel::setDrive(const QString& drive)
{
    if (drive.isEmpty() || !QFileInfo(drive).isDir())
        return false;
    m_drive = drive;
    refresh();
    return true;
}

bool WebsitePanel::setDir(const QString& dir)
{
    if (dir.isEmpty() || !QFileInfo(dir).isDir())
        return false;
    m_dir = QDir::cleanPath(dir);
    refresh();
    return true;
}

bool WebsitePanel::setFilePath(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return false;
    m_filePath = QDir::cleanPath(path);
    refresh();
    return true;
}

void WebsitePanel::setTreeWidget(QWidget* tree)
{
    tree->setParent(this);
    static_cast<QHBoxLayout*>(layout())->addWidget(tree, 1);
}

void WebsitePanel::refresh()
{
    m_label->setText(m_filePath);
}
