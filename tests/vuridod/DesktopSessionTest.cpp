// The real program in a real X server, driven by mouse and keyboard as a user drives it.

#include "support/Support.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

/// An X server of the test's own, on a display that nobody uses.
class XServer {
public:
    XServer()
    {
        // Servers started at the same moment by other test runs may contend for a display; try again until one
        // of ours answers.
        for (int attempt = 0; attempt < 3 && m_display.isEmpty(); ++attempt) {
            m_server.setProcessChannelMode(QProcess::SeparateChannels);
            m_server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x800x24", "-nolisten", "tcp"});
            EXPECT_TRUE(m_server.waitForStarted());
            const bool told = test::waitUntil(
                [&] { return m_server.canReadLine() || m_server.state() != QProcess::Running; }, 20'000);
            const QString display = ":" + QString::fromLatin1(m_server.readLine()).trimmed();
            if (told && display.size() > 1 && answers(display))
                m_display = display;
            else
                stop();
        }
    }
    ~XServer() { stop(); }
    QString display() const { return m_display; }

private:
    void stop()
    {
        if (m_server.state() == QProcess::NotRunning)
            return;
        m_server.terminate();
        m_server.waitForFinished(10'000);
    }
    /// Whether the server that said it runs on `display` takes a client.
    bool answers(const QString& display)
    {
        return test::waitUntil(
            [&] {
                if (m_server.state() != QProcess::Running)
                    return false;
                QProcess client;
                QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
                environment.insert("DISPLAY", display);
                client.setProcessEnvironment(environment);
                client.start("xdotool", {"getdisplaygeometry"});
                return client.waitForFinished(5'000) && client.exitCode() == 0;
            },
            10'000);
    }

    QProcess m_server;
    QString m_display;
};

struct Session {
    explicit Session(const XServer& server) : display(server.display()) {}

    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display);
        environment.remove("QT_QPA_PLATFORM");
        return environment;
    }

    /// Runs xdotool and returns what it printed.
    QString xdotool(const QStringList& arguments) const
    {
        QProcess tool;
        tool.setProcessEnvironment(environment());
        tool.start("xdotool", arguments);
        tool.waitForFinished(20'000);
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }

    /// The program's top-level window of that title, or 0.
    qulonglong window(const QString& title) const
    {
        const QStringList found = xdotool({"search", "--onlyvisible", "--name", title}).split('\n', Qt::SkipEmptyParts);
        return found.isEmpty() ? 0 : found.last().toULongLong();
    }

    /// Clicks at a place of a window, counted from its top left corner, or from its right or bottom edge when
    /// negative.
    void click(qulonglong window, int x, int y) const
    {
        const QString geometry = xdotool({"getwindowgeometry", "--shell", QString::number(window)});
        const auto value = [&](const char* name) {
            const QRegularExpression line(QString("%1=(\\d+)").arg(name));
            return line.match(geometry).captured(1).toInt();
        };
        const int left = value("X"), top = value("Y"), width = value("WIDTH"), height = value("HEIGHT");
        xdotool({"mousemove", QString::number(left + (x < 0 ? width + x : x)),
                 QString::number(top + (y < 0 ? height + y : y)), "click", "1"});
    }

    void keys(const QStringList& keys) const { xdotool(QStringList{"key", "--delay", "50"} + keys); }
    void type(const QString& text) const { xdotool({"type", "--delay", "20", text}); }

    QString display;
};

} // namespace

TEST(DesktopSession, TwoDToAnaglyphFromTheFirstClickToTheFile)
{
    const QString source = test::makeClip("films/garden.mp4", {.seconds = 3, .video = "testsrc2=size=640x360:rate=25"});
    const XServer server;
    ASSERT_FALSE(server.display().isEmpty());
    const Session session(server);

    QProcess program;
    program.setProcessEnvironment(session.environment());
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QCoreApplication::applicationDirPath() + "/vuridod", QStringList());
    ASSERT_TRUE(program.waitForStarted());
    qulonglong window = 0;
    ASSERT_TRUE(test::waitUntil([&] { return (window = session.window("^Vuridod")) != 0; }, 30'000));
    session.xdotool({"windowfocus", "--sync", QString::number(window)});

    session.click(window, 53, 264); // 2D to 3D
    QTest::qWait(500);
    session.click(window, 35, -35); // Add File
    qulonglong dialog = 0;
    ASSERT_TRUE(test::waitUntil([&] { return (dialog = session.window("Select Video File")) != 0; }, 30'000));
    session.xdotool({"windowfocus", "--sync", QString::number(dialog)});
    session.type(source);
    session.keys({"Return"});
    ASSERT_TRUE(test::waitUntil([&] { return session.window("garden") != 0; }, 30'000)) << "the title names the task";
    window = session.window("garden");
    session.xdotool({"windowfocus", "--sync", QString::number(window)});

    session.click(window, 48, 554); // the anaglyph button
    QTest::qWait(300);
    session.click(window, -40, -35); // Convert
    const QString output = test::path("Videos/Vuridod/Video/garden.mp4");
    ASSERT_TRUE(test::waitUntil([&] { return QFile::exists(output) && session.window("^Vuridod$") != 0; }, 120'000));
    QTest::qWait(500);
    session.keys({"Escape"}); // no other file
    QTest::qWait(500);
    window = session.window("garden");
    session.xdotool({"windowfocus", "--sync", QString::number(window)});
    session.keys({"ctrl+q", "Return"}); // Exit, and yes, quit although a task is there
    ASSERT_TRUE(program.waitForFinished(30'000));
    EXPECT_EQ(program.exitCode(), 0);

    const test::Probe probe = test::probe(output);
    EXPECT_EQ(probe.size(), QSize(1920, 1080));
    EXPECT_NEAR(probe.duration(), 3, 0.2);
    EXPECT_TRUE(probe.video["side_data_list"].isUndefined()) << "an anaglyph says it is no packed 3D";
}
