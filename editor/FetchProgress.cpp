/*
 * Shows a small window while PageFetcher downloads an address, and passes the result on as
 * fetched, failed or cancelled. The constructor links the fetcher's two result signals so that
 * each one is re-emitted and then calls finish(). m_done tells an ended fetch apart from a user
 * close: finish() sets it before closing, so closeEvent cancels and emits cancelled only when the
 * window closes first.
 */
#include "editor/FetchProgress.h"

#include "editor/PageFetcher.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FetchProgress::FetchProgress(const QUrl& url, int timeoutMs, QWidget* owner)
    : QWidget(owner, Qt::Dialog), m_url(url), m_fetcher(new PageFetcher(this))
{
    setObjectName(QStringLiteral("FetchProgress"));
    setWindowTitle(QStringLiteral("Open From Internet"));
    // Any close deletes the window and the fetcher it owns, so a pointer from fetcher() is only
    // good until then.
    setAttribute(Qt::WA_DeleteOnClose);
    m_fetcher->setTimeout(timeoutMs);

    Label1 = new QLabel(QStringLiteral("Getting HTML code from online web page."), this);
    lblAddress = new QLabel(url.toDisplayString(), this);
    lblAddress->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Command1 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command1->setObjectName(QStringLiteral("Command1"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(lblAddress);
    layout->addLayout(buttons);
    setMinimumWidth(360);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(m_fetcher, &PageFetcher::fetched, this, [this](const QString& text) {
        emit fetched(text);
        finish();
    });
    connect(m_fetcher, &PageFetcher::failed, this, [this](const QString& reason) {
        emit failed(reason);
        finish();
    });
}

void FetchProgress::start()
{
    show();
    // A refused start is reported as failed; finish() is still needed so that the close does not
    // also report cancelled.
    if (!m_fetcher->start(m_url)) {
        emit failed(QStringLiteral("Only http and https addresses can be opened."));
        finish();
    }
}

void FetchProgress::Command1_Click()
{
    close();
}

void FetchProgress::finish()
{
    // Must come before close(), which runs closeEvent straight away and would otherwise cancel and
    // emit cancelled.
    m_done = true;
    close();
}

void FetchProgress::closeEvent(QCloseEvent* event)
{
    // Closing the window by any means before the page has come stops the transfer.
    if (!m_done) {
        m_done = true;
        m_fetcher->cancel();
        emit cancelled();
    }
    QWidget::closeEvent(event);
}
