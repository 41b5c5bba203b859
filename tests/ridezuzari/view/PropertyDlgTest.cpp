/*
 * Runs the property dialog over generated clips and compares its labels, its values by key and its
 * exported text with the facts of a task. A test first puts a task into the model, then calls init
 * with that task's index, which fills the dialog, and then reads the labels by object name. An
 * export goes from a click through a file dialog to a written file, so the answer to that dialog
 * has to be registered before the click.
 */
#include "Host.h"

#include "ridezuzari/model/FfVideoModel.h"
#include "ridezuzari/model/items/FfVideoItem.h"
#include "ridezuzari/view/FfVideoItemPropertyDlg.h"

#include "zaruvi/Records.h"

#include "support/Dialogs.h"
#include "support/Media.h"
#include "support/Support.h"

#include <QLabel>

namespace {

QString label(const QDialog& dialog, const char* name)
{
    return test::child<QLabel>(dialog, name)->text();
}

/// The export as key and value pairs, in the order of its lines.
QList<QPair<QString, QString>> readExport(const QString& path)
{
    // A list of pairs instead of a map keeps the order of the lines, and a key written twice would
    // still show.
    QList<QPair<QString, QString>> lines;
    for (const QByteArray& line : test::readFile(path).split('\n')) {
        if (line.isEmpty())
            continue;
        // A line without a tab fails the size check, and value(1) then yields an empty text
        // instead of reading out of range.
        const QList<QByteArray> parts = line.split('\t');
        EXPECT_EQ(parts.size(), 2) << line.toStdString();
        lines.append({QString::fromUtf8(parts.value(0)), QString::fromUtf8(parts.value(1))});
    }
    return lines;
}

} // namespace

TEST(PropertyDlg, ShowsTheProbedFactsAndExportsTheRecord)
{
    fixture::Tasks tasks;
    const QString film = test::makeClip("my film.mp4", {.seconds = 2, .audio = "sine=frequency=440:sample_rate=44100"});
    FfVideoItem* task = tasks.addTask(film);
    // A third has no finite decimal form, so the export has to round it: 1.0 / 3 is expected as
    // "0.333333".
    task->input()->trimLength = 1.0 / 3;

    FfVideoItemPropertyDlg dialog;
    EXPECT_FALSE(dialog.init({}));
    ASSERT_TRUE(dialog.init(tasks.model->index(0, 0)));
    EXPECT_EQ(label(dialog, "lblVideoCodec"), "h264");
    EXPECT_EQ(label(dialog, "lblResolution"), "160*120");
    EXPECT_EQ(label(dialog, "lblAspectRatio"), "4:3");
    EXPECT_EQ(label(dialog, "lblFrameRate"), "25 fps");
    EXPECT_EQ(label(dialog, "lblAudioCodec"), "aac");
    EXPECT_EQ(label(dialog, "lblSampleRate"), "44100 Hz");
    EXPECT_EQ(label(dialog, "lblChannels"), "mono");

    fixture::Skinned skin;
    dialog.show();
    QCoreApplication::processEvents();
    fixture::keep(dialog.grab().toImage(), "properties");
    test::expectFileDialog(test::path("property.txt"));
    test::click(dialog, "btnExport");
    const auto lines = readExport(test::path("property.txt"));
    // Must stop the test on a shorter list, because the checks below index lines up to 26
    // directly.
    ASSERT_EQ(lines.size(), 28);
    QStringList keys;
    for (const auto& line : lines)
        keys << line.first;
    EXPECT_EQ(keys, FfVideoItemPropertyDlg::exportKeys());
    EXPECT_EQ(lines[0].second, "h264");
    EXPECT_EQ(lines[8], (QPair<QString, QString>{"In File", film}));
    EXPECT_EQ(lines[9], (QPair<QString, QString>{"Trim Length", "0.333333"}));
    EXPECT_EQ(lines[26], (QPair<QString, QString>{"Mark File", ""}));

    // A language change puts the form's texts back, but the values stay.
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers at once, so the labels can be read without running the event loop.
    QApplication::sendEvent(&dialog, &change);
    EXPECT_EQ(label(dialog, "lblResolution"), "160*120");
    EXPECT_EQ(label(dialog, "lblAudioCodec"), "aac");
}

TEST(PropertyDlg, FormatsRatesAndBitRatesAndSaysNAForWhatIsMissing)
{
    fixture::Tasks tasks;
    FfVideoItem* task = tasks.addTask(test::makeClip("film.mp4"));
    // A reference into the task itself: what a case writes here is what the next dialog's init
    // reads.
    AVFileMediaInfo& info = task->input()->mediaInfo;

    struct Case {
        int num, den, bitrate;
        double trim;
        const char* rate;
        const char* kbps;
        const char* trimText;
    };
    // Bit rates are cut to whole kilobits, not rounded: 1'499'999 gives 1499 and 999 gives 0. A
    // whole frame rate has no decimals, a fractional one has three: 30000 / 1001 = 29.97003
    // becomes "29.970".
    const Case cases[] = {
        {25, 1, 1'499'999, 12.5, "25 fps", "1499 kbps", "12.5"},
        {30000, 1001, 999, 0, "29.970 fps", "0 kbps", "0"},
        {24000, 1001, 8'000'000, 3, "23.976 fps", "8000 kbps", "3"},
        {25, 0, 1000, 1, "N/A", "1 kbps", "1"}, // no rate: no division by zero
    };
    for (const Case& c : cases) {
        info.frameRateNum = c.num;
        info.frameRateDen = c.den;
        info.videoBitrate = c.bitrate;
        task->input()->trimLength = c.trim;
        FfVideoItemPropertyDlg dialog;
        ASSERT_TRUE(dialog.init(tasks.model->index(0, 0)));
        EXPECT_EQ(label(dialog, "lblFrameRate"), c.rate) << c.num << "/" << c.den;
        EXPECT_EQ(label(dialog, "lblVideoBitrate"), c.kbps);
        EXPECT_EQ(dialog.value("Trim Length"), c.trimText);
    }

    // A source without video keeps "N/A" and exports the video keys empty.
    FfVideoItem* song = tasks.addTask(test::makeClip("song.m4a", {.video = ""}));
    FfVideoItemPropertyDlg dialog;
    // The song is the second task, so its index is looked up by item. Its missing facts differ by
    // reader: the label says "N/A", while value() returns an empty text.
    ASSERT_TRUE(dialog.init(tasks.model->itemIndex(song, 0)));
    for (const char* name : {"lblVideoCodec", "lblResolution", "lblAspectRatio", "lblFrameRate", "lblVideoBitrate"})
        EXPECT_EQ(label(dialog, name), "N/A") << name;
    for (const char* key : {"Video Encoder", "Resolution", "Frame Rate", "Video Bitrate"})
        EXPECT_EQ(dialog.value(key), "") << key;
    EXPECT_EQ(dialog.value("Audio Encoder"), "aac");
}

TEST(PropertyDlg, AnExportThatCannotBeWrittenSaysSo)
{
    fixture::Tasks tasks;
    tasks.addTask(test::makeClip("film.mp4"));
    FfVideoItemPropertyDlg dialog;
    ASSERT_TRUE(dialog.init(tasks.model->index(0, 0)));

    dialog.show();
    // The kernel's process folder takes no new files, whoever asks.
    const QString nowhere = "/proc/property.txt";
    test::expectFileDialog(nowhere);
    // One click leads through both the file dialog and the message, so both answers are registered
    // before it.
    test::expectMessage("could not be written");
    test::click(dialog, "btnExport");
    EXPECT_TRUE(test::DialogWatcher::allAnswered());
    EXPECT_FALSE(QFile::exists(nowhere));

    // A cancelled file dialog writes nothing and says nothing.
    test::expectFileDialog("");
    test::click(dialog, "btnExport");
    EXPECT_TRUE(test::DialogWatcher::allAnswered());
}
