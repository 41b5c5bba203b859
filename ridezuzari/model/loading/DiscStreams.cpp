#include "ridezuzari/model/loading/DiscStreams.h"

#include "ridezuzari/model/items/FfVideoModelItem.h"

#include <cstring>

namespace discstreams {

namespace {

template <class Stream> void rebuild(Stream (&table)[AVFileMediaInfo::MaxStreams], int& count, QList<Listed>& listed)
{
    const int probed = std::clamp(count, 0, AVFileMediaInfo::MaxStreams);
    QList<Stream> kept;
    QList<Listed> found;
    for (const Listed& stream : listed) {
        if (kept.size() == AVFileMediaInfo::MaxStreams) // the table holds no more
            break;
        const auto match =
            std::find_if(table, table + probed, [&](const Stream& entry) { return entry.streamId == stream.streamId; });
        if (match == table + probed)
            continue;
        Stream entry = *match;
        std::memset(entry.language, 0, sizeof entry.language);
        std::memcpy(entry.language, stream.language.constData(),
                    std::min<std::size_t>(stream.language.size(), sizeof entry.language - 1));
        kept.append(entry);
        found.append(stream);
    }
    std::memset(table, 0, sizeof table);
    std::copy(kept.begin(), kept.end(), table);
    count = int(kept.size());
    listed = found;
}

} // namespace

void rebuildAudio(AVFileMediaInfo& info, QList<Listed>& listed)
{
    rebuild(info.audioStreams, info.audioCount, listed);
}

void rebuildSubtitles(AVFileMediaInfo& info, QList<Listed>& listed)
{
    rebuild(info.subtitleStreams, info.subtitleCount, listed);
}

void copyTables(const AVFileMediaInfo& from, AVFileMediaInfo& to)
{
    to.audioCount = from.audioCount;
    std::memcpy(to.audioStreams, from.audioStreams, sizeof to.audioStreams);
    to.subtitleCount = from.subtitleCount;
    std::memcpy(to.subtitleStreams, from.subtitleStreams, sizeof to.subtitleStreams);
}

void fillMaps(FfVideoModelItem& task, const QList<Listed>& audio, const QList<Listed>& subtitles)
{
    QMap<int, CI_AudioInfo>* audioMap = nullptr;
    task.getAudioInputsEx(&audioMap);
    for (const Listed& stream : audio) {
        if (!audioMap)
            break;
        CI_AudioInfo entry{};
        entry.streamId = stream.streamId;
        std::memcpy(entry.codecName, stream.codecName.constData(),
                    std::min<std::size_t>(stream.codecName.size(), sizeof entry.codecName - 1));
        std::memcpy(entry.language, stream.language.constData(),
                    std::min<std::size_t>(stream.language.size(), sizeof entry.language - 1));
        audioMap->insert(entry.streamId, entry);
    }
    QMap<int, CI_Subtitle>* subtitleMap = nullptr;
    task.getSubtitleEx(&subtitleMap);
    for (const Listed& stream : subtitles) {
        if (!subtitleMap)
            break;
        CI_Subtitle entry{};
        entry.streamId = stream.streamId;
        std::memcpy(entry.language, stream.language.constData(),
                    std::min<std::size_t>(stream.language.size(), sizeof entry.language - 1));
        subtitleMap->insert(entry.streamId, entry);
    }
}

} // namespace discstreams
