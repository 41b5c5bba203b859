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
    EXPECT_EQ(QSize(info.aspectNum, info.aspectDen), QSize(4, 3)) << "reduced display aspect, not the pixels'";
    EXPECT_EQ(QSize(info.frameRateNum, info.frameRateDen), QSize(25, 1));
    EXPECT_STREQ(info.videoCodec, "h264");
    ASSERT_EQ(info.audioCount, 1);
    EXPECT_EQ(info.audioStreams[0].sampleRate, 44100);
    EXPECT_EQ(info.audioStreams[0].channels, 6);
    EXPECT_STREQ(info.audioStreams[0].channelLayout, "5.1");
    EXPECT_NE(info.audioStreams[0].streamId, info.videoStreamId);
}

TEST(Probe, ARotatedClipIsDescribedUpright)
{
    const QString plain = test::makeClip("plain.mp4", {1, "testsrc2=size=160x120:rate=25", "", {}});
    const QString turned = test::path("turned.mp4");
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
    test::ffmpeg(
        {"-i", sound, "-i", cover, "-map", "0", "-map", "1", "-c:v", "png", "-disposition:v", "attached_pic", song});

    const AVFileMediaInfo info = probed(song);
    EXPECT_EQ(info.videoCount, 0);
    EXPECT_EQ(info.audioCount, 1);
    EXPECT_NE(info.frameRateDen, 0);
}

TEST(Probe, ADurationThatTheContainerDoesNotStateIsMeasured)
{
    // Matroska written as a stream carries no duration; a raw elementary stream not even timestamps.
    for (const QString name : {"stream.mkv", "raw.h264"}) {
        const QString file = test::makeClip(
            name, {3, "testsrc2=size=160x120:rate=25", "", {"-f", name.endsWith("mkv") ? "matroska" : "h264"}});
        EXPECT_NEAR(probed(file).duration, 3, 0.1) << name.toStdString();
    }
}

TEST(Probe, RefusesWhatIsNotMedia)
{
    const struct {
        const char* name;
        QString file;
    } cases[] = {
        {"missing", test::path("missing.mp4")},
        {"empty", test::writeFile("empty.mp4", {})},
        {"text", test::writeFile("notes.mp4", QByteArray("just some words\n").repeated(200))},
        {"folder",
         [] {
             QDir().mkpath(test::path("folder.mp4"));
             return test::path("folder.mp4");
         }()},
    };
    for (const auto& testCase : cases) {
        AVFileMediaInfo info{};
        EXPECT_FALSE(QFFPreviewWrapper::GetFileInfo(testCase.file, &info)) << testCase.name;
    }
}

TEST(Probe, TakesAnyCharacterInAPathLiterally)
{
    for (const QString name : {"it's \"quoted\".mp4", "a:b,c.mp4", "100%d.mp4", "файл 視頻.mp4", "ufile:x.mp4"}) {
        const QString file = test::makeClip("source.mp4", {1, "testsrc2=size=160x120:rate=25", "", {}});
        const QString renamed = test::path(name);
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
    EXPECT_GT(test::meanColor(thumbnail).lightness(), 200);

    const QString sound = test::makeClip("sound.wav", {1, "", "sine", {}});
    ASSERT_TRUE(QFFPreviewWrapper::GetFileInfoAndThumbnail(sound, &info, {160, 120}, thumbnail, got));
    EXPECT_FALSE(got);
}

TEST(Probe, IsSafeOnSeveralThreadsAtOnce)
{
    const QString file = test::makeClip("clip.mp4", {2, "testsrc2=size=160x120:rate=25", "sine", {}});
    std::vector<AVFileMediaInfo> infos(8);
    std::vector<std::thread> threads;
    for (AVFileMediaInfo& info : infos) {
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
