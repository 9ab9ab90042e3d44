#pragma once
// The main window's shared state as the colouring and editing routines see it: the active
// document's editor (or one given editor), Color1..Color6, TextStart/TextLength, status
// panel 4, the pointer and the active document's undo point.
#include "editor/EditCommands.h"
#include "platform/RichTextBox.h"

class MDIform1;
class DocumentWindow;

class MainEditingHost : public editor::EditingHost {
public:
    // With a document given, its editor is coloured and its undo point taken; otherwise
    // those of the active document.
    explicit MainEditingHost(MDIform1& main, DocumentWindow* document = nullptr);

    vb::RichTextBox* colorTarget() override;
    long long tagColor(int index) const override;
    int& rangeStart() override;
    int& rangeLength() override;
    void showColorStatus(const QString& text) override;
    void setBusy(bool on) override;
    void enableMainWindow() override;
    void takeUndoPoint(bool resetRedo) override;

private:
    DocumentWindow* document() const;

    MDIform1& m_main;
    DocumentWindow* m_document;
};

// Shows a file already read (ReadDocumentForOpening) in a document window of the main window
// and names the window after it: its colours on as it goes in, its progress in the status bar.
void ShowOpenedFile(MDIform1& main, DocumentWindow* doc, const QString& path,
                    const vb::RichTextBox::DocumentFile& file);
