#pragma once
// A stand-in for the main window as a document window sees it: reports fixed settings and
// records what the window asks for. File dialogs go through the dialog service, so
// ScriptedDialogs answers them.
#include "editor/DocumentHost.h"
#include "support/RecordingMarkupHost.h"

#include <QStringList>

namespace vbtest {

class RecordingDocumentHost : public DocumentHost {
public:
    // What the host reports.
    QString fontName = QStringLiteral("Arial");
    QString fontSize = QStringLiteral("8.5");
    int refreshSeconds = 7;
    QString websiteFolder = QStringLiteral("/tmp");
    DocumentWindow* active = nullptr;

    // What the window asked for.
    QStringList hints;
    QStringList sizeTexts;
    QStringList recentFiles;
    QList<FileAsk> fileAsks;
    QList<PageErrors> manuals;
    int popups = 0;
    int typedKeys = 0;
    int closed = 0;
    int exitCancels = 0;
    int visualEditors = 0;

    QString EditorFontName() const override { return fontName; }
    QString EditorFontSize() const override { return fontSize; }
    int PreviewRefreshSeconds() const override { return refreshSeconds; }
    void SetHint(const QString& text) override { hints << text; }
    void SetSizeText(const QString& text) override { sizeTexts << text; }
    void ShowEditingPopup() override { ++popups; }
    void ColorTypedKey(DocumentWindow&, int) override { ++typedKeys; }
    DocumentWindow* ActiveDocument() const override { return active; }
    void DocumentClosed() override { ++closed; }
    void CancelExit() override { ++exitCancels; }
    std::optional<QString> AskFile(const FileAsk& ask) override
    {
        fileAsks << ask;
        const auto path = AskDialogsForFile(ask, websiteFolder);
        if (!path || path->isEmpty())
            return std::nullopt;
        return path;
    }
    void AddRecentFile(const QString& path) override { recentFiles << path; }
    QString WebsiteFolder() const override { return websiteFolder; }
    void ShowManual(PageErrors errors) override { manuals << errors; }
    void ShowVisualEditor() override { ++visualEditors; }
};

} // namespace vbtest
