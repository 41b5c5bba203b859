// What a host does around the model: views and proxies over it, and objects that go while a load or a conversion
// still runs.

#include "ridezuzari/Tasks.h"

#include "ridezuzari/model/convert/FfVideoConverter.h"
#include "ridezuzari/model/items/FfMediaOutputItem.h"
#include "ridezuzari/model/items/FfMediaOutputItemContainer.h"
#include "ridezuzari/model/items/FfVideoItem.h"
#include "ridezuzari/model/loading/FfAddFileProcessingDlg.h"
#include "ridezuzari/view/FfVideoView.h"

#include "support/Support.h"

#include <QAbstractItemModelTester>
#include <QSortFilterProxyModel>
#include <QTreeView>

namespace {

const char* ShownColumns[] = {FfVideoModelItem::ffvideo_column_name, FfVideoModelItem::ffvideo_column_profile,
                              FfVideoModelItem::ffvideo_column_output, nullptr};

bool anyLoadDialogShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](QWidget* window) {
        return qobject_cast<FfAddFileProcessingDlg*>(window) && window->isVisible();
    });
}

/// Clips and a CUE sheet, enough that a load takes a while.
QStringList manySources()
{
    QStringList paths;
    const QString clip = test::makeClip("many/clip0.mp4", {.seconds = 3});
    for (int n = 1; n < 12; ++n) {
        paths << test::path(QString("many/clip%1.mp4").arg(n));
        QFile::copy(clip, paths.last());
    }
    test::makeClip("many/album.wav", {.seconds = 4, .video = ""});
    paths.prepend(test::writeFile("many/album.cue", "FILE \"album.wav\" WAVE\n"
                                                    "  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
                                                    "  TRACK 02 AUDIO\n    INDEX 01 00:02:00\n"));
    return paths;
}

/// The output file name of each first-level task, in rows.
QStringList outputFileNames(FfVideoModel& model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row) {
        const auto* task = static_cast<FfVideoItem*>(model.itemByModelIndex(model.index(row, 0)));
        names << task->singleOutput()->baseName() + task->singleOutput()->extension();
    }
    return names;
}

/// A clip at the first path, and copies of it at the others.
void clipAt(const QStringList& names)
{
    const QString clip = test::makeClip(names.first());
    for (const QString& name : names.mid(1))
        QFile::copy(clip, test::path(name));
}

} // namespace

TEST(TaskTree, QtsModelTesterAndAProxiedTreeFollowALoadChecksRemovalsAndAMerge)
{
    fixture::Tasks tasks;
    FfVideoModel& model = *tasks.model;
    model.setShownColumns(ShownColumns);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    QAbstractItemModelTester proxyTester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QTreeView tree;
    tree.setModel(&proxy);
    tree.show();
    // The task list beside it, wired as a host wires it: the model takes its pictures from that view.
    FfVideoView list;
    list.setModel(&model);
    model.setFfVideoView(&list);

    const QString clip = test::makeClip("a.mp4");
    QFile::copy(clip, test::path("b.mp4"));
    QSignalSpy appended(&model, &FfVideoModel::filesAppended);
    model.appendFile(clip, false, tasks.startProfile(), nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return !appended.isEmpty(); }));
    model.appendFiles({test::path("b.mp4")}, false, tasks.startProfile(), nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return appended.size() == 2; }));
    tree.expandAll();
    QCoreApplication::processEvents();

    model.uncheckIndex(model.index(0, 0));
    EXPECT_EQ(proxy.data(proxy.index(0, 0), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    model.checkAll();

    // Two outputs, one unchecked: the task is partly checked, and whole again once that output goes.
    auto* task = static_cast<FfVideoItem*>(model.itemByModelIndex(model.index(1, 0)));
    ASSERT_TRUE(model.addItemOutput(model.index(1, 0)));
    tree.expandAll();
    const QModelIndex outputs = model.index(0, 0, model.index(1, 0));
    model.uncheckIndex(model.index(1, 0, outputs));
    EXPECT_EQ(task->checkState(), Qt::PartiallyChecked);
    FfVideoModelItem* added = task->outputs()->item(1);
    ASSERT_TRUE(task->outputs()->takeChild(added));
    delete added;
    EXPECT_EQ(task->checkState(), Qt::Checked);
    EXPECT_TRUE(model.canPerformConvert());

    ASSERT_TRUE(model.appendMergedItem({model.index(0, 0), model.index(1, 0)}));
    tree.expandAll();
    model.uncheckIndex(model.index(2, 0));
    FfVideoModelItem* next = nullptr;
    ASSERT_TRUE(model.removeIndexes({model.index(0, 0), model.index(2, 0)}, next));
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(proxy.rowCount(), 1);
}

TEST(Lifetimes, AModelThatGoesDuringALoadStopsTheLoadAndItsDialog)
{
    const QStringList paths = manySources();
    for (const int delayMs : {0, 150}) {
        SCOPED_TRACE(delayMs);
        fixture::Tasks tasks;
        // The answer comes while the files are counted; the delay lets the worker run first.
        test::expectDialog<FfAddFileProcessingDlg>(
            [&](FfAddFileProcessingDlg&) { QTimer::singleShot(delayMs, [&] { tasks.model.reset(); }); });
        tasks.model->appendFiles(paths, false, tasks.startProfile(), nullptr);
        ASSERT_TRUE(test::waitUntil([&] { return !tasks.model; }, 10'000));
        EXPECT_TRUE(test::waitUntil([] { return !anyLoadDialogShown(); }, 5'000));
    }
}

TEST(Lifetimes, ALoadWhoseDialogLoopEndsFromOutsideStopsWithoutAQuestion)
{
    fixture::Tasks tasks;
    FfVideoModel& model = *tasks.model;
    QStringList paths = manySources();
    paths << test::writeFile("many/broken.mp4", QByteArray(4096, 'x')); // no result dialog comes for it
    test::expectDialog<FfAddFileProcessingDlg>([&](FfAddFileProcessingDlg&) {
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); }); // as the termination handler does
    });
    model.appendFiles(paths, false, tasks.startProfile(), nullptr);
    ASSERT_TRUE(test::waitUntil([] { return !anyLoadDialogShown(); }, 10'000));
    QTest::qWait(200);
    // Until the main loop runs again every loop ends as soon as it starts, which the program that quits wants and
    // the tests that follow don't.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    const int loaded = model.rowCount();
    EXPECT_LE(loaded, paths.size());

    // The model is ready for the next load, which no stale dialog pointer spoils.
    QSignalSpy appended(&model, &FfVideoModel::filesAppended);
    model.appendFile(test::path("many/clip1.mp4"), false, tasks.startProfile(), nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return !appended.isEmpty(); }));
    EXPECT_EQ(model.rowCount(), loaded + 1);
}

TEST(Converting, ATaskOrModelThatGoesDuringItsConversionEndsItOnceAsStopped)
{
    const QString clip = test::makeClip("long.mp4", {.seconds = 60, .video = "testsrc2=size=640x480:rate=25"});
    for (const bool wholeModel : {false, true}) {
        SCOPED_TRACE(wholeModel);
        fixture::Tasks tasks;
        FfVideoModel& model = *tasks.model;
        tasks.addTask(clip);
        QList<QModelIndex> list;
        double seconds = 0;
        const QString out = test::path(wholeModel ? "out-model" : "out-task");
        QDir().mkpath(out);
        ASSERT_TRUE(model.createConvertItemList(list, seconds, nullptr, out));
        ASSERT_EQ(list.size(), 1);

        FfVideoConverter converter;
        converter.setTotalConvertLength(seconds);
        QSignalSpy started(&converter, &FfVideoConverter::convertStarted);
        QSignalSpy stopped(&converter, &FfVideoConverter::convertStopped);
        ASSERT_TRUE(converter.setCurrentItem(list.first(), 0));
        converter.onConvert();
        ASSERT_TRUE(test::waitUntil([&] { return !started.isEmpty(); }));
        if (wholeModel) {
            tasks.model.reset();
        } else {
            FfVideoModelItem* next = nullptr;
            ASSERT_TRUE(model.removeIndex(list.first(), next));
        }
        ASSERT_TRUE(test::waitUntil([&] { return !stopped.isEmpty(); }, 20'000));
        QTest::qWait(300);
        ASSERT_EQ(stopped.size(), 1);
        EXPECT_TRUE(stopped.first().at(1).toBool()) << "a conversion whose task went was stopped";
        EXPECT_EQ(converter.getm_pFfVMItem(), nullptr);
    }
}

TEST(Naming, OutputNamesDifferInMoreThanCaseAndNeverCleanToNothing)
{
    fixture::Tasks tasks;
    FfVideoModel& model = *tasks.model;
    clipAt({"in/Clip.MP4", "in/clip.mp4", "in/CLIP.mov", "odd/???.mp4"});
    QSignalSpy appended(&model, &FfVideoModel::filesAppended);
    model.appendFiles({test::path("in"), test::path("odd/???.mp4")}, false, tasks.startProfile(), nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return !appended.isEmpty(); }));
    ASSERT_EQ(model.rowCount(), 4);
    const QStringList names = outputFileNames(model);
    QSet<QString> folded;
    for (const QString& name : names)
        folded << name.toCaseFolded();
    EXPECT_EQ(folded.size(), 4) << names.join(", ").toStdString();
    EXPECT_EQ(names.last(), "Output.mp4") << "a name of nothing but unsafe characters";

    // In one batch too, and on file systems that ignore case as on those that don't.
    QList<QModelIndex> list;
    double seconds = 0;
    QDir().mkpath(test::path("out"));
    ASSERT_TRUE(model.createConvertItemList(list, seconds, nullptr, test::path("out")));
    QSet<QString> uris;
    for (const QModelIndex& index : list)
        uris << QString::fromUtf8(model.itemByModelIndex(index)->output(0, true)->outputUri).toCaseFolded();
    EXPECT_EQ(uris.size(), 4);

    // A second output that gets a profile has a name; so has one added to a task named by nothing.
    auto* odd = static_cast<FfVideoItem*>(model.itemByModelIndex(model.index(3, 0)));
    ASSERT_TRUE(model.addItemOutput(model.index(3, 0)));
    auto* added = static_cast<FfMediaOutputItem*>(odd->outputs()->item(1));
    QString message;
    ASSERT_TRUE(added->setProfileIndex(tasks.startProfile(), nullptr, true, true, message));
    EXPECT_FALSE(added->baseName().trimmed().isEmpty());
    EXPECT_NE(added->baseName() + added->extension(), "Output.mp4") << "still unique";
}

TEST(Naming, AFileAddedAgainIsNamedAsIfTheTaskItReplacesWereGone)
{
    fixture::Tasks tasks;
    FfVideoModel& model = *tasks.model;
    const QString clip = test::makeClip("movie.mp4");
    tasks.addTask(clip);
    QSignalSpy appended(&model, &FfVideoModel::filesAppended);
    model.appendFile(clip, false, tasks.startProfile(), nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return !appended.isEmpty(); }));
    // As the window does: the old task goes, and the new one takes the profile chosen.
    FfVideoModelItem* next = nullptr;
    ASSERT_TRUE(model.removeIndex(model.index(0, 0), next));
    auto* task = static_cast<FfVideoItem*>(model.itemByModelIndex(model.index(0, 0)));
    QString message;
    ASSERT_TRUE(task->setProfileIndex(tasks.startProfile(), nullptr, false, true, message));
    EXPECT_EQ(task->singleOutput()->baseName(), "movie");
}

TEST(Naming, OneProfileForEveryTaskRenamesEachOutputForItsExtensionOnce)
{
    fixture::Tasks tasks;
    FfVideoModel& model = *tasks.model;
    const QStringList paths = {"a/Song.mp4", "b/song.mp4", "c/SONG.mp4"};
    clipAt(paths);
    for (const QString& path : paths)
        tasks.addTask(test::path(path));
    model.applyProfile2All(tasks.profile(90), nullptr, nullptr); // PCM sound in WAV
    EXPECT_EQ(outputFileNames(model), QStringList({"Song.wav", "song(1).wav", "SONG(2).wav"}));
}
