/*
 * Builds small DVD and Blu-ray folders on disk and checks how the engine lists, probes, seeks,
 * previews and converts them. The test discs give the two parts of a title or playlist different
 * pictures and different tones, so the conversion tests can find the join by looking at frames and
 * counting zero crossings in the written file. The helpers at the top turn a disc address into an
 * input and measure the result. A table in the middle pairs ways of damaging a disc with the
 * reason the engine has to report. Tests that change a disc do so after building the folder and
 * before the reading they check.
 */
#include "Engine.h"

#include "zaruvi/QFFBDInfoWrapper.h"
#include "zaruvi/QFFDVDInfoWrapper.h"
#include "zaruvi/QFFPreviewWrapper.h"
#include "zaruvi/source/Reader.h"

#include "support/Discs.h"
#include "support/Support.h"

#include <QFile>
#include <QProcess>
#include <QtEndian>

#include <functional>
#include <thread>

namespace {

// Chapter 0 stands for the whole title, so real chapters count from 1.
QString dvdTitle(const QString& disc, int title, int chapter = 0)
{
    return chapter ? uri::ofDvdChapter(disc, title, chapter) : uri::ofDvdTitle(disc, title);
}

/// The pitch of mono sound over a window, from its zero crossings.
double pitchAt(const QList<qint16>& samples, double seconds, double window = 0.2, int rate = 48000)
{
    // The end is clamped to the samples there are, but the count is still divided by the whole
    // window. Sound that stops inside the window therefore measures low, which is how a check on a
    // tone's last moments notices missing sound.
    const int first = int(seconds * rate), last = std::min<int>(int(samples.size()), int((seconds + window) * rate));
    // Counting starts one sample in because each step looks back at the one before. A zero sample
    // counts as positive, so touching zero from above is no crossing.
    int crossings = 0;
    for (int i = first + 1; i < last; ++i)
        crossings += (samples[i - 1] < 0) != (samples[i] < 0);
    // A tone crosses zero twice a period: 440 Hz over 0.2 s gives about 176 crossings, and 176 / 2
    // / 0.2 is 440. One crossing more or less moves the result by 2.5 Hz in a 0.2 s window and by
    // 10 Hz in a 0.05 s one.
    return crossings / 2.0 / window;
}

/// Where the pitch first changes from what it is at the start, to a tenth of a second and then to the sample
/// window's width.
double pitchChange(const QList<qint16>& samples, int rate = 48000)
{
    // The opening pitch is measured from 0.1 to 0.3 s, so the sound has to hold one tone over that
    // stretch for the comparison to mean anything.
    const double opening = pitchAt(samples, 0.1, 0.2, rate);
    for (double at = 0.1; at + 0.05 < samples.size() / double(rate); at += 0.01) {
        // The threshold of 60 Hz lies well above the 10 Hz counting step of so short a window. The
        // window's end is returned, since the new tone enters there first: with 880 Hz turning
        // into 330 at 3.0 s, the window ending at 3.01 is a fifth new tone and averages 770, which
        // is 110 off.
        if (std::abs(pitchAt(samples, at, 0.05, rate) - opening) > 60)
            return at + 0.05;
    }
    // No join lies near a negative time, so sound that never changes fails the caller's
    // comparison.
    return -1;
}

COOutput soundAndPictures(const QString& name, QSize size)
{
    // With one channel, neighbouring samples belong to the same wave, as the zero-crossing count
    // needs.
    COOutput output = test::outputFor(name, size);
    output.channels = 1;
    return output;
}

// An id of -2 keeps the sound that loading the input chose; any other value, -1 included, is
// passed on.
CIInput discInput(const QString& uri, int audioStreamId = -2)
{
    CIInput input = test::loadedInput(uri);
    if (audioStreamId != -2)
        input.audioStreamId = audioStreamId;
    return input;
}

/// Whether a picture is the colour bars of the second part, not the moving test picture of the first: the bars'
/// top left is light grey, the test picture's is dark red.
bool isBars(const QImage& picture)
{
    // The patch starts a quarter of the way down to stay clear of the black bands of a letterboxed
    // picture: at 176 × 144 it begins at row 36, while a 16:9 picture begins near row 22.
    const QColor corner = test::meanColor(picture, QRect(2, picture.height() / 4, picture.width() / 10, 10));
    return test::distance(corner, QColor(192, 192, 192)) < 40;
}

/// What a converted title of two parts shows: its length and frames, the second part's picture (bars) and sound
/// coming in together at the join, and the chosen sound's pitch (the first pair is the chosen language's).
struct Joined {
    double seconds;
    int frames;
    double join;
    double pictureMargin; ///< how far either side of the join the pictures are looked at
    double soundMargin;   ///< how far from the join the sound may change
    // Each pair is a time in seconds and the pitch expected there, the first before the join and
    // the second after it.
    std::pair<std::pair<double, double>, std::pair<double, double>> pitches;
};

// The checks are expectations rather than assertions, so a single run reports length, picture and
// sound together. Looking at both sides of the join catches a second part that comes too early as
// well as one that comes too late.
void expectJoined(const QString& file, const Joined& title)
{
    EXPECT_NEAR(test::probe(file).duration(), title.seconds, 0.1);
    EXPECT_NEAR(test::frameCount(file), title.frames, 1);
    EXPECT_FALSE(isBars(test::frameAt(file, title.join - title.pictureMargin)));
    EXPECT_TRUE(isBars(test::frameAt(file, title.join + title.pictureMargin)));
    const QList<qint16> sound = test::samplesOf(file);
    const auto& [first, second] = title.pitches;
    EXPECT_NEAR(pitchAt(sound, first.first), first.second, 15) << "the chosen language";
    EXPECT_NEAR(pitchAt(sound, second.first), second.second, 15);
    EXPECT_NEAR(pitchChange(sound), title.join, title.soundMargin) << "sound and picture change together";
}

} // namespace

// load_ifo takes the number of a title set, while the getters take an index within the loaded set.
// Title ids count over the whole disc: the one title of set 2 has index 0 and id 2.
TEST(DvdInfo, ReadsTitlesChaptersAndStreamsOfEachTitleSet)
{
    const QString disc = test::makeDvdFolder();
    QFFDVDInfoWrapper dvd;
    ASSERT_TRUE(dvd.authorizeDVD(disc + "/"));
    ASSERT_TRUE(dvd.loadDVD(disc + "/"));
    // The mode is set before a title set is loaded, because it decides which titles the set lists.
    dvd.set_parse_mode(dvd::ParseAll);

    ASSERT_TRUE(dvd.load_ifo(1));
    ASSERT_EQ(dvd.get_title_num(), 1);
    EXPECT_EQ(dvd.get_title_id(0), 1);
    EXPECT_NEAR(dvd.get_title_time(0), test::dvd::Title1Seconds, 0.05);
    EXPECT_FALSE(dvd.isEncrypted(1));
    ASSERT_EQ(dvd.get_title_parts_num(0), 3);
    // The chapters have to add up to the title: the second is 1.8 s and the third 2.0 s of a title
    // of 5 s, which leaves 1.2 s for the first.
    double parts = 0;
    for (int j = 0; j < 3; ++j)
        parts += dvd.get_title_part_time(0, j);
    EXPECT_NEAR(parts, test::dvd::Title1Seconds, 0.05);
    EXPECT_NEAR(dvd.get_title_part_time(0, 2), 2.0, 0.05) << "the last chapter is the second cell";

    dvd_video_info_s video;
    EXPECT_TRUE(dvd.get_video_info(&video));
    EXPECT_EQ(video.standard, 1);
    ASSERT_EQ(dvd.get_audio_stream_cnt(0), 2);
    dvd_audio_info_s audio;
    ASSERT_TRUE(dvd.get_audio_stream_info(0, 1, &audio));
    EXPECT_EQ(audio.format, dvd::AudioAc3);
    EXPECT_EQ(audio.streamId, test::dvd::FrenchId);
    EXPECT_STREQ(audio.language, "fr");
    ASSERT_EQ(dvd.get_subp_stream_cnt(0), 1);
    dvd_subtitle_info_s subtitle;
    ASSERT_TRUE(dvd.get_subp_stream_info(0, 0, &subtitle));
    EXPECT_EQ(subtitle.streamId, test::dvd::SubtitleId);
    EXPECT_STREQ(subtitle.language, "de");
    // Indexes start at 0, so stream 2 of two streams is refused, and so is a title index of 1 in a
    // set with one title.
    EXPECT_FALSE(dvd.get_audio_stream_info(0, 2, &audio));
    EXPECT_FALSE(dvd.get_subp_stream_info(1, 0, &subtitle));

    ASSERT_TRUE(dvd.load_ifo(2));
    ASSERT_EQ(dvd.get_title_num(), 1);
    EXPECT_EQ(dvd.get_title_id(0), 2);
    EXPECT_NEAR(dvd.get_title_time(0), test::dvd::Title2Seconds, 0.05);
    EXPECT_EQ(dvd.get_title_parts_num(0), 1);
    EXPECT_EQ(dvd.get_subp_stream_cnt(0), 0);
    EXPECT_FALSE(dvd.load_ifo(3));

    // Cancelling stays in force until it is taken back, and stops both the loading of a title set
    // and that of a disc.
    dvd.setUserCanceled(true);
    EXPECT_FALSE(dvd.load_ifo(1)) << "a cancelled reader gives up";
    EXPECT_FALSE(dvd.loadDVD(disc + "/"));
    dvd.setUserCanceled(false);
    dvd.releaseSrc();
    EXPECT_TRUE(dvd.loadDVD(disc + "/")) << "it loads again after a release";
}

TEST(DvdSource, ProbesTitlesAndChaptersWithTheDiscsLanguagesAndLengths)
{
    const QString disc = test::makeDvdFolder();
    AVFileMediaInfo info{};
    ASSERT_TRUE(QFFPreviewWrapper::GetFileInfo(dvdTitle(disc, 1), &info));
    EXPECT_NEAR(info.duration, test::dvd::Title1Seconds, 0.05);
    EXPECT_EQ(info.videoCount, 1);
    ASSERT_EQ(info.audioCount, 2);
    // The ids a probe gives are those the disc reader gives, so an id from either can be used to
    // choose a stream for conversion.
    EXPECT_EQ(int(info.audioStreams[0].streamId), test::dvd::EnglishId);
    EXPECT_STREQ(info.audioStreams[0].language, "en");
    EXPECT_STREQ(info.audioStreams[1].language, "fr");
    ASSERT_EQ(info.subtitleCount, 1) << "subpictures are listed from the title set";
    EXPECT_EQ(int(info.subtitleStreams[0].streamId), test::dvd::SubtitleId);
    EXPECT_STREQ(info.subtitleStreams[0].language, "de");

    // Chapter 2 runs from 1.2 s to the end of the first cell at 3.0 s.
    ASSERT_TRUE(QFFPreviewWrapper::GetFileInfo(dvdTitle(disc, 1, 2), &info));
    EXPECT_NEAR(info.duration, 1.8, 0.05);
    ASSERT_TRUE(QFFPreviewWrapper::GetFileInfo(dvdTitle(disc, 2), &info));
    EXPECT_NEAR(info.duration, test::dvd::Title2Seconds, 0.05);
    // The record still held title 1's subtitle from the calls above, so the zero also shows that a
    // probe replaces what was there.
    EXPECT_EQ(info.subtitleCount, 0);
    // The loaders write the disc root with its trailing separator.
    EXPECT_TRUE(QFFPreviewWrapper::GetFileInfo("udvd:" + disc + "//2", &info));
}

TEST(DvdSource, ATitleConvertsWholeAcrossItsTimestampResetWithTheChosenSound)
{
    const QString disc = test::makeDvdFolder();
    const COOutput output = soundAndPictures("title.mp4", {176, 144});
    // Pitch tells which language was converted: the French sound is 880 Hz and then 330, while the
    // sound a title gets by default is 440 Hz and then 660.
    const test::Conversion result = test::convert(output, {discInput(dvdTitle(disc, 1), test::dvd::FrenchId)});
    ASSERT_FALSE(result.failed) << result.log.join('\n').toStdString();

    // The second cell starts over at its own stamps; on the title's timeline it follows the first at 3 s, with
    // its sound.
    expectJoined(uri::pathOf(output), {.seconds = test::dvd::Title1Seconds,
                                       .frames = 125,
                                       .join = 3.0,
                                       .pictureMargin = 0.1,
                                       .soundMargin = 0.06,
                                       .pitches = {{1.0, 880}, {4.0, 330}}});
}

TEST(DvdSource, ChaptersStartAtTheirOwnPicture)
{
    const QString disc = test::makeDvdFolder();
    const COOutput second = soundAndPictures("second.mp4", {176, 144});
    const test::Conversion result = test::convert(second, {discInput(dvdTitle(disc, 1, 2))});
    ASSERT_FALSE(result.failed);
    EXPECT_EQ(result.log.filter("Damaged"), QStringList()) << "the sound frame cut by the chapter's start is left out";
    EXPECT_NEAR(test::probe(uri::pathOf(second)).duration(), 1.8, 0.05);
    // At 1.7 s the chapter is at 2.9 s of the title, a tenth of a second before the bars begin, so
    // a chapter that started late would already show them.
    EXPECT_FALSE(isBars(test::frameAt(uri::pathOf(second), 1.7)));
    // Sound is stored ahead of the pictures; the chapter still starts with its first picture, not 0.4 s early.
    EXPECT_NEAR(pitchAt(test::samplesOf(uri::pathOf(second)), 0.05, 0.1), 440, 15);

    const COOutput third = soundAndPictures("third.mp4", {176, 144});
    // Chapter 3 is the second cell, so bars and the second tone have to be there from its start,
    // with nothing left over from the first cell.
    ASSERT_FALSE(test::convert(third, {discInput(dvdTitle(disc, 1, 3))}).failed);
    EXPECT_NEAR(test::probe(uri::pathOf(third)).duration(), 2.0, 0.05);
    EXPECT_TRUE(isBars(test::frameAt(uri::pathOf(third), 0.1)));
    EXPECT_NEAR(pitchAt(test::samplesOf(uri::pathOf(third)), 0.2), 660, 15);
}

TEST(DvdSource, SoundRunsWithoutGapsToTheEndOfATitleOrChapter)
{
    // The AC-3 stamps of a recorder's programme stream jitter by a frame every few seconds, and the sound of a
    // chapter's last moments lies past its last cell.
    const QString disc = test::makeToneDvdFolder();
    // The whole title and a single chapter are both tried, as their sound ends in different
    // places.
    for (const auto& [chapter, seconds] :
         {std::pair{0, test::toneDvd::Seconds}, std::pair{2, test::toneDvd::ChapterSeconds}}) {
        SCOPED_TRACE(testing::Message() << "chapter " << chapter);
        COOutput output = soundAndPictures("tone.mkv", {176, 144});
        // PCM has no encoder delay or padding and loses nothing, so the sample count and the
        // silences measured below are the engine's own.
        record::setText(output.audioCodec, "pcm_s16le");
        const test::Conversion result = test::convert(output, {discInput(dvdTitle(disc, 1, chapter))});
        ASSERT_FALSE(result.failed) << result.log.join('\n').toStdString();
        const QList<qint16> sound = test::samplesOf(uri::pathOf(output));
        EXPECT_NEAR(sound.size() / 48000.0, seconds, 0.05);
        // A single lost AC-3 frame is 1536 samples, or 32 ms at 48 kHz. The length check would let
        // that pass within its 50 ms, but this one doesn't.
        EXPECT_LT(test::longestSilence(sound), 0.005);
        EXPECT_NEAR(pitchAt(sound, seconds - 0.2), test::toneDvd::Pitch, 15) << "the tone lasts to the end";
    }
}

TEST(DvdSource, TheChosenSubtitleIsBurnedIn)
{
    const QString disc = test::makeDvdFolder();
    CIInput input = discInput(dvdTitle(disc, 1));
    // Subtitles are switched off explicitly, so the plain picture doesn't depend on what loading
    // the input chose. The two conversions then differ in the subtitle stream alone.
    input.subtitleStreamId = CIInput::NoStream;
    const COOutput plain = test::outputFor("plain.mp4", {352, 288});
    ASSERT_FALSE(test::convert(plain, {input}).failed);
    input.subtitleStreamId = test::dvd::SubtitleId;
    const COOutput subtitled = test::outputFor("subtitled.mp4", {352, 288});
    const test::Conversion result = test::convert(subtitled, {input});
    ASSERT_FALSE(result.failed) << result.log.join('\n').toStdString();

    // The white bar shows from 0.5 to 2.5 s, and only where the subtitle is. The wide title is letterboxed, and the
    // bar with it: a few rows, whose soft edges change the picture without being white.
    const QImage before = test::frameAt(uri::pathOf(plain), 1.5);
    const QImage after = test::frameAt(uri::pathOf(subtitled), 1.5);
    int changed = 0, white = 0;
    // Every second pixel of every second row is compared, which for 352 × 288 makes 25,344 points.
    // The number of changed points is a quarter of the area that really changed.
    for (int y = 0; y < after.height(); y += 2) {
        for (int x = 0; x < after.width(); x += 2) {
            const QColor a = after.pixelColor(x, y);
            // A difference of more than 60 leaves out the small changes that encoding the two
            // files separately brings.
            if (test::distance(a, before.pixelColor(x, y)) > 60) {
                ++changed;
                white += a.lightness() > 220;
            }
        }
    }
    // Enough points must have changed for the share below to mean something; with 100 changed,
    // more than 60 have to be white.
    EXPECT_GT(changed, 60);
    EXPECT_GT(white, changed * 3 / 5);
    // 2.8 s lies between the subtitle's end at 2.5 s and the join at 3.0 s, so the same test
    // picture is compared in both files.
    const QImage late = test::frameAt(uri::pathOf(subtitled), 2.8);
    EXPECT_LT(test::distance(test::meanColor(late), test::meanColor(test::frameAt(uri::pathOf(plain), 2.8))), 3)
        << "gone after its end";
}

TEST(DvdSource, TheBurnedSubtitleFollowsTheCroppedPicture)
{
    // The left half of the picture, stretched over the whole frame: the subtitle goes with it, twice as wide.
    const QString disc = test::makeDvdFolder();
    CIInput input = discInput(dvdTitle(disc, 1));
    input.partMask |= CIInput::CropPart;
    // The crop is measured in the source picture of 352 × 288. Its 176 columns fill an output 352
    // wide, so what lies in them is stretched to twice the width.
    input.crop = {0, 0, 176, 288};
    input.zoomMode = zoom::Full;
    input.subtitleStreamId = CIInput::NoStream;
    const COOutput plain = test::outputFor("plain.mp4", {352, 288});
    ASSERT_FALSE(test::convert(plain, {input}).failed);
    input.subtitleStreamId = test::dvd::SubtitleId;
    const COOutput subtitled = test::outputFor("subtitled.mp4", {352, 288});
    const test::Conversion result = test::convert(subtitled, {input});
    ASSERT_FALSE(result.failed) << result.log.join('\n').toStdString();

    // The bar spans x 106 to 246 and y 208 to 224 of the subpictures' 720 × 576, so x 52 to 120 and y 104 to 112 of
    // the picture: here, x 104 to 240.
    const QImage before = test::frameAt(uri::pathOf(plain), 1.5);
    const QImage after = test::frameAt(uri::pathOf(subtitled), 1.5);
    // The patch lies a few pixels inside the bar on each side, so its soft edges don't darken the
    // average.
    EXPECT_GT(test::meanColor(after, QRect(110, 106, 124, 4)).lightness(), 220);
    // These patches lie in the bar's rows, to its left and right. A bar that wasn't stretched with
    // the picture would span x 52 to 120 and show in the first of them.
    for (const QRect& outside : {QRect(60, 106, 36, 4), QRect(250, 106, 80, 4)})
        EXPECT_LT(test::distance(test::meanColor(after, outside), test::meanColor(before, outside)), 30);
}

TEST(DvdSource, SeeksOnTheTitlesTimeline)
{
    const QString disc = test::makeDvdFolder();
    source::Request request;
    request.videoStreamId = 0x1e0;
    // The start is past the join at 3.0 s, so it can only be met by counting on from the first
    // cell's time. At 25 pictures a second, 0.4 s makes the 10 pictures expected below.
    request.start = 3.6;
    request.length = 0.4;
    request.frameRate = {25, 1};
    QString error;
    std::unique_ptr<source::Reader> reader = source::Reader::open(dvdTitle(disc, 1), request, error);
    ASSERT_TRUE(reader) << error.toStdString();
    int pictures = 0;
    // Sound and pictures come out of the same call, so the loop runs to the end item and counts
    // just the video items that carry a frame.
    for (source::Item item = reader->next(); item.kind != source::Item::End; item = reader->next()) {
        if (item.kind == source::Item::Video && item.frame)
            ++pictures;
    }
    EXPECT_FALSE(reader->failed());
    EXPECT_EQ(pictures, 10);

    // The reader has already given its end item and is now sent back across the join into the
    // first cell, so neither may stop a later seek.
    ASSERT_TRUE(reader->seek(1.0));
    source::Item first = reader->next();
    // Sound may come before the first picture. The end item also stops the loop, so a seek that
    // yields nothing fails the check below instead of looping forever.
    while (first.kind != source::Item::Video && first.kind != source::Item::End)
        first = reader->next();
    ASSERT_EQ(first.kind, source::Item::Video);
    // Positions count from the point sought, not from the start of the title.
    EXPECT_EQ(first.position, 0);
}

TEST(BlurayInfo, ListsPlaylistsAndTheStreamsOfPlaylistsAndStreamFiles)
{
    const QString disc = test::makeBlurayFolder();
    // The cache belongs to the class, not to one wrapper, so it is set up before the first wrapper
    // is used and switched off again at the end for the tests that follow.
    QFFBDInfoWrapper::initBDCache(true);
    QFFBDInfoWrapper bluray;
    ASSERT_TRUE(bluray.openBDDisc(disc));
    ASSERT_EQ(bluray.getPlaylistCount(), 1);
    EXPECT_EQ(bluray.getPlaylistID(0), "00001.mpls");
    // The handle is filled in by openPlaylist, passed to each playlist getter, and has to be given
    // back with closePlaylist.
    void* playlist = nullptr;
    ASSERT_TRUE(bluray.openPlaylist("00001.mpls", playlist));
    EXPECT_NEAR(bluray.getPlaylistDuration(playlist), test::bluray::PlaylistSeconds, 0.1);
    EXPECT_EQ(bluray.getPlaylistVideoStreamCount(playlist), 1);
    ASSERT_EQ(bluray.getPlaylistAudioStreamCount(playlist), 2);
    EXPECT_EQ(bluray.getPlaylistSubtitleStreamCount(playlist), 0);
    QFFBDInfoWrapper::StreamInfo_s stream;
    ASSERT_TRUE(bluray.getPlaylistAudioStreamInfo(playlist, 1, &stream));
    EXPECT_EQ(stream.streamId, test::bluray::FrenchPid);
    EXPECT_STREQ(stream.codecName, "ac3");
    // Blu-ray languages come as three letters, where the DVD reader gives two.
    EXPECT_STREQ(stream.language, "fra");
    EXPECT_FALSE(bluray.getPlaylistAudioStreamInfo(playlist, 2, &stream));
    bluray.closePlaylist(playlist);
    EXPECT_EQ(bluray.getPlaylistAudioStreamCount(playlist), 0) << "a closed handle is no longer read";
    EXPECT_FALSE(bluray.openPlaylist("00002.mpls", playlist));

    // A stream file has no handle: its getters answer for the file the wrapper has open, until
    // closeBDFile.
    ASSERT_TRUE(bluray.openBDFile(disc, "00002.m2ts"));
    EXPECT_EQ(bluray.getBDFileVideoStreamCount(), 1);
    ASSERT_EQ(bluray.getBDFileAudioStreamCount(), 2);
    ASSERT_TRUE(bluray.getBDFileAudioStreamInfo(0, &stream));
    EXPECT_EQ(stream.streamId, test::bluray::EnglishPid);
    EXPECT_STREQ(stream.language, "eng");
    bluray.closeBDFile();
    EXPECT_FALSE(bluray.openBDFile(disc, "00003.m2ts"));
    EXPECT_FALSE(bluray.isBDEncrypted(disc));
    QFFBDInfoWrapper::resetBDCache();
    QFFBDInfoWrapper::initBDCache(false);
}

TEST(BluraySource, APlaylistOfTwoClipsConvertsAsOneWithTheChosenSound)
{
    const QString disc = test::makeBlurayFolder();
    AVFileMediaInfo info{};
    // The address takes the playlist's number, so 1 means 00001.mpls.
    ASSERT_TRUE(QFFPreviewWrapper::GetFileInfo(uri::ofBlurayPlaylist(disc, 1), &info));
    EXPECT_NEAR(info.duration, test::bluray::PlaylistSeconds, 0.1);
    ASSERT_EQ(info.audioCount, 2);
    EXPECT_EQ(int(info.audioStreams[1].streamId), test::bluray::FrenchPid);
    EXPECT_STREQ(info.audioStreams[1].language, "fra");

    const COOutput output = soundAndPictures("playlist.mp4", {160, 90});
    // The expected 276 frames are 11.04 s at 25 a second, so both clips have to be there in full.
    // French is 330 Hz in the first clip and 660 in the second.
    const test::Conversion result =
        test::convert(output, {discInput(uri::ofBlurayPlaylist(disc, 1), test::bluray::FrenchPid)});
    ASSERT_FALSE(result.failed) << result.log.join('\n').toStdString();
    expectJoined(uri::pathOf(output), {.seconds = test::bluray::PlaylistSeconds,
                                       .frames = 276,
                                       .join = test::bluray::ClipSeconds,
                                       .pictureMargin = 0.2,
                                       .soundMargin = 0.08,
                                       .pitches = {{1.0, 330}, {8.0, 660}}});
}

TEST(BluraySource, AStreamFileConvertsAlone)
{
    const QString disc = test::makeBlurayFolder();
    const COOutput output = soundAndPictures("file.mp4", {160, 90});
    ASSERT_FALSE(test::convert(output, {discInput(uri::ofBlurayFile(disc, 2))}).failed);
    const QString file = uri::pathOf(output);
    EXPECT_NEAR(test::probe(file).duration(), test::bluray::ClipSeconds, 0.1);
    // The second clip carries the bars, so they show from its start when it is converted without
    // the playlist.
    EXPECT_TRUE(isBars(test::frameAt(file, 0.5)));
    // 880 Hz is the second clip's default sound; the French one would measure 660.
    EXPECT_NEAR(pitchAt(test::samplesOf(file), 1.0), 880, 15);
}

TEST(BluraySource, ATrimInTheSecondClipIsExact)
{
    const QString disc = test::makeBlurayFolder();
    CIInput input = discInput(uri::ofBlurayPlaylist(disc, 1));
    // 7.0 s of the playlist falls in the second clip, so the trim has to be turned into that
    // clip's own time.
    input.trimStart = 7.0;
    input.trimLength = 2.0;
    const COOutput output = soundAndPictures("trim.mp4", {160, 90});
    ASSERT_FALSE(test::convert(output, {input}).failed);
    const QString file = uri::pathOf(output);
    // The count is compared exactly: 2.0 s at 25 frames a second is 50, and a trim rounded to a
    // neighbouring key frame would miss it.
    EXPECT_EQ(test::frameCount(file), 50);
    EXPECT_TRUE(isBars(test::frameAt(file, 0.0)));
    EXPECT_NEAR(pitchAt(test::samplesOf(file), 0.0), 880, 15);
}

namespace {

/// A disc damaged in one way, and how a reader is to take it.
struct Damage {
    // Names the disc's folder and the output file too, with its spaces turned into hyphens, so it
    // has to be different for each entry.
    const char* name;
    // Chooses both the kind of disc that is built and the kind of address it is opened by.
    bool bluray;
    // Changes the freshly built disc in place; it is given the disc's root folder.
    std::function<void(const QString& disc)> apply;
    /// Part of the reason given.
    const char* reason;
    /// The damage lies past what a probe reads.
    bool probes = false;
};

void truncate(const QString& file, qint64 size)
{
    QFile out(file);
    // ReadWrite keeps what the file holds, so that resize leaves its first bytes as they were;
    // WriteOnly by itself would empty it first.
    ASSERT_TRUE(out.open(QIODevice::ReadWrite));
    out.resize(size);
}

void scramble(const QString& file)
{
    // Each pack's PES packets get the flags of scrambled content, as on a disc whose keys weren't used.
    QByteArray bytes = test::readFile(file);
    // A DVD video file is a row of 2048-byte sectors with one pack in each. An incomplete sector
    // at the end is left as it is.
    for (qsizetype sector = 0; sector + 2048 <= bytes.size(); sector += 2048) {
        auto* pack = reinterpret_cast<std::uint8_t*>(bytes.data() + sector);
        // A pack header has 14 bytes, and the low three bits of the last one count the stuffing
        // bytes after it. With no stuffing the first packet starts at 14.
        int at = 14 + (pack[13] & 7);
        // Packets are followed for as long as a 00 00 01 start code comes next. The bound keeps
        // the flag byte, six bytes in, inside the sector.
        while (at + 6 < 2048 && pack[at] == 0 && pack[at + 1] == 0 && pack[at + 2] == 1) {
            const int id = pack[at + 3];
            // Private stream 1 (0xbd) and the sound and video streams from 0xc0 up have a flag
            // byte after the length, and its top bits 10 mark an MPEG-2 header. System headers,
            // padding and private stream 2 have no such byte, so they are stepped over unchanged.
            // Setting 0x10 makes the two scrambling bits non-zero.
            if ((id == 0xbd || id >= 0xc0) && (pack[at + 6] & 0xc0) == 0x80)
                pack[at + 6] |= 0x10;
            // The length is big-endian and leaves out the six bytes before it: 07 EC is 2028, so a
            // packet at 14 ends at 14 + 6 + 2028 = 2048, the end of the sector, and the loop
            // stops.
            at += 6 + (pack[at + 4] << 8 | pack[at + 5]);
        }
    }
    test::writeFileAt(file, bytes);
}

// The reason is looked for as part of the conversion's log, so rewording a message in the engine
// means changing it here too.
const Damage Damages[] = {
    {"cut title set information", false,
     [](const QString& disc) {
         // The BUP file is the disc's backup of the IFO, and a reader may turn to it when the
         // first can't be read. Both are damaged so that no good copy is left.
         for (const char* name : {"VTS_01_0.IFO", "VTS_01_0.BUP"})
             truncate(disc + "/VIDEO_TS/" + name, 300);
     },
     "can't be read"},
    {"garbage title set information", false,
     [](const QString& disc) {
         for (const char* name : {"VTS_01_0.IFO", "VTS_01_0.BUP"})
             test::writeFileAt(disc + "/VIDEO_TS/" + name, QByteArray(12288, '\x5a'));
     },
     "can't be read"},
    {"cut table of titles", false, // libdvdread frees it twice
     [](const QString& disc) {
         // 2060 bytes are one whole sector of 2048 and 12 bytes of the next, so the file still
         // starts with a complete first sector.
         for (const char* name : {"VIDEO_TS.IFO", "VIDEO_TS.BUP"})
             truncate(disc + "/VIDEO_TS/" + name, 2060);
     },
     "table of titles"},
    {"cut video file", false, [](const QString& disc) { truncate(disc + "/VIDEO_TS/VTS_01_1.VOB", 200'000); },
     "can't be read", true},
    {"missing video file", false, [](const QString& disc) { QFile::remove(disc + "/VIDEO_TS/VTS_01_1.VOB"); },
     "can't be read"},
    {"encrypted title", false, [](const QString& disc) { scramble(disc + "/VIDEO_TS/VTS_01_1.VOB"); }, "encrypted"},
    {"cut playlist", true, [](const QString& disc) { truncate(disc + "/BDMV/PLAYLIST/00001.mpls", 60); },
     "no playlist"},
    {"flipped playlist", true, // libbluray reads past its tables on it
     [](const QString& disc) {
         QByteArray bytes = test::readFile(disc + "/BDMV/PLAYLIST/00001.mpls");
         // Each entry is a byte offset and the one bit to flip there. The offsets fit the playlist
         // that makeBlurayFolder writes, which has to be at least 294 bytes long; if its layout
         // changes, the flips hit other fields.
         const std::pair<int, char> flips[] = {{10, 0x02},  {58, 0x20},  {79, 0x40},  {97, 0x10},  {108, 0x20},
                                               {118, 0x80}, {148, 0x01}, {161, 0x10}, {178, 0x02}, {199, 0x10},
                                               {262, 0x01}, {276, 0x01}, {293, 0x02}};
         // Flipping bits keeps the file's length, so the damage is in the values and not in
         // missing data.
         for (const auto& [at, bit] : flips)
             bytes[at] = char(bytes[at] ^ bit);
         test::writeFileAt(disc + "/BDMV/PLAYLIST/00001.mpls", bytes);
     },
     "structure is damaged"},
    {"garbage clip information", true,
     [](const QString& disc) {
         // Clip information has a backup folder on the disc as well, so both copies are
         // overwritten.
         test::writeFileAt(disc + "/BDMV/CLIPINF/00002.clpi", QByteArray(400, '\x33'));
         test::writeFileAt(disc + "/BDMV/BACKUP/CLIPINF/00002.clpi", QByteArray(400, '\x33'));
     },
     "can't be read"},
    {"missing clip", true, [](const QString& disc) { QFile::remove(disc + "/BDMV/STREAM/00002.m2ts"); },
     "can't be read"},
    {"encrypted disc", true,
     [](const QString& disc) { test::writeFileAt(disc + "/AACS/Unit_Key_RO.inf", QByteArray(64, '\x01')); },
     "encrypted"},
};

} // namespace

TEST(DiscSource, DamagedDiscsFailWithTheirReason)
{
    for (const Damage& damage : Damages) {
        SCOPED_TRACE(damage.name);
        const QString name = QString(damage.name).replace(' ', '-');
        // Each damage gets a folder of its own, so none is applied to a disc that an earlier one
        // has already spoilt.
        const QString disc = damage.bluray ? test::makeBlurayFolder(name) : test::makeDvdFolder(name);
        damage.apply(disc);
        const QString source = damage.bluray ? uri::ofBlurayPlaylist(disc, 1) : dvdTitle(disc, 1);
        AVFileMediaInfo info{};
        // Probing is expected to fail too, except for the cut video file, whose damage comes to
        // light during conversion.
        EXPECT_EQ(QFFPreviewWrapper::GetFileInfo(source, &info), damage.probes);

        // The input is filled in by hand because most of these discs can't be probed. It claims
        // one video stream and 2 s, so the conversion has something to work on and its failure
        // comes from the disc.
        CIInput input{};
        record::setText(input.sourceUri, source);
        input.mediaInfo.videoCount = 1;
        input.mediaInfo.duration = 2;
        // Comes after the media information, from which the settings of a loaded input follow.
        record::resetAfterLoad(input);
        const test::Conversion result = test::convert(test::outputFor(name + ".mp4"), {input});
        EXPECT_TRUE(result.failed);
        EXPECT_THAT(result.log.join('\n').toStdString(), testing::HasSubstr(damage.reason));
        EXPECT_FALSE(QFileInfo::exists(test::path(name + ".mp4"))) << "nothing is written";
    }
}

TEST(DiscSource, TheReadersTellWhatIsDamagedOrEncrypted)
{
    const QString dvd = test::makeDvdFolder();
    // Only title set 2 is scrambled, so the two answers below show that encryption is judged for
    // each title set.
    scramble(dvd + "/VIDEO_TS/VTS_02_1.VOB");
    QFFDVDInfoWrapper reader;
    ASSERT_TRUE(reader.loadDVD(dvd + "/"));
    EXPECT_FALSE(reader.isEncrypted(1));
    EXPECT_TRUE(reader.isEncrypted(2));
    // The disc is damaged under a reader that has already loaded it, so title set information has
    // to be read when it is asked for.
    for (const char* name : {"VTS_01_0.IFO", "VTS_01_0.BUP"})
        truncate(dvd + "/VIDEO_TS/" + name, 300);
    EXPECT_FALSE(reader.load_ifo(1));
    // A title set that fails to load doesn't spoil the reader for the others.
    EXPECT_TRUE(reader.load_ifo(2));
    test::writeFileAt(dvd + "/VIDEO_TS/VIDEO_TS.IFO", "garbage");
    test::writeFileAt(dvd + "/VIDEO_TS/VIDEO_TS.BUP", "garbage");
    EXPECT_FALSE(reader.loadDVD(dvd + "/"));

    const QString bluray = test::makeBlurayFolder();
    test::writeFileAt(bluray + "/AACS/Unit_Key_RO.inf", QByteArray(64, '\x01'));
    QFFBDInfoWrapper disc;
    // Encryption is told from the folder alone, before any disc is opened.
    EXPECT_TRUE(disc.isBDEncrypted(bluray));
    EXPECT_FALSE(disc.openBDDisc(test::path("nothing")));
}

TEST(BluraySource, AClipWithoutEntryPointsIsReadWhole)
{
    // libbluray can neither seek in such a clip nor tell its length; the engine doesn't ask it to.
    const QString disc = test::makeBlurayFolder();
    const QString clip = disc + "/BDMV/CLIPINF/00002.clpi";
    // The second clip's information is rebuilt from its stream without entry points; the first
    // clip keeps its own. The trim below starts at 7.0 s, inside the second clip, so its first
    // picture has to be found by reading.
    test::writeFileAt(clip, test::bluray::clipInfoOf(test::readFile(disc + "/BDMV/STREAM/00002.m2ts"), false));
    CIInput input = discInput(uri::ofBlurayPlaylist(disc, 1));
    input.trimStart = 7.0;
    input.trimLength = 1.0;
    const COOutput output = soundAndPictures("trim.mp4", {160, 90});
    ASSERT_FALSE(test::convert(output, {input}).failed);
    EXPECT_EQ(test::frameCount(uri::pathOf(output)), 25);
    EXPECT_TRUE(isBars(test::frameAt(uri::pathOf(output), 0.5)));
}

TEST(DiscSource, ThePreviewSeeksAcrossTheJoinOfTwoClocks)
{
    // A title's second cell and a playlist's second clip have clocks of their own; the preview seeks by the
    // title's and the playlist's time.
    struct Case {
        QString uri;
        double seconds;
    };
    // Both times lie past the join: 3.5 s is half a second into the title's second cell, and 7.0 s
    // is in the playlist's second clip. The opening picture is the test picture and the one sought
    // is the bars.
    const Case cases[] = {{dvdTitle(test::makeDvdFolder(), 1), 3.5},
                          {uri::ofBlurayPlaylist(test::makeBlurayFolder(), 1), 7.0}};
    for (const Case& place : cases) {
        SCOPED_TRACE(place.uri.toStdString());
        CIInput input = discInput(place.uri);
        input.subtitleStreamId = CIInput::NoStream;
        QFFPreviewWrapper preview;
        std::vector<double> renders;
        QObject::connect(&preview, &QFFPreviewWrapper::gotOutputRender, &preview,
                         [&renders](double seconds) { renders.push_back(seconds); });
        ASSERT_TRUE(preview.Init(false, QSize(160, 90), QSize(160, 90), QSize(160, 90), false, 0, &input));
        // Gives the opening picture and then holds still, so no later picture can be mistaken for
        // the result of the seek.
        ASSERT_TRUE(preview.PauseAfterPlay());
        ASSERT_TRUE(test::waitUntil([&] { return !renders.empty(); }));
        QImage image;
        ASSERT_TRUE(preview.retrieveOutputRender(image));
        EXPECT_FALSE(isBars(image.convertToFormat(QImage::Format_RGB888)));

        // Emptied before the seek, so that the first entry afterwards belongs to it.
        renders.clear();
        ASSERT_TRUE(preview.SeekPosWithCookie(place.seconds, nullptr));
        ASSERT_TRUE(test::waitUntil([&] { return !renders.empty(); }));
        // A millisecond is far less than the 40 ms of a frame, so the time has to be the one asked
        // for and not that of a neighbouring picture or of the second part's own clock.
        EXPECT_NEAR(renders.front(), place.seconds, 0.001);
        ASSERT_TRUE(preview.retrieveOutputRender(image));
        EXPECT_TRUE(isBars(image.convertToFormat(QImage::Format_RGB888)));
        // Stopped before the input, which Init was given by address, goes out of scope.
        preview.Stop();
    }
}

TEST(DvdInfo, OnlyEveryTitleModeListsDuplicateTitles)
{
    // The title table's second entry made a copy of the first: another title number for the same cells, as menus
    // often have.
    const QString disc = test::makeDvdFolder();
    // Both copies of the disc's main information are changed, so the result doesn't depend on
    // which one is read.
    for (const char* name : {"VIDEO_TS.IFO", "VIDEO_TS.BUP"}) {
        QByteArray manager = test::readFile(disc + "/VIDEO_TS/" + name);
        const auto sector = [&manager](int at) {
            // Numbers on a DVD are big-endian, whatever the machine.
            return qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(manager.constData()) + at);
        };
        // The field at 0xc4 gives the title table's place in sectors. The table has a header of 8
        // bytes and then entries of 12: for sector 1 the first entry is at 2056 and the second at
        // 2068.
        const qsizetype titles = qsizetype(sector(0xc4)) * 2048 + 8;
        // Both entries have to lie inside the file before one is copied over the other.
        ASSERT_LT(titles + 24, manager.size());
        // The entry includes the title set it belongs to, so the copy points to set 1 as well and
        // set 2 loses its title. Equal lengths keep the rest of the file in place.
        manager.replace(titles + 12, 12, manager.mid(titles, 12));
        test::writeFileAt(disc + "/VIDEO_TS/" + name, manager);
    }
    for (const int mode : {dvd::ParseByMenu, dvd::ParseAll, dvd::ParseQuick}) {
        SCOPED_TRACE(mode);
        QFFDVDInfoWrapper dvd;
        ASSERT_TRUE(dvd.loadDVD(disc + "/"));
        dvd.set_parse_mode(mode);
        ASSERT_TRUE(dvd.load_ifo(1));
        ASSERT_EQ(dvd.get_title_num(), mode == dvd::ParseAll ? 2 : 1);
        EXPECT_EQ(dvd.get_title_id(0), 1);
        if (mode == dvd::ParseAll) {
            // A title's number is its place in the table, so the copy is still title 2 although
            // its contents are those of title 1.
            EXPECT_EQ(dvd.get_title_id(1), 2);
        }
        EXPECT_FALSE(dvd.load_ifo(2)) << "no title of the table lies in title set 2 any more";
    }
}

TEST(DiscSource, ThumbnailsComeFromTitlesAndPlaylists)
{
    for (const QString& source :
         {dvdTitle(test::makeDvdFolder(), 1), uri::ofBlurayPlaylist(test::makeBlurayFolder(), 1)}) {
        SCOPED_TRACE(source.toStdString());
        AVFileMediaInfo info{};
        QImage thumbnail;
        // Tells whether a thumbnail was made, apart from the call's own result.
        bool got = false;
        ASSERT_TRUE(QFFPreviewWrapper::GetFileInfoAndThumbnail(source, &info, QSize(160, 120), thumbnail, got));
        EXPECT_TRUE(got);
        EXPECT_FALSE(thumbnail.isNull());
        EXPECT_LE(thumbnail.width(), 160);
        // A lightness above 40 rules out a black picture, which would otherwise pass as a
        // thumbnail.
        EXPECT_GT(test::meanColor(thumbnail).lightness(), 40);
    }
}

TEST(DiscSource, TheEngineDriverTakesDiscSources)
{
    // The driver is looked for beside the test program, and the test is skipped when it isn't
    // there.
    const QString program = QCoreApplication::applicationDirPath() + "/engine-driver";
    if (!QFile::exists(program))
        GTEST_SKIP() << "engine-driver isn't built";
    // Runs the driver and returns its output line by line. The checks inside are expectations
    // because an assertion can't be used in a function that returns a value.
    const auto run = [&program](const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished(60'000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QString::fromUtf8(process.readAllStandardOutput()).split('\n');
    };
    const QStringList lines = run({"probe", dvdTitle(test::makeDvdFolder(), 1, 3)});
    // The whole line has to match, so chapter 3 must be reported as exactly 2 s.
    EXPECT_TRUE(lines.contains("duration=2")) << lines.join(' ').toStdString();
    EXPECT_TRUE(lines.contains("audioStreams[1].language=fr"));

    const QString out = test::path("file.mkv");
    // Settings before -i belong to the output and those after the source belong to that input.
    run({"convert", out, "videoCodec=libx264", "width=160", "height=90", "audioCodec=aac", "channels=1",
         "extraParams=-preset ultrafast", "-i", uri::ofBlurayFile(test::makeBlurayFolder(), 1),
         QString("audioStreamId=%1").arg(test::bluray::FrenchPid)});
    EXPECT_NEAR(test::probe(out).duration(), test::bluray::ClipSeconds, 0.1);
    EXPECT_NEAR(pitchAt(test::samplesOf(out), 1.0), 330, 15);
}

TEST(BluraySource, APlaylistThatStartsInsideItsFirstClipStartsThere)
{
    const QString disc = test::makeBlurayFolder();
    const QString stream = disc + "/BDMV/STREAM/";
    // The playlist is written anew from the same two clips, with the first one entered 2.0 s in.
    test::writeFileAt(
        disc + "/BDMV/PLAYLIST/00001.mpls",
        test::bluray::playlistOf({test::readFile(stream + "00001.m2ts"), test::readFile(stream + "00002.m2ts")}, 2.0));
    AVFileMediaInfo info{};
    ASSERT_TRUE(QFFPreviewWrapper::GetFileInfo(uri::ofBlurayPlaylist(disc, 1), &info));
    EXPECT_NEAR(info.duration, test::bluray::PlaylistSeconds - 2, 0.1);

    const COOutput playlist = soundAndPictures("playlist.mp4", {160, 90});
    ASSERT_FALSE(test::convert(playlist, {discInput(uri::ofBlurayPlaylist(disc, 1))}).failed);
    // The reference is the first clip's file trimmed to start at 2.0 s, so 0.5 s into either
    // output is 2.5 s of that clip.
    CIInput clip = discInput(uri::ofBlurayFile(disc, 1));
    clip.trimStart = 2.0;
    clip.trimLength = 1.0;
    const COOutput reference = soundAndPictures("reference.mp4", {160, 90});
    ASSERT_FALSE(test::convert(reference, {clip}).failed);

    EXPECT_NEAR(test::probe(uri::pathOf(playlist)).duration(), test::bluray::PlaylistSeconds - 2, 0.1);
    EXPECT_LT(test::distance(test::meanColor(test::frameAt(uri::pathOf(playlist), 0.5)),
                             test::meanColor(test::frameAt(uri::pathOf(reference), 0.5))),
              4);
    EXPECT_TRUE(isBars(test::frameAt(uri::pathOf(playlist), 3.7)));
    // The join moves forward by the 2 s left out, for sound as for the picture.
    EXPECT_NEAR(pitchChange(test::samplesOf(uri::pathOf(playlist))), test::bluray::ClipSeconds - 2, 0.08);
}

TEST(DiscSource, ProbingIsSafeOnSeveralThreadsAtOnce)
{
    const QString dvd = test::makeDvdFolder(), bluray = test::makeBlurayFolder();
    const QStringList sources = {dvdTitle(dvd, 1), dvdTitle(dvd, 2, 1), uri::ofBlurayPlaylist(bluray, 1),
                                 uri::ofBlurayFile(bluray, 2)};
    // Eight threads make three probes each. Thread 3 takes sources 3, 0 and 1, and threads four
    // apart take the same source in the same round, so one disc is also read by two at once.
    std::vector<std::thread> threads;
    std::atomic_int probed{0};
    for (int i = 0; i < 8; ++i) {
        // The thread's number is captured by value because the loop goes on changing it. The list
        // is only read, the counter is atomic, and each thread fills its own record.
        threads.emplace_back([&sources, &probed, i] {
            AVFileMediaInfo info{};
            for (int round = 0; round < 3; ++round)
                probed += QFFPreviewWrapper::GetFileInfo(sources[(i + round) % sources.size()], &info);
        });
    }
    // The threads are joined before the count is read and before the list they refer to goes away.
    for (std::thread& thread : threads)
        thread.join();
    // 8 threads × 3 rounds: each successful probe adds one, so a single failure shows.
    EXPECT_EQ(probed, 24);
}
