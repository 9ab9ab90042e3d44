#pragma once
// A stand-in for the main window as dialogs see it: records every insertion and hand-off,
// and holds one editor as the active document's. File dialogs go through the dialog
// service, so ScriptedDialogs answers them.
#include "editor/MarkupHost.h"
#include "platform/Dialogs.h"
#include "platform/RichTextBox.h"

#include <QStringList>
#include <QWidget>
#include <memory>

namespace vbtest {

// The shared file dialog as the main window asks the dialog service for it, in 'folder'.
inline std::optional<QString> AskDialogsForFile(const FileAsk& ask, const QString& folder)
{
    vb::FileDialogRequest r;
    r.title = ask.title;
    r.folder = folder;
    r.filter = ask.filter;
    r.filterIndex = ask.filterIndex;
    return ask.save ? vb::dialogs().saveFile(r) : vb::dialogs().openFile(r);
}

class RecordingMarkupHost : public MarkupHost {
public:
    RecordingMarkupHost() : editor(std::make_unique<vb::RichTextBox>()) {}

    // What reached the document, in order.
    QStringList inserted;              // PortableColor texts
    QStringList written;               // WriteSelection texts
    QList<QPair<QString, QString>> wrapped; // Addstuff
    QStringList pages;                 // LoadPage texts
    QStringList commands;              // RunCommand items
    QStringList hints;
    QList<bool> enabledCalls;          // SetMainEnabled arguments
    QList<FileAsk> fileAsks;
    int undoPoints = 0;
    int colourings = 0;
    int newDocuments = 0;
    int settingsApplied = 0;
    QString appliedFontSize; // the typed font size handed to the last ApplySettings

    // What the host reports.
    std::unique_ptr<vb::RichTextBox> editor; // the active document's editor (reset() for none)
    QString websiteFolder = QStringLiteral("/tmp");
    QString selectedFile;
    QStringList fonts = {"Arial", "Courier New", "Times New Roman"};
    QStringList imageTypes = {".bmp", ".jpg", ".gif", ".png", ".wrl"};
    int openDocuments = 1;
    QWidget mainWidget;

    void PortableColor(const QString& text) override
    {
        inserted << text;
        enabledCalls << true;
        if (editor)
            editor->setSelText(text);
    }
    void Addstuff(const QString& open, const QString& close) override
    {
        wrapped.append({open, close});
        PortableColor(open + (editor ? editor->SelText() : QString()) + close);
    }
    void WriteSelection(const QString& text) override
    {
        written << text;
        if (editor)
            editor->setSelText(text);
    }
    DocumentWindow* ActiveDocument() const override { return nullptr; }
    vb::RichTextBox* ActiveEditor() const override { return editor.get(); }
    void TakeUndoPoint() override { ++undoPoints; }
    void Smartcolor() override { ++colourings; }
    DocumentWindow* NewUntitledDocument() override { ++newDocuments; return nullptr; }
    int OpenDocumentCount() const override { return openDocuments; }
    QWidget* MainWidget() override { return &mainWidget; }
    void SetMainEnabled(bool enabled) override { enabledCalls << enabled; }
    void SetHint(const QString& text) override { hints << text; }
    void LoadPage(const QString& html) override { pages << html; }
    QString WebsiteFolder() const override { return websiteFolder; }
    QString WebsiteSelectedFile() const override { return selectedFile; }
    QStringList FontNames() const override { return fonts; }
    QStringList ImageTypes() const override { return imageTypes; }
    std::optional<QString> AskFile(const FileAsk& ask) override
    {
        fileAsks << ask;
        return AskDialogsForFile(ask, websiteFolder);
    }
    void ApplySettings(const QString& fontSizeAsTyped) override
    {
        ++settingsApplied;
        appliedFontSize = fontSizeAsTyped;
    }
    void RunCommand(const QString& item) override { commands << item; }
};

} // namespace vbtest
