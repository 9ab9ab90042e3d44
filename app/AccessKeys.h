#pragma once
// Alt with a letter or digit is an access key. When no menu item or control takes it, it
// types nothing, as on other desktops; Qt's text controls here would insert the bare letter
// (Alt+R in the Find box, Alt+U in a document).
#include <QObject>

class QCoreApplication;

class StrayAccessKeys : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Filters every text control of the application for the rest of the run.
void IgnoreStrayAccessKeys(QCoreApplication& app);
