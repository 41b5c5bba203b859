#include "support/Support.h"

#include <QProcess>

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
