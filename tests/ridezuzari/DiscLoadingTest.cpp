// DVD and Blu-ray folders loaded through the task model, converted title by title, chapter, playlist and stream
// file, and the ways a load can fail or be cancelled.

#include "ridezuzari/Tasks.h"

#include "ridezuzari/model/items/DiscOrder.h"
#include "ridezuzari/model/items/FfDVDChapterItemContainer.h"
#include "ridezuzari/model/items/FfDVDTitleItem.h"
#include "ridezuzari/model/items/FfMediaInputItem.h"
#include "ridezuzari/model/items/FfMediaOutputItem.h"
#include "ridezuzari/model/items/FfTrimItem.h"
#include "ridezuzari/model/items/FfTrimMediaItem.h"
#include "ridezuzari/model/loading/FfAddDVDProcessingDlg.h"
#include "ridezuzari/model/loading/FfDVDParserModeDlg.h"

#include "framework/ZyProductInfo.h"
#include "framework/ZyResourceMgr.h"
#include "framework/ZySettings.h"

#include "support/Discs.h"
#include "support/Support.h"

#include <QCheckBox>

#include <sys/stat.h>

namespace {

// The null entry marks the end of the list.
const char* ShownColumns[] = {FfVideoModelItem::ffvideo_column_name, nullptr};
constexpr int SmallVideo = 20; // MPEG-4 and AAC in MP4, 640x480

/// The pitch of a mono sound at 48 kHz around a time, from its zero crossings over a tenth of a second.
int pitchAt(const QList<qint16>& samples, double seconds)
{
    // At 1.0 s the window runs from sample 45600 to 50400, which is 0.05 s to either side.
    const qsizetype first = qsizetype((seconds - 0.05) * 48000), last = first + 4800;
    int crossings = 0;
    // Each step looks at the sample before, so the loop can't begin at 0, and it stops where the
    // sound ends. A window that reaches past the end therefore gives too low a pitch, down to 0.
    for (qsizetype n = std::max<qsizetype>(first, 1); n < std::min(last, samples.size()); ++n)
        crossings += (samples[n - 1] < 0) != (samples[n] < 0) ? 1 : 0;
    // A tone crosses zero twice in each period. 880 Hz gives about 176 crossings in a tenth of a
    // second, and 176 times 5 is 880 again, in steps of 5 Hz.
    return crossings * 5;
}

int whitePixels(const QImage& frame)
{
    int count = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const QColor colour = frame.pixelColor(x, y);
            // The limit lies well above the 191 of the bars' light grey, so that grey doesn't
            // count as white.
            count += colour.red() > 235 && colour.green() > 235 && colour.blue() > 235 ? 1 : 0;
        }
    }
    return count;
}

bool isBars(const QImage& frame)
{
    // SMPTE bars begin at the left with a grey of 75 %.
    const QRect leftBar(frame.width() / 50, frame.height() / 5, frame.width() / 20, frame.height() / 3);
    // 191 is 75 % of 255. The tolerance leaves room for what encoding and colour conversion do to
    // the value.
    return test::distance(test::meanColor(frame, leftBar), QColor(191, 191, 191)) < 30;
}

/// Every item of the subtree, and every object they hold, lives on the model's thread.
void expectOnModelThread(FfVideoModel& model, FfVideoModelItem* item)
{
    // Qt delivers queued events and timers on an object's own thread. An item left on a loading
    // thread would get none of them once that thread has ended.
    EXPECT_EQ(item->thread(), model.thread()) << item->metaObject()->className();
    for (QObject* part : item->findChildren<QObject*>())
        EXPECT_EQ(part->thread(), model.thread()) << part->metaObject()->className();
    // Goes down by rows as well, because findChildren follows QObject parents, which need not
    // match the rows.
    for (int row = 0; row < item->itemCount(); ++row)
        expectOnModelThread(model, item->item(row));
}

QStringList names(FfVideoModelItem* parent)
{
    QStringList list;
    // A null parent gives an empty list, so a disc that failed to load shows up as a failed
    // comparison and not as a crash.
    for (int row = 0; parent && row < parent->itemCount(); ++row)
        list << parent->item(row)->name();
    return list;
}

/// Converts the one checked task behind `index` into out/, and returns the file made.
QString convertOnly(FfVideoModel& model, const QModelIndex& index)
{
    // Everything is unchecked first, or tasks left checked by earlier steps would join the list,
    // which must hold just this one.
    model.uncheckAll();
    model.checkIndex(index);
    QList<QModelIndex> list;
    double seconds = 0;
    QDir().mkpath(test::path("out"));
    EXPECT_TRUE(model.createConvertItemList(list, seconds, nullptr, test::path("out")));
    EXPECT_EQ(list, QList<QModelIndex>{index});
    // One entry per task comes back, and false is the value that goes with a task that converted.
    EXPECT_EQ(fixture::convertAll(model, list, seconds), QList<bool>{false});
    FfVideoModelItem* item = model.itemByModelIndex(index);
    // Gives an empty path when the item or its output isn't there, so that the caller's checks
    // fail instead of a null pointer being read.
    return item && item->output(0, false) ? uri::pathOf(*item->output(0, false)) : QString();
}

/// The text of the next message box, which is answered with Ok.
void expectAnyMessage(QString& text)
{
    // Has to be called before the step that opens the box, since that step waits for the answer.
    // The text is filled in only when the box appears, so the caller's string must live until
    // then.
    test::expectDialog<ZyMessageBox>([&text](ZyMessageBox& box) {
        text = box.labelInfo();
        box.done(ZyMessageBox::Ok);
    });
}

} // namespace

TEST(DiscLoading, ADvdGivesItsTitlesWithChaptersLanguagesAndSubtitlesThatConvertInSync)
{
    fixture::Tasks tasks;
    FfVideoModel& model = *tasks.model;
    model.setShownColumns(ShownColumns);
    const QString disc = test::makeDvdFolder("MOVIE");
    // The fifth argument says whether to ask for the loading mode, and the last one is the mode
    // itself. The DVD path is given with a closing slash, while the tooltip checked below shows it
    // without.
    ASSERT_TRUE(model.appendDVD(disc + '/', false, tasks.profile(SmallVideo), nullptr, false, 2));

    ASSERT_EQ(model.rowCount(), 1);
    FfVideoModelItem* dvd = model.getDVDItem();
    ASSERT_TRUE(dvd);
    EXPECT_EQ(dvd->name(), "MOVIE");
    EXPECT_EQ(model.data(model.index(0, 0), Qt::ToolTipRole).toString(), disc);
    expectOnModelThread(model, dvd);
    EXPECT_EQ(names(dvd), QStringList({"Title_1", "Title_2"})) << "mode 2 lists titles by number";
    auto* title = static_cast<FfDVDTitleItem*>(dvd->item(0));
    ASSERT_TRUE(title->chapterContainer());
    EXPECT_EQ(names(title->chapterContainer()), QStringList({"Chapter_1_1", "Chapter_1_2", "Chapter_1_3"}));
    EXPECT_FALSE(static_cast<FfDVDTitleItem*>(dvd->item(1))->chapterContainer()) << "one chapter is no list";
    EXPECT_NEAR(title->input()->mediaInfo.duration, test::dvd::Title1Seconds, 0.2);

    // The disc's languages, in the disc's order, and its subtitle, which the demuxer may not even see.
    const AVFileMediaInfo& info = title->input()->mediaInfo;
    ASSERT_EQ(info.audioCount, 2);
    EXPECT_EQ(int(info.audioStreams[0].streamId), test::dvd::EnglishId);
    EXPECT_STREQ(info.audioStreams[0].language, "en");
    EXPECT_STREQ(info.audioStreams[1].language, "fr");
    ASSERT_EQ(info.subtitleCount, 1);
    EXPECT_STREQ(info.subtitleStreams[0].language, "de");
    // Starts as null so that a call that sets nothing is caught by the check that follows.
    QMap<int, CI_AudioInfo>* audio = nullptr;
    title->getAudioInputsEx(&audio);
    ASSERT_TRUE(audio);
    // QMap hands out its keys in ascending order, so this checks which streams are offered and not
    // the order the disc has them in.
    EXPECT_EQ(audio->keys(), (QList<int>{test::dvd::EnglishId, test::dvd::FrenchId}));
    EXPECT_STREQ(audio->value(test::dvd::FrenchId).codecName, "AC3");
    // With no choice made yet, the disc's first language is selected.
    EXPECT_EQ(title->input()->audioStreamId, test::dvd::EnglishId);

    // French and the subtitle; the second cell starts its timestamps over and must follow without a jump.
    ASSERT_TRUE(title->setAudioTrack(test::dvd::FrenchId));
    // The default is English, so French in the result shows that the choice really reaches the
    // conversion.
    ASSERT_TRUE(title->setSubtitleTrack(test::dvd::SubtitleId));
    const QString converted = convertOnly(model, model.itemIndex(title, 0));
    EXPECT_EQ(QFileInfo(converted).fileName(), "MOVIE_Title_1.mp4");
    EXPECT_NEAR(test::probe(converted).duration(), test::dvd::Title1Seconds, 0.25);
    const QList<qint16> sound = test::samplesOf(converted);
    // In French the first cell sounds at 880 Hz and the second at 330 Hz. A wrong track or a wrong
    // cell would each be heard as another pitch.
    EXPECT_NEAR(pitchAt(sound, 1.0), 880, 30);
    EXPECT_NEAR(pitchAt(sound, 4.0), 330, 30);
    // Picture and sound change cells together.
    EXPECT_FALSE(isBars(test::frameAt(converted, 2.85)));
    EXPECT_TRUE(isBars(test::frameAt(converted, 3.15)));
    EXPECT_NEAR(pitchAt(sound, 2.85), 880, 60);
    EXPECT_NEAR(pitchAt(sound, 3.15), 330, 60);
    // The subtitle, a white bar, shows from 0.5 to 2.5 s; nothing else in the picture is white.
    const QImage withSubtitle = test::frameAt(converted, 1.5);
    withSubtitle.save("/tmp/discs-model-dvd-title.png");
    EXPECT_GT(whitePixels(withSubtitle), 600);
    // 2.8 s lies after the subtitle's end and still before the bars of the second cell begin.
    EXPECT_LT(whitePixels(test::frameAt(converted, 2.8)), 100);

    // The last chapter is the second cell alone.
    FfVideoModelItem* chapter = title->chapterContainer()->item(2);
    const QString part = convertOnly(model, model.itemIndex(chapter, 0));
    EXPECT_NEAR(test::probe(part).duration(), 2.0, 0.3);
    EXPECT_TRUE(isBars(test::frameAt(part, 1.0)));
    // In the same cell the title gave 330 Hz with French selected. 660 Hz here shows that the
    // title's choice of track wasn't passed on to its chapter.
    EXPECT_NEAR(pitchAt(test::samplesOf(part), 1.0), 660, 30);
}

TEST(DiscLoading, AnotherDvdReplacesTheFirstOnlyWhenTheUserAgrees)
{
    fixture::Tasks tasks;
    FfVideoModel& model = *tasks.model;
    const QString disc = test::makeDvdFolder("MOVIE");

    // The mode question, answered with the other mode and "don't ask again".
    test::expectDialog<FfDVDParserModeDlg>([](FfDVDParserModeDlg& dialog) {
        test::child<QAbstractButton>(dialog, "radParserMode")->click();
        test::child<QCheckBox>(dialog, "chkBoxHide")->click();
        dialog.accept();
    });
    // Mode 1 is passed in, but the user picks the other button, so 2 is what gets stored. The hide
    // box is stored as ShowModeSel being false.
    ASSERT_TRUE(model.appendDVD(disc + '/', false, tasks.startProfile(), nullptr, true, 1));
    EXPECT_FALSE(ZySettings::instance()->applicationParam("DVD/ShowModeSel").toBool());
    EXPECT_EQ(ZySettings::instance()->applicationParam("DVD/DVDLoadingMode").toInt(), 2);
    ASSERT_EQ(model.rowCount(), 1);

    // Cancelling the question changes nothing, the loaded disc neither.
    test::expectMessage("the loaded one will be removed", ZyMessageBox::Yes);
    test::expectDialog<FfDVDParserModeDlg>([](FfDVDParserModeDlg& dialog) { dialog.reject(); });
    // The question comes up again although ShowModeSel is false by now: appendDVD follows its
    // argument, and heeding the setting is left to the caller.
    EXPECT_FALSE(model.appendDVD(disc + '/', false, tasks.startProfile(), nullptr, true, 1));
    ASSERT_EQ(model.rowCount(), 1);

    test::expectMessage("the loaded one will be removed", ZyMessageBox::No);
    EXPECT_FALSE(model.appendDVD(disc + '/', false, tasks.startProfile(), nullptr, false, 1));
    ASSERT_EQ(model.rowCount(), 1);
    // Watches the first disc, because the row count is 1 both before and after the replacement and
    // can't show that it was deleted.
    QPointer<FfVideoModelItem> first = model.getDVDItem();

    test::expectMessage("the loaded one will be removed", ZyMessageBox::Yes);
    EXPECT_TRUE(model.appendDVD(disc + '/', false, tasks.startProfile(), nullptr, false, 1));
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(names(model.getDVDItem()), QStringList({"Title_1", "Title_2"})); // the longer one is title 1 too
    EXPECT_FALSE(model.isDVDEncrypted());
}

TEST(DiscLoading, ATrimOfADiscTitleKeepsTheDiscItReads)
{
    fixture::Tasks tasks;
    FfVideoModel& model = *tasks.model;
    const QString disc = test::makeDvdFolder("MOVIE");
    ASSERT_TRUE(model.appendDVD(disc + '/', false, tasks.startProfile(), nullptr, false, 2));
    FfVideoModelItem* title = model.getDVDItem()->item(0);
    // The trim task is put together by hand: the trim takes its source from the title, then one
    // piece is added to it, and only the finished item goes into the model.
    auto* trim = new FfTrimItem(&model, nullptr);
    ASSERT_TRUE(trim->initFromSourceItem(title, false, tasks.startProfile()));
    auto* piece = new FfTrimMediaItem(&model, trim);
    piece->setParentItem(trim);
    ASSERT_TRUE(piece->initFromSourceItem(title, 0, 1, tasks.startProfile()));
    trim->appendItem(piece);
    ASSERT_TRUE(model.appendTrimItem(trim));
    const QPointer<FfTrimItem> alive = trim;
    // A disc title is found by its source as any file is, whatever the case of its scheme.
    const QString source = record::text(title->input()->sourceUri);
    FfVideoModelItem* root = model.virtualRootItem();
    EXPECT_EQ(model.itemByItemPath(root, source), title);
    // Only the first five characters are turned to upper case. The rest must keep its case, since
    // paths that differ in case can be different files.
    EXPECT_EQ(model.itemByItemPath(root, source.toUpper().left(5) + source.mid(5)), title);
    // The rule isn't limited to disc schemes: the part before the colon is lowered and what
    // follows stays as it was.
    EXPECT_EQ(uri::ofSource("UBF:/disc/2"), "ubf:/disc/2");
    EXPECT_EQ(uri::ofSource("Apple:/clip.mov"), "apple:/clip.mov");

    // Without the disc's row the trim task still reads the disc: it is a disc task, and the reader stays.
    FfVideoModelItem* next = nullptr;
    // Removes the disc's row alone. The one row left is the trim, and hasDVDItem has to stay true
    // because of it.
    ASSERT_TRUE(model.removeIndex(model.itemIndex(model.getDVDItem(), 0), next));
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_TRUE(model.hasDVDItem());
    QList<QModelIndex> list;
    double seconds = 0;
    QDir().mkpath(test::path("out"));
    ASSERT_TRUE(model.createConvertItemList(list, seconds, nullptr, test::path("out")));
    // The conversion needs the disc's data, so it would fail if the reader had gone away together
    // with the disc's row.
    EXPECT_EQ(fixture::convertAll(model, list, seconds), QList<bool>({false}));

    // With only the trim left, a new disc still has to ask first, and a No must leave the trim
    // alone.
    test::expectMessage("the loaded one will be removed", ZyMessageBox::No);
    EXPECT_FALSE(model.appendDVD(disc + '/', false, tasks.startProfile(), nullptr, false, 2));
    EXPECT_FALSE(alive.isNull());
    test::expectMessage("the loaded one will be removed", ZyMessageBox::Yes);
    EXPECT_TRUE(model.appendDVD(disc + '/', false, tasks.startProfile(), nullptr, false, 2));
    EXPECT_TRUE(alive.isNull()) << "a new disc replaces every task of the old one";
    // The one row is the new disc, as the trim went with the old one.
    EXPECT_EQ(model.rowCount(), 1);
}

TEST(DiscLoading, AnyInformationFileOfATitleSetNamesIt)
{
    const QString disc = test::makeDvdFolder("MOVIE");
    // Two files of one title set name it once.
    for (const QStringList& files : {QStringList{"VTS_01_1.IFO"}, QStringList{"VTS_01_0.IFO", "VTS_01_1.IFO"}}) {
        SCOPED_TRACE(files.join(' ').toStdString());
        // Each round gets a fresh model; with a disc already loaded, the second load would stop at
        // the replacement question.
        fixture::Tasks tasks;
        QStringList paths;
        for (const QString& file : files)
            paths << disc + "/VIDEO_TS/" + file;
        // Takes information files in place of a folder. Both names carry set number 01, so title
        // 2, which the whole folder would give as well, must not turn up.
        ASSERT_TRUE(tasks.model->appendDVDIfos(paths, false, tasks.startProfile(), nullptr, false, 2));
        EXPECT_EQ(names(tasks.model->getDVDItem()), QStringList({"Title_1"})) << "title set 1 alone";
    }
}

TEST(DiscLoading, ChaptersCanBeProbedForPicturesOfTheirOwn)
{
    fixture::Tasks tasks;
    // Set before the load, because the chapters are probed while the disc is being read.
    ZyProductInfo::instance()->setExtendParam("isShowChapterThumbnail", "1");
    ASSERT_TRUE(
        tasks.model->appendDVD(test::makeDvdFolder("MOVIE") + '/', false, tasks.startProfile(), nullptr, false, 2));
    auto* title = static_cast<FfDVDTitleItem*>(tasks.model->getDVDItem()->item(0));
    ASSERT_TRUE(title->chapterContainer());
    FfDVDChapterItemContainer& chapters = *title->chapterContainer();
    ASSERT_EQ(chapters.itemCount(), 3);
    EXPECT_FALSE(isBars(chapters.item(0)->thumbnail()));
    EXPECT_TRUE(isBars(chapters.item(2)->thumbnail())) << "the second cell's picture";
    // The length is measured on the chapter itself: 2 s, the second cell alone, and not the 5 s of
    // its title.
    EXPECT_NEAR(chapters.item(2)->input()->mediaInfo.duration, 2.0, 0.2);
    EXPECT_EQ(chapters.item(2)->input()->mediaInfo.audioCount, 2) << "with the title's languages";
    EXPECT_STREQ(chapters.item(2)->input()->mediaInfo.audioStreams[1].language, "fr");
}

TEST(DiscLoading, ADvdLoadLeavesALogWhereTestersAskForOne)
{
    fixture::Tasks tasks;
    const QString folder = ZyResourceMgr::instance()->testOutputDir();
    // The folder is made before the load begins, and the test sets up nothing else for the log.
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(
        tasks.model->appendDVD(test::makeDvdFolder("MOVIE") + '/', false, tasks.startProfile(), nullptr, false, 2));
    // The thread is deleted from the event loop, and only then says how long it took.
    ASSERT_TRUE(test::waitUntil([&] { return test::readFile(folder + "/Log.txt").contains("Time used: "); }, 5000));
    const QStringList lines = QString(test::readFile(folder + "/Log.txt")).split('\n', Qt::SkipEmptyParts);
    // One line for the count, one for each of the two titles and one for the time. Skipping empty
    // parts drops the piece after the last line break.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "Find 2 titles.");
    EXPECT_EQ(lines[1], "Title 1 , 00:00:05.000.") << "longest first, in whole seconds";
    EXPECT_EQ(lines[2], "Title 2 , 00:00:02.000.");
    // The time differs from run to run, so only its form is checked.
    EXPECT_TRUE(QRegularExpression(R"(^Time used: \d\d:\d\d:\d\d\.\d\d\d$)").match(lines[3]).hasMatch());
}

TEST(DiscLoading, DamagedOrEmptyDvdFoldersEndInAMessage)
{
    fixture::Tasks tasks;
    FfVideoModel& model = *tasks.model;
    // This is the one failing load in this test for which no message is set up.
    EXPECT_FALSE(model.appendDVD(test::path("nowhere/"), false, tasks.startProfile(), nullptr, false, 1));

    const QString disc = test::makeDvdFolder("CUT");
    QFile ifo(disc + "/VIDEO_TS/VTS_01_0.IFO");
    ASSERT_TRUE(ifo.open(QIODevice::ReadWrite));
    ifo.resize(300); // cut off inside its tables
    ifo.close();
    // A DVD keeps a copy of each information file under .BUP. Left in place, it could stand in for
    // the damaged file, and the load might still succeed.
    QFile::remove(disc + "/VIDEO_TS/VTS_01_0.BUP");
    test::writeFile("CUT/VIDEO_TS/VTS_02_0.IFO", QByteArray(4096, '\x5a'));
    QFile::remove(disc + "/VIDEO_TS/VTS_02_0.BUP");
    QString text;
    expectAnyMessage(text);
    EXPECT_FALSE(model.appendDVD(disc + '/', false, tasks.startProfile(), nullptr, false, 2));
    // Either text will do, since damage may be noticed while opening the disc or only once no
    // title is left.
    EXPECT_TRUE(text == "Failed to load DVD." || text == "No valid title found.") << text.toStdString();
    EXPECT_EQ(model.rowCount(), 0);

    // A title whose picture is missing is no title; the other one stays.
    const QString lost = test::makeDvdFolder("LOST");
    // The information file still lists title 1, so it can be ruled out only by trying to read its
    // picture. Title 2 keeps its number and doesn't move up to 1.
    ASSERT_TRUE(QFile::remove(lost + "/VIDEO_TS/VTS_01_1.VOB"));
    ASSERT_TRUE(model.appendDVD(lost + '/', false, tasks.startProfile(), nullptr, false, 2));
    EXPECT_EQ(names(model.getDVDItem()), QStringList({"Title_2"}));
    // Empties the model so that the next load doesn't meet the question about replacing a disc.
    model.removeAll();

    test::writeFile("EMPTY/VIDEO_TS/VIDEO_TS.IFO", QByteArray(2048, '\0'));
    expectAnyMessage(text);
    EXPECT_FALSE(model.appendDVD(test::path("EMPTY/"), false, tasks.startProfile(), nullptr, false, 2));
    EXPECT_TRUE(text == "Failed to load DVD." || text == "No valid title found.") << text.toStdString();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(DiscLoading, ACancelledDvdLoadEndsAtOnceWithWhatItHad)
{
    fixture::Tasks tasks;
    FfVideoModel& model = *tasks.model;
    const QString disc = test::makeDvdFolder("MOVIE");
    // The click comes as soon as the dialog is up, before a title has been loaded.
    test::expectDialog<FfAddDVDProcessingDlg>([](FfAddDVDProcessingDlg& dialog) { test::click(dialog, "btnCancel"); });
    QElapsedTimer timer;
    timer.start();
    // A cancelled DVD load returns true and shows no message, even with nothing loaded. A
    // cancelled Blu-ray load returns false and tells the user.
    EXPECT_TRUE(model.appendDVD(disc + '/', false, tasks.startProfile(), nullptr, false, 2))
        << "a cancel is no failure";
    EXPECT_LT(timer.elapsed(), 20'000);
    EXPECT_EQ(model.rowCount(), 0) << "cancelled before any title";

    // Cancelled once the second title set is reached, which on a fast machine may come after the end: what was
    // loaded by then stays, the first title whole.
    test::expectDialog<FfAddDVDProcessingDlg>([](FfAddDVDProcessingDlg& dialog) {
        const auto* info = test::child<QLabel>(dialog, "labelInfo");
        // Waits for either event: the second title set is reached, or the load is over and the
        // dialog hidden. Waiting for the text alone could run into the time limit on a fast
        // machine.
        EXPECT_TRUE(test::waitUntil([&] { return info->text().contains("VTS_02") || !dialog.isVisible(); }, 20'000));
        // Without this check the click could go to a dialog that the finished load has already
        // closed.
        if (dialog.isVisible())
            test::click(dialog, "btnCancel");
    });
    EXPECT_TRUE(model.appendDVD(disc + '/', false, tasks.startProfile(), nullptr, false, 2));
    ASSERT_EQ(model.rowCount(), 1);
    FfVideoModelItem* dvd = model.getDVDItem();
    EXPECT_EQ(names(dvd).first(), "Title_1");
    EXPECT_EQ(static_cast<FfDVDTitleItem*>(dvd->item(0))->chapterContainer()->itemCount(), 3) << "with its chapters";
    expectOnModelThread(model, dvd);
}

TEST(DiscLoading, ABlurayPlaylistAndItsStreamFilesConvertAndSwapRows)
{
    fixture::Tasks tasks;
    FfVideoModel& model = *tasks.model;
    model.setShownColumns(ShownColumns);
    // A plain file in row 0 puts the disc in row 1, so that a swap which appended or prepended
    // instead of keeping the row could be told apart.
    tasks.addTask(test::makeClip("before.mp4"));
    const QString disc = test::makeBlurayFolder("FILM");
    // Mode 1 lists the playlists and mode 0 the stream files. Unlike the DVD path, this one is
    // given without a closing slash.
    ASSERT_TRUE(model.appendBD(disc, false, tasks.profile(SmallVideo), nullptr, 1, true, nullptr));

    ASSERT_EQ(model.rowCount(), 2);
    FfVideoModelItem* playlists = model.getBDItem();
    ASSERT_TRUE(playlists);
    expectOnModelThread(model, playlists);
    EXPECT_EQ(model.data(model.index(1, 0), Qt::ToolTipRole).toString(), disc);
    ASSERT_EQ(names(playlists), QStringList({"Playlist_1"}));
    FfVideoModelItem* playlist = playlists->item(0);
    EXPECT_EQ(record::text(playlist->input()->sourceUri), uri::ofBlurayPlaylist(disc, 1));
    EXPECT_NEAR(playlist->input()->mediaInfo.duration, test::bluray::PlaylistSeconds, 0.2);
    ASSERT_EQ(playlist->input()->mediaInfo.audioCount, 2);
    EXPECT_EQ(int(playlist->input()->mediaInfo.audioStreams[1].streamId), test::bluray::FrenchPid);

    // French is the second stream, so the conversion can't get it right by falling back on the
    // first.
    ASSERT_TRUE(playlist->setAudioTrack(test::bluray::FrenchPid));
    const QString converted = convertOnly(model, model.itemIndex(playlist, 0));
    EXPECT_EQ(QFileInfo(converted).fileName(), "FILM_Playlist_1.mp4");
    EXPECT_NEAR(test::probe(converted).duration(), test::bluray::PlaylistSeconds, 0.3);
    const QList<qint16> sound = test::samplesOf(converted);
    // In French the first clip sounds at 330 Hz and the second at 660 Hz, so the two pitches
    // confirm both the track and the order of the clips.
    EXPECT_NEAR(pitchAt(sound, 2.0), 330, 30);
    EXPECT_NEAR(pitchAt(sound, 8.0), 660, 30);
    // The second clip's picture and sound come in together.
    EXPECT_FALSE(isBars(test::frameAt(converted, test::bluray::ClipSeconds - 0.2)));
    EXPECT_TRUE(isBars(test::frameAt(converted, test::bluray::ClipSeconds + 0.2)));
    EXPECT_NEAR(pitchAt(sound, test::bluray::ClipSeconds - 0.2), 330, 60);
    EXPECT_NEAR(pitchAt(sound, test::bluray::ClipSeconds + 0.2), 660, 60);

    // The stream files take the playlists' row; the playlists wait aside.
    QPointer<FfVideoModelItem> aside = playlists;
    ASSERT_TRUE(model.changeLoadBDMode(0));
    ASSERT_EQ(model.rowCount(), 2);
    FfVideoModelItem* files = model.getBDItem();
    EXPECT_EQ(model.itemIndex(files, 0).row(), 1);
    EXPECT_EQ(names(files), QStringList({"m2ts_1", "m2ts_2"}));
    EXPECT_EQ(record::text(files->item(1)->input()->sourceUri), uri::ofBlurayFile(disc, 2));
    expectOnModelThread(model, files);
    const QString second = convertOnly(model, model.itemIndex(files->item(1), 0));
    EXPECT_NEAR(test::probe(second).duration(), test::bluray::ClipSeconds, 0.3);
    EXPECT_TRUE(isBars(test::frameAt(second, 1.0)));
    // No track was chosen for this file, so it plays its first one: 880 Hz, where French had 660
    // Hz in the same clip.
    EXPECT_NEAR(pitchAt(test::samplesOf(second), 1.0), 880, 30);

    ASSERT_FALSE(aside.isNull()) << "held by the model";
    ASSERT_TRUE(model.changeLoadBDMode(1));
    // The very same object comes back, so whatever the user set on the playlists is still there.
    EXPECT_EQ(model.getBDItem(), aside.data()) << "shown again without reading the disc";
    // False means that nothing changed, because this mode is already on show.
    EXPECT_FALSE(model.changeLoadBDMode(1));

    FfVideoModelItem* next = nullptr;
    // Clears the disc in both its forms. The file added at the start stays, and with the disc
    // forgotten a change of mode has nothing to work with.
    model.clearBDModel(next);
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_FALSE(model.hasBDItem());
    EXPECT_FALSE(model.changeLoadBDMode(0)) << "nothing left to read again";
}

TEST(DiscLoading, EveryFolderModeOfABlurayIsTheStreamFileMode)
{
    fixture::Tasks tasks;
    FfVideoModel& model = *tasks.model;
    const QString disc = test::makeBlurayFolder("FILM");
    // Mode 2 gives the same rows as mode 0, which is why the change to 0 below is refused as no
    // change at all.
    ASSERT_TRUE(model.appendBD(disc, false, tasks.startProfile(), nullptr, 2, true, nullptr));
    FfVideoModelItem* files = model.getBDItem();
    ASSERT_EQ(names(files), QStringList({"m2ts_1", "m2ts_2"}));
    EXPECT_FALSE(model.changeLoadBDMode(0)) << "shown already";
    EXPECT_EQ(model.rowCount(), 1);
    ASSERT_TRUE(model.changeLoadBDMode(1));
    ASSERT_TRUE(model.changeLoadBDMode(3));
    // Mode 3 leads to the list made for mode 2, and to the same object, so the folder modes share
    // one list that is kept while the playlists are shown.
    EXPECT_EQ(model.getBDItem(), files);
    EXPECT_EQ(model.rowCount(), 1);
    FfVideoModelItem* next = nullptr;
    model.clearBDModel(next);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(model.hasBDItem());
}

TEST(DiscLoading, TheMainTitleOfABlurayIsNoPlaylistThatRepeatsAClip)
{
    fixture::Tasks tasks;
    FfVideoModel& model = *tasks.model;
    // A decoy longer than the film: its first clip three times over.
    const QString disc = test::makeBlurayFolder("DECOY");
    const QByteArray clip = test::readFile(disc + "/BDMV/STREAM/00001.m2ts");
    // The new playlist names stream file 1 three times, so it runs for three clip lengths but
    // holds the content of one.
    test::writeFileAt(disc + "/BDMV/PLAYLIST/00002.mpls", test::bluray::playlistOf({clip, clip, clip}, 0, {1, 1, 1}));
    ASSERT_TRUE(model.appendBD(disc, false, tasks.startProfile(), nullptr, 1, true, nullptr));
    FfVideoModelItem* playlists = model.getBDItem();
    ASSERT_EQ(names(playlists), QStringList({"Playlist_2", "Playlist_1"})) << "listed longest first all the same";
    EXPECT_NEAR(playlists->item(0)->input()->mediaInfo.duration, 3 * test::bluray::ClipSeconds, 0.3);
    // Row 0 is the longest but repeats its clip, so the main title is row 1. Taking the first row
    // as the film would pick the decoy.
    EXPECT_EQ(disc::mainTitle(*playlists), playlists->item(1));

    // Stream files repeat nothing: the longest is the main one.
    ASSERT_TRUE(model.changeLoadBDMode(0));
    EXPECT_EQ(disc::mainTitle(*model.getBDItem()), model.getBDItem()->item(0));
}

TEST(DiscLoading, BlurayFoldersThatCantBeReadEndInAMessage)
{
    fixture::Tasks tasks;
    FfVideoModel& model = *tasks.model;
    QString text;
    // Has to be set up before each load that ends in a message; it answers one box only.
    expectAnyMessage(text);
    EXPECT_FALSE(model.appendBD(test::path("nothing"), false, tasks.startProfile(), nullptr, 1, true, nullptr));
    EXPECT_EQ(text, "Failed to load Blu-ray.");

    // A stream file that is noise is left out of the folder's tasks.
    const QString noisy = test::makeBlurayFolder("NOISY");
    test::writeFile("NOISY/BDMV/STREAM/00002.m2ts", QByteArray(100'000, '\x47'));
    // One unreadable stream file doesn't fail the load: the good file stays, under its own number.
    EXPECT_TRUE(model.appendBD(noisy, false, tasks.startProfile(), nullptr, 0, true, nullptr));
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(names(model.getBDItem()), QStringList({"m2ts_1"}));

    // A playlist that is garbage makes no disc.
    const QString garbled = test::makeBlurayFolder("GARBLED");
    test::writeFile("GARBLED/BDMV/PLAYLIST/00001.mpls", QByteArray(200, '\x33'));
    // The disc of the step before is still loaded, so the question about replacing it comes first
    // and the failure after it.
    test::expectMessage("the loaded one will be removed", ZyMessageBox::Yes);
    expectAnyMessage(text);
    EXPECT_FALSE(model.appendBD(garbled, false, tasks.startProfile(), nullptr, 1, true, nullptr));
    EXPECT_TRUE(text == "Failed to load Blu-ray." || text == "No valid playlist found.") << text.toStdString();
    EXPECT_EQ(model.rowCount(), 0) << "a fresh load first removed the Blu-ray loaded before";

    // Only playlists too short to be a film: the user is offered help.
    const QString shorts = test::makeBlurayFolder("SHORTS");
    // Overwrites the playlist with one that holds a single clip. The file itself is valid, so it
    // is turned down for its length and not for damage.
    test::writeFileAt(shorts + "/BDMV/PLAYLIST/00001.mpls",
                      test::bluray::playlistOf({test::readFile(shorts + "/BDMV/STREAM/00001.m2ts")}));
    QString button;
    test::expectDialog<ZyMessageBox>([&](ZyMessageBox& box) {
        // The label must be read before the box is closed. A box without an Ok button gives an
        // empty text, which then fails the comparison below.
        button = box.button(ZyMessageBox::Ok) ? box.button(ZyMessageBox::Ok)->text() : QString();
        box.done(ZyMessageBox::Ok);
    });
    EXPECT_FALSE(model.appendBD(shorts, false, tasks.startProfile(), nullptr, 1, true, nullptr));
    EXPECT_EQ(button, "Contact Us");
    // Pressing the button opens exactly one address through the desktop.
    EXPECT_EQ(test::desktop().openedUrls.size(), 1);
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(DiscLoading, ACancelledBlurayLoadSaysSo)
{
    fixture::Tasks tasks;
    FfVideoModel& model = *tasks.model;
    const QString disc = test::makeBlurayFolder("FILM");
    // Playlists and stream files are both tried, as each mode has to report a cancel in the same
    // way.
    for (int mode : {1, 0}) {
        SCOPED_TRACE(mode);
        test::expectDialog<FfAddDVDProcessingDlg>(
            [](FfAddDVDProcessingDlg& dialog) { test::click(dialog, "btnCancel"); });
        test::expectMessage("User canceled.");
        EXPECT_FALSE(model.appendBD(disc, false, tasks.startProfile(), nullptr, mode, true, nullptr));
        EXPECT_EQ(model.rowCount(), 0);
        // Checked in every round: a dialog that never came would otherwise leave its answer
        // waiting for the next round.
        EXPECT_TRUE(test::DialogWatcher::allAnswered());
    }
}

TEST(DiscLoading, ADiscThatLeftItsDriveWhileItWasReadGivesNothingAndFails)
{
    fixture::Tasks tasks;
    FfVideoModel& model = *tasks.model;
    const QString dvd = test::makeDvdFolder("MOVIE");
    const QString bluray = test::makeBlurayFolder("FILM");

    // In the drive, the disc is named by its label.
    test::desktop().drives = {{dvd, "HOLIDAY 2026"}};
    ASSERT_TRUE(model.appendDVD(dvd + '/', false, tasks.startProfile(), nullptr, false, 2));
    ASSERT_TRUE(model.getDVDItem());
    EXPECT_EQ(model.getDVDItem()->name(), "HOLIDAY 2026");
    EXPECT_EQ(static_cast<FfMediaItem*>(model.getDVDItem()->item(0))->firstOutput()->baseName(),
              "HOLIDAY 2026_Title_1");

    // Taken out by the time the load ends: the drive is still known, its disc is not.
    model.removeAll();
    // The third value false means that the drive has no disc in it. The folders can still be read
    // in full, so the loads must fail because of the drive's state and not because of a read
    // error.
    test::desktop().drives = {{dvd, "HOLIDAY 2026", false}, {bluray, "FILM", false}};
    EXPECT_FALSE(model.appendDVD(dvd + '/', false, tasks.startProfile(), nullptr, false, 2));
    EXPECT_FALSE(model.appendBD(bluray, false, tasks.startProfile(), nullptr, 1, true, nullptr));
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(DiscLoading, ACancelEndsTheCheckOfADiscStructureThatHangs)
{
    fixture::Tasks tasks;
    FfVideoModel& model = *tasks.model;
    // Information files that are pipes nobody writes: the program that checks the structure waits on them for good.
    const QString dvd = test::makeDvdFolder("STUCK");
    const QString bluray = test::makeBlurayFolder("STUCK-BD");
    for (const QString& file : {dvd + "/VIDEO_TS/VIDEO_TS.IFO", dvd + "/VIDEO_TS/VIDEO_TS.BUP",
                                bluray + "/BDMV/index.bdmv", bluray + "/BDMV/BACKUP/index.bdmv"}) {
        // The existing file has to go first, as mkfifo fails on a path that is taken. The backups
        // are replaced too, or the check could turn to them and get through.
        QFile::remove(file);
        ASSERT_EQ(mkfifo(QFile::encodeName(file).constData(), 0600), 0) << file.toStdString();
    }
    const auto cancelSoon = [](FfAddDVDProcessingDlg& dialog) {
        // The delay gives the check time to get stuck before the cancel comes. The dialog is also
        // the timer's context, so if it is destroyed earlier the call is dropped and its reference
        // is never used.
        QTimer::singleShot(300, &dialog, [&dialog] { test::click(dialog, "btnCancel"); });
    };
    QElapsedTimer timer;
    timer.start();
    test::expectDialog<FfAddDVDProcessingDlg>(cancelSoon);
    // The result is left unchecked; what counts is that the call returns at all.
    model.appendDVD(dvd + '/', false, tasks.startProfile(), nullptr, false, 2);
    EXPECT_LT(timer.elapsed(), 5'000);
    // Each load gets the full 5 s for itself.
    timer.restart();
    test::expectDialog<FfAddDVDProcessingDlg>(cancelSoon);
    test::expectMessage("User canceled.");
    EXPECT_FALSE(model.appendBD(bluray, false, tasks.startProfile(), nullptr, 1, true, nullptr));
    EXPECT_LT(timer.elapsed(), 5'000);
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(DiscLoading, DiscFoldersWhosePathHoldsABackslashLoad)
{
    fixture::Tasks tasks;
    FfVideoModel& model = *tasks.model;
    // A backslash is an ordinary character of a file name here.
    const QString dvd = test::makeDvdFolder("back\\slash/MOVIE");
    const QString bluray = test::makeBlurayFolder("back\\slash/FILM");
    ASSERT_TRUE(model.appendDVD(dvd + '/', false, tasks.startProfile(), nullptr, false, 2));
    ASSERT_TRUE(model.getDVDItem());
    // The source must hold the path unchanged. With the backslash turned into a slash it would
    // point to a folder that doesn't exist.
    EXPECT_TRUE(record::text(model.getDVDItem()->item(0)->input()->sourceUri).contains(dvd + '/'));
    // No question is set up here although a DVD is loaded: a Blu-ray doesn't ask to replace it.
    ASSERT_TRUE(model.appendBD(bluray, false, tasks.startProfile(), nullptr, 1, true, nullptr));
    ASSERT_TRUE(model.getBDItem());
    EXPECT_TRUE(record::text(model.getBDItem()->item(0)->input()->sourceUri).contains(bluray + '/'));
}
