/*
 * Converts a short clip with every profile of the six listed catalogue groups and probes each
 * result for what the profile promises: container, codecs, channels, sample rate and frame size.
 * The group ID is the test parameter, so groups pass or fail separately. For each profile, convert
 * turns its fields into arguments for a separate driver program, and the tables translate the
 * engine's format and encoder names into those the prober reports. Without the driver the tests
 * are skipped.
 */
#include "Catalogue.h"

#include "vavuridu/VavuriduItem.h"
#include "vavuridu/VavuriduModel.h"

#include "support/Support.h"
#include "zaruvi/Records.h"

#include "support/Media.h"

namespace {

/// What a prober calls the files and streams that our engine writes under its own names.
const QHash<QString, QString> ProbedContainer = {{"mp4", "mov,mp4,m4a,3gp,3g2,mj2"},
                                                 {"mov", "mov,mp4,m4a,3gp,3g2,mj2"},
                                                 {"ipod", "mov,mp4,m4a,3gp,3g2,mj2"},
                                                 {"psp", "mov,mp4,m4a,3gp,3g2,mj2"},
                                                 {"3gp", "mov,mp4,m4a,3gp,3g2,mj2"},
                                                 {"3g2", "mov,mp4,m4a,3gp,3g2,mj2"},
                                                 {"matroska", "matroska,webm"},
                                                 {"webm", "matroska,webm"},
                                                 {"asf", "asf"},
                                                 {"avi", "avi"},
                                                 {"mpegts", "mpegts"},
                                                 {"mpeg", "mpeg"},
                                                 {"vob", "mpeg"},
                                                 {"dv", "dv"},
                                                 {"flv", "flv"},
                                                 {"swf", "swf"},
                                                 {"amv", "avi"},
                                                 {"mp3", "mp3"},
                                                 {"mp2", "mp3"},
                                                 {"adts", "aac"},
                                                 {"ac3", "ac3"},
                                                 {"aiff", "aiff"},
                                                 {"au", "au"},
                                                 {"flac", "flac"},
                                                 {"ogg", "ogg"},
                                                 {"wav", "wav"}};
// Lists only the encoders whose name differs from that of the codec they write.
const QHash<QString, QString> ProbedCodec = {{"libx264", "h264"},   {"libx265", "hevc"},     {"libvpx-vp9", "vp9"},
                                             {"libvpx", "vp8"},     {"flv", "flv1"},         {"libfaac", "aac"},
                                             {"libmp3lame", "mp3"}, {"libvorbis", "vorbis"}, {"libopus", "opus"}};

// An encoder that is not in the table stands for itself: "libx264" becomes "h264", while "ac3"
// stays "ac3". The container table has no such fallback, so a new format needs an entry there.
QString probedCodec(const QString& encoder)
{
    return ProbedCodec.value(encoder, encoder);
}

/// The engine's driver, which converts with the engine's public classes and no window.
QString engineDriver()
{
    return QCoreApplication::applicationDirPath() + "/engine-driver";
}

/// Converts a source with a profile's output record, as a task that uses the profile does.
bool convert(const VavuriduItem& profile, const QString& source, const QString& target, QString& log)
{
    // These fields apply to sound and video profiles alike. Each is a key=value argument, with
    // numbers written as text.
    QStringList fields = {
        "formatName=" + profile.formatName,
        "audioOnly=" + QString::number(profile.audioFormat ? 1 : 0),
        "audioCodec=" + profile.audioCodecName,
        "sampleRate=" + QString::number(profile.sampleRate),
        "channels=" + QString::number(profile.channel),
        "audioBitrate=" + QString::number(profile.audioBitRate),
        "extraParams=" + profile.extraParam,
    };
    // The video fields are left out for a sound profile, which has no picture to describe.
    if (!profile.audioFormat) {
        fields << "videoCodec=" + profile.videoCodecName << "width=" + QString::number(profile.width)
               << "height=" + QString::number(profile.height) << "frameRate=" + QString::number(profile.frameRate)
               << "videoBitrate=" + QString::number(profile.videoBitRate)
               << "aspectWidth=" + QString::number(profile.displayRatioWidth)
               << "aspectHeight=" + QString::number(profile.displayRatioHeight);
    }
    // The 3D layout and depth follow the source, because they describe how the input is treated,
    // not the output record. A layout of 0 means no 3D, and then neither is passed.
    QStringList input = {"-i", uri::ofFile(source)};
    if (profile.a3DOutput)
        input << "outputType=" + QString::number(profile.a3DOutput) << "depth=" + QString::number(profile.a3DDepth);

    const test::Finished driver =
        test::execute(engineDriver(), QStringList{"convert", target, "threads=2"} + fields + input, 120'000);
    // The log is filled on success as well; only the exit code decides the result.
    log = QString::fromUtf8(driver.errors);
    return driver.code == 0;
}

// The parameter is a group ID of the catalogue.
class ShippedProfiles : public testing::TestWithParam<int> {};

} // namespace

// Each group of the catalogue, by id: HD, common, web, portable devices, sound, 3D.
INSTANTIATE_TEST_SUITE_P(Groups, ShippedProfiles, testing::Values(1, 2, 3, 4, 5, 6));

TEST_P(ShippedProfiles, ConvertThroughTheEngineIntoWhatTheyPromise)
{
    // The driver is a program of its own, so it can be absent when this test runs.
    if (!QFileInfo(engineDriver()).isExecutable())
        GTEST_SKIP() << "The engine's driver is not built yet.";
    VavuriduModel model;
    fixture::loadShipped(model);
    const QModelIndex group = model.groupModelIndex(model.groupByID(GetParam()));
    ASSERT_GT(model.rowCount(group), 0);
    const QString source = test::makeClip("source.mkv", {.seconds = 1, .options = {"-c:a", "flac"}});

    // The checks in the loop are EXPECTs, so that one bad profile does not hide the state of those
    // after it.
    for (int row = 0; row < model.rowCount(group); ++row) {
        const VavuriduItem& profile = *model.profileByModelIndex(model.index(row, 0, group));
        const std::string name = profile.nativeName().toStdString();
        // The extension brings its own dot: profile 7 with ".mkv" would be written to "out/7.mkv".
        // The ID keeps profiles with the same extension apart.
        const QString target = test::path(QString("out/%1%2").arg(profile.profileID()).arg(profile.formatExt));
        QString log;
        EXPECT_TRUE(convert(profile, source, target, log)) << name << '\n' << log.toStdString();
        // With no file there is nothing to probe, and the failure has been reported above.
        if (!QFile::exists(target))
            continue;

        const test::Probe probed = test::probe(target);
        EXPECT_EQ(probed.format["format_name"].toString(), ProbedContainer.value(profile.formatName)) << name;
        EXPECT_EQ(probed.audio["codec_name"].toString(), probedCodec(profile.audioCodecName)) << name;
        EXPECT_EQ(probed.audio["channels"].toInt(), profile.channel) << name;
        // The prober gives the sample rate as text but the channel count as a number, hence the
        // extra step through a string.
        EXPECT_EQ(probed.audio["sample_rate"].toString().toInt(), profile.sampleRate) << name;
        if (profile.audioFormat) {
            EXPECT_TRUE(probed.video.isEmpty()) << name;
            continue;
        }
        EXPECT_EQ(probed.video["codec_name"].toString(), probedCodec(profile.videoCodecName)) << name;
        // A 3D layout can change the frame, so the profile's size is not compared directly: two
        // full views of 720*576 side by side make 1440*576.
        EXPECT_EQ(probed.size(), stereo::frameSize({profile.width, profile.height}, profile.a3DOutput)) << name;
    }
}
