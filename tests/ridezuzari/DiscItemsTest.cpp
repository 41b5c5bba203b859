// The rows of a DVD or Blu-ray disc in the tree, how their check states move together, what converts, and the two
// dialogs of disc loading. The discs' loading itself is in DiscLoadingTest.cpp.

#include "ridezuzari/Tasks.h"

#include "ridezuzari/model/items/DiscOrder.h"
#include "ridezuzari/model/items/FfBDItem.h"
#include "ridezuzari/model/items/FfBDMediaItem.h"
#include "ridezuzari/model/items/FfDVDChapterItem.h"
#include "ridezuzari/model/items/FfDVDChapterItemContainer.h"
#include "ridezuzari/model/items/FfDVDItem.h"
#include "ridezuzari/model/items/FfDVDTitleItem.h"
#include "ridezuzari/model/items/FfMediaInputItem.h"
#include "ridezuzari/model/items/FfMediaOutputItem.h"
#include "ridezuzari/model/loading/DiscStreams.h"
#include "ridezuzari/model/loading/FfAddDVDProcessingDlg.h"
#include "ridezuzari/model/loading/FfDVDParserModeDlg.h"

#include "framework/ZyProductInfo.h"
#include "framework/ZyResourceMgr.h"

#include "support/Support.h"

#include <QCheckBox>
#include <QRadioButton>

namespace {

// The null entry closes the list, which goes to setShownColumns without a count.
const char* ShownColumns[] = {FfVideoModelItem::ffvideo_column_name, nullptr};

AVFileMediaInfo probed(double seconds)
{
    // The braces zero every field first, so two results of this helper differ in their duration
    // alone. The one audio stream gets an id because streams are told apart by it.
    AVFileMediaInfo info{};
    info.duration = seconds;
    info.videoCount = 1;
    info.width = 720;
    info.height = 576;
    info.audioCount = 1;
    info.audioStreams[0].streamId = 0x80;
    return info;
}

/// A disc MOVIE of two titles: title 5 with three chapters, title 2 with none.
struct Disc {
    // Builds the tree by hand, without reading a disc. The disc enters the model last, when its
    // titles and chapters are complete. The Tasks object must outlive this one, because the model
    // is held by reference.
    explicit Disc(fixture::Tasks& tasks) : model(*tasks.model)
    {
        model.setShownColumns(ShownColumns);
        disc = new FfDVDItem(&model, nullptr);
        disc->setName("MOVIE");
        disc->setDiscPath("/media/MOVIE");
        for (int id : {5, 2}) {
            // Title 5 lasts 300 s and title 2 lasts 120 s. The expected total of the convert list
            // further down rests on these lengths and on the 20 s of each chapter.
            AVFileMediaInfo info = probed(id * 60);
            auto* title = new FfDVDTitleItem(&model, disc);
            title->setParentItem(disc);
            title->setMediaData(disc->name(), uri::ofDvdTitle("/media/MOVIE/", id), tasks.startProfile(), &info, {},
                                false);
            if (id == 5) {
                for (int chapter : {1, 2, 3}) {
                    AVFileMediaInfo part = probed(20);
                    // This runs once per chapter, and the tests find all three chapters in one
                    // container, so a repeated call has to hand back the container that is already
                    // there.
                    auto* item = new FfDVDChapterItem(&model, title->createChapterContainer());
                    item->setParentItem(title->chapterContainer());
                    item->setMediaData(disc->name(), uri::ofDvdChapter("/media/MOVIE/", id, chapter),
                                       tasks.startProfile(), &part, {}, false);
                    title->chapterContainer()->appendItem(item);
                }
            }
            disc->appendItem(title);
        }
        model.virtualRootItem()->insertChild(disc, -1);
    }

    // Rows follow the order of building: row 0 is title 5 and row 1 is title 2. The cast is
    // unchecked, so the row must be a title's.
    FfDVDTitleItem* title(int row) const { return static_cast<FfDVDTitleItem*>(disc->item(row)); }
    QModelIndex index(FfVideoModelItem* item) const { return model.itemIndex(item, 0); }
    // An item without a check state reads as 0 here, the same as Qt::Unchecked. A test that must
    // tell the two apart has to ask the variant itself whether it is valid.
    int state(FfVideoModelItem* item) const { return model.data(index(item), Qt::CheckStateRole).toInt(); }
    QString outputName(FfVideoModelItem* item) const
    {
        // The cast is unchecked as well: pass titles, chapters or playlists, not the disc or the
        // chapters row.
        return static_cast<FfMediaItem*>(item)->firstOutput()->baseName();
    }

    FfVideoModel& model;
    // Once inserted, the disc goes away with its row, so this pointer is stale after
    // removeDVDItem.
    FfDVDItem* disc;
};

} // namespace

TEST(DiscItems, ATitleShowsItsOutputsAndThenItsChapters)
{
    fixture::Tasks tasks;
    Disc movie(tasks);
    FfDVDTitleItem* chaptered = movie.title(0);
    ASSERT_TRUE(chaptered && chaptered->chapterContainer()) << movie.disc->itemCount();
    EXPECT_EQ(movie.model.rowCount(movie.index(movie.title(1))), 0) << "one output and no chapters: no rows";
    ASSERT_EQ(movie.model.rowCount(movie.index(chaptered)), 1);
    EXPECT_EQ(chaptered->item(0), chaptered->chapterContainer());
    EXPECT_EQ(movie.model.data(movie.model.index(0, 0, movie.index(chaptered))).toString(), "Chapters");

    // With its second output the title gains a row for its outputs. That row comes first and moves
    // the chapters from row 0 to row 1.
    ASSERT_TRUE(tasks.model->addItemOutput(movie.index(chaptered)));
    ASSERT_EQ(chaptered->itemCount(), 2);
    EXPECT_EQ(chaptered->item(0)->itemType(), FfVideoModelItem::MediaOutputContainerType);
    EXPECT_EQ(chaptered->item(1), chaptered->chapterContainer());
    EXPECT_EQ(chaptered->itemIndex(chaptered->chapterContainer()), 1);
    EXPECT_EQ(chaptered->item(2), nullptr);
    // Asks the way back up: the parent of the first chapter must be row 1 of the title. A parent
    // that ignored the new outputs row would answer with row 0, and views would lose their place
    // in the tree.
    EXPECT_EQ(movie.model.parent(movie.model.index(0, 0, movie.model.index(1, 0, movie.index(chaptered)))),
              movie.model.index(1, 0, movie.index(chaptered)));

    // Outputs are named after the disc and what they convert.
    EXPECT_EQ(movie.outputName(chaptered), "MOVIE_Title_5");
    EXPECT_EQ(movie.outputName(chaptered->chapterContainer()->item(2)), "MOVIE_Chapter_5_3");
    AVFileMediaInfo info = probed(60);
    // Without a disc name the prefix goes together with its underscore: "Title_5", not "_Title_5".
    FfDVDTitleItem unnamed(tasks.model.get(), nullptr);
    unnamed.setMediaData("", uri::ofDvdTitle("/media/X/", 5), tasks.startProfile(), &info, {}, false);
    EXPECT_EQ(movie.outputName(&unnamed), "Title_5");
    FfBDMediaItem playlist(tasks.model.get(), nullptr);
    playlist.setMediaData("MyDisc", uri::ofBlurayPlaylist("/media/MyDisc", 800), tasks.startProfile(), &info, {},
                          false);
    EXPECT_EQ(movie.outputName(&playlist), "MyDisc_Playlist_800");
    EXPECT_TRUE(playlist.isContainBDItem());
}

TEST(DiscItems, ChaptersTitlesAndTheDiscCheckTogether)
{
    fixture::Tasks tasks;
    Disc movie(tasks);
    FfDVDTitleItem* title = movie.title(0);
    FfDVDChapterItemContainer* chapters = title->chapterContainer();

    // Unchecking the middle one of three chapters has to climb three levels: the container, the
    // title and the disc each become partly checked.
    ASSERT_TRUE(movie.model.setData(movie.index(chapters->item(1)), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(chapters->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(movie.state(title), Qt::PartiallyChecked);
    EXPECT_EQ(movie.state(movie.disc), Qt::PartiallyChecked);

    // A partly checked title converts only its checked chapters.
    QList<QModelIndex> list;
    double seconds = 0;
    QDir().mkpath(test::path("out"));
    ASSERT_TRUE(movie.model.createConvertItemList(list, seconds, nullptr, test::path("out")));
    EXPECT_EQ(list, (QList<QModelIndex>{movie.index(chapters->item(0)), movie.index(chapters->item(2)),
                                        movie.index(movie.title(1))}));
    // Two checked chapters of 20 s and title 2 with 120 s make 160 s. The 300 s of title 5 itself
    // must not be counted, since it isn't converted as a whole.
    EXPECT_DOUBLE_EQ(seconds, 20 + 20 + 120);

    // The state is set on the item directly here. Partial is a result of what lies below, so
    // handing it down would wipe out which chapters the user had chosen.
    title->setCheckState(Qt::PartiallyChecked);
    EXPECT_EQ(chapters->item(0)->checkState(), Qt::Checked) << "a partial state goes nowhere down";
    // A full check does go down: it brings back the middle chapter, and the disc above becomes
    // fully checked again.
    ASSERT_TRUE(movie.model.setData(movie.index(title), Qt::Checked, Qt::CheckStateRole));
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(chapters->item(row)->checkState(), Qt::Checked);
    EXPECT_EQ(movie.state(movie.disc), Qt::Checked);

    // A checked title converts as a whole, and its chapters not again.
    list.clear();
    seconds = 0;
    ASSERT_TRUE(movie.model.createConvertItemList(list, seconds, nullptr, test::path("out")));
    EXPECT_EQ(list, (QList<QModelIndex>{movie.index(title), movie.index(movie.title(1))}));

    // An output unchecked among two leaves the title whole: it converts to the other output.
    ASSERT_TRUE(movie.model.addItemOutput(movie.index(title)));
    // Row 0 holds the outputs only since the call above; before it, the same row was the chapters.
    FfVideoModelItem* outputs = title->item(0);
    ASSERT_TRUE(movie.model.setData(movie.index(outputs->item(1)), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(title->checkState(), Qt::Checked);
    list.clear();
    ASSERT_TRUE(movie.model.createConvertItemList(list, seconds, nullptr, test::path("out")));
    EXPECT_EQ(list.first(), movie.index(title));
    // With true only checked outputs are counted, so one of the two remains.
    EXPECT_EQ(title->outputCount(true), 1);

    // One click at the top reaches the chapters three levels below, and with nothing checked there
    // is nothing to convert.
    ASSERT_TRUE(movie.model.setData(movie.index(movie.disc), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(chapters->item(2)->checkState(), Qt::Unchecked);
    EXPECT_FALSE(movie.model.canPerformConvert());

    // The chapters row has a name and nothing else, not even a check box.
    EXPECT_FALSE(movie.model.flags(movie.index(chapters)) & Qt::ItemIsUserCheckable);
    // The variant must be invalid, not merely Unchecked, or a view would draw an empty box in this
    // row.
    EXPECT_FALSE(movie.model.data(movie.index(chapters), Qt::CheckStateRole).isValid());
    EXPECT_TRUE(movie.model.flags(movie.index(movie.disc)) & Qt::ItemIsUserCheckable);
    EXPECT_EQ(movie.model.data(movie.index(movie.disc), Qt::ToolTipRole).toString(), "/media/MOVIE");
}

TEST(DiscItems, RemovingTheDiscRemovesEverythingItHolds)
{
    fixture::Tasks tasks;
    Disc movie(tasks);
    // A QPointer turns null when its object is destroyed, so watching a chapter, the deepest kind
    // of row, shows that the whole branch was deleted and not just taken out of the model.
    QPointer<FfVideoModelItem> chapter = movie.title(0)->chapterContainer()->item(0);
    EXPECT_TRUE(tasks.model->hasDVDItem());
    EXPECT_EQ(tasks.model->getDVDItem(), movie.disc);
    EXPECT_FALSE(tasks.model->isAnyDVDEncryption()) << "no encrypted title was seen";
    FfVideoModelItem* next = nullptr;
    EXPECT_TRUE(tasks.model->removeDVDItem(next));
    EXPECT_EQ(tasks.model->rowCount(), 0);
    EXPECT_TRUE(chapter.isNull());
    EXPECT_FALSE(tasks.model->hasDVDItem());
    EXPECT_TRUE(tasks.model->removeDVDItem(next)) << "nothing to remove is no failure";
}

TEST(DiscItems, TitlesSortByLengthOrByTheirNumber)
{
    fixture::Tasks tasks;
    // This disc stays on the stack and is never inserted into the model, so the sorting has to
    // work on a disc that has no row.
    FfBDItem disc(tasks.model.get(), nullptr);
    for (int number : {12, 3, 800}) {
        // File 3 gets 500 s while the others last as many seconds as their number. By length the
        // order is then 800, 3, 12, which is neither the order by number nor its reverse.
        AVFileMediaInfo info = probed(number == 3 ? 500 : number);
        auto* task = new FfBDMediaItem(tasks.model.get(), &disc);
        task->setMediaData("", uri::ofBlurayFile("/media/X", number), tasks.startProfile(), &info, {}, false);
        disc.appendItem(task);
    }
    const auto names = [&] {
        QStringList list;
        for (int row = 0; row < disc.itemCount(); ++row)
            list << disc.item(row)->name();
        return list;
    };
    // Although a local variable is called disc too, this names the namespace: a name before :: is
    // looked up among namespaces and types only.
    disc::sortByNumber(disc);
    EXPECT_EQ(names(), QStringList({"m2ts_3", "m2ts_12", "m2ts_800"})) << "by number, not by text";
    disc::sortByDuration(disc);
    EXPECT_EQ(names(), QStringList({"m2ts_800", "m2ts_3", "m2ts_12"}));
}

TEST(DiscStreams, TheDiscsOrderAndLanguagesWinAndTheTablesNeverOverflow)
{
    AVFileMediaInfo info{};
    info.audioCount = 3;
    for (int n = 0; n < 3; ++n) {
        // The sample rate marks each entry with its old place, so that a moved entry can be
        // recognised: 48002 belongs to the stream that was probed third.
        info.audioStreams[n].streamId = 0x80 + n;
        info.audioStreams[n].sampleRate = 48000 + n;
    }
    // The disc lists 0x82 first, doesn't know 0x81, and lists 0x90 that the demuxer didn't find.
    QList<discstreams::Listed> audio = {{0x82, "AC3", "fr"}, {0x90, "DTS", "it"}, {0x80, "AC3", "en"}};
    // Both arguments are changed. Only streams known to both sides stay, in the disc's order: 0x82
    // and 0x80 remain, 0x81 and 0x90 go, and the list shrinks along with the table.
    discstreams::rebuildAudio(info, audio);
    ASSERT_EQ(info.audioCount, 2);
    EXPECT_EQ(int(info.audioStreams[0].streamId), 0x82);
    EXPECT_EQ(int(info.audioStreams[0].sampleRate), 48002) << "the probed entry, with the disc's language";
    EXPECT_STREQ(info.audioStreams[0].language, "fr");
    EXPECT_EQ(int(info.audioStreams[1].streamId), 0x80);
    EXPECT_EQ(int(info.audioStreams[2].streamId), 0) << "what was dropped is cleared";
    EXPECT_EQ(audio.size(), 2);

    // A disc that lists more streams than the table has room for, and a probe that claims more than it holds.
    AVFileMediaInfo crowded{};
    // The count claims more than the table can hold, so a loop that ran up to it would read past
    // the end.
    crowded.subtitleCount = 1000;
    QList<discstreams::Listed> subtitles;
    for (int n = 0; n < AVFileMediaInfo::MaxStreams; ++n)
        crowded.subtitleStreams[n].streamId = n;
    // The list is three times as long as the table, and each id comes up three times in it. Both
    // the table and the list must end at MaxStreams.
    for (int n = 0; n < 3 * AVFileMediaInfo::MaxStreams; ++n)
        subtitles.append({n % AVFileMediaInfo::MaxStreams, {}, "a language code far too long"});
    discstreams::rebuildSubtitles(crowded, subtitles);
    EXPECT_EQ(crowded.subtitleCount, AVFileMediaInfo::MaxStreams);
    EXPECT_EQ(subtitles.size(), AVFileMediaInfo::MaxStreams);
    // Nine characters are left, and the tenth byte is the terminating zero.
    EXPECT_STREQ(crowded.subtitleStreams[63].language, "a languag") << "cut to its field, and ended";
}

TEST(DiscDialogs, TheModeQuestionOffersThePairOfItsProductType)
{
    // Each row gives the product type, the mode remembered, the button this preselects, the mode
    // read back with nothing clicked, then the other button and its mode. The same button can
    // stand for different modes: radNavMode reads as 1 for type "1" but as 3 for type "3". A
    // remembered mode the pair doesn't offer is mapped: 2 under type "2" selects rBtnDeepMode and
    // reads as 3.
    const struct {
        const char* type;
        int remembered;
        const char* preselected;
        int unchanged;
        const char* other;
        int otherMode;
    } cases[] = {
        {"1", 3, "radNavMode", 1, "radParserMode", 2},  {"1", 2, "radParserMode", 2, "radNavMode", 1},
        {"2", 2, "rBtnDeepMode", 3, "rBtnFastMode", 1}, {"3", 1, "radNavMode", 3, "radParserMode", 2},
        {"", 1, "radNavMode", 1, "radParserMode", 2}, // no type acts as the first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("type ") + c.type);
        // The parameter is global and is set before the dialog is built. The last case leaves it
        // empty, which is what the dialog after the loop gets.
        ZyProductInfo::instance()->setExtendParam("DVDLoadingModeType", c.type);
        FfDVDParserModeDlg dialog;
        dialog.setLoadingMode(c.remembered);
        // Child widgets count as visible only while their window is shown, so the visibility
        // checks below need this.
        dialog.show();
        EXPECT_TRUE(test::child<QRadioButton>(dialog, c.preselected)->isChecked());
        EXPECT_EQ(dialog.loadingMode(), c.unchanged);
        test::child<QRadioButton>(dialog, c.other)->click();
        EXPECT_EQ(dialog.loadingMode(), c.otherMode);
        const bool deepAndFast = QString(c.type) == "2";
        EXPECT_EQ(test::child<QRadioButton>(dialog, "radNavMode")->isVisible(), !deepAndFast);
        EXPECT_EQ(test::child<QRadioButton>(dialog, "rBtnFastMode")->isVisible(), deepAndFast);
    }
    FfDVDParserModeDlg dialog;
    dialog.show();
    auto* hide = test::child<QCheckBox>(dialog, "chkBoxHide");
    // The box says "don't ask", so its state is the opposite of isShowModeSelection, and a second
    // click must undo the first.
    hide->click();
    EXPECT_FALSE(dialog.isShowModeSelection());
    hide->click();
    EXPECT_TRUE(dialog.isShowModeSelection());
    dialog.grab().save("/tmp/discs-model-FfDVDParserModeDlg.png");
}

TEST(DiscDialogs, TheProgressDialogOnlyAsksToStopAndClosesWhenTheLoadEnds)
{
    // The zoom is global, so it goes back to 1.0 right after the dialog is built. The size checked
    // next still follows 1.5, which shows that it is taken during construction.
    ZyResourceMgr::setZoomDPI(1.5);
    FfAddDVDProcessingDlg dialog;
    ZyResourceMgr::setZoomDPI(1.0);
    EXPECT_EQ(dialog.minimumSize(), QSize(627, 212));
    QSignalSpy canceled(&dialog, &FfAddDVDProcessingDlg::userCanceled);
    dialog.setAddDVDProcessingInfo("Loading VTS_01_0.IFO    ( Finished: 0 / Total: 3 )\n\nLoading title 1");
    dialog.show();
    dialog.grab().save("/tmp/discs-model-FfAddDVDProcessingDlg.png");

    // Closing the window is only a request: the signal goes out, but the dialog stays until the
    // load itself ends it.
    dialog.close(); // the window's close button
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(canceled.size(), 1);
    dialog.close();
    EXPECT_EQ(canceled.size(), 1) << "closing asks once";
    test::click(dialog, "btnCancel");
    QTest::keyClick(&dialog, Qt::Key_Escape);
    // One request came from the first close, none from the second, and one each from the button
    // and the key.
    EXPECT_EQ(canceled.size(), 3) << "Cancel and Escape ask every time";
    EXPECT_TRUE(dialog.isVisible());
    // This is how the end of a load closes the dialog; unlike the ways open to the user, it really
    // hides it.
    dialog.accept();
    EXPECT_FALSE(dialog.isVisible());
}
