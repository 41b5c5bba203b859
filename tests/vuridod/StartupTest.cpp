/*
 * Runs the built program as a child process and checks what can be seen from outside: a second
 * start gives way to the first, and a shutdown by signal still writes the files. Both tests take
 * the appearance of instance.lock as the sign that a start has got far enough, and act on the
 * process after that.
 */
#include "support/Support.h"

#include <QProcess>
#include <QSettings>

#include <csignal>

namespace {

/// The program as users start it, in this test's home and without a display.
std::unique_ptr<QProcess> startProgram()
{
    auto program = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program->setProcessEnvironment(environment);
    program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program->start(QCoreApplication::applicationDirPath() + "/vuridod", QStringList());
    return program;
}

} // namespace

TEST(Startup, ASecondStartLeavesTheFirstRunningAndEndsWithZero)
{
    const auto first = startProgram();
    ASSERT_TRUE(first->waitForStarted());
    ASSERT_TRUE(test::waitUntil([] { return QFile::exists(test::path(".local/share/vuridod/instance.lock")); }));

    const auto second = startProgram();
    ASSERT_TRUE(second->waitForFinished(30'000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(first->state(), QProcess::Running);

    first->terminate();
    EXPECT_TRUE(first->waitForFinished(30'000));
}

TEST(Startup, ATerminationSignalSavesWhatClosingSaves)
{
    for (const int signal : {SIGTERM, SIGINT}) {
        const QString data = test::path(".local/share/vuridod"), settings = test::path(".config/vuridod/settings.ini");
        // What the previous round left has to go first. Otherwise its instance.lock could end the
        // wait below too early, and its saved files could pass for those of this round.
        QDir(data).removeRecursively();
        QFile::remove(settings);
        const auto program = startProgram();
        ASSERT_TRUE(program->waitForStarted());
        ASSERT_TRUE(test::waitUntil([&] { return QFile::exists(data + "/instance.lock"); }));
        QTest::qWait(1000); // the window is up
        ::kill(pid_t(program->processId()), signal);
        ASSERT_TRUE(program->waitForFinished(30'000));
        // The exit code is the shell's convention for a signal: 128 + 15 = 143 for SIGTERM, 128 +
        // 2 = 130 for SIGINT.
        EXPECT_EQ(program->exitCode(), 128 + signal);

        EXPECT_TRUE(QFile::exists(data + "/user-profiles.xml")) << signal;
        EXPECT_TRUE(QFile::exists(data + "/recent-profiles.xml")) << signal;
        const QSettings saved(settings, QSettings::IniFormat);
        EXPECT_EQ(saved.value("Preview/volume").toInt(), 50) << signal;
        EXPECT_TRUE(saved.contains("Profile/ProfileId")) << signal << " remembers the profile";
    }
}
