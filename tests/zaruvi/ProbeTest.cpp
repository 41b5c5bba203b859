/*
 * Probes files whose properties are known because ffmpeg has just made them, or because a test
 * wrote their bytes itself. Most tests go through probed, which expects success and returns the
 * record; refusals and thumbnails call QFFPreviewWrapper directly, since they also look at the
 * reason or the picture. The cases cover the description of streams, durations that must be
 * measured, files to refuse, odd file names and calls from several threads.
 */
#include "zaruvi/QFFPreviewWrapper.h"

#include "support/Support.h"

#include <QDir>

#include <thread>

namespace {

AVFileMediaInfo probed(const QString& file)
{
    AVFileMediaInfo info{};
    EXPECT_TRUE(QFFPreviewWrapper::GetFileInfo(file, &info)) << file.toStdString();
    return info;
}

/// MP4 whose headers state all ones, "unknown", for every duration, as some fragmented files do.
QByteArray withUnknownDurations(QByteArray mp4)
{
    // Where the duration of a box of version 0 lies after its type.
    for (const auto& [box, offset] : {std::pair{"mvhd", 20}, std::pair{"mdhd", 20}, std::pair{"tkhd", 24}}) {
        // The index points at the box's type. In mvhd and mdhd the type, version with flags, two
        // dates and the timescale take 5 × 4 = 20 bytes before the duration; tkhd has a track
        // number and a reserved field instead of the timescale, so 6 × 4 = 24.
        for (qsizetype at = mp4.indexOf(box); at >= 0; at = mp4.indexOf(box, at + 4)) {
            // Version 1 boxes have 64-bit dates and durations, which lie at other offsets, so they
            // are left alone. Four bytes replace four, which keeps the box sizes and every offset
            // in the file valid.
            if (mp4[at + 4] == 0)
                mp4.replace(at + offset, 4, QByteArray(4, '\xff'));
        }
    }
    return mp4;
}

} // namespace

TEST(Probe, DescribesPictureAndSound)
{
    const QString file = test::makeClip(
        "clip.mkv",
        {2, "testsrc2=size=720x576:rate=25,setsar=16/15", "sine=sample_rate=44100,aformat=channel_layouts=5.1", {}});
    const AVFileMediaInfo info = probed(file);

    EXPECT_NEAR(info.duration, 2, 0.05);
    EXPECT_EQ(info.videoCount, 1);
    EXPECT_EQ(QSize(info.width, info.height), QSize(720, 576));
    // Pixels of 16:15 make 720 columns as wide as 768 square ones, and 768:576 reduces to 4:3. The
    // size itself stays in stored pixels.
    EXPECT_EQ(QSize(info.aspectNum, info.aspectDen), QSize(4, 3)) << "reduced display aspect, not the pixels'";
    EXPECT_EQ(QSize(info.frameRateNum, info.frameRateDen), QSize(25, 1));
    EXPECT_STREQ(info.videoCodec, "h264");
    // ASSERT, because the lines below read the first audio entry.
    ASSERT_EQ(info.audioCount, 1);
    EXPECT_EQ(info.audioStreams[0].sampleRate, 44100);
    EXPECT_EQ(info.audioStreams[0].channels, 6);
    EXPECT_STREQ(info.audioStreams[0].channelLayout, "5.1");
    EXPECT_NE(info.audioStreams[0].streamId, info.videoStreamId);
}

TEST(Probe, TellsInterlacedPictures)
{
    const QString progressive = test::makeClip("progressive.mp4", {1, "testsrc2=size=320x240:rate=25", "", {}});
    // Both clips have the same moving content and differ only in how it is coded, so the answer
    // must come from the stream's own marking and not from comb patterns in the picture.
    const QString interlaced = test::makeClip(
        "interlaced.mp4", {1, "testsrc2=size=320x240:rate=25", "", {"-flags", "+ildct+ilme", "-x264-params", "tff=1"}});
    EXPECT_EQ(probed(progressive).interlaced, 0);
    EXPECT_EQ(probed(interlaced).interlaced, 1);
}

TEST(Probe, ARotatedClipIsDescribedUpright)
{
    const QString plain = test::makeClip("plain.mp4", {1, "testsrc2=size=160x120:rate=25", "", {}});
    const QString turned = test::path("turned.mp4");
    // The stream is copied, so its pictures stay 160 × 120 and only the rotation note is added.
    // Width, height and aspect are exchanged by the probe.
    test::ffmpeg({"-i", plain, "-c", "copy", "-metadata:s:v", "rotate=90", turned});

    AVFileMediaInfo info{};
    QImage thumbnail;
    bool got = false;
    ASSERT_TRUE(QFFPreviewWrapper::GetFileInfoAndThumbnail(turned, &info, {160, 160}, thumbnail, got));
    EXPECT_EQ(QSize(info.width, info.height), QSize(120, 160));
    EXPECT_EQ(QSize(info.aspectNum, info.aspectDen), QSize(3, 4));
    EXPECT_EQ(thumbnail.size(), QSize(120, 160)) << "the thumbnail is upright too";
}

TEST(Probe, CoverArtIsNotVideo)
{
    const QString cover = test::makeClip("cover.png", {0.04, "color=red:size=64x64", "", {"-frames:v", "1"}});
    const QString sound = test::makeClip("song.wav", {1, "", "sine", {}});
    const QString song = test::path("song.mp3");
    // The attached_pic mark is what tells a cover from a video stream of a single picture.
    test::ffmpeg(
        {"-i", sound, "-i", cover, "-map", "0", "-map", "1", "-c:v", "png", "-disposition:v", "attached_pic", song});

    const AVFileMediaInfo info = probed(song);
    EXPECT_EQ(info.videoCount, 0);
    EXPECT_EQ(info.audioCount, 1);
    // Even without video the denominator must not be zero, so that a frame rate can be computed
    // without dividing by it.
    EXPECT_NE(info.frameRateDen, 0);
}

TEST(Probe, ADurationThatTheContainerDoesNotStateIsMeasured)
{
    // Matroska written as a stream carries no duration; a raw elementary stream not even timestamps; and the
    // duration of an MP3 of varying rate without its header is only a guess from the bitrate.
    const struct {
        const char* name;
        test::Clip clip;
    } cases[] = {
        {"stream.mkv", {3, "testsrc2=size=160x120:rate=25", "", {"-f", "matroska"}}},
        {"raw.h264", {3, "testsrc2=size=160x120:rate=25", "", {"-f", "h264"}}},
        {"vbr.mp3",
         {3,
          "",
          "sine=f=300:d=1.5,apad=whole_dur=1.5[a];anoisesrc=d=1.5[b];[a][b]concat=v=0:a=1",
          {"-c:a", "libmp3lame", "-q:a", "2", "-write_xing", "0"}}},
    };
    // The MP3 begins with a plain tone and ends in noise, which needs far more bits, so a bitrate
    // taken from its start would give a wrong length.
    for (const auto& testCase : cases)
        EXPECT_NEAR(probed(test::makeClip(testCase.name, testCase.clip)).duration, 3, 0.1) << testCase.name;

    const QString fragmented = test::makeClip(
        "made.mp4", {3,
                     "testsrc2=size=160x120:rate=30000/1001",
                     "sine",
                     {"-c:a", "aac", "-movflags", "frag_keyframe+empty_moov", "-video_track_timescale", "30000"}});
    // Taken literally, 0xffffffff ticks at the video track's 30000 a second would be about 143,165
    // seconds, so the 3 seconds have to come from the fragments.
    EXPECT_NEAR(probed(test::writeFile("fragmented.mp4", withUnknownDurations(test::readFile(fragmented)))).duration, 3,
                0.1);
}

TEST(Probe, RefusesWhatIsNotMediaAndSaysWhy)
{
    const struct {
        const char* name;
        QString file;
        const char* reason;
    } cases[] = {
        {"missing", test::path("missing.mp4"), "No such file"},
        {"empty", test::writeFile("empty.mp4", {}), "Not a media file"},
        {"text", test::writeFile("notes.mp4", QByteArray("just some words\n").repeated(200)), "Not a media file"},
        {"folder",
         [] {
             QDir().mkpath(test::path("folder.mp4"));
             return test::path("folder.mp4");
         }(),
         "folder.mp4"},
        {"subtitles alone", test::writeFile("words.srt", "1\n00:00:00,000 --> 00:00:01,000\nHello\n"),
         "The source has neither pictures nor sound."},
    };
    // The loaders show only that a probe failed; the log says why.
    static QStringList logged;
    // The list is static because a message handler is a plain function pointer, whose lambda can't
    // capture locals. It therefore outlives the test and has to be emptied when the test is
    // repeated.
    logged.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& message) {
            // Other categories may log during the probes and would blur the count.
            if (QByteArray(context.category) == "vuridod.engine.probe")
                logged << message;
        });
    for (const auto& testCase : cases) {
        AVFileMediaInfo info{};
        QString reason;
        EXPECT_FALSE(QFFPreviewWrapper::GetFileInfo(testCase.file, &info, reason)) << testCase.name;
        EXPECT_TRUE(reason.contains(testCase.reason)) << testCase.name << ": " << reason.toStdString();
        QImage thumbnail;
        // Starts as true, so the check below shows that the refusing call itself clears it.
        bool got = true;
        EXPECT_FALSE(QFFPreviewWrapper::GetFileInfoAndThumbnail(testCase.file, &info, {80, 60}, thumbnail, got));
        EXPECT_FALSE(got);
        // Two lines, one from each of the calls above. Both are matched against the reason of the
        // first, so the two calls must agree on it.
        EXPECT_EQ(logged.filter(testCase.file + "\" can't be probed: " + reason).size(), 2)
            << testCase.name << ": " << logged.join('\n').toStdString();
    }
    // The checks in the loop are EXPECTs, which don't leave the test, so the previous handler is
    // put back even after a failure.
    qInstallMessageHandler(previous);
}

TEST(Probe, TakesAnyCharacterInAPathLiterally)
{
    // The names hold characters with a meaning elsewhere: quotes and commas in filter
    // descriptions, a colon after a protocol, %d in numbered image sequences.
    for (const QString name : {"it's \"quoted\".mp4", "a:b,c.mp4", "100%d.mp4", "файл 視頻.mp4", "ufile:x.mp4"}) {
        // The clip is made under a plain name and then renamed, so the odd name never passes
        // through the ffmpeg program. Renaming uses the clip up, hence a new one for each name.
        const QString file = test::makeClip("source.mp4", {1, "testsrc2=size=160x120:rate=25", "", {}});
        const QString renamed = test::path(name);
        // QFile::rename doesn't overwrite, so a file left from an earlier run would make it fail.
        QFile::remove(renamed);
        ASSERT_TRUE(QFile::rename(file, renamed));
        EXPECT_EQ(probed(renamed).width, 160) << name.toStdString();
    }
}

TEST(Probe, TheThumbnailComesFromALittleWayIn)
{
    // Black at first, then white: a thumbnail of the first picture would be black.
    const QString file = test::makeClip(
        "fade.mp4", {6, "color=black:size=320x240:rate=25,drawbox=color=white:t=fill:enable='gte(t,1)'", "", {}});
    AVFileMediaInfo info{};
    QImage thumbnail;
    bool got = false;
    ASSERT_TRUE(QFFPreviewWrapper::GetFileInfoAndThumbnail(file, &info, {160, 120}, thumbnail, got));
    ASSERT_TRUE(got);
    EXPECT_EQ(thumbnail.size(), QSize(160, 120));
    // White starts at 1 second of 6, so a bright thumbnail must have been taken at or after that
    // point.
    EXPECT_GT(test::meanColor(thumbnail).lightness(), 200);

    const QString sound = test::makeClip("sound.wav", {1, "", "sine", {}});
    // Sound alone is a success without a thumbnail. The flag is still true from the call above, so
    // this also shows that it is reset.
    ASSERT_TRUE(QFFPreviewWrapper::GetFileInfoAndThumbnail(sound, &info, {160, 120}, thumbnail, got));
    EXPECT_FALSE(got);
}

TEST(Probe, IsSafeOnSeveralThreadsAtOnce)
{
    const QString file = test::makeClip("clip.mp4", {2, "testsrc2=size=160x120:rate=25", "sine", {}});
    // Sized before any thread starts and not resized afterwards, so the references that the
    // threads hold stay valid.
    std::vector<AVFileMediaInfo> infos(8);
    std::vector<std::thread> threads;
    for (AVFileMediaInfo& info : infos) {
        // Each thread writes only its own record and has its own copy of the path. Checks wait
        // until all have been joined.
        threads.emplace_back([&info, file] {
            QImage thumbnail;
            bool got = false;
            QFFPreviewWrapper::GetFileInfoAndThumbnail(file, &info, {80, 60}, thumbnail, got);
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (const AVFileMediaInfo& info : infos) {
        EXPECT_EQ(info.width, 160);
        EXPECT_EQ(info.audioCount, 1);
    }
}
