/*
 * Runs tasks through the model the way a user would: a fixture holds a list of clips,
 * createConvertItemList turns the checked ones into a list of outputs and a total length, and
 * fixture::convertAll works that list off. Questions about existing files come up while the list
 * is made, not while it is converted, so their answers have to be lined up before that call. The
 * last test leaves the list out and drives FfVideoConverter directly, watching its signals.
 */
#include "ridezuzari/Tasks.h"

#include "ridezuzari/model/FfConvertFileOverwriteDlg.h"
#include "ridezuzari/model/convert/FfVideoConverter.h"
#include "ridezuzari/model/items/FfMediaOutputItem.h"
#include "ridezuzari/model/items/FfVideoItem.h"

#include "support/Support.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>

namespace {

/// Answers the overwrite question, with or without "Apply to followings".
void answerOverwrite(QDialogButtonBox::StandardButton button, bool toAll)
{
    // The handler copies button and toAll because it runs after this function has returned, when
    // the model opens the dialog.
    test::expectDialog<FfConvertFileOverwriteDlg>([=](FfConvertFileOverwriteDlg& dialog) {
        EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint) << "answered by its buttons only";
        // The box is set before the click, since the click is what answers the dialog.
        test::child<QCheckBox>(dialog, "chkApplyToFollowing")->setChecked(toAll);
        test::child<QDialogButtonBox>(dialog, "buttonBox")->button(button)->click();
    });
}

} // namespace

TEST(Converting, CheckedTasksBecomeFilesAndTheirSourcesSurvive)
{
    fixture::Tasks tasks;
    FfVideoModel& model = *tasks.model;
    const QString out = test::path("out");
    QDir().mkpath(out);
    // This source sits in the output folder itself, so its output would be first.mp4 in the same
    // place.
    tasks.addTask(test::makeClip("out/first.mp4", {.seconds = 2, .video = "testsrc2=size=160x120:rate=25"}));
    tasks.addTask(test::makeClip("second.mov", {.seconds = 3}));
    FfVideoItem* skipped = tasks.addTask(test::makeClip("skipped.mp4"));
    skipped->setCheckState(Qt::Unchecked);
    // The first output would land on its own source: it gets another name without asking.
    const QByteArray before = test::readFile(test::path("out/first.mp4"));

    QList<QModelIndex> list;
    double seconds = 0;
    ASSERT_TRUE(model.canPerformConvert());
    ASSERT_TRUE(model.isAllItemsConvertable(nullptr));
    ASSERT_TRUE(model.createConvertItemList(list, seconds, nullptr, out));
    ASSERT_EQ(list.size(), 2);
    // 2 s and 3 s add up to 5; the unchecked clip adds nothing.
    EXPECT_NEAR(seconds, 5, 0.2);
    EXPECT_EQ(fixture::convertAll(model, list, seconds), (QList<bool>{false, false}));

    EXPECT_EQ(test::readFile(test::path("out/first.mp4")), before);
    // The first source is 160x120, so a size of 1920x1080 can't have been taken over from it.
    for (const auto& [name, size, length] :
         {std::tuple{"first(1).mp4", QSize(1920, 1080), 2.0}, {"second.mp4", QSize(1920, 1080), 3.0}}) {
        const test::Probe probe = test::probe(out + "/" + name);
        EXPECT_EQ(probe.size(), size) << name;
        EXPECT_NEAR(probe.duration(), length, 0.15) << name;
        EXPECT_EQ(probe.video["codec_name"].toString(), "h264") << name;
        EXPECT_EQ(probe.audio["codec_name"].toString(), "aac") << name;
    }
    EXPECT_FALSE(QFile::exists(out + "/skipped.mp4"));
}

TEST(Converting, EveryAnswerToTheOverwriteQuestionDoesWhatItSays)
{
    struct Case {
        QDialogButtonBox::StandardButton button;
        bool toAll;
        int questions; ///< asked for two existing outputs
        QStringList listed;
        bool replaced;
    };
    // Without "Apply to followings" both existing files raise a question; with it the first answer
    // covers the second. Cancel ends the listing at the first question, so nothing is listed even
    // though one more file exists.
    const Case cases[] = {
        {QDialogButtonBox::Yes, false, 2, {"a.mp4", "b.mp4"}, true},
        {QDialogButtonBox::Yes, true, 1, {"a.mp4", "b.mp4"}, true},
        {QDialogButtonBox::No, false, 2, {"a(1).mp4", "b(1).mp4"}, false},
        {QDialogButtonBox::No, true, 1, {"a(1).mp4", "b(1).mp4"}, false},
        {QDialogButtonBox::Cancel, false, 1, {}, false},
    };
    for (const Case& c : cases) {
        fixture::Tasks tasks;
        const QString out = test::path("out");
        // An empty folder for each case means that just the two files planted below can raise a
        // question.
        QDir(out).removeRecursively();
        QDir().mkpath(out);
        for (const char* name : {"a", "b"}) {
            tasks.addTask(test::makeClip(QString("%1.mkv").arg(name)));
            test::writeFile(QString("out/%1.mp4").arg(name), "earlier");
        }
        // One answer is queued per expected question; allAnswered then fails if the model asked
        // fewer times.
        for (int i = 0; i < c.questions; ++i)
            answerOverwrite(c.button, c.toAll);
        QList<QModelIndex> list;
        double seconds = 0;
        const bool listed = tasks.model->createConvertItemList(list, seconds, nullptr, out);
        EXPECT_EQ(listed, c.button != QDialogButtonBox::Cancel);
        EXPECT_TRUE(test::DialogWatcher::allAnswered());
        QStringList names;
        for (const QModelIndex& index : list)
            names << uri::pathOf(*tasks.model->itemByModelIndex(index)->output(0, true)).section('/', -1);
        EXPECT_EQ(names, c.button == QDialogButtonBox::Cancel ? QStringList() : c.listed);
        if (c.replaced) {
            EXPECT_EQ(fixture::convertAll(*tasks.model, list, seconds), (QList<bool>{false, false}));
        }
        // The planted text is gone exactly when the case replaces files.
        EXPECT_EQ(test::readFile(out + "/a.mp4") == "earlier", !c.replaced);
    }
}

TEST(Converting, AnOutputThatCannotStartStillEnds)
{
    fixture::Tasks tasks;
    FfVideoItem* task = tasks.addTask(test::makeClip("one.mp4"));
    task->setCheckState(Qt::Unchecked); // no checked output to convert
    FfVideoConverter converter;
    // Both spies are attached before onConvert, so a signal sent too early would be seen as well.
    QSignalSpy stopped(&converter, &FfVideoConverter::convertStopped);
    QSignalSpy log(&converter, &FfVideoConverter::gotOutputLog);
    ASSERT_TRUE(converter.setCurrentItem(tasks.model->index(0, 0), 0));
    converter.onConvert();
    EXPECT_TRUE(stopped.isEmpty()) << "never from inside the call";
    // Waiting lets the event loop run, and that is where the stop is expected to arrive.
    ASSERT_TRUE(test::waitUntil([&] { return !stopped.isEmpty(); }));
    EXPECT_EQ(stopped.first(), (QVariantList{true, false}));
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(log.first().first().toString().endsWith('\n')) << "a line of the conversion log";
}
