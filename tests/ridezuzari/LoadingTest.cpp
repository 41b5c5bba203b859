/*
 * Loads real files into the model and checks which tasks come out, in which order, and which files
 * the result dialog lists with a reason. The tests make their clips first, then set up the
 * expected dialogs and a signal spy, and start the load last, because its outcome arrives later
 * through filesAppended. After the wait they read the tree back by rows, while the failures are
 * copied out of the dialog during its handler. Two tests go on to the convert list, to check the
 * written files and the output paths.
 */
#include "ridezuzari/Tasks.h"

#include "ridezuzari/model/items/FfMediaOutputItem.h"
#include "ridezuzari/model/loading/FfAddFileProcessingDlg.h"
#include "ridezuzari/model/loading/FfAddFileResultDlg.h"

#include "support/Support.h"

#include <QTableWidget>

namespace {

/// The failures that the result dialog lists, by file name.
QMap<QString, QString> listedFailures(FfAddFileResultDlg& dialog)
{
    // The map sorts by file name, so a comparison doesn't depend on the order of the table's rows.
    // Two failures with the same file name would fold into one entry, which is why the clips of a
    // test need distinct names.
    QMap<QString, QString> failures;
    const auto* table = dialog.findChild<QTableWidget*>("tblFailedFiles");
    // Without the table the loop never runs and the map stays empty, so the caller's comparison
    // fails instead of the test crashing.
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

/// The output file names of the first-level tasks, in rows.
QStringList outputNames(FfVideoModel& model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row) {
        // The search goes through the QObject children and not through model rows, because a
        // single output has no row of its own.
        for (FfMediaOutputItem* output :
             model.itemByModelIndex(model.index(row, 0))->findChildren<FfMediaOutputItem*>())
            names << output->columnData(FfVideoModelItem::ffvideo_column_output, Qt::DisplayRole).toString();
    }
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
    // One short side is enough for a refusal: the width of 14 is under 16, though the height of
    // 200 is not.
    test::makeClip("in/narrow.mp4", {.video = "testsrc2=size=14x200:rate=25"});
    test::makeClip("in/sound.wav", {.video = ""});
    test::writeFile("in/broken.avi", QByteArray(4096, 'x'));
    test::writeFile("in/notes.txt", "not a video");
    // This file must show up nowhere, neither as a task nor among the failures.
    test::writeFile("in/.hidden.mp4", "hidden files are not loaded");
    QFile::link(test::path("in"), test::path("in/sub/loop")); // a folder that holds itself

    QMap<QString, QString> failures;
    test::expectDialog<FfAddFileResultDlg>([&](FfAddFileResultDlg& dialog) {
        failures = listedFailures(dialog);
        dialog.accept();
    });
    // The spy exists before the load starts, so the signal can't be missed.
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
    // The flags tell failure, so three false values mean that all three outputs succeeded.
    EXPECT_EQ(fixture::convertAll(model, list, seconds), (QList<bool>{false, false, false}));
    EXPECT_NEAR(test::probe(test::path("out/good.mp4")).duration(), 2, 0.1);
    const test::Probe sound = test::probe(test::path("out/sound.mp4"));
    EXPECT_TRUE(sound.video.isEmpty()) << "a source without picture gives a file without picture";
    EXPECT_EQ(sound.audio["codec_name"].toString(), "aac");
    // The source is 64x48, so the size comes from the start profile and not from the clip.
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
    // The second argument requires audio, which turns the silent clip into a failure. The next
    // request is made at once, without waiting for this one to end.
    model.appendFile(silent, true, tasks.startProfile(), nullptr);
    model.appendFilesWithProfiles({film}, false, {tasks.startProfile(), tasks.startProfile()}, true, nullptr, false);
    // Only the film's request is counted. A signal from the refused load could end this wait too
    // early, and the names below would then not match.
    ASSERT_TRUE(test::waitUntil([&] { return appended.size() == 1; }));
    EXPECT_EQ(taskNames(model), QStringList({"film", "film"})) << "one task for each profile";
}

TEST(Loading, ARequestMadeWhileALoadCountsItsFilesWaitsForIt)
{
    fixture::Tasks tasks;
    FfVideoModel& model = *tasks.model;
    const QString film = test::makeClip("film.mp4");
    const QString other = test::makeClip("other.mp4");
    // Enough requests that the queue grows while the first load counts.
    test::expectDialog<FfAddFileProcessingDlg>([&](FfAddFileProcessingDlg&) {
        // The handler runs inside the first load, while its progress dialog is up, so these eight
        // requests have to queue behind it.
        for (int n = 0; n < 8; ++n)
            model.appendFile(other, false, tasks.startProfile(), nullptr);
    });
    QSignalSpy appended(&model, &FfVideoModel::filesAppended);
    model.appendFile(film, false, tasks.startProfile(), nullptr);
    // Each request gives one signal of its own: one for the film and eight for the others, 1 + 8 =
    // 9.
    ASSERT_TRUE(test::waitUntil([&] { return appended.size() == 9; }));
    EXPECT_EQ(taskNames(model), QStringList({"film"}) + QStringList(8, "other"));
}

TEST(Loading, NoTwoOutputsOfOneLoadOrOneBatchWriteTheSameFile)
{
    fixture::Tasks tasks;
    FfVideoModel& model = *tasks.model;
    tasks.addTask(test::makeClip("x.mp4"), tasks.startProfile());
    // Four files compete for two names. The clips differ only in their extension and both convert
    // to mp4, and the two x.mp4 files also meet the name that the first task holds.
    test::makeClip("in/a/x.mp4");
    test::makeClip("in/b/x.mp4");
    test::makeClip("in/clip.mp4");
    test::makeClip("in/clip.mkv");
    QSignalSpy appended(&model, &FfVideoModel::filesAppended);
    model.loadFolder(test::path("in"), false, tasks.startProfile(), nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return !appended.isEmpty(); }));
    // The task that was there first keeps its name; those of the load follow in their order.
    EXPECT_EQ(outputNames(model), QStringList({"x.mp4", "clip.mp4", "clip(1).mp4", "x(1).mp4", "x(2).mp4"}));

    // Outputs named alike by a host, which the tree's naming doesn't settle, still get files of their own.
    for (int row : {1, 2}) {
        // Rows 1 and 2 are the two clips, as files load before the folders a and b.
        auto* output = model.itemByModelIndex(model.index(row, 0))->findChild<FfMediaOutputItem*>();
        ASSERT_TRUE(output);
        output->setOutputName("same");
    }
    QList<QModelIndex> list;
    double seconds = 0;
    QDir().mkpath(test::path("out"));
    ASSERT_TRUE(model.createConvertItemList(list, seconds, nullptr, test::path("out")));
    ASSERT_EQ(list.size(), 5);
    QSet<QString> uris;
    for (const QModelIndex& index : list)
        uris.insert(QString::fromUtf8(model.itemByModelIndex(index)->output(0, true)->outputUri));
    // A set drops duplicates, so five entries for five list items prove that no two outputs share
    // a path.
    EXPECT_EQ(uris.size(), 5);
    EXPECT_TRUE(uris.contains(uri::ofFile(test::path("out/same.mp4"))));
    EXPECT_TRUE(uris.contains(uri::ofFile(test::path("out/same(1).mp4"))));
}
