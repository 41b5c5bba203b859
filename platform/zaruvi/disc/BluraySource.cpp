#include "zaruvi/disc/BlurayBytes.h"
#include "zaruvi/disc/DiscSource.h"
#include "zaruvi/text/Translate.h"

#include "zaruvi/Records.h"
#include "zaruvi/av/Av.h"

extern "C" {
#include <libbluray/bluray.h>
#include <libbluray/clpi_data.h>
}

#include <optional>

namespace disc {

namespace {

using text::Engine;

/// Keys are far apart on a Blu-ray; a seek lands this far early and decodes forward.
constexpr double SeekMargin = 2.0;

/// Where a clip's part of a playlist lies in its file. A clip without entry points is read whole: its map is what
/// would tell where the part lies, and libbluray itself can't seek in it.
std::optional<BlurayBytes::Clip> partOf(bluray* disc, unsigned index, const BLURAY_CLIP_INFO& clip, std::int64_t offset)
{
    BlurayBytes::Clip part;
    part.number = numberOfName(QString::fromLatin1(clip.clip_id));
    part.offset = offset;
    // Read through libbluray, which also reads images.
    const std::unique_ptr<clpi_cl, ClipInfoDeleter> info(bd_get_clpi(disc, index));
    if (!info)
        return std::nullopt;
    if (!hasEntryPoints(*info))
        return part;
    std::uint64_t start = 0;
    clipSeconds(*info, &start);
    // Only a part that leaves out more than a key's distance needs cutting.
    if (clip.in_time > start + 90000)
        part.firstPacket = std::max<std::int64_t>(0, entryPacket(*info, clip.in_time, false));
    const std::int64_t end = entryPacket(*info, clip.out_time, true);
    if (end > part.firstPacket)
        part.packets = end - part.firstPacket;
    return part;
}

void describeStreams(AVFormatContext& context, const QList<BlurayStream>& streams)
{
    for (const BlurayStream& listed : streams) {
        if (listed.language.isEmpty())
            continue;
        for (unsigned i = 0; i < context.nb_streams; ++i) {
            if (context.streams[i]->id == listed.pid)
                av_dict_set(&context.streams[i]->metadata, "language", listed.language.constData(), 0);
        }
    }
}

} // namespace

std::unique_ptr<source::Input> openBluray(const QString& uri, QString& error, const std::atomic_bool* cancel)
{
    QString root, item;
    const bool playlist = uri.startsWith(uri::BlurayPlaylist);
    const int number = splitUri(uri, root, item) ? numberOfName(item) : -1;
    if (number < 0 || item.contains('.')) {
        error = Engine::tr("Not a Blu-ray source: %1").arg(uri);
        return {};
    }
    BlurayPtr disc = openBluray(root, error);
    if (!disc)
        return {};
    if (isProtected(disc.get())) {
        error = Engine::tr("The Blu-ray is encrypted, and encrypted discs can't be read.");
        return {};
    }

    QList<BlurayBytes::Clip> clips;
    QList<BlurayStream> streams;
    double seconds = 0;
    std::uint64_t start = 0;
    if (playlist) {
        bd_get_titles(disc.get(), TITLES_ALL, 0);
        const PlaylistInfoPtr info(bd_get_playlist_info(disc.get(), std::uint32_t(number), 0));
        if (!info || info->clip_count == 0 || !bd_select_playlist(disc.get(), std::uint32_t(number))) {
            error = Engine::tr("The Blu-ray has no playlist %1.").arg(number);
            return {};
        }
        start = info->clips[0].in_time;
        // Each clip has a clock of its own: its stamps are moved to where it starts on the playlist.
        for (std::uint32_t i = 0; i < info->clip_count; ++i) {
            const BLURAY_CLIP_INFO& clip = info->clips[i];
            const std::int64_t offset = std::int64_t(clip.start_time + start) - std::int64_t(clip.in_time);
            const std::optional<BlurayBytes::Clip> part = partOf(disc.get(), i, clip, offset);
            if (!part) {
                error = Engine::tr("The clip information of %1 can't be read.").arg(QString::fromLatin1(clip.clip_id));
                return {};
            }
            clips.append(*part);
        }
        streams = streamsOf(*info);
        seconds = info->duration / 90000.0;
    } else {
        clips.append({number, 0, -1, 0});
        if (const std::shared_ptr<const clpi_cl> info = clipInfoOf(root, number)) {
            streams = streamsOf(*info);
            seconds = clipSeconds(*info, &start);
        }
    }

    std::unique_ptr<BlurayBytes> bytes = BlurayBytes::open(std::move(disc), clips, error);
    if (!bytes)
        return {};
    std::unique_ptr<source::Input> input = source::Input::open(std::move(bytes), error, cancel);
    if (!input)
        return {};
    AVFormatContext& context = *input->context();
    describeStreams(context, streams);
    if (start > 0)
        context.start_time = av_rescale(std::int64_t(start), AV_TIME_BASE, 90000);
    if (seconds > 0) {
        context.duration = std::int64_t(seconds * AV_TIME_BASE);
        context.duration_estimation_method = AVFMT_DURATION_FROM_PTS;
    }
    input->setSeekMargin(SeekMargin);
    return input;
}

} // namespace disc
