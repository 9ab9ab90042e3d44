#pragma once
// The Image Map Builder: open a picture, click the corners of polygon hotspots on it, give
// each a link and a pop-up title, and insert the picture with its client-side map.
#include "builders/ImageMapMarkup.h"

#include <QDialog>
#include <QImage>
#include <QLine>
#include <QPoint>
#include <QVector>

class MarkupHost;
class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class QScrollBar;

// The picture surface that takes the clicks and shows the red marks of the hotspot being
// drawn.
class ImageMapPicture : public QWidget {
    Q_OBJECT
public:
    explicit ImageMapPicture(QWidget* parent = nullptr);
    void setPicture(const QImage& picture);
    void addPoint(const QPoint& p) { m_points << p; update(); }
    void addLine(const QLine& l) { m_lines << l; update(); }
    void Cls() { m_points.clear(); m_lines.clear(); update(); }
    int markCount() const { return int(m_points.size() + m_lines.size()); }

signals:
    void pressed(const QPointF& position, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage m_picture;
    QVector<QPoint> m_points;
    QVector<QLine> m_lines;
};

class Form30 : public QDialog {
    Q_OBJECT
public:
    explicit Form30(MarkupHost& host, QWidget* parent = nullptr);

    QMenuBar* menuBar = nullptr;
    QAction* mnuOpen = nullptr;     // "Open Web Image"
    QLabel* Label9 = nullptr;       // "Map Name:"
    QLineEdit* Text2 = nullptr;     // map name
    QWidget* Picture1 = nullptr;    // the view the picture scrolls in
    ImageMapPicture* Picture2 = nullptr; // the picture
    QScrollBar* VScroll2 = nullptr;
    QScrollBar* HScroll2 = nullptr;
    QListWidget* List2 = nullptr;   // points of the hotspot being drawn
    QLineEdit* txtURL = nullptr;
    QLineEdit* txtPop = nullptr;
    QPushButton* Command4 = nullptr; // "Clea&r Coordinates"
    QPushButton* Command3 = nullptr; // "&Add Hotspot"
    QListWidget* List1 = nullptr;   // finished hotspots
    QPushButton* Command1 = nullptr; // "&OK"
    QPushButton* Command2 = nullptr; // "&Cancel"

    // The bare name of the picture shown; "" while none is.
    QString PictureName;

    void mnuOpen_Click();
    // A press of any mouse button on the picture, at a position within it in pixels.
    void Picture2_MouseDown(Qt::MouseButton Button, const QPointF& position);
    void HScroll2_Change();
    void VScroll2_Change();
    void Command3_Click();
    void Command4_Click();
    void Command1_Click();
    void Command2_Click();

    // Esc and the window's close button leave as "&Cancel" does.
    void reject() override;

    // Twips per scroll bar step: 1, unless the picture overhangs the view by more than the
    // scroll bars' 16-bit range.
    int horizontalUnit() const { return m_hUnit; }
    int verticalUnit() const { return m_vUnit; }

private:
    void setScrollRange(QScrollBar* bar, int pictureTwips, int viewTwips, int& unit);

    MarkupHost& m_host;
    int m_hUnit = 1;
    int m_vUnit = 1;
};
