#pragma once
// The New chooser: nine kinds of new document. Every choice first opens a new untitled
// document window (NewForm), then leaves it empty, writes a skeleton into it, or opens
// the wizard that fills it.
#include "editor/DocumentWindow.h"

#include <QDialog>
#include <QPointer>

class MarkupHost;
class QFrame;
class QLabel;
class QPushButton;

class NewWizards : public QDialog {
    Q_OBJECT
public:
    explicit NewWizards(MarkupHost& host, QWidget* parent = nullptr);

    // Closes the chooser and opens a new, empty, untitled document window: "New" and the
    // next untitled number, counted among the open documents and coloured.
    void NewForm();

    QFrame* Picture1;        // the panel holding the choices
    QPushButton* Command1;   // Cancel
    // Captions Label1..Label9 and icons Picture2..Picture10, by designer name.
    QLabel* Label1; QLabel* Label2; QLabel* Label3; QLabel* Label4; QLabel* Label5;
    QLabel* Label6; QLabel* Label7; QLabel* Label8; QLabel* Label9;
    QLabel* Picture2; QLabel* Picture3; QLabel* Picture4; QLabel* Picture5; QLabel* Picture6;
    QLabel* Picture7; QLabel* Picture8; QLabel* Picture9; QLabel* Picture10;

    void Label1_Click() { BlankDocument(); }
    void Label2_Click() { QuickstartWizard(); }
    void Label3_Click() { ResumeWizard(); }
    void Label4_Click() { FrameBuilder(); }
    void Label5_Click() { SlideShowWizard(); }
    void Label6_Click() { StructuralTags(); }
    void Label7_Click() { TableOfContents(); }
    void Label8_Click() { HtmlApplication(); }
    void Label9_Click() { ExternalStyleSheet(); }
    void Picture2_Click() { Label1_Click(); }
    void Picture3_Click() { Label2_Click(); }
    void Picture4_Click() { Label3_Click(); }
    void Picture5_Click() { Label4_Click(); }
    void Picture6_Click() { Label5_Click(); }
    void Picture7_Click() { Label6_Click(); }
    void Picture8_Click() { Label7_Click(); }
    void Picture9_Click() { Label8_Click(); }
    void Picture10_Click() { Label9_Click(); }
    void Command1_Click();

    // The document window the last NewForm opened (null once it is closed).
    DocumentWindow* newDocument() const { return m_document; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BlankDocument();
    void StructuralTags();
    void QuickstartWizard();
    void FrameBuilder();
    void TableOfContents();
    void ResumeWizard();
    void SlideShowWizard();
    void HtmlApplication();
    void ExternalStyleSheet();

    MarkupHost& m_host;
    QPointer<DocumentWindow> m_document;
};
