#include "ridezuzari/Tasks.h"

#include "ridezuzari/model/loading/FfAddFileResultDlg.h"

#include "support/Support.h"

#include <QTableWidget>

namespace {

/// The failures that the result dialog lists, by file name.
QMap<QString, QString> listedFailures(FfAddFileResultDlg& dialog)
{
    QMap<QString, QString> failures;
    const auto* table = dialog.findChild<QTableWidget*>("tblFailedFiles");
    for (int row = 0; table && row < table->rowCount(); ++row)
        failures.insert(QFileInfo(table->item(row, 0)->text()).fileName(), table->item(row, 1)->text());
    return failures;
}

QStringList taskNames(FfVideoModel& model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.itemByModelIndex(model.index(row, 0))->name();
    return names;
}

} // namespace

TEST(Loading, AFolderGivesATaskForEachGoodFileAndAReasonForEveryOther)
{
    fixture::Tasks tasks;
    FfVideoModel& model = *tasks.model;
    test::makeClip("in/good.mp4");
    test::makeClip("in/sub/deeper.mkv", {.video = "testsrc2=size=64x48:rate=25", .audio = ""});
    test::makeClip("in/short.mp4", {.seconds = 0.5});
    test::makeClip("in/narrow.mp4", {.video = "testsrc2=size=14x200:rate=25"});
    test::makeClip("in/sound.wav", {.video = ""});
    test::writeFile("in/broken.avi", QByteArray(4096, 'x'));
    test::writeFile("in/notes.txt", "not a video");
    test::writeFile("in/.hidden.mp4", "hidden files are not loaded");
    QFile::link(test::path("in"), test::path("in/sub/loop")); // a folder that holds itself

    QMap<QString, QString> failures;
    test::expectDialog<FfAddFileResultDlg>([&](FfAddFileResultDlg& dialog) {
        failures = listedFailures(dialog);
        dialog.accept();
    });
    QSignalSpy appended(&model, &FfVideoModel::filesAppended);
    ASSERT_TRUE(model.loadFolder(test::path("in"), false, tasks.startProfile(), nullptr));
    ASSERT_TRUE(test::waitUntil([&] { return !appended.isEmpty(); }));

    // Files come before folders, each sorted by name.
    EXPECT_EQ(taskNames(model), QStringList({"good", "sound", "deeper"}));
    EXPECT_EQ(failures, (QMap<QString, QString>{{"broken.avi", "Failed to load file."},
                                                {"narrow.mp4", "Video width or height is less than 16."},
                                                {"notes.txt", "Unsupported file formats."},
                                                {"short.mp4", "File duration is less than 1 second."}}));

    QList<QModelIndex> list;
    double seconds = 0;
    QDir().mkpath(test::path("out")); // as the window does before it lists
    ASSERT_TRUE(model.createConvertItemList(list, seconds, nullptr, test::path("out")));
    EXPECT_EQ(fixture::convertAll(model, list, seconds), (QList<bool>{false, false, false}));
    EXPECT_NEAR(test::probe(test::path("out/good.mp4")).duration(), 2, 0.1);
    const test::Probe sound = test::probe(test::path("out/sound.mp4"));
    EXPECT_TRUE(sound.video.isEmpty()) << "a source without picture gives a file without picture";
    EXPECT_EQ(sound.audio["codec_name"].toString(), "aac");
    EXPECT_EQ(test::probe(test::path("out/deeper.mp4")).size(), QSize(1920, 1080));
}

TEST(Loading, RequestsWaitTheirTurnAndAudioCanBeRequired)
{
    fixture::Tasks tasks;
    FfVideoModel& model = *tasks.model;
    const QString silent = test::makeClip("silent.mp4", {.audio = ""});
    const QString film = test::makeClip("film.mp4");
    test::expectDialog<FfAddFileResultDlg>([&](FfAddFileResultDlg& dialog) {
        EXPECT_EQ(listedFailures(dialog), (QMap<QString, QString>{{"silent.mp4", "No audio found."}}));
        dialog.accept();
    });
    QSignalSpy appended(&model, &FfVideoModel::filesAppended);
    model.appendFile(silent, true, tasks.startProfile(), nullptr);
    model.appendFilesWithProfiles({film}, false, {tasks.startProfile(), tasks.startProfile()}, true, nullptr, false);
    ASSERT_TRUE(test::waitUntil([&] { return appended.size() == 1; }));
    EXPECT_EQ(taskNames(model), QStringList({"film", "film"})) << "one task for each profile";
}
