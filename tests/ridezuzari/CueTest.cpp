// CUE sheets: read in every encoding, loaded into one task per track, and converted into tracks that join up again.

#include "ridezuzari/Tasks.h"

#include "ridezuzari/model/items/FfCUEItem.h"
#include "ridezuzari/model/items/FfCUEMediaItem.h"
#include "ridezuzari/model/items/FfMediaOutputItem.h"
#include "ridezuzari/model/loading/FfAddFileProcessingDlg.h"
#include "ridezuzari/model/loading/FfAddFileResultDlg.h"

#include "framework/ZyProductInfo.h"
#include "zaruvi/QFFCUEInfoWrapper.h"

#include "support/Support.h"

#include <QProgressBar>
#include <QStringEncoder>
#include <QTableWidget>

#include <iconv.h>

namespace {

// The array is passed without a length, so the null pointer marks its end.
const char* ShownColumns[] = {FfVideoModelItem::ffvideo_column_name, nullptr};
// 44100 / 75 = 588 with no remainder, so a time in a sheet, given in minutes, seconds and 75ths,
// falls exactly on a sample and cuts can be compared without rounding.
constexpr int WavProfile = 90; // 44.1 kHz stereo PCM: a CD frame is 588 samples

/// A sound that differs at every sample, so that a track that starts one sample off can't match.
QString makeAlbum(const QString& name, double seconds)
{
    // The left channel rises in pitch and the right one falls, so no stretch of the sound repeats
    // another. A .wav gets its codec by name, to hold plain 16-bit samples that can be compared
    // one by one; for another extension the choice is left to the encoder.
    return test::makeClip(name, {.seconds = seconds,
                                 .video = "",
                                 .audio = "aevalsrc=sin(2*PI*t*(200+150*t))|0.5*sin(2*PI*t*(530-40*t)):s=44100",
                                 .options = name.endsWith(".wav") ? QStringList{"-c:a", "pcm_s16le"} : QStringList{}});
}

/// Loads paths and returns the failures that the load listed, by file name.
QMap<QString, QString> load(fixture::Tasks& tasks, const QStringList& paths, const QList<QModelIndex>& profiles,
                            bool expectFailures = false)
{
    // Keyed by bare file name, so two failures of the same name in different folders would end up
    // as one entry. Tests that count on this map use distinct names.
    QMap<QString, QString> failures;
    bool answered = false;
    if (expectFailures) {
        // The expectation is set up before the load starts. The handler writes into locals of this
        // function, which works because the function stays in the wait below until the dialog has
        // been answered.
        test::expectDialog<FfAddFileResultDlg>([&](FfAddFileResultDlg& dialog) {
            // Column 0 holds the path and column 1 the reason. Without a table the loop doesn't
            // run, and the caller's comparison of the failures reports it.
            const auto* table = dialog.findChild<QTableWidget*>("tblFailedFiles");
            for (int row = 0; table && row < table->rowCount(); ++row)
                failures.insert(QFileInfo(table->item(row, 0)->text()).fileName(), table->item(row, 1)->text());
            answered = true;
            dialog.accept();
        });
    }
    tasks.model->setShownColumns(ShownColumns);
    // The spy exists before the load begins, so a signal sent early isn't missed.
    QSignalSpy appended(tasks.model.get(), &FfVideoModel::filesAppended);
    tasks.model->appendFilesWithProfiles(paths, false, profiles, false, nullptr, false);
    // Either event ends the wait, so a load that ends in the failure dialog without appending
    // anything doesn't run into the time limit.
    EXPECT_TRUE(test::waitUntil([&] { return !appended.isEmpty() || answered; }));
    return failures;
}

/// `text` in a code page, as a program of that language writes it.
QByteArray encoded(const QString& text, const char* codePage)
{
    // iconv_open takes the target first and the source second. Naming UTF-16LE or UTF-16BE with
    // its byte order makes iconv write no mark, so those sheets reach the reader without a hint of
    // what they are.
    const iconv_t handle = iconv_open(codePage, "UTF-8");
    EXPECT_NE(handle, iconv_t(-1)) << codePage;
    // Four output bytes per UTF-8 byte leave plenty of room: an ASCII letter, the worst case among
    // these targets, grows from one byte to two in UTF-16.
    QByteArray in = text.toUtf8(), out(in.size() * 4, '\0');
    char* inPtr = in.data();
    char* outPtr = out.data();
    size_t inLeft = in.size(), outLeft = out.size();
    // iconv moves both pointers along as it converts, which is why they are copies and why the
    // distance outPtr has travelled is the length to keep.
    EXPECT_NE(iconv(handle, &inPtr, &inLeft, &outPtr, &outLeft), size_t(-1)) << codePage;
    iconv_close(handle);
    out.truncate(outPtr - out.data());
    return out;
}

// What a loaded track plays: start and length are in seconds within its own sound file, not within
// the whole sheet.
struct Track {
    QString name;
    double start;
    double length;
};

// Reads the tracks back from the trim values of their inputs, in row order. A null sheet gives an
// empty list, so a failed load shows up as a wrong count in the test instead of a crash.
QList<Track> tracksOf(FfVideoModelItem* sheet)
{
    QList<Track> tracks;
    for (int row = 0; sheet && row < sheet->itemCount(); ++row) {
        FfVideoModelItem* track = sheet->item(row);
        tracks.append({track->name(), track->input()->trimOffset, track->input()->trimLength});
    }
    return tracks;
}

// Starts come straight from the sheet and have to match almost exactly. Lengths get 0.03 s of
// play, because the last track of a file ends where the measured duration ends. A wrong count
// leaves this function early, before an index could run past the shorter list, but the calling
// test goes on.
void expectTracks(const QList<Track>& actual, const QList<Track>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (qsizetype n = 0; n < actual.size(); ++n) {
        EXPECT_EQ(actual[n].name, expected[n].name);
        EXPECT_NEAR(actual[n].start, expected[n].start, 1e-9) << expected[n].name.toStdString();
        EXPECT_NEAR(actual[n].length, expected[n].length, 0.03) << expected[n].name.toStdString();
    }
}

// Track 2 has a pregap at 1 + 50/75 s and its real start at 2 + 13/75 s; track 3 starts at 4 +
// 37/75 s. The one letter outside ASCII also exists in Latin-1, so the same sheet can be written
// in each encoding tested below. The first performer line stands outside any track.
const QByteArray albumSheet = "REM a sheet as rippers write it\r\n"
                              "PERFORMER \"Somebody\"\r\n"
                              "FILE \"album.wav\" WAVE\r\n"
                              "  TRACK 01 AUDIO\r\n"
                              "    TITLE \"Überall\"\r\n"
                              "    INDEX 01 00:00:00\r\n"
                              "  TRACK 02 AUDIO\r\n"
                              "    TITLE \"Two\"\r\n"
                              "    INDEX 00 00:01:50\r\n"
                              "    INDEX 01 00:02:13\r\n"
                              "  TRACK 03 AUDIO\r\n"
                              "    TITLE \"Three\"\r\n"
                              "    INDEX 01 00:04:37"; // no final line end

} // namespace

TEST(Cue, SheetsInEveryEncodingReadTheSame)
{
    const QString text = QString::fromUtf8(albumSheet);
    // This encoder puts the byte order mark in front, unlike encoded() with UTF-16LE.
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    const struct {
        const char* name;
        // In Latin-1 the Ü is the single byte 0xDC followed by a plain b, which is not valid
        // UTF-8. So the last entry can't be read by taking the bytes for UTF-8, while the marked
        // ones announce themselves.
        QByteArray bytes;
    } encodings[] = {
        {"utf-8", albumSheet},
        {"utf-8 with a mark", "\xEF\xBB\xBF" + albumSheet},
        {"utf-16 with a mark", utf16(text)},
        {"latin-1", text.toLatin1()},
    };
    for (const auto& encoding : encodings) {
        SCOPED_TRACE(encoding.name);
        const QFFCUEInfoWrapper sheet(test::writeFile("album.cue", encoding.bytes));
        ASSERT_TRUE(sheet.isValid());
        ASSERT_EQ(sheet.getTrackNumber(), 3);
        // Tracks are counted from 0 here, and a second argument of 0 asks for the title: the
        // performer of the sheet must not come back.
        EXPECT_EQ(sheet.getTitlePerformer(0, 0), "Überall");
        EXPECT_EQ(sheet.getTrackFileName(1), "album.wav");
        // The pregap of track 2 belongs to track 1, which runs up to track 2's first index.
        EXPECT_DOUBLE_EQ(sheet.getTrackStart(1), 2 + 13 / 75.0);
        // Track 1 ends at 2 + 13/75 s and not at the pregap mark of 1 + 50/75 s, so no sound
        // between the two is lost.
        EXPECT_DOUBLE_EQ(sheet.getTrackLength(0), 2 + 13 / 75.0);
        EXPECT_DOUBLE_EQ(sheet.getTrackLength(1), 4 + 37 / 75.0 - (2 + 13 / 75.0));
        // The sheet doesn't know how long album.wav is, so the last track is marked as running to
        // the file's end. What getTrackLastLength gives for it is the track's start, 4 + 37/75 s,
        // which a caller with the real duration can subtract.
        EXPECT_TRUE(sheet.isTrackAtFileEnd(2));
        EXPECT_DOUBLE_EQ(sheet.getTrackLastLength(2), 4 + 37 / 75.0);
    }
    // Lines that a strict reader would stop at are passed over, and the rest of the sheet still counts.
    const QFFCUEInfoWrapper odd(test::writeFile("odd.cue", "TRACK 00 AUDIO\n"
                                                           "CATALOG not a number\n"
                                                           "FILE \"side a.flac\" FLAC\n"
                                                           "  TRACK 01 AUDIO\n"
                                                           "    TITLE Words \"without\" quotes\n"
                                                           "    INDEX 01 soon\n"
                                                           "    INDEX 01 00:00:00\n"
                                                           "    SOMETHING NEW\n"
                                                           "  TRACK 02 SPEECH\n"
                                                           "    INDEX 01 01:00:00\n"));
    // The track line ahead of any file doesn't count, and the unreadable index doesn't keep the
    // next one from being used. A track of another kind than AUDIO is still a track, and its start
    // at 01:00:00 ends the first one after 60 s.
    ASSERT_EQ(odd.getTrackNumber(), 2);
    EXPECT_EQ(odd.getTrackFileName(1), "side a.flac");
    EXPECT_EQ(odd.getTitlePerformer(0, 0), "Words without quotes");
    EXPECT_DOUBLE_EQ(odd.getTrackLength(0), 60);
    // A track that names no place, and a file with no track, are left out.
    const QFFCUEInfoWrapper unindexed(test::writeFile("unindexed.cue", "FILE \"a.wav\" WAVE\n"
                                                                       "  TRACK 01 AUDIO\n"
                                                                       "    INDEX 01 00:00:00\n"
                                                                       "FILE \"b.wav\" WAVE\n"
                                                                       "  TRACK 02 AUDIO\n"
                                                                       "FILE \"c.wav\" WAVE\n"));
    // The file lines for b.wav and c.wav leave nothing behind, and they don't change the file that
    // the first track belongs to.
    ASSERT_EQ(unindexed.getTrackNumber(), 1);
    EXPECT_EQ(unindexed.getTrackFileName(0), "a.wav");
    EXPECT_FALSE(QFFCUEInfoWrapper(test::writeFile("no index.cue", "FILE \"a.wav\" WAVE\nTRACK 01 AUDIO\n")).isValid());
    // The length is given because the text holds zero bytes, at which a plain C string would end.
    // The four lines come to 19 + 15 + 12 + 18 = 64 bytes. Inside a name or title the zero byte is
    // dropped and the text after it is kept, so A and B join up.
    const QFFCUEInfoWrapper nul(test::writeFile(
        "nul.cue", QByteArray("FILE \"a.wav\0\" WAVE\nTRACK 01 AUDIO\nTITLE \"A\0B\"\nINDEX 01 00:00:00\n", 64)));
    ASSERT_EQ(nul.getTrackNumber(), 1);
    EXPECT_EQ(nul.getTrackFileName(0), "a.wav");
    EXPECT_EQ(nul.getTitlePerformer(0, 0), "AB");
    // One high byte repeated 3000 times has no line that names a track; like a file that doesn't
    // exist, it gives no tracks instead of an error.
    EXPECT_FALSE(QFFCUEInfoWrapper(test::writeFile("noise.cue", QByteArray(3000, '\x9c'))).isValid());
    EXPECT_EQ(QFFCUEInfoWrapper(test::path("missing.cue")).getTrackNumber(), 0);
}

// Reads layouts from their text alone; no sound file is made, so a track that runs to the end of
// its file can't have a real length yet.
TEST(Cue, SheetsOfEveryLayoutCoverTheirFilesWhole)
{
    struct Expected {
        const char* file;
        double start;
        double length; ///< -1: up to the file's end
        const char* title;
    };
    // Between them the layouts fix who owns the sound before a first track. Short stretches join
    // that track: 33 frames, 5 s, or a marked pregap of 9 + 74/75 s. Long ones become an untitled
    // track of their own: 03:20:00 gives 200 s, and 01:25:15 gives 85 + 15/75 = 85.2 s, after
    // which track 2 lasts 240 - 85.2 = 154.8 s. Where several tracks share one start, the last of
    // them stays and takes the whole stretch.
    const struct {
        const char* name;
        QByteArray sheet;
        QList<Expected> tracks;
    } layouts[] = {
        {"a file line between a track's pregap and its start, as rippers write files with gaps",
         "FILE \"01.wav\" WAVE\n  TRACK 01 AUDIO\n    TITLE \"One\"\n    INDEX 01 00:00:00\n"
         "  TRACK 02 AUDIO\n    TITLE \"Two\"\n    INDEX 00 03:10:20\n"
         "FILE \"02.wav\" WAVE\n    INDEX 01 00:00:00\n"
         "  TRACK 03 AUDIO\n    TITLE \"Three\"\n    INDEX 00 02:55:00\n"
         "FILE \"03.wav\" WAVE\n    INDEX 01 00:00:00\n",
         {{"01.wav", 0, -1, "One"}, {"02.wav", 0, -1, "Two"}, {"03.wav", 0, -1, "Three"}}},
        {"tracks with a pregap index only",
         "FILE \"a.wav\" WAVE\n  TRACK 01 AUDIO\n    INDEX 00 00:00:00\n  TRACK 02 AUDIO\n    INDEX 00 01:00:00\n"
         "  TRACK 03 AUDIO\n    INDEX 00 02:30:00\n",
         {{"a.wav", 0, 60, ""}, {"a.wav", 60, 90, ""}, {"a.wav", 150, -1, ""}}},
        {"a lead-in before the first track, which joins it",
         "FILE \"a.wav\" WAVE\n  TRACK 01 AUDIO\n    TITLE \"One\"\n    INDEX 00 00:00:00\n    INDEX 01 00:00:33\n"
         "  TRACK 02 AUDIO\n    TITLE \"Two\"\n    INDEX 01 01:00:00\n",
         {{"a.wav", 0, 60, "One"}, {"a.wav", 60, -1, "Two"}}},
        {"a hidden song before the first track",
         "FILE \"a.wav\" WAVE\n  TRACK 01 AUDIO\n    TITLE \"One\"\n    INDEX 00 00:00:00\n    INDEX 01 03:20:00\n"
         "  TRACK 02 AUDIO\n    TITLE \"Two\"\n    INDEX 01 07:00:00\n",
         {{"a.wav", 0, 200, ""}, {"a.wav", 200, 220, "One"}, {"a.wav", 420, -1, "Two"}}},
        {"a hidden song in a file of its own",
         "FILE \"00.wav\" WAVE\n  TRACK 01 AUDIO\n    TITLE \"One\"\n    INDEX 00 00:00:00\n"
         "FILE \"01.wav\" WAVE\n    INDEX 01 00:00:00\n  TRACK 02 AUDIO\n    TITLE \"Two\"\n    INDEX 01 03:00:00\n",
         {{"00.wav", 0, -1, ""}, {"01.wav", 0, 180, "One"}, {"01.wav", 180, -1, "Two"}}},
        {"a line not understood, whose lines belong to no track",
         "FILE \"a.wav\" WAVE\n  TRACK 05 AUDIO\n    TITLE \"Five\"\n    INDEX 01 00:00:00\n"
         "TRASK 6\n    TITLE \"Six\"\n    INDEX 01 01:00:00\n"
         "  TRACK 07 AUDIO\n    TITLE \"Seven\"\n    INDEX 01 02:00:00\n",
         {{"a.wav", 0, 120, "Five"}, {"a.wav", 120, -1, "Seven"}}},
        {"a later file with sound long enough to be a track before its first track",
         "FILE \"1.wav\" WAVE\n  TRACK 01 AUDIO\n    TITLE \"One\"\n    INDEX 01 00:00:00\n"
         "FILE \"2.wav\" WAVE\n  TRACK 02 AUDIO\n    TITLE \"Two\"\n    INDEX 01 01:25:15\n"
         "  TRACK 03 AUDIO\n    TITLE \"Three\"\n    INDEX 01 04:00:00\n",
         {{"1.wav", 0, -1, "One"}, {"2.wav", 0, 85.2, ""}, {"2.wav", 85.2, 154.8, "Two"}, {"2.wav", 240, -1, "Three"}}},
        {"a later file whose first track has a pregap, which belongs to it",
         "FILE \"1.wav\" WAVE\n  TRACK 01 AUDIO\n    TITLE \"One\"\n    INDEX 01 00:00:00\n"
         "FILE \"2.wav\" WAVE\n  TRACK 02 AUDIO\n    TITLE \"Two\"\n    INDEX 00 00:00:00\n    INDEX 01 00:09:74\n"
         "  TRACK 03 AUDIO\n    TITLE \"Three\"\n    INDEX 01 01:00:00\n",
         {{"1.wav", 0, -1, "One"}, {"2.wav", 0, 60, "Two"}, {"2.wav", 60, -1, "Three"}}},
        {"tracks that all start at the file's beginning, as a ripper that failed writes them: the last holds the sound",
         "FILE \"a.wav\" WAVE\n  TRACK 01 AUDIO\n    TITLE \"One\"\n    INDEX 01 00:00:00\n"
         "  TRACK 02 AUDIO\n    TITLE \"Two\"\n    INDEX 01 00:00:00\n"
         "  TRACK 03 AUDIO\n    TITLE \"Three\"\n    INDEX 01 00:00:00\n",
         {{"a.wav", 0, -1, "Three"}}},
        {"two tracks at one place, after a pregap that joined its track",
         "FILE \"1.wav\" WAVE\n  TRACK 01 AUDIO\n    TITLE \"One\"\n    INDEX 01 00:00:00\n"
         "FILE \"2.wav\" WAVE\n  TRACK 02 AUDIO\n    TITLE \"Two\"\n    INDEX 01 00:05:00\n"
         "  TRACK 03 AUDIO\n    TITLE \"Three\"\n    INDEX 01 00:05:00\n"
         "  TRACK 04 AUDIO\n    TITLE \"Four\"\n    INDEX 01 01:00:00\n",
         {{"1.wav", 0, -1, "One"}, {"2.wav", 0, 60, "Three"}, {"2.wav", 60, -1, "Four"}}},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.name);
        const QFFCUEInfoWrapper sheet(test::writeFile("layout.cue", layout.sheet));
        // A wrong count ends the test here, as the loop indexes layout.tracks by the sheet's own
        // number of tracks.
        ASSERT_EQ(sheet.getTrackNumber(), layout.tracks.size());
        for (int t = 0; t < sheet.getTrackNumber(); ++t) {
            const Expected& expected = layout.tracks[t];
            EXPECT_EQ(sheet.getTrackFileName(t), expected.file) << t;
            EXPECT_NEAR(sheet.getTrackStart(t), expected.start, 1e-9) << t;
            // A track without a known end must give -1 itself, so the same comparison covers both
            // real lengths and this mark.
            EXPECT_NEAR(sheet.getTrackLength(t), expected.length, 1e-9) << t;
            EXPECT_EQ(sheet.getTitlePerformer(t, 0), expected.title) << t;
        }
    }
}

/// A sheet of `count` chapters of `seconds` each in one file, numbered with as many digits as they need.
QByteArray bookSheet(const QString& file, int count, int seconds)
{
    // Two is a minimum width, not a limit: 7 becomes 07, while 130 and 1032 keep all their digits.
    const auto twoDigits = [](int value) { return QString("%1").arg(value, 2, 10, QChar('0')); };
    QByteArray sheet = "PERFORMER \"Somebody\"\nFILE \"" + file.toUtf8() + "\" WAVE\n";
    for (int chapter = 1; chapter <= count; ++chapter) {
        // The start is in whole seconds; the frames are added apart from it in the index and go
        // round after 75 chapters. Minutes don't roll over into hours, so with 480 s per chapter
        // chapter 130 starts at 129 * 8 = 1032 minutes and is written as 1032:00:54.
        const int start = (chapter - 1) * seconds;
        sheet += QString("  TRACK %1 AUDIO\n    TITLE \"Chapter %2\"\n    INDEX 01 %3:%4:%5\n")
                     .arg(twoDigits(chapter))
                     .arg(chapter)
                     .arg(twoDigits(start / 60), twoDigits(start % 60), twoDigits((chapter - 1) % 75))
                     .toUtf8();
    }
    return sheet;
}

// Checks the two places where a sheet outgrows a CD's numbering, tracks past 99 and minutes past
// 999, first in the reader and then in a real load.
TEST(Cue, SheetsLongerThanACdKeepEveryTrack)
{
    // An audiobook whose chapters run on past 999 minutes.
    const QFFCUEInfoWrapper book(test::writeFile("book.cue", bookSheet("book.flac", 130, 8 * 60)));
    // Mirrors the index that bookSheet writes: chapter 130 starts at 129 * 480 + 54/75 = 61920.72
    // s.
    const auto startOf = [](int chapter) { return (chapter - 1) * 8 * 60 + (chapter - 1) % 75 / 75.0; };
    ASSERT_EQ(book.getTrackNumber(), 130);
    // Tracks 98 and 99 are chapters 99 and 100, on either side of the step to three digits; the
    // last two start past minute 999.
    for (int track : {0, 98, 99, 128, 129}) {
        EXPECT_EQ(book.getTitlePerformer(track, 0), QString("Chapter %1").arg(track + 1));
        EXPECT_NEAR(book.getTrackStart(track), startOf(track + 1), 1e-9) << track;
    }
    // Neighbouring chapters differ by one frame on top of their 480 s, so this length is 480 +
    // 1/75 s.
    EXPECT_NEAR(book.getTrackLength(99), startOf(101) - startOf(100), 1e-9);
    EXPECT_NEAR(book.getTrackLength(128), startOf(130) - startOf(129), 1e-9);
    EXPECT_TRUE(book.isTrackAtFileEnd(129));

    // Loaded, every chapter is a task of its own length.
    fixture::Tasks tasks;
    // The clip is one second longer than the 130 chapters need, which leaves sound for the last
    // one, and the low sample rate keeps so long a file small.
    test::makeClip("book/book.wav", {.seconds = 131, .video = "", .audio = "sine=frequency=300:sample_rate=8000"});
    load(tasks, {test::writeFile("book/book.cue", bookSheet("book.wav", 130, 1))}, {tasks.startProfile()});
    ASSERT_EQ(tasks.model->rowCount(), 1);
    const QList<Track> loaded = tracksOf(tasks.model->itemByModelIndex(tasks.model->index(0, 0)));
    // With one second per chapter the frames turn this into a hard case: chapter 75 starts at 74 +
    // 74/75 s and chapter 76 at 75 s, so chapter 75 is a single frame long and must still be
    // loaded.
    ASSERT_EQ(loaded.size(), 130);
    for (int track : {0, 99, 128, 129}) {
        EXPECT_EQ(loaded[track].name, QString("Chapter %1").arg(track + 1));
        EXPECT_NEAR(loaded[track].start, track + (track % 75) / 75.0, 1e-9) << track;
    }
    EXPECT_NEAR(loaded[128].length, 1 + 1 / 75.0, 1e-9);
    // The last chapter starts at 129 + 54/75 s and takes what is left of 131 s, about 1.28 s. It
    // depends on the measured file, hence the wider tolerance than for the chapter before it.
    EXPECT_NEAR(loaded[129].length, 131 - 129 - 54 / 75.0, 0.03);
}

// Nothing tells the reader which code page a sheet is in, so it has to work that out from the
// bytes. File names are compared as well as titles, because a name decoded wrongly would also fail
// to find its music.
TEST(Cue, SheetsInCodePagesReadAsTheirWritersMeantThem)
{
    // Written in both CP1251 and KOI8-R below. Both put Cyrillic letters in the upper half of the
    // byte range, so picking the wrong one gives wrong letters, not an error that would rule it
    // out.
    const QString russian = "PERFORMER \"Кино\"\nTITLE \"Группа крови\"\nFILE \"Кино - Группа крови.wav\" WAVE\n"
                            "  TRACK 01 AUDIO\n    TITLE \"Группа крови\"\n    INDEX 01 00:00:00\n"
                            "  TRACK 02 AUDIO\n    TITLE \"Закрой за мной дверь, я ухожу\"\n    INDEX 01 00:02:00\n"
                            "  TRACK 03 AUDIO\n    TITLE \"Война\"\n    INDEX 01 00:04:00\n"
                            "  TRACK 04 AUDIO\n    TITLE \"Спокойная ночь\"\n    INDEX 01 00:05:00\n";
    // Shift JIS uses two bytes for these characters, and the second may have the value of an ASCII
    // character, so the bytes can't be judged one at a time.
    const QString japanese = "PERFORMER \"宇多田ヒカル\"\nTITLE \"ファースト・ラヴ\"\n"
                             "FILE \"宇多田ヒカル - ファースト・ラヴ.wav\" WAVE\n"
                             "  TRACK 01 AUDIO\n    TITLE \"オートマティック\"\n    INDEX 01 00:00:00\n"
                             "  TRACK 02 AUDIO\n    TITLE \"愛のカタチ\"\n    INDEX 01 00:02:00\n"
                             "  TRACK 03 AUDIO\n    TITLE \"最後のキス\"\n    INDEX 01 00:04:00\n";
    const QString chinese = "PERFORMER \"王菲\"\nTITLE \"唱游\"\nFILE \"王菲 - 唱游.wav\" WAVE\n"
                            "  TRACK 01 AUDIO\n    TITLE \"红豆\"\n    INDEX 01 00:00:00\n"
                            "  TRACK 02 AUDIO\n    TITLE \"想象\"\n    INDEX 01 00:02:00\n"
                            "  TRACK 03 AUDIO\n    TITLE \"花事了\"\n    INDEX 01 00:04:00\n";
    // CP1252 keeps the curly quotes and the dash at bytes that are control characters in Latin-1,
    // so this sheet tells the two apart. The curly quotes also have to stay in the title, unlike
    // the straight ones around it.
    const QString quotes = "FILE \"a.wav\" WAVE\n  TRACK 01 AUDIO\n    TITLE \"It’s “fine” – live\"\n"
                           "    INDEX 01 00:00:00\n";
    const struct {
        const char* codePage;
        QString sheet;
        const char* file;
        QStringList titles;
    } sheets[] = {
        {"CP1251",
         russian,
         "Кино - Группа крови.wav",
         {"Группа крови", "Закрой за мной дверь, я ухожу", "Война", "Спокойная ночь"}},
        {"KOI8-R",
         russian,
         "Кино - Группа крови.wav",
         {"Группа крови", "Закрой за мной дверь, я ухожу", "Война", "Спокойная ночь"}},
        {"UTF-16LE",
         russian,
         "Кино - Группа крови.wav",
         {"Группа крови", "Закрой за мной дверь, я ухожу", "Война", "Спокойная ночь"}},
        {"UTF-16BE", japanese, "宇多田ヒカル - ファースト・ラヴ.wav", {"オートマティック", "愛のカタチ", "最後のキス"}},
        {"SHIFT_JIS",
         japanese,
         "宇多田ヒカル - ファースト・ラヴ.wav",
         {"オートマティック", "愛のカタチ", "最後のキス"}},
        {"GBK", chinese, "王菲 - 唱游.wav", {"红豆", "想象", "花事了"}},
        {"CP1252", quotes, "a.wav", {"It’s “fine” – live"}},
    };
    for (const auto& sheet : sheets) {
        SCOPED_TRACE(sheet.codePage);
        const QFFCUEInfoWrapper read(test::writeFile("coded.cue", encoded(sheet.sheet, sheet.codePage)));
        ASSERT_EQ(read.getTrackNumber(), sheet.titles.size());
        EXPECT_EQ(read.getTrackFileName(0), sheet.file);
        for (int t = 0; t < read.getTrackNumber(); ++t)
            EXPECT_EQ(read.getTitlePerformer(t, 0), sheet.titles[t]);
    }
}

// Follows one sheet from loading to finished files and checks that no sample is lost, doubled or
// moved where two tracks meet.
TEST(Cue, TracksConvertToFilesThatJoinIntoTheSourceSampleForSample)
{
    fixture::Tasks tasks;
    FfVideoModel& model = *tasks.model;
    const QString album = makeAlbum("music/album.wav", 6);
    const QString sheetPath = test::writeFile("music/album.cue", albumSheet);
    // The profile writes PCM, so the outputs can be compared with the source by value; a lossy one
    // would change the samples.
    load(tasks, {sheetPath}, {tasks.profile(WavProfile)});

    ASSERT_EQ(model.rowCount(), 1);
    FfVideoModelItem* sheet = model.itemByModelIndex(model.index(0, 0));
    ASSERT_EQ(sheet->itemType(), FfVideoModelItem::CUEType);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), "album.cue");
    // Loading happens on a worker thread, but a QObject handles its events in the thread it lives
    // in. An object left behind there would belong to a thread that the model doesn't run in.
    EXPECT_EQ(sheet->thread(), model.thread());
    for (int row = 0; row < sheet->itemCount(); ++row) {
        // The whole subtree came over from the worker, the track's own input and outputs too.
        FfVideoModelItem* track = sheet->item(row);
        EXPECT_EQ(track->thread(), model.thread());
        for (QObject* part : track->findChildren<QObject*>())
            EXPECT_EQ(part->thread(), model.thread()) << part->metaObject()->className();
    }
    // In frames these cuts are 163 and 337, which is samples 95,844 and 198,156 of each channel.
    const double second = 2 + 13 / 75.0, third = 4 + 37 / 75.0;
    expectTracks(tracksOf(sheet),
                 {{"Überall", 0, second}, {"Two", second, third - second}, {"Three", third, 6 - third}});
    // The media info describes the track, not the whole file of 6 s, because this is the duration
    // that gets shown.
    EXPECT_NEAR(sheet->item(1)->input()->mediaInfo.duration, third - second, 1e-9) << "a track is as long as shown";

    QList<QModelIndex> list;
    double seconds = 0;
    QDir().mkpath(test::path("out"));
    ASSERT_TRUE(model.createConvertItemList(list, seconds, nullptr, test::path("out")));
    ASSERT_EQ(list.size(), 3) << "every track converts, the sheet itself doesn't";
    // The three lengths add up to the source's 6 s, so the total counts each stretch once.
    EXPECT_NEAR(seconds, 6, 0.05);
    EXPECT_EQ(fixture::convertAll(model, list, seconds), (QList<bool>{false, false, false}));

    // Outputs are named after the track titles, and they are joined in the order of the sheet,
    // with left and right samples alternating.
    QList<qint16> joined;
    for (const char* name : {"Überall", "Two", "Three"})
        joined += test::samplesOf(test::path(QString("out/%1.wav").arg(name)), 44100, 2);
    const QList<qint16> source = test::samplesOf(album, 44100, 2);
    // The sizes are compared first, so that a lost or extra sample is told apart from sound that
    // is shifted.
    ASSERT_EQ(joined.size(), source.size());
    EXPECT_TRUE(joined == source) << "the tracks are cut exactly at their CD frames";
    // Track 2 spans 337 - 163 = 174 frames, so 174 * 588 * 2 = 204,624 samples over both channels.
    EXPECT_EQ(test::samplesOf(test::path("out/Two.wav"), 44100, 2).size(), 2 * 588 * (4 * 75 + 37 - 2 * 75 - 13));
}

TEST(Cue, EveryFileOfASheetEndsItsOwnLastTrackAndMissingFilesAreFoundBesideTheSheet)
{
    fixture::Tasks tasks;
    FfVideoModel& model = *tasks.model;
    // The files differ in length, so a track that ended with the wrong file's duration would show.
    // For first.wav the cut at 1 + 30/75 = 1.4 s leaves 1.6 s for B; second.flac is split into 2 s
    // and 2 s.
    makeAlbum("moved/first.wav", 3);
    makeAlbum("moved/second.flac", 4);
    makeAlbum("moved/renamed.flac", 2);
    // Written on another machine: an absolute folder that isn't here, and backslashes.
    test::writeFile("moved/two.cue", "FILE \"/nowhere/rips/first.wav\" WAVE\n"
                                     "  TRACK 01 AUDIO\n    TITLE \"A\"\n    INDEX 01 00:00:00\n"
                                     "  TRACK 02 AUDIO\n    TITLE \"B\"\n    INDEX 01 00:01:30\n"
                                     "FILE \"sub\\..\\second.flac\" WAVE\n"
                                     "  TRACK 03 AUDIO\n    TITLE \"C\"\n    INDEX 01 00:00:00\n"
                                     "  TRACK 04 AUDIO\n    INDEX 01 00:02:00\n");
    // A sheet whose music was renamed after it: the sheet's own name with a known extension stands in.
    test::writeFile("moved/renamed.cue", "FILE \"old name.wav\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n");
    // A sheet that promises more than its file holds.
    test::writeFile("moved/first.cue", "FILE \"first.wav\" WAVE\n"
                                       "  TRACK 01 AUDIO\n    TITLE \"All\"\n    INDEX 01 00:00:00\n"
                                       "  TRACK 02 AUDIO\n    TITLE \"Beyond\"\n    INDEX 01 00:05:00\n");
    // Three sheets go in at once, and their rows are expected in the order of this list.
    load(tasks, {test::path("moved/two.cue"), test::path("moved/renamed.cue"), test::path("moved/first.cue")},
         {tasks.startProfile()});

    ASSERT_EQ(model.rowCount(), 3);
    // The second track would start at 5 s, past the end of a 3 s file, so it is dropped. The first
    // one ends at 3 s and not at the 5 s that the sheet claims for it.
    expectTracks(tracksOf(model.itemByModelIndex(model.index(2, 0))), {{"All", 0, 3}});
    // D has no title in the sheet and so takes its name from the file, second.
    expectTracks(tracksOf(model.itemByModelIndex(model.index(0, 0))),
                 {{"A", 0, 1.4}, {"B", 1.4, 1.6}, {"C", 0, 2}, {"second", 2, 2}});
    expectTracks(tracksOf(model.itemByModelIndex(model.index(1, 0))), {{"renamed", 0, 2}});
    // The backslashes count as separators and the detour through a folder that this test doesn't
    // make is resolved, so the input holds the plain path.
    EXPECT_EQ(uri::pathOf(*model.itemByModelIndex(model.index(0, 0))->item(2)->input()),
              test::path("moved/second.flac"));
}

TEST(Cue, ASheetOfSeveralFilesInACodePageLoadsEveryTrackIntoAnOutputOfItsOwn)
{
    fixture::Tasks tasks;
    FfVideoModel& model = *tasks.model;
    // The first file's name is Cyrillic, so it is found on disk just when the sheet's code page
    // has been recognised.
    makeAlbum("Кино/01 Группа крови.wav", 3);
    makeAlbum("Кино/02.wav", 3);
    // Track 2 has its pregap mark in the first file and its start in the second. So track 1 keeps
    // all 3 s of its file, and track 2 begins at 0 in 02.wav.
    const QString sheet = "PERFORMER \"Кино\"\nTITLE \"Группа крови\"\n"
                          "FILE \"01 Группа крови.wav\" WAVE\n"
                          "  TRACK 01 AUDIO\n    TITLE \"Группа крови\"\n    INDEX 01 00:00:00\n"
                          "  TRACK 02 AUDIO\n    TITLE \"Закрой за мной дверь, я ухожу\"\n    INDEX 00 00:02:00\n"
                          "FILE \"02.wav\" WAVE\n    INDEX 01 00:00:00\n"
                          "  TRACK 03 AUDIO\n    INDEX 01 00:01:00\n"
                          "  TRACK 04 AUDIO\n    INDEX 01 00:02:00\n";
    load(tasks, {test::writeFile("Кино/Кино.cue", encoded(sheet, "CP1251"))}, {tasks.startProfile()});
    ASSERT_EQ(model.rowCount(), 1);
    FfVideoModelItem* cue = model.itemByModelIndex(model.index(0, 0));
    const QList<Track> tracks = tracksOf(cue);
    ASSERT_EQ(tracks.size(), 4);
    EXPECT_EQ(tracks[0].name, "Группа крови");
    EXPECT_EQ(tracks[1].name, "Закрой за мной дверь, я ухожу");
    // The start goes back to 0 with the second file: its three tracks share 3 s at one second
    // each.
    for (const auto& [track, start, length] : {std::tuple{0, 0.0, 3.0}, {1, 0.0, 1.0}, {2, 1.0, 1.0}, {3, 2.0, 1.0}}) {
        EXPECT_NEAR(tracks[track].start, start, 1e-9) << track;
        EXPECT_NEAR(tracks[track].length, length, 0.03) << track;
    }
    EXPECT_EQ(uri::pathOf(*cue->item(1)->input()), test::path("Кино/02.wav"));

    // The two untitled tracks are named after their file, and still write files of their own.
    QStringList outputs;
    // Reads the names as the output column shows them, straight after loading and before any
    // conversion.
    for (int row = 0; row < cue->itemCount(); ++row)
        outputs << cue->item(row)
                       ->findChild<FfMediaOutputItem*>()
                       ->columnData(FfVideoModelItem::ffvideo_column_output, Qt::DisplayRole)
                       .toString();
    // Nothing has been written at this point, so the number in 02(1).mp4 comes from the clash
    // between two tasks and not from a file on disk.
    EXPECT_EQ(outputs, QStringList({"Группа крови.mp4", "Закрой за мной дверь, я ухожу.mp4", "02.mp4", "02(1).mp4"}));
}

TEST(Cue, ASheetLoadsOncePerProfileAndChecksItsTracksTogether)
{
    fixture::Tasks tasks;
    FfVideoModel& model = *tasks.model;
    makeAlbum("album.wav", 6);
    // Two profiles for one path give two rows, in the order of the profiles; the second row is the
    // one for WAV.
    load(tasks, {test::writeFile("album.cue", albumSheet)}, {tasks.startProfile(), tasks.profile(WavProfile)});
    ASSERT_EQ(model.rowCount(), 2);
    const QModelIndex sheet = model.index(1, 0);
    EXPECT_EQ(model.rowCount(sheet), 3);
    EXPECT_EQ(model.itemByModelIndex(model.index(0, 0, sheet))->output(0, false)->formatName, QByteArray("wav"));
    // Both flags are masked out and compared together, as one without the other would give a box
    // that can't be clicked or one that doesn't follow its tracks.
    EXPECT_EQ(model.flags(sheet) & (Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate),
              Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);

    // Goes through both directions: one unchecked track makes the sheet partly checked, then
    // unchecking the sheet reaches the tracks that were still checked.
    ASSERT_TRUE(model.setData(model.index(1, 0, sheet), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(model.data(sheet, Qt::CheckStateRole).toInt(), Qt::PartiallyChecked);
    ASSERT_TRUE(model.setData(sheet, Qt::Unchecked, Qt::CheckStateRole));
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(model.data(model.index(row, 0, sheet), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(model.data(model.index(0, 0), Qt::CheckStateRole).toInt(), Qt::Checked) << "the other sheet stays";
}

TEST(Cue, SheetsThatGiveNoTrackAreListedAsFailed)
{
    fixture::Tasks tasks;
    // The bytes begin with a zero, so the length of 18 has to be given. Words of the format do
    // occur in them, but not as lines that make up a track.
    test::writeFile("bad/garbage.cue", QByteArray("\x00\x01TRACK FILE \"\"\n\xff\xfe", 18));
    test::writeFile("bad/lost.cue", "FILE \"lost.wav\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n");
    test::writeFile("bad/empty.cue", "");
    // The folder is passed instead of the sheets, so they are found by searching it.
    const QMap<QString, QString> failures = load(tasks, {test::path("bad")}, {tasks.startProfile()}, true);
    // The comparison doesn't depend on the order in which the failures were listed, as the map
    // sorts them by name. The lost sheet does have a proper track, and its reason adds that the
    // file is missing.
    EXPECT_EQ(failures, (QMap<QString, QString>{{"empty.cue", "No cue item added."},
                                                {"garbage.cue", "No cue item added."},
                                                {"lost.cue", "No cue item added. File doesn't exist."}}));
    // A sheet without tracks must not stay behind as an empty row.
    EXPECT_EQ(tasks.model->rowCount(), 0);

    // A product without sheets refuses them as it refuses any other kind of file it doesn't take.
    makeAlbum("good/album.wav", 6);
    test::writeFile("good/album.cue", albumSheet);
    // Set only now, because the load above has to accept sheets to get as far as its own reasons.
    // This sheet is complete and its music lies beside it, so the setting alone can be what
    // refuses it.
    ZyProductInfo::instance()->setExtendParam("isCUEFileUnsupported", "1");
    EXPECT_EQ(load(tasks, {test::path("good/album.cue")}, {tasks.startProfile()}, true),
              (QMap<QString, QString>{{"album.cue", "Unsupported file formats."}}));
}

TEST(Cue, FilesNamedInAnotherCaseAreFoundAndTitlesOfNothingNameTheirTracksAfterTheFile)
{
    fixture::Tasks tasks;
    FfVideoModel& model = *tasks.model;
    makeAlbum("win/Album Audio.wav", 4);
    // Written where case doesn't count, with titles that clean to nothing.
    test::writeFile("win/album.cue", "FILE \"ALBUM AUDIO.WAV\" WAVE\n"
                                     "  TRACK 01 AUDIO\n    TITLE \"...\"\n    INDEX 01 00:00:00\n"
                                     "  TRACK 02 AUDIO\n    TITLE \"?\"\n    INDEX 01 00:02:00\n");
    load(tasks, {test::path("win/album.cue")}, {tasks.profile(WavProfile)});
    ASSERT_EQ(model.rowCount(), 1);
    // The search goes through the whole subtree, as the outputs hang below the tracks and not
    // directly below the sheet.
    const QList<FfMediaOutputItem*> outputs =
        model.itemByModelIndex(model.index(0, 0))->findChildren<FfMediaOutputItem*>();
    QStringList names;
    for (const FfMediaOutputItem* output : outputs)
        names << output->baseName() + output->extension();
    // The name is spelled as on disk, not in the sheet's capitals, and the second track gets a
    // number because both fall back to the same name.
    EXPECT_EQ(names, QStringList({"Album Audio.wav", "Album Audio(1).wav"}));
}

TEST(Cue, PathsTooLongForTheRecordAndFoldersAskedForTwiceAreRefusedAndCountedOnce)
{
    fixture::Tasks tasks;
    FfVideoModel& model = *tasks.model;
    test::makeClip("twice/sub/a.mp4");
    // Folders nested deep enough that the source's address outgrows its record.
    QString deep = "long";
    // Measured in UTF-8 bytes, the unit of the record's field. Each round adds 201 of them, in
    // folder names short enough for common file systems, until the folder alone fills the field;
    // the file name then goes past it.
    while (test::path(deep).toUtf8().size() < int(sizeof CIInput::sourceUri))
        deep += "/" + QString(200, 'd');
    const QString tooLong = test::path(deep + "/clip.mp4");
    QFile::copy(test::path("twice/sub/a.mp4"), tooLong);
    // Makes sure that the copy was really made; otherwise the load could fail because the file is
    // missing, and the length would not be tested.
    ASSERT_TRUE(QFileInfo::exists(tooLong));

    // Stays -1 if no progress was ever seen, which the last check then reports.
    int maximum = -1;
    // The progress is read while the load runs. The handler leaves the dialog open and starts a
    // timer that belongs to it, so the polling ends when the dialog is destroyed.
    test::expectDialog<FfAddFileProcessingDlg>([&](FfAddFileProcessingDlg& dialog) {
        auto* poll = new QTimer(&dialog);
        QObject::connect(poll, &QTimer::timeout, &dialog, [&] {
            // The maximum is taken once progress has moved past 0, and a later reading replaces an
            // earlier one.
            if (auto* bar = dialog.findChild<QProgressBar*>("loadProgress"); bar && bar->value() > 0)
                maximum = bar->maximum();
        });
        poll->start(1);
    });
    // The clip can be reached through both twice and twice/sub, so searching the two folders
    // separately would find it two times.
    const QMap<QString, QString> failures =
        load(tasks, {test::path("twice"), test::path("twice/sub"), tooLong}, {tasks.startProfile()}, true);
    EXPECT_EQ(failures, (QMap<QString, QString>{{"clip.mp4", "The file path is too long."}}));
    EXPECT_EQ(model.rowCount(), 1);
    // One clip and one overlong path make 2. The refused file counts towards the progress too,
    // though it gets no row.
    EXPECT_EQ(maximum, 2) << "the folder's file once, and the long one";
}
