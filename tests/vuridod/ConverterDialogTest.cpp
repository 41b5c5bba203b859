/*
 * Runs the converter dialog on real generated clips and checks its result, its messages and the
 * files it leaves. Batch prepares tasks, output folder and dialog, and its run method starts the
 * conversion and blocks in the dialog's event loop. Answers to message boxes and follow-up dialogs
 * are therefore registered beforehand, and a test that has to act in mid-conversion passes a
 * callback.
 */
#include "ridezuzari/Tasks.h"

#include "vuridod/dialogs/AutoShutDownDlg.h"
#include "vuridod/dialogs/VideoConverterDlg.h"

#include "ridezuzari/model/items/FfVideoItem.h"

#include "framework/ZySettings.h"
#include "framework/desktop/Desktop.h"

#include "support/Support.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <csignal>

namespace {

/// A batch as the main window starts it, on tasks of clips of the given lengths.
struct Batch {
    explicit Batch(const QList<double>& lengths)
    {
        QDir().mkpath(out);
        for (qsizetype i = 0; i < lengths.size(); ++i)
            tasks.addTask(test::makeClip(QString("clip%1.mkv").arg(i), {.seconds = lengths[i]}));
        // Receives the list's total length, which is cut to whole seconds for the dialog.
        double seconds = 0;
        // A fatal assertion can't be used in a constructor, because it returns a value.
        EXPECT_TRUE(tasks.model->createConvertItemList(list, seconds, nullptr, out));
        dialog.setOutputFolder(out);
        dialog.setModel(tasks.model.get());
        dialog.setTotalLength(int(seconds));
        dialog.setModal(true);
        dialog.setConvertList(list);
    }

    /// Runs the batch with `during` called from its event loop, and returns the dialog's result.
    int run(const std::function<void()>& during = {})
    {
        // The conversion starts before exec, and the zero timer fires only once exec's event loop
        // runs, so the callback finds the batch already under way.
        dialog.show();
        dialog.startNextItem();
        if (during)
            QTimer::singleShot(0, &dialog, during);
        return dialog.exec();
    }

    // Members are destroyed in reverse order, so the dialog goes before the tasks whose model it
    // was given.
    fixture::Tasks tasks;
    const QString out = test::path("out");
    QList<QModelIndex> list;
    VideoConverterDlg dialog;
};

} // namespace

TEST(ConverterDialog, ABatchConvertsEveryTaskAndAsksWhetherToGoOn)
{
    Batch batch({2, 2});
    test::expectMessage("Conversion completed.", ZyMessageBox::Yes);
    EXPECT_EQ(batch.run(), 1);
    for (const char* name : {"clip0.mp4", "clip1.mp4"})
        EXPECT_NEAR(test::probe(batch.out + "/" + name).duration(), 2, 0.15) << name;
}

TEST(ConverterDialog, PauseHoldsTheConversionAndStopAsksFirst)
{
    Batch batch({20});
    auto* pause = test::child<QPushButton>(batch.dialog, "btnConvertPause");
    auto* resume = test::child<QPushButton>(batch.dialog, "btnConvertContinue");
    auto* stop = test::child<QPushButton>(batch.dialog, "btnConvertStop");
    QString progressWhilePaused;
    const int result = batch.run([&] {
        // A failed ASSERT leaves only this lambda, not the test; the checks after run still
        // execute.
        ASSERT_TRUE(test::waitUntil([&] { return stop->isEnabled(); })) << "Stop waits for the first progress";
        pause->click();
        ASSERT_TRUE(test::waitUntil([&] { return resume->isVisible(); }));
        progressWhilePaused = test::child<QLabel>(batch.dialog, "lblCurrentLength")->text();
        // Long enough for a running conversion to move the label on.
        QTest::qWait(600);
        EXPECT_EQ(test::child<QLabel>(batch.dialog, "lblCurrentLength")->text(), progressWhilePaused);
        resume->click();
        ASSERT_TRUE(test::waitUntil([&] { return pause->isVisible(); }));

        test::expectMessage("Are you sure to stop conversion?", ZyMessageBox::No);
        stop->click();
        EXPECT_TRUE(batch.dialog.isVisible()) << "No goes on";
        test::expectMessage("Are you sure to stop conversion?", ZyMessageBox::Yes);
        stop->click();
    });
    EXPECT_EQ(result, 0);
    // Shows that the callback got as far as the pause, and that the comparison above was not
    // between two empty texts.
    EXPECT_FALSE(progressWhilePaused.isEmpty());
    // Waits, since the file may disappear a little after the dialog has closed.
    EXPECT_TRUE(test::waitUntil([&] { return QDir(batch.out).entryList(QDir::Files).isEmpty(); }))
        << "a stopped output leaves nothing behind";
}

TEST(ConverterDialog, AFailedTaskEndsTheBatchWithTheFailureQuestion)
{
    Batch batch({2, 2});
    // Only possible after Batch is built, as its constructor makes the clip and lists it.
    QFile::remove(test::path("clip0.mkv")); // gone before Convert
    test::expectMessage("Conversion is failed.", ZyMessageBox::No);
    EXPECT_EQ(batch.run(), 0);
    EXPECT_FALSE(QFile::exists(batch.out + "/clip0.mp4"));
    EXPECT_TRUE(QFile::exists(batch.out + "/clip1.mp4")) << "the batch goes on after a failure";
}

TEST(ConverterDialog, TheCountdownShutsDownUnlessCancelled)
{
    for (const bool cancel : {false, true}) {
        // Set before Batch is built, because the check box is expected to be ticked as soon as the
        // dialog exists.
        ZySettings::instance()->setApplicationParam("Conversion/DoneAction", "Shut Down");
        test::desktop().shutDownRequests = 0;
        // The second pass must not meet the clip0.mp4 that the first one wrote.
        QDir(test::path("out")).removeRecursively();
        Batch batch({1});
        EXPECT_TRUE(test::child<QCheckBox>(batch.dialog, "chkShutdown")->isChecked());
        test::expectDialog<AutoShutDownDlg>([cancel](AutoShutDownDlg& countdown) {
            if (cancel)
                countdown.reject();
            else
                test::click(countdown, "btnOK");
        });
        batch.run();
        EXPECT_EQ(test::desktop().shutDownRequests, cancel ? 0 : 1);
    }
}

TEST(ConverterDialog, TheCountdownCountsToZero)
{
    AutoShutDownDlg countdown;
    countdown.setCount(2);
    EXPECT_EQ(test::child<QLabel>(countdown, "lblShutDownCount")->text(), "System will be shut down in 2 second(s).");
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(countdown.exec(), QDialog::Accepted);
    // Two seconds less 100 ms of tolerance for timer precision.
    EXPECT_GE(clock.elapsed(), 1900);
}

TEST(ConverterDialog, AnInterruptEndsTheProgramAndLeavesNoPartOfTheOutput)
{
    // Needed before the signal is raised: by default SIGTERM would kill the test process itself.
    Desktop::endOnTerminationSignals();
    // Held by pointer so that it can be destroyed before the last check; the folder name is copied
    // because it outlives the batch.
    auto batch = std::make_unique<Batch>(QList<double>{20});
    const QString out = batch->out;
    // Hidden files are included so that a temporary file with a hidden name is seen too.
    const auto files = [&] { return QDir(out).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot); };
    batch->run([&] {
        ASSERT_TRUE(test::waitUntil([&] { return !files().isEmpty(); })) << "the temporary file is being written";
        std::raise(SIGTERM);
    });
    // The program ends as after its last window: the dialog goes, and the conversion with it.
    batch.reset();
    EXPECT_EQ(files(), QStringList());
}
