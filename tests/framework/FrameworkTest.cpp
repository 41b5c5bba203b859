/*
 * Exercises the settings, resources, message boxes, single-instance lock, file helpers and desktop
 * layer through their public calls. Files live below test::path(), which stands in for the home
 * folder, and drives come from a test desktop. Several subjects are singletons or settings of the
 * whole process, so a test may leave its changes behind. Answers to dialogs are arranged before
 * the call that opens them, because that call doesn't return until the dialog closes.
 */
#include "framework/ZyFileUtils.h"
#include "framework/ZyMessageBox.h"
#include "framework/ZyProductInfo.h"
#include "framework/ZyResourceMgr.h"
#include "framework/ZySettings.h"
#include "framework/ZySingleInstance.h"
#include "framework/desktop/LinuxDesktop.h"

#include "support/Support.h"

#include <gtest/gtest-spi.h>

#include <QDir>
#include <QSysInfo>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <future>
#include <sched.h>

TEST(Settings, ReachTheDiskAtOnceAndOtherThreads)
{
    ZySettings* settings = ZySettings::instance();
    EXPECT_EQ(settings->outputVideoDir(), test::path("Videos/Vuridod/Video"));

    // The comma and the space must come back from the file as part of one path.
    settings->setOutputVideoDir("/films/3D, new");
    ZySettings::RememberedProfile profile;
    profile.profileId = 7;
    profile.audioCodec = "flac";
    settings->setRegisterProfile(profile);

    // Another home with a copy of the file is what a restart sees: nothing cached.
    test::writeFile("restart/vuridod/settings.ini", test::readFile(test::path(".config/vuridod/settings.ini")));
    qputenv("XDG_CONFIG_HOME", test::path("restart").toUtf8());
    // The read runs on a thread of its own, and get() waits for it before the checks go on.
    EXPECT_EQ(std::async(std::launch::async, [&] { return settings->outputVideoDir(); }).get(), "/films/3D, new");
    EXPECT_EQ(settings->registerProfile().profileId, 7);
    EXPECT_EQ(settings->registerProfile().audioCodec, "flac");
}

TEST(Resources, LanguageCodesOfEveryKindHaveNames)
{
    // Two-letter codes, both three-letter forms of German and upper case are all understood; an
    // undetermined or unknown code gives an empty name, not the code itself.
    const std::pair<const char*, QString> cases[] = {
        {"en", "English"}, {"ENG", "English"}, {"ger", "German"}, {"deu", "German"},
        {"fre", "French"}, {"und", ""},        {"zz", ""},        {"", ""}};
    for (const auto& [code, name] : cases)
        EXPECT_EQ(ZyResourceMgr::longLanguage(code), name) << code;
}

TEST(Resources, TheShippedLanguageLoadsAndAnUnknownSkinFallsBack)
{
    // Translates anew at each call, so it shows which language is loaded at that moment.
    const auto copyright = [] { return QCoreApplication::translate("ZyMainWindowBase", "Copyright (C) %1 %2"); };
    ZyResourceMgr* resources = ZyResourceMgr::instance();
    EXPECT_TRUE(resources->setCurrentLanguage(ZyProductInfo::instance()->defaultLanguage()));
    EXPECT_EQ(copyright(), "Copyright © %1 %2");
    EXPECT_FALSE(resources->setCurrentLanguage("xx"));
    // A failed change also drops the language loaded before: the source text is back, with "(C)"
    // instead of the sign.
    EXPECT_EQ(copyright(), "Copyright (C) %1 %2");

    EXPECT_FALSE(resources->setCurrentSkin("no such skin"));
    EXPECT_TRUE(resources->productResourceRoot().endsWith("/skins/default"));
}

TEST(MessageBox, ReturnsThePressedButtonOrTheEscapeButton)
{
    test::expectMessage("Sure?", ZyMessageBox::No);
    EXPECT_EQ(ZyMessageBox::question(nullptr, "Title", "Sure?"), ZyMessageBox::No);

    test::expectDialog<ZyMessageBox>([](ZyMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_EQ(ZyMessageBox::question(nullptr, "Title", "Sure?"), ZyMessageBox::Cancel);

    // Return presses the default button, here No, although Yes is offered as well.
    test::expectDialog<ZyMessageBox>([](ZyMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
    EXPECT_EQ(ZyMessageBox::question(nullptr, "Title", "Sure?", ZyMessageBox::Yes | ZyMessageBox::No, ZyMessageBox::No),
              ZyMessageBox::No);
}

TEST(MessageBox, AnUnexpectedOneFailsATestInsteadOfHangingIt)
{
    // Passes only if the box reports a failure that names its text and the call then returns by
    // itself.
    EXPECT_NONFATAL_FAILURE(ZyMessageBox::warning(nullptr, "Title", "Surprise"), "Surprise");
}

TEST(SingleInstance, ASecondStartRestoresTheFirstWindow)
{
    ZySingleInstance first;
    ASSERT_TRUE(first.isAppRunnabled());
    QWidget window;
    window.showMinimized();
    first.setTopLevelWidget(&window);

    // The temporary goes at the end of the statement, while the first instance still holds its
    // place. The window is restored through the event loop, hence the wait.
    EXPECT_FALSE(ZySingleInstance().isAppRunnabled());
    EXPECT_TRUE(test::waitUntil([&] { return !window.isMinimized(); }));
}

TEST(SingleInstance, TheLockOfACrashedCopyDoesNotCount)
{
    // The shell prints its own process number and has ended by the time it is used, so the lock
    // names a process that no longer runs.
    const QByteArray endedProcess = test::run("sh", {"-c", "echo $$"});
    test::writeFile(".local/share/vuridod/instance.lock",
                    endedProcess + "vuridod\n" + QSysInfo::machineHostName().toUtf8() + '\n');
    EXPECT_TRUE(ZySingleInstance().isAppRunnabled());
}

TEST(FileUtils, AFolderIsWritableWhenItCouldBeCreated)
{
    EXPECT_TRUE(ZyFileUtils::isFolderPathWritable(test::path() + "/new/deeper"));
    EXPECT_FALSE(ZyFileUtils::isFolderPathWritable(test::writeFile("file", "") + "/below"));
    // Even an administrator can't create folders in /proc.
    EXPECT_FALSE(ZyFileUtils::isFolderPathWritable("/proc/new"));
}

TEST(FileUtils, ADialogStartsAtWhatIsStillThere)
{
    // Nothing chosen yet and no folder of videos: the home folder, not a name that the dialog takes for a file.
    EXPECT_EQ(ZyFileUtils::dialogStart(""), QDir::homePath());
    EXPECT_EQ(ZyFileUtils::dialogStart("/gone/clip.mp4"), QDir::homePath());

    const QString clip = test::writeFile("films/clip.mp4", "");
    // Created only now, so that the two checks above had no folder of videos to fall back on. From
    // here on, a path with nothing left of it leads to Videos, and a removed file to the folder it
    // was in.
    QDir().mkpath(test::path("Videos"));
    const std::pair<QString, QString> cases[] = {
        {clip, clip},
        {test::path("films/removed.mp4"), test::path("films")},
        {test::path("films"), test::path("films")},
        {"/gone/clip.mp4", test::path("Videos")},
        {"", test::path("Videos")},
    };
    for (const auto& [last, start] : cases)
        EXPECT_EQ(ZyFileUtils::dialogStart(last), start) << last.toStdString();
}

TEST(FileUtils, TellsADiscFromAFolderAndNoticesItsRemoval)
{
    // The lower-case names must be recognised too.
    test::writeFile("disc/video_ts/video_ts.ifo", "");
    const QString disc = test::path("disc");
    test::desktop().drives = {{disc, "HOLIDAY"}};
    EXPECT_EQ(ZyFileUtils::getCDVolumeName(disc + "/video_ts/"), "HOLIDAY");
    EXPECT_TRUE(ZyFileUtils::isDVDDiscInDriver(disc));
    EXPECT_FALSE(ZyFileUtils::isBDDiscInDriver(disc));
    // A path that merely begins with the same letters as the drive's is not on it.
    EXPECT_FALSE(ZyFileUtils::isCDDriver(disc + "2"));

    // An unmounted drive is still a drive but holds no disc, even though the files are still in
    // the folder.
    test::desktop().drives[0].mounted = false;
    EXPECT_TRUE(ZyFileUtils::isCDDriver(disc));
    EXPECT_FALSE(ZyFileUtils::isDVDDiscInDriver(disc));
}

TEST(LinuxDesktop, ProcessorChoiceReachesThreadsThatAlreadyRun)
{
    const auto allowedCount = [] {
        cpu_set_t allowed;
        // Process number 0 means the calling thread, so the lambda must run in the thread that is
        // being asked about.
        sched_getaffinity(0, sizeof allowed, &allowed);
        return CPU_COUNT(&allowed);
    };
    LinuxDesktop desktop;
    // Holds the other thread, which already runs, until the choice is made; a thread started
    // afterwards would simply inherit it and prove nothing.
    std::promise<void> restricted;
    auto other = std::async(std::launch::async, [&] {
        restricted.get_future().wait();
        return allowedCount();
    });
    desktop.setProcessors({0});
    restricted.set_value();
    EXPECT_EQ(other.get(), 1);

    // An empty choice means all processors, and also lifts the limit for the tests that follow.
    desktop.setProcessors({});
    EXPECT_EQ(allowedCount(), desktop.processorCount());
}

TEST(LinuxDesktop, ReadsFreeSpaceOrSaysItCannot)
{
    const LinuxDesktop desktop;
    EXPECT_GT(desktop.volumeOf(test::path()).value().bytesAvailable, 0);
    EXPECT_FALSE(desktop.volumeOf(test::path("missing")));
}

TEST(Desktop, ATerminationSignalEndsTheMainLoopEvenWhenItCameBeforeIt)
{
    // Must come before the signal is raised, whose default action would end the test program.
    Desktop::endOnTerminationSignals();
    // As while the program starts up: the signal comes, events are processed, and only then the main loop starts.
    std::raise(SIGTERM);
    QCoreApplication::processEvents();
    QTimer::singleShot(10'000, [] { QCoreApplication::exit(-2); }); // rather than hang
    // 128 plus the signal's number is how shells report a program ended by a signal; for SIGTERM,
    // 15, that is 143.
    EXPECT_EQ(QCoreApplication::exec(), 128 + SIGTERM);
}
