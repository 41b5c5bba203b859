#include "support/Support.h"

#include "framework/Framework.h"
#include "framework/ZyProductInfo.h"
#include "framework/ZyResourceMgr.h"
#include "framework/desktop/Desktop.h"

#include <QApplication>
#include <QTemporaryDir>

#include <optional>

/// What the system's libraries keep until the process ends.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libdbus\nleak:libpulse\nleak:libx265\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

namespace {

/// An empty folder that is the home of this process, and of those it starts.
class PrivateHome {
public:
    PrivateHome()
    {
        const QByteArray home = QFile::encodeName(m_folder.path());
        qputenv("HOME", home);
        qputenv("XDG_RUNTIME_DIR", home);
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            qunsetenv(name);
    }

private:
    QTemporaryDir m_folder;
};

/// Gives each test surroundings of its own.
class Isolation : public testing::EmptyTestEventListener {
    struct Surroundings {
        PrivateHome home;
        test::FakeDesktop desktop;
        test::DialogWatcher dialogs;
    };

    void OnTestStart(const testing::TestInfo&) override
    {
        ZyProductInfo::instance()->reload();
        ZyResourceMgr::setZoomDPI(1);
        m_surroundings.emplace();
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_surroundings.reset();
        // A signal that a test raised must not end the loops of the tests after it. Until the application's loop
        // runs, Qt ends every other loop at once.
        if (Desktop::stopEndingOnTerminationSignals()) {
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
            QCoreApplication::exec();
        }
    }

    std::optional<Surroundings> m_surroundings;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const PrivateHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // No test may reach the user's desktop session or loudspeakers.
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "DBUS_SYSTEM_BUS_ADDRESS", "PULSE_SERVER"})
        qputenv(name, "unix:path=/nonexistent");
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);

    Framework::init(0, argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ZyResourceMgr::instance()->setCurrentSkin(ZyProductInfo::instance()->defaultSkin());
    testing::UnitTest::GetInstance()->listeners().Append(new Isolation);
    const int result = RUN_ALL_TESTS();
    Framework::destroyApplication();
    return result;
}
