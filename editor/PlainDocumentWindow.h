#pragma once
#include "editor/DocumentWindow.h"

// Document window without a preview pane: the editor fills the window.
class Form26 : public DocumentWindow {
    Q_OBJECT
public:
    explicit Form26(DocumentHost& host, QWidget* parent = nullptr);
    void Form_Load();
    void Form_Resize();

protected:
    void resizeEvent(QResizeEvent* e) override;
};
