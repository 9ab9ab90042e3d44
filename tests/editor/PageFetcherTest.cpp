/*
 * Tests PageFetcher: how typed addresses become URLs, and how a fetch against a LocalHttpServer on
 * loopback reports its result. Each fetch test builds a fetcher, attaches an Outcome to record its
 * fetched and failed signals, calls start, and runs an event loop until one of those signals
 * arrives or the guard ends. The Outcome is built before start, so a signal emitted during start
 * is still recorded. Timeout and cancel are checked through setTimeout, cancel and isRunning.
 */
#include "support/Printers.h"
#include "editor/PageFetcher.h"
#include "LocalHttpServer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Generous guard for loopback transfers; nothing here measures time.
constexpr int kWait = 10000;

// What the fetcher reported.
struct Outcome {
    // pages gets each text delivered by fetched and failures gets each reason delivered by failed,
    // in the order they arrive.
    QStringList pages, failures;
    explicit Outcome(PageFetcher& f)
    {
        QObject::connect(&f, &PageFetcher::fetched, [this](const QString& t) { pages << t; });
        QObject::connect(&f, &PageFetcher::failed, [this](const QString& r) { failures << r; });
    }
    bool any() const { return !pages.isEmpty() || !failures.isEmpty(); }
    // Runs the event loop until the fetcher reports; false when the guard ran out first.
    bool wait(PageFetcher& f)
    {
        // The signal may already have fired, for example inside start. A quit connected after that
        // point would never come, so the loop is skipped.
        if (any())
            return true;
        QEventLoop loop;
        QObject::connect(&f, &PageFetcher::fetched, &loop, &QEventLoop::quit);
        QObject::connect(&f, &PageFetcher::failed, &loop, &QEventLoop::quit);
        // The single-shot timer is parented to the loop, so it can only end this wait. When it
        // fires first, any() is false and the caller's ASSERT fails instead of the test hanging.
        QTimer::singleShot(kWait, &loop, &QEventLoop::quit);
        loop.exec();
        return any();
    }
};
} // namespace

// Each case pairs typed text with the URL expected, or with nullptr when the address must be
// refused. Accepted cases show blanks trimmed, the scheme lowercased and a missing scheme becoming
// http. Other schemes, a bare scheme and blank input are all refused.
TEST(PageFetcher, AcceptsOnlyHttpAndHttpsAddresses)
{
    struct Case { const char* typed; const char* url; };
    const Case cases[] = {
        {"http://www.site.com/a.htm", "http://www.site.com/a.htm"},
        {"HTTPS://site.com", "https://site.com"},
        {"  www.site.com/page  ", "http://www.site.com/page"},
        {"127.0.0.1:8080/x", "http://127.0.0.1:8080/x"},
        {"ftp://site.com/file", nullptr},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"http://", nullptr},
        {"", nullptr},
        {"   ", nullptr},
    };
    for (const Case& c : cases) {
        const auto url = PageFetcher::AddressToUrl(c.typed);
        if (c.url) {
            ASSERT_TRUE(url.has_value()) << c.typed;
            EXPECT_EQ(url->toString(), c.url) << c.typed;
        } else {
            EXPECT_FALSE(url.has_value()) << c.typed;
        }
    }
    // start applies the same rule: a non-http URL returns false and leaves the fetcher idle.
    PageFetcher fetcher;
    EXPECT_FALSE(fetcher.start(QUrl("file:///etc/passwd")));
    EXPECT_FALSE(fetcher.isRunning());
}

// Two cases declare a charset and two declare none. Without a charset, valid UTF-8 bytes and a
// lone Latin-1 byte are both expected to come out as the readable text shown.
TEST(PageFetcher, FetchesThePageAsTextByItsCharacterSet)
{
    struct Case { QByteArray contentType; QByteArray body; QString text; };
    const Case cases[] = {
        {"text/html; charset=utf-8", "<P>Gr\xc3\xbc\xc3\x9f\x65</P>\r\n<P>b</P>", QString::fromUtf8("<P>Grüße</P>\r\n<P>b</P>")},
        {"text/html; charset=ISO-8859-1", "<P>caf\xe9</P>", QString::fromUtf8("<P>café</P>")},
        {"text/html", "<P>\xe2\x82\xac</P>", QString::fromUtf8("<P>€</P>")},
        {"text/html", "<P>caf\xe9</P>", QString::fromUtf8("<P>café</P>")},
    };
    for (const Case& c : cases) {
        // A fresh server for each case serves the one canned response.
        LocalHttpServer server(LocalHttpServer::Response("200 OK", c.contentType, c.body));
        PageFetcher fetcher;
        Outcome out(fetcher);
        ASSERT_TRUE(fetcher.start(QUrl(server.url())));
        ASSERT_TRUE(out.wait(fetcher)) << c.body.toStdString();
        EXPECT_EQ(out.pages, QStringList{c.text});
        EXPECT_TRUE(out.failures.isEmpty());
        EXPECT_FALSE(fetcher.isRunning());
        // The server keeps what it received. The request line must be a GET for /page.htm over
        // HTTP/1.1.
        EXPECT_TRUE(server.request().startsWith("GET /page.htm HTTP/1.1\r\n"));
    }
}

// A 404 with a body, a 500, a body shorter than its announced length and a refused connection must
// each give exactly one non-empty failure and no page. An error body is therefore never passed on
// as text.
TEST(PageFetcher, FailuresAreReportedNeverDeliveredAsAPage)
{
    // A refused connection: a port that was listening and is now closed.
    quint16 closedPort;
    {
        // The server lives only in this inner scope. Once it is destroyed, its port no longer
        // listens and connections to it are refused.
        LocalHttpServer gone;
        closedPort = gone.serverPort();
    }
    struct Case { const char* what; QByteArray response; bool listen; };
    const Case cases[] = {
        {"not found", LocalHttpServer::Response("404 Not Found", "text/html", "<P>missing</P>"), true},
        {"server error", LocalHttpServer::Response("500 Internal Server Error", "text/html", "x"), true},
        {"connection dropped", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nshort", true},
        {"refused", QByteArray(), false},
    };
    for (const Case& c : cases) {
        LocalHttpServer server(c.response);
        // In the refused case the server built for the case is not used, and the URL points at the
        // closed port.
        const QString url = c.listen ? server.url()
                                     : QStringLiteral("http://127.0.0.1:%1/").arg(closedPort);
        PageFetcher fetcher;
        Outcome out(fetcher);
        ASSERT_TRUE(fetcher.start(QUrl(url)));
        ASSERT_TRUE(out.wait(fetcher)) << c.what;
        EXPECT_TRUE(out.pages.isEmpty()) << c.what;
        ASSERT_EQ(out.failures.size(), 1) << c.what;
        EXPECT_FALSE(out.failures.first().isEmpty()) << c.what;
    }
}

// The silent server accepts the request but sends nothing. The 300 ms timeout must end the
// transfer with a single failure and leave the fetcher idle.
TEST(PageFetcher, AServerThatNeverAnswersTimesOut)
{
    LocalHttpServer silent;
    PageFetcher fetcher;
    fetcher.setTimeout(300);
    Outcome out(fetcher);
    ASSERT_TRUE(fetcher.start(QUrl(silent.url())));
    ASSERT_TRUE(out.wait(fetcher));
    EXPECT_TRUE(out.pages.isEmpty());
    EXPECT_EQ(out.failures.size(), 1);
    EXPECT_FALSE(fetcher.isRunning());
}

TEST(PageFetcher, CancelStopsTheTransferWithoutEitherSignal)
{
    LocalHttpServer silent;
    PageFetcher fetcher;
    Outcome out(fetcher);
    ASSERT_TRUE(fetcher.start(QUrl(silent.url())));
    EXPECT_TRUE(fetcher.isRunning());
    // cancel takes effect at once: isRunning is false before any event is processed.
    fetcher.cancel();
    EXPECT_FALSE(fetcher.isRunning());
    // Let any late network event through; none may reach the caller.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(out.any());
}
