#pragma once
// The small window shown while a page is fetched from an address: the program stays
// usable, and Cancel stops the transfer. It deletes itself once the fetch has ended.
#include <QUrl>
#include <QWidget>

class PageFetcher;
class QLabel;
class QPushButton;

class FetchProgress : public QWidget {
    Q_OBJECT
public:
    FetchProgress(const QUrl& url, int timeoutMs, QWidget* owner = nullptr);

    // Starts the transfer and shows the window.
    void start();
    PageFetcher* fetcher() const { return m_fetcher; }

    QLabel* Label1;          // what is happening
    QLabel* lblAddress;
    QPushButton* Command1;   // Cancel

    void Command1_Click();

signals:
    void fetched(const QString& text);
    void failed(const QString& reason);
    void cancelled();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void finish();

    QUrl m_url;
    PageFetcher* m_fetcher;
    bool m_done = false;
};
