#pragma once
// The contract shared by the two document window classes: Form16 (editor with a live
// preview pane) and Form26 (editor only). Other windows reach the active one through
// their host (MarkupHost::ActiveDocument) and use only these members. What a document
// window needs of its main window comes through the DocumentHost it is made with.
#include <QWidget>
#include <memory>

namespace vb { class RichTextBox; }
class DocumentHost;
class UndoHistory;

class DocumentWindow : public QWidget {
    Q_OBJECT
public:
    explicit DocumentWindow(DocumentHost& host, QWidget* parent = nullptr);
    ~DocumentWindow() override;

    vb::RichTextBox* Text1 = nullptr;
    bool Saver = true;       // no unsaved changes
    bool usingKeys = false;  // inside a typing run

    // The title: the full path, or "New <n>" while untitled.
    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    // A document opened from or saved to a file is never untitled, whatever its name.
    bool IsUntitled() const { return m_untitled; }
    void setUntitled(bool untitled) { m_untitled = untitled; }
    // Sets the caption to a file's path and marks the document as titled.
    void setFilePath(const QString& path);

    // Undo history (one per window).
    // The undo point every whole change starts with: the typing run ends, a snapshot is
    // taken and, unless told otherwise (the case commands), the redo history is emptied.
    void TakeUndoPoint(bool resetRedo = true);
    void ProcessUndo();
    void ResetRedo();
    void HandleUndo();
    void ProcessRedo();
    void HandleRedo();
    std::shared_ptr<UndoHistory> Undo; // created by the undo routines on first use

    // Key handlers of the editor (typing runs, colouring while typing).
    void Text1_KeyDown(int& keyCode, int shift);
    void Text1_KeyPress(int& keyAscii);

    virtual bool HasPreview() const { return false; }
    void Refresh();

    // Close handling; false when the close was cancelled (the main window's Canceler is set).
    bool Form_QueryUnload();
    // True once the window has agreed to close.
    bool IsClosed() const { return m_closeDone; }

protected:
    void closeEvent(QCloseEvent* event) override;
    virtual void Text1_Change();
    void Text1_MouseDown(int button, int shift, int x, int y);
    void Text1_MouseMove();
    // Outer size of the window in twips (frame and caption included).
    int outerWidthTwips() const;
    int outerHeightTwips() const;
    // Applies the host's editor font to the whole text and to what is typed next.
    void applyEditorFont();
    void connectEditor();

    DocumentHost& m_host;

private:
    QString m_caption;
    bool m_untitled = true;
    bool m_closeDone = false;
};
