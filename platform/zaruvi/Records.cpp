/*
 * Backs the watermark path handles with a process-wide table, pins the byte layout of the records
 * at compile time, and fills in an input's edits once its source is probed. fromUtf8() turns a
 * path into a number small enough for a record and path() turns it back, both under the same lock.
 * The numbers mean something only in the process that gave them out, since the table lives in
 * memory alone. resetAfterLoad() reads the record's own mediaInfo, so that has to be filled first.
 */
#include "zaruvi/Records.h"

#include <QByteArrayList>

#include <mutex>
#include <type_traits>

namespace {

/// Every path that ever got a handle; handle n is entry n - 1. Entries stay, which is why handles can't dangle.
struct InternedPaths {
    std::mutex mutex;
    QByteArrayList paths; ///< Guarded by mutex.
};

// Built on first use, which C++ makes thread-safe, so a handle can be made even while other static
// objects are being initialised.
InternedPaths& interned()
{
    static InternedPaths table;
    return table;
}

} // namespace

// Equal paths get equal handles, so comparing ids compares the paths' bytes. The first path stored
// gets 1, the next new one 2, and the first one asked for again still gets 1. Both searches run
// from the start of the list, so the cost grows with the number of distinct paths.
PathHandle PathHandle::fromUtf8(const QByteArray& path)
{
    if (path.isEmpty())
        return {};
    auto& [mutex, paths] = interned();
    // Held from the search through the append to the final lookup: with separate locks, two
    // threads could both miss a path and store it twice.
    const std::lock_guard lock(mutex);
    if (!paths.contains(path))
        paths.append(path);
    return {std::uint32_t(paths.indexOf(path) + 1)};
}

QString PathHandle::path() const
{
    auto& [mutex, paths] = interned();
    const std::lock_guard lock(mutex);
    // Handle 0 becomes index -1, and QList::value() answers an index outside the list with an
    // empty byte array, so the zero handle gives an empty string without a test of its own.
    return QString::fromUtf8(paths.value(qsizetype(id) - 1));
}

// Hosts and the engine exchange the records as raw bytes, so their layout must never move.

static_assert(std::is_trivial_v<CIInput> && std::is_trivial_v<COOutput>);

// partMask ends at 516 and padding1 fills the gap to 520, where the doubles of effect start on a
// multiple of 8. At the end, mediaInfo reaches 664 + 7272 = 7936, and reserved with padding2 bring
// the size to 7944, again a multiple of 8.
static_assert(sizeof(CIInput) == 7944);
static_assert(offsetof(CIInput, sourceUri) == 0);
static_assert(offsetof(CIInput, partMask) == 512);
static_assert(offsetof(CIInput, effect) == 520);
static_assert(offsetof(CIInput, trimOffset) == 560);
static_assert(offsetof(CIInput, trimStart) == 568);
static_assert(offsetof(CIInput, trimLength) == 576);
static_assert(offsetof(CIInput, crop) == 584);
static_assert(offsetof(CIInput, zoomMode) == 600);
static_assert(offsetof(CIInput, waterMark) == 604);
static_assert(offsetof(CIInput, video3D) == 628);
static_assert(offsetof(CIInput, videoStreamId) == 652);
static_assert(offsetof(CIInput, audioStreamId) == 656);
static_assert(offsetof(CIInput, subtitleStreamId) == 660);
static_assert(offsetof(CIInput, mediaInfo) == 664);
static_assert(offsetof(CIInput, reserved) == 7936);

static_assert(sizeof(CIEffect) == 40);
static_assert(offsetof(CIEffect, brightness) == 0);
static_assert(offsetof(CIEffect, contrast) == 8);
static_assert(offsetof(CIEffect, hue) == 16);
static_assert(offsetof(CIEffect, saturation) == 24);
static_assert(offsetof(CIEffect, volume) == 32);
static_assert(offsetof(CIEffect, deinterlace) == 36);

static_assert(sizeof(CICrop) == 16);
static_assert(offsetof(CICrop, left) == 0);
static_assert(offsetof(CICrop, top) == 4);
static_assert(offsetof(CICrop, width) == 8);
static_assert(offsetof(CICrop, height) == 12);

static_assert(sizeof(AVWaterMark) == 24);
static_assert(offsetof(AVWaterMark, file) == 0);
// The four-byte handle puts this at 4; a pointer in its place would push it to 8 on a 64-bit
// platform.
static_assert(offsetof(AVWaterMark, left) == 4);
static_assert(offsetof(AVWaterMark, top) == 8);
static_assert(offsetof(AVWaterMark, width) == 12);
static_assert(offsetof(AVWaterMark, height) == 16);
static_assert(offsetof(AVWaterMark, transparency) == 20);

static_assert(sizeof(AVVideo3D) == 24);
static_assert(offsetof(AVVideo3D, inputType) == 0);
static_assert(offsetof(AVVideo3D, inputAspectNum) == 4);
static_assert(offsetof(AVVideo3D, inputAspectDen) == 8);
static_assert(offsetof(AVVideo3D, outputType) == 12);
static_assert(offsetof(AVVideo3D, depth) == 16);
static_assert(offsetof(AVVideo3D, switchLR) == 20);

static_assert(sizeof(AVFileMediaInfo) == 7272);
static_assert(offsetof(AVFileMediaInfo, duration) == 0);
static_assert(offsetof(AVFileMediaInfo, videoCount) == 8);
static_assert(offsetof(AVFileMediaInfo, videoStreamId) == 20);
static_assert(offsetof(AVFileMediaInfo, width) == 24);
static_assert(offsetof(AVFileMediaInfo, height) == 28);
static_assert(offsetof(AVFileMediaInfo, aspectNum) == 32);
static_assert(offsetof(AVFileMediaInfo, aspectDen) == 36);
static_assert(offsetof(AVFileMediaInfo, frameRateNum) == 48);
static_assert(offsetof(AVFileMediaInfo, frameRateDen) == 52);
static_assert(offsetof(AVFileMediaInfo, videoCodec) == 56);
static_assert(offsetof(AVFileMediaInfo, videoBitrate) == 88);
static_assert(offsetof(AVFileMediaInfo, interlaced) == 92);
static_assert(offsetof(AVFileMediaInfo, audioCount) == 96);
static_assert(offsetof(AVFileMediaInfo, audioStreams) == 100);
// 100 + 64 streams of 94 bytes = 6116. Without the one-byte packing a stream would take 96 bytes
// and this count would land at 6244.
static_assert(offsetof(AVFileMediaInfo, subtitleCount) == 6116);
static_assert(offsetof(AVFileMediaInfo, subtitleStreams) == 6120);

static_assert(sizeof(AVAudioStream) == 94);
static_assert(offsetof(AVAudioStream, index) == 0);
static_assert(offsetof(AVAudioStream, streamId) == 4);
static_assert(offsetof(AVAudioStream, sampleRate) == 8);
static_assert(offsetof(AVAudioStream, channels) == 12);
static_assert(offsetof(AVAudioStream, channelLayout) == 16);
static_assert(offsetof(AVAudioStream, codecName) == 48);
static_assert(offsetof(AVAudioStream, bitrate) == 80);
static_assert(offsetof(AVAudioStream, language) == 84);

static_assert(sizeof(AVSubtitleStream) == 18);
static_assert(offsetof(AVSubtitleStream, index) == 0);
static_assert(offsetof(AVSubtitleStream, streamId) == 4);
static_assert(offsetof(AVSubtitleStream, language) == 8);

static_assert(sizeof(COOutput) == 1160);
static_assert(offsetof(COOutput, outputUri) == 0);
static_assert(offsetof(COOutput, formatName) == 512);
static_assert(offsetof(COOutput, audioOnly) == 544);
static_assert(offsetof(COOutput, videoCodec) == 548);
static_assert(offsetof(COOutput, width) == 580);
static_assert(offsetof(COOutput, height) == 584);
static_assert(offsetof(COOutput, frameRate) == 588);
static_assert(offsetof(COOutput, videoBitrate) == 592);
static_assert(offsetof(COOutput, aspectWidth) == 596);
static_assert(offsetof(COOutput, aspectHeight) == 600);
static_assert(offsetof(COOutput, audioCodec) == 604);
static_assert(offsetof(COOutput, sampleRate) == 636);
static_assert(offsetof(COOutput, channels) == 640);
static_assert(offsetof(COOutput, audioBitrate) == 644);
static_assert(offsetof(COOutput, extraParams) == 648);

// Not packed, unlike AVAudioStream: the members end at 46 and the alignment of int rounds the size
// up to 48.
static_assert(sizeof(CI_AudioInfo) == 48);
static_assert(offsetof(CI_AudioInfo, streamId) == 0);
static_assert(offsetof(CI_AudioInfo, codecName) == 4);
static_assert(offsetof(CI_AudioInfo, language) == 36);

static_assert(sizeof(CI_Subtitle) == 16);
static_assert(offsetof(CI_Subtitle, streamId) == 0);
static_assert(offsetof(CI_Subtitle, language) == 4);

void record::resetAfterLoad(CIInput& input, bool firstSubtitle)
{
    const AVFileMediaInfo& info = input.mediaInfo;
    // Video3DPart (0x20) isn't among these bits, so stereo::outputOf() gives None until it is set.
    input.partMask = CIInput::PartsAfterLoad;
    input.effect = {0, 0, 0, 0, CIEffect::UnityVolume, info.interlaced};
    input.trimOffset = 0;
    input.trimStart = 0;
    input.trimLength = info.duration;
    input.crop = {0, 0, info.width, info.height};
    input.zoomMode = zoom::Letterbox;
    // The rectangle keeps its old values; the zero handle alone says that there is no picture.
    input.waterMark.file = {};
    input.waterMark.transparency = 50;
    input.video3D = {};
    // The counts decide, not the ids: an unused stream slot in a zeroed record reads as id 0,
    // which can't be told from a real stream 0.
    input.videoStreamId = info.videoCount != 0 ? info.videoStreamId : CIInput::NoStream;
    input.audioStreamId = info.audioCount != 0 ? info.audioStreams[0].streamId : CIInput::NoStream;
    input.subtitleStreamId =
        firstSubtitle && info.subtitleCount != 0 ? info.subtitleStreams[0].streamId : CIInput::NoStream;
    input.reserved = 0;
}
