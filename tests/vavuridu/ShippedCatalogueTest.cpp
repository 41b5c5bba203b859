/*
 * These tests load the shipped profile catalogue and check it against the code that consumes it.
 * The first looks at the starting profile and the groups, the second compares each profile's own
 * values with its lists of choices, and the third steps through the settings dialog's sound
 * choices and opens an output file for what the dialog accepts. The last test loads the input
 * filter from the same database and asks it about file extensions. Nothing is shared between
 * tests: each builds its own model or filter, and must load it before any lookup.
 */
#include "Catalogue.h"

#include "vavuridu/FfFileInputFilter.h"
#include "vavuridu/VavuriduAllGroup.h"
#include "vavuridu/VavuriduItem.h"
#include "vavuridu/VavuriduModel.h"
#include "vavuridu/VavuriduRecentGroup.h"
#include "vavuridu/VavuriduUserGroup.h"
#include "vavuridu/widgets/VavuriduBox.h"
#include "vavuridu/widgets/VavuriduSettingDlg.h"

#include "framework/ZyProductInfo.h"

#include "support/Support.h"
#include "zaruvi/convert/OutputFile.h"

#include <QSet>

#include <set>
#include <tuple>

namespace {

// Takes the part before the first '$' of each comma-separated entry, so "a$b,c" gives "a" and "c".
// An empty list still gives one empty value, because split keeps empty parts, so a membership
// check on it fails rather than passing over nothing.
QStringList valuesOf(const QString& list)
{
    QStringList values;
    for (const QString& entry : list.split(','))
        values.append(entry.section('$', 0, 0));
    return values;
}

} // namespace

TEST(ShippedCatalogue, StartsWithFullHdH264AtTheSourceRate)
{
    VavuriduModel model;
    fixture::loadShipped(model);
    const ZyProductInfo* product = ZyProductInfo::instance();
    // The product parameters are text. toInt turns a missing or malformed one into 0, and the
    // lookup then runs with that number.
    const QModelIndex start = model.indexByGroupIDAndProfileID(product->extendParam("profile_group_id").toInt(),
                                                               product->extendParam("profile_item_id").toInt());
    const VavuriduItem* profile = model.profileByModelIndex(start);
    // The fatal form is needed here, since the lines below read through the pointer.
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(std::tie(profile->formatExt, profile->formatName, profile->videoCodecName, profile->audioCodecName),
              std::make_tuple(".mp4", "mp4", "libx264", "libfaac"));
    EXPECT_EQ(QSize(profile->width, profile->height), QSize(1920, 1080));
    // -1 stands for keeping the source's frame rate, so it is a real setting and not a missing
    // value.
    EXPECT_EQ(profile->frameRate, -1);

    QStringList groups;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex group = model.index(row, 0);
        groups.append(group.data().toString());
        EXPECT_FALSE(model.groupByModelIndex(group)->icon().isNull()) << groups.last().toStdString();
        const VavuriduGroup* shown = model.groupByModelIndex(group);
        // The recent and user-defined groups are exempt from the row check, as the expectation
        // covers only groups that the catalogue itself has to fill.
        if (shown != static_cast<VavuriduGroup*>(model.groupRecentUsed()) &&
            shown != static_cast<VavuriduGroup*>(model.groupUserDefined())) {
            EXPECT_GT(model.rowCount(group), 0) << groups.last().toStdString();
        }
    }
    // The order counts as well as the names: row 6, used below, is "Portable Devices" only while
    // this sequence holds.
    EXPECT_EQ(groups, QStringList({"Recent Used", "User Defined", "3D Video", "HD Video", "Common Video", "Web Video",
                                   "Portable Devices", "Audio", "All Profiles"}));
    EXPECT_TRUE(model.groupByNativeName("3D Video")->is3DGroup());
    // With three child groups among the 8 rows, five rows are left for the group's other entries.
    EXPECT_EQ(model.rowCount(model.index(6, 0)), 8) << "the portable devices include their three child groups";
    EXPECT_FALSE(model.moreIcon().isNull());
    EXPECT_FALSE(model.cudaIcon().isNull());
    EXPECT_FALSE(model.atiIcon().isNull());
}

TEST(ShippedCatalogue, CoversTheOutputFormatsWithChoicesThatHoldTheirOwnValues)
{
    VavuriduModel model;
    fixture::loadShipped(model);
    // What our engine writes, by the names it takes.
    const QSet<QString> videoEncoders = {"libx264", "libx265", "libvpx-vp9", "libvpx",  "mpeg4", "mpeg2video",
                                         "wmv2",    "flv",     "h263",       "dvvideo", "amv"};
    const QSet<QString> audioEncoders = {"libfaac", "libmp3lame", "ac3",       "mp2",       "wmav2",        "libvorbis",
                                         "libopus", "flac",       "pcm_s16le", "pcm_s16be", "adpcm_ima_amv"};
    // These sets gather values over the whole loop, so that the checks after it can ask whether at
    // least one profile offers a format.
    QSet<QString> extensions, containers, codecs;
    QSet<int> channels;

    VavuriduSettingDlg dialog;
    dialog.init(&model, {}, nullptr, nullptr);
    auto* box = test::child<VavuriduBox>(dialog, "cmbProfile");
    // The rows under this group drive the loop, so a profile that is not listed there goes
    // unchecked.
    const QModelIndex all = model.groupModelIndex(model.groupAll());
    for (int row = 0; row < model.rowCount(all); ++row) {
        const VavuriduItem* profile = model.profileByModelIndex(model.index(row, 0, all));
        const std::string name = profile->nativeName().toStdString();
        extensions.insert(profile->formatExt);
        containers.insert(profile->formatName);
        // Video and audio encoder names go into one set, and an audio profile adds its empty video
        // name too.
        codecs << profile->videoCodecName << profile->audioCodecName;
        channels.insert(profile->channel);
        EXPECT_FALSE(profile->icon().isNull() || profile->iconLarge().isNull()) << name;

        // A video profile must name a known encoder and offer its own defaults among its choices.
        // An audio profile must leave the video encoder empty, and its picture settings are not
        // looked at.
        if (!profile->audioFormat) {
            EXPECT_TRUE(videoEncoders.contains(profile->videoCodecName)) << name;
            for (const QString& encoder : valuesOf(profile->videoCodecs))
                EXPECT_TRUE(videoEncoders.contains(encoder)) << name << ' ' << encoder.toStdString();
            EXPECT_TRUE(valuesOf(profile->videoCodecs).contains(profile->videoCodecName)) << name;
            // Resolution entries are compared whole, without cutting at '$', so 1920 by 1080 needs
            // an entry that reads exactly "1920*1080".
            EXPECT_TRUE(
                profile->resolutions.split(',').contains(QString("%1*%2").arg(profile->width).arg(profile->height)))
                << name;
            // The number is compared as text, so a profile that keeps the source rate needs an
            // entry whose value is "-1".
            EXPECT_TRUE(valuesOf(profile->frameRates).contains(QString::number(profile->frameRate))) << name;
            EXPECT_TRUE(valuesOf(profile->videoBitRates).contains(QString::number(profile->videoBitRate))) << name;
        } else {
            EXPECT_TRUE(profile->videoCodecName.isEmpty()) << name;
        }
        // The sound checks stand outside the branch: a video profile without a known audio encoder
        // fails as well.
        EXPECT_TRUE(audioEncoders.contains(profile->audioCodecName)) << name;
        for (const QString& encoder : valuesOf(profile->audioCodecs))
            EXPECT_TRUE(audioEncoders.contains(encoder)) << name << ' ' << encoder.toStdString();
        EXPECT_TRUE(valuesOf(profile->audioCodecs).contains(profile->audioCodecName)) << name;
        EXPECT_TRUE(valuesOf(profile->sampleRates).contains(QString::number(profile->sampleRate))) << name;
        EXPECT_TRUE(valuesOf(profile->channels).contains(QString::number(profile->channel))) << name;
        EXPECT_TRUE(valuesOf(profile->audioBitRates).contains(QString::number(profile->audioBitRate))) << name;

        // The settings dialog takes every profile as it stands.
        box->setCurrentItemIndex(model.index(row, 0, all));
        // A fresh item for each profile keeps values read for the previous one from hiding a
        // failure.
        VavuriduItem settings;
        EXPECT_TRUE(dialog.getUserSettings(&settings)) << name;
    }

    // The leading dot is part of the stored extension, unlike the input filter's extensions in the
    // last test.
    for (const char* extension : {".3gp", ".3g2",  ".asf", ".avi", ".dv",  ".vob", ".flv",  ".ts",  ".mov", ".mp4",
                                  ".m4v", ".wmv",  ".mpg", ".mkv", ".swf", ".amv", ".webm", ".aac", ".ac3", ".aiff",
                                  ".au",  ".flac", ".mp3", ".m4a", ".mp2", ".ogg", ".mka",  ".wav", ".wma"})
        EXPECT_TRUE(extensions.contains(extension)) << extension;
    // The container is looked up by name because an extension does not tell which container writes
    // the file.
    EXPECT_TRUE(containers.contains("psp"));
    EXPECT_TRUE(codecs.contains("libx265") && codecs.contains("libvpx-vp9"));
    EXPECT_TRUE(channels.contains(6));
}

// Walks every profile, encoder, sample rate, channel count and bit rate that the combo boxes hold,
// drops what the dialog refuses, and opens a real output file for each distinct remainder. The
// profile has to be selected first and the encoder next, since the inner loops read the boxes as
// those selections leave them.
TEST(ShippedCatalogue, EverySoundChoiceThatTheDialogTakesOpensItsEncoder)
{
    VavuriduModel model;
    fixture::loadShipped(model);
    VavuriduSettingDlg dialog;
    dialog.init(&model, {}, nullptr, nullptr);
    auto* box = test::child<VavuriduBox>(dialog, "cmbProfile");
    auto* codecs = test::child<QComboBox>(dialog, "cmbAudioCodecs");
    auto* rates = test::child<QComboBox>(dialog, "cmbSampleRates");
    auto* channels = test::child<QComboBox>(dialog, "cmbChannels");
    auto* bitrates = test::child<QComboBox>(dialog, "cmbAudioBitrates");
    const QString folder = test::path("sweep");
    ASSERT_TRUE(QDir().mkpath(folder));

    // Many profiles share their lists: each container and sound setting is opened once. The video encoder is
    // opened too only where the container can't be written without pictures.
    std::set<std::tuple<QString, QString, int, int, int>> opened;
    // Counts refusals before duplicates are filtered out, so the same refused setting counts again
    // for each profile that offers it.
    int refused = 0;
    const QModelIndex all = model.groupModelIndex(model.groupAll());
    for (int row = 0; row < model.rowCount(all); ++row) {
        box->setCurrentItemIndex(model.index(row, 0, all));
        const VavuriduItem& profile = *model.profileByModelIndex(model.index(row, 0, all));
        for (int c = 0; c < codecs->count(); ++c) {
            codecs->setCurrentIndex(c); // the channels follow the encoder
            const QString codec = codecs->itemData(c).toString();
            // Rate, channels and bit rate are read from the item data without being selected, so
            // these loops cause no further changes in the boxes they walk.
            for (int r = 0; r < rates->count(); ++r)
                for (int n = 0; n < channels->count(); ++n)
                    for (int b = 0; b < bitrates->count(); ++b) {
                        const int rate = rates->itemData(r).toInt(), count = channels->itemData(n).toInt();
                        const int bitrate = bitrates->itemData(b).toInt();
                        if (count == 6 && !dialog.allows51(codec))
                            continue; // the dialog refuses the channels when they are picked
                        // The reason text is required by the call but not examined; only the
                        // verdict matters here.
                        if (QString why; !VavuriduSettingDlg::isAudioParameterValid(codec, rate, count, bitrate, why)) {
                            ++refused;
                            continue;
                        }
                        // insert reports false in second when the tuple is already there. If two
                        // profiles both give mp4, libfaac, 44100, 2 and 128000, only the first is
                        // opened, with its own extension, extra parameters and picture settings.
                        if (!opened.insert({profile.formatName, codec, rate, count, bitrate}).second)
                            continue;
                        // The empty braces give the fields not set below their zero or default
                        // values, so nothing carries over from the previous combination.
                        COOutput output{};
                        record::setText(output.formatName, profile.formatName);
                        record::setText(output.audioCodec, codec);
                        record::setText(output.extraParams, profile.extraParam);
                        output.sampleRate = rate;
                        output.channels = count;
                        output.audioBitrate = bitrate;
                        const QString file = folder + "/out" + profile.formatExt;
                        record::setText(output.outputUri, uri::ofFile(file));
                        // Works on the shared output record by reference. The call without video
                        // must come first, because the call with video fills in picture fields
                        // that nothing clears afterwards.
                        const auto open = [&](bool video) {
                            if (video) {
                                record::setText(output.videoCodec, profile.videoCodecName);
                                output.width = profile.width;
                                output.height = profile.height;
                                output.frameRate = profile.frameRate;
                                output.videoBitrate = profile.videoBitRate;
                            }
                            output.audioOnly = !video;
                            QString error;
                            QStringList log;
                            const auto plan = convert::OutputPlan::of(
                                output, video, true, {25, 1}, {profile.width, profile.height}, 0, 0, error, log);
                            // A plan may not come about. The size then stays empty, and the &&
                            // below keeps the missing plan from being dereferenced.
                            convert::PictureFormat picture;
                            picture.size = plan ? plan->eye : QSize();
                            return plan && convert::OutputFile::open(file, *plan, picture, error, log);
                        };
                        // The second attempt runs only when sound alone fails and the profile has
                        // video; an audio profile gets no second chance.
                        EXPECT_TRUE(open(false) || (!profile.audioFormat && open(true)))
                            << profile.nativeName().toStdString() << ": " << codec.toStdString() << ' ' << rate
                            << " Hz, " << count << " channels, " << bitrate << " bit/s";
                    }
        }
    }
    // Guards against an empty sweep: with no profiles or empty boxes the loops would run no check
    // and the test would pass.
    EXPECT_GT(opened.size(), 500u);
    EXPECT_GT(refused, 0) << "the dialog refuses what its encoders refuse";
}

TEST(ShippedCatalogue, AcceptsTheCommonSourcesAndCueSheets)
{
    FfFileInputFilter filter;
    ASSERT_TRUE(filter.loadFileInputFilterFromDB(fixture::shippedDatabase(),
                                                 ZyProductInfo::instance()->extendParam("input_set_id").toInt()));
    // The capitals in "MKV" check that case does not matter.
    for (const char* extension : {"mp4", "MKV", "avi", "mov", "wmv", "flv", "webm", "ts", "m2ts", "vob", "mpg", "3gp",
                                  "mp3", "wav", "flac", "m4a", "ogg", "cue"})
        EXPECT_TRUE(filter.isInputFileExtSupported(extension)) << extension;
    EXPECT_FALSE(filter.isInputFileExtSupported("txt"));
    EXPECT_FALSE(filter.isInputFileExtSupported(""));
    const QString dialogFilter = filter.openFileInputfilterString();
    EXPECT_TRUE(dialogFilter.startsWith("All Supported Files (*.mp4 ")) << dialogFilter.toStdString();
    // Patterns inside one filter must be separated by a space: "(*.mp4 *.avi)" passes, while
    // "(*.mp4;*.avi)" contains ";*." and fails. The ";;" between whole filters is followed by a
    // name, so it passes.
    EXPECT_FALSE(dialogFilter.contains(';' + QString("*.")) || dialogFilter.contains("; ")) << "the dialog's separator";
    EXPECT_TRUE(dialogFilter.contains(";;Supported Audio Files (") && dialogFilter.contains(";;CUE Sheets (*.cue)"));
}
