// Every kind of script the dialogs generate, loaded into a web page as the preview shows
// it: it must run without a script error.
#include "support/Printers.h" // readable Qt strings in failures
#include "scripts/PremadeScriptMarkup.h"
#include "scripts/ScriptGeneratorMarkup.h"
#include "scripts/ScriptTagMarkup.h"
#include "scripts/SearchFormMarkup.h"
#include "support/Pictures.h"
#include "support/Files.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <gtest/gtest.h>
#include <memory>

namespace {

// A page that keeps every console message the scripts cause.
class WatchedPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;
    QStringList errors;

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override
    {
        if (level == ErrorMessageLevel)
            errors << QStringLiteral("%1:%2: %3").arg(source).arg(line).arg(message);
    }
};

template <class Pred>
bool waitFor(Pred done, int ms = 20000)
{
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

class GeneratedScripts : public ::testing::Test {
protected:
    QTemporaryDir site;
    std::unique_ptr<QWebEngineProfile> profile;
    std::unique_ptr<WatchedPage> page;
    std::unique_ptr<QWebEngineView> view;

    void SetUp() override
    {
        ASSERT_TRUE(site.isValid());
        for (const char* name : {"pic.gif", "off.gif", "on.gif"}) {
            ASSERT_TRUE(vbtest::WriteGif(site.filePath(QString::fromLatin1(name)), 40, 10));
        }
        profile = std::make_unique<QWebEngineProfile>(); // off the record
        page = std::make_unique<WatchedPage>(profile.get());
        // Shown as the preview pane shows it: a page out of sight has its timers slowed to
        // one tick a second.
        view = std::make_unique<QWebEngineView>();
        view->setPage(page.get());
        view->resize(400, 300);
        view->show();
    }

    void TearDown() override
    {
        view.reset();
        page.reset();
        profile.reset();
    }

    // Loads the markup as the body of a page in the site folder; false when it did not load.
    bool load(const QString& markup)
    {
        page->errors.clear();
        const QString path = vbtest::WriteBytes(site.filePath("page.htm"),
                                                ("<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY>\r\n" + markup
                                                 + "\r\n<P>end</P></BODY></HTML>\r\n")
                                                    .toUtf8());
        if (path.isEmpty())
            return false;
        bool finished = false, ok = false;
        const auto c = QObject::connect(page.get(), &QWebEnginePage::loadFinished, [&](bool success) {
            finished = true;
            ok = success;
        });
        page->load(QUrl::fromLocalFile(path));
        waitFor([&] { return finished; });
        QObject::disconnect(c);
        return ok;
    }

    QVariant run(const QString& script)
    {
        QVariant result;
        bool answered = false;
        page->runJavaScript(script, [&](const QVariant& v) {
            result = v;
            answered = true;
        });
        waitFor([&] { return answered; });
        return result;
    }

    void expectRunsCleanly(const QString& what)
    {
        EXPECT_TRUE(page->errors.isEmpty()) << what.toStdString() << ": " << page->errors.join("\n").toStdString();
    }
};

TEST_F(GeneratedScripts, AScriptErrorIsSeen)
{
    ASSERT_TRUE(load("<SCRIPT>\r\nnoSuchFunction()\r\n</SCRIPT>"));
    EXPECT_TRUE(waitFor([&] { return !page->errors.isEmpty(); }, 5000));
}

TEST_F(GeneratedScripts, EveryPremadeSnippetRuns)
{
    for (ScriptCatalogue list : {ScriptCatalogue::JavaScript, ScriptCatalogue::VBScript}) {
        for (const QString& name : PremadeScriptNames(list)) {
            QString markup = PremadeScript(list, name);
            if (name == "Autoscroll")
                markup += QString("<P>tall</P>\r\n").repeated(200);
            ASSERT_TRUE(load(markup)) << name.toStdString();
            // Scripts run while the page loads; the one with a timer runs a few ticks more.
            if (name == "Autoscroll")
                EXPECT_TRUE(waitFor([&] { return run("window.scrollY").toDouble() > 2; }, 5000));
            expectRunsCleanly(name);
        }
    }
    // The written snippets wrote into the page.
    ASSERT_TRUE(load(PremadeScript(ScriptCatalogue::JavaScript, "Current Weekday Script")));
    EXPECT_TRUE(run("document.body.innerText").toString().contains("Today is "));
}

TEST_F(GeneratedScripts, EveryGeneratorsScriptRuns)
{
    // Popup image: grows from the beginning width to the end width.
    ASSERT_TRUE(load(*PopupImageMarkup({"Popup1", "pic.gif", "2", "40"})));
    EXPECT_TRUE(waitFor([&] { return run("Popup1.width").toInt() >= 40; }, 10000));
    expectRunsCleanly("popup image");

    ASSERT_TRUE(load(RandomBackgroundColorMarkup({"#FF0000", "#00FF00"})));
    expectRunsCleanly("random background colour");
    ASSERT_TRUE(load(RandomTextMarkup({"one", "two"})));
    expectRunsCleanly("random text");

    // Link box: the button reaches the list through its ID.
    ASSERT_TRUE(load(LinkBoxMarkup("LinkBox", {{"Home", "#home"}, {"Away", "#away"}})));
    EXPECT_EQ(run("LinkBox.value").toString(), "#home");
    EXPECT_EQ(run("typeof document.querySelector('button').onclick").toString(), "function");
    expectRunsCleanly("link box");

    // Scrolling status bar: moves on every tick.
    ASSERT_TRUE(load(ScrollingStatusBarMarkup("Welcome")));
    EXPECT_TRUE(waitFor([&] { return run("placer").toInt() >= 2; }, 10000));
    expectRunsCleanly("scrolling status bar");

    // Image rollover: the mouse-over picture shows while the mouse is over it.
    ASSERT_TRUE(load(ImageRolloverMarkup("off.gif", "on.gif")));
    run("var i = document.images[0]; i.dispatchEvent(new MouseEvent('mouseover'))");
    EXPECT_TRUE(run("document.images[0].src").toString().endsWith("/on.gif"));
    run("document.images[0].dispatchEvent(new MouseEvent('mouseout'))");
    EXPECT_TRUE(run("document.images[0].src").toString().endsWith("/off.gif"));
    expectRunsCleanly("image rollover");

    // Changing background: runs through every colour and restores the page's own.
    ASSERT_TRUE(load(*ChangingBackgroundMarkup({"#000000", "#FFFFFF", "255"})));
    EXPECT_EQ(run("document.bgColor").toString(), "");
    expectRunsCleanly("changing background");
}

TEST_F(GeneratedScripts, InsertedScriptMarkupRuns)
{
    // A script tag filled in by hand, and an event attribute written into a tag.
    QString tag = ScriptTagMarkup({});
    tag.replace("<!--\r\n\r\n", "<!--\r\ndocument.title = 'filled'\r\n");
    ASSERT_TRUE(load(tag + "\r\n<BUTTON" + InTagScriptMarkup("Javascript", "onclick", "document.title='clicked'")
                     + ">x</BUTTON>"));
    EXPECT_EQ(run("document.title").toString(), "filled");
    run("document.querySelector('button').click()");
    EXPECT_EQ(run("document.title").toString(), "clicked");
    expectRunsCleanly("script tags");

    // The search forms and the portal bar.
    QString forms;
    for (const QString& name : SearchFormNames())
        forms += SearchFormMarkup(name);
    ASSERT_TRUE(load(forms));
    EXPECT_EQ(run("document.forms.length").toInt(), 6);
    EXPECT_EQ(run("MSNBar.options.length").toInt(), 15);
    expectRunsCleanly("search forms");
}

} // namespace
