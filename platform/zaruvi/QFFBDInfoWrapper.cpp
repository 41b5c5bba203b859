#include "zaruvi/QFFBDInfoWrapper.h"

#include "zaruvi/disc/BlurayReader.h"

extern "C" {
#include <libbluray/bluray.h>
}

#include <QDir>
#include <QSet>

#include <cstring>

namespace {

disc::BlurayPlaylist* playlistOf(const disc::BlurayReader& reader, void* handle)
{
    for (const auto& playlist : reader.opened) {
        if (playlist.get() == handle)
            return playlist.get();
    }
    return nullptr;
}

int countOf(const QList<disc::BlurayStream>& streams, disc::StreamKind kind)
{
    return int(disc::ofKind(streams, kind).size());
}

bool fill(const QList<disc::BlurayStream>& streams, disc::StreamKind kind, int index,
          QFFBDInfoWrapper::StreamInfo_s* info)
{
    const QList<disc::BlurayStream> found = disc::ofKind(streams, kind);
    if (!info || index < 0 || index >= found.size())
        return false;
    const disc::BlurayStream& stream = found[index];
    std::memset(info, 0, sizeof *info);
    info->streamId = stream.pid;
    std::memcpy(info->codecName, stream.codec.constData(),
                std::min<std::size_t>(sizeof info->codecName - 1, std::size_t(stream.codec.size())));
    std::memcpy(info->language, stream.language.constData(),
                std::min<std::size_t>(sizeof info->language - 1, std::size_t(stream.language.size())));
    return true;
}

} // namespace

QFFBDInfoWrapper::QFFBDInfoWrapper(QObject* parent) : QObject(parent), m_reader(new disc::BlurayReader) {}

QFFBDInfoWrapper::~QFFBDInfoWrapper() = default;

bool QFFBDInfoWrapper::openBDDisc(const QString& path)
{
    disc::BlurayReader& reader = *m_reader;
    reader.opened.clear();
    reader.playlists.clear();
    QString error;
    reader.disc = disc::openBlurayCancellable(path, error, &reader.canceled);
    if (!reader.disc)
        return false;
    reader.root = path;
    const std::uint32_t count = bd_get_titles(reader.disc.get(), TITLES_ALL, 0);
    for (std::uint32_t i = 0; i < count; ++i) {
        const disc::PlaylistInfoPtr info(bd_get_title_info(reader.disc.get(), i, 0));
        if (info)
            reader.playlists.append(QString("%1.mpls").arg(info->playlist, 5, 10, QChar('0')));
    }
    return true;
}

int QFFBDInfoWrapper::getPlaylistCount() const
{
    return int(m_reader->playlists.size());
}

QString QFFBDInfoWrapper::getPlaylistID(int index) const
{
    return m_reader->playlists.value(index);
}

bool QFFBDInfoWrapper::openPlaylist(const QString& id, void*& handle)
{
    handle = nullptr;
    const int number = disc::numberOfName(id);
    if (!m_reader->disc || number < 0)
        return false;
    auto playlist = std::make_unique<disc::BlurayPlaylist>();
    playlist->info.reset(bd_get_playlist_info(m_reader->disc.get(), std::uint32_t(number), 0));
    if (!playlist->info)
        return false;
    playlist->streams = disc::streamsOf(*playlist->info);
    handle = playlist.get();
    m_reader->opened.push_back(std::move(playlist));
    return true;
}

double QFFBDInfoWrapper::getPlaylistDuration(void* handle) const
{
    const disc::BlurayPlaylist* playlist = playlistOf(*m_reader, handle);
    return playlist ? playlist->info->duration / 90000.0 : 0.0;
}

bool QFFBDInfoWrapper::isPlaylistRepeatingClip(void* handle) const
{
    const disc::BlurayPlaylist* playlist = playlistOf(*m_reader, handle);
    if (!playlist)
        return false;
    QSet<QByteArray> clips;
    for (std::uint32_t i = 0; i < playlist->info->clip_count; ++i) {
        const BLURAY_CLIP_INFO& clip = playlist->info->clips[i];
        const QByteArray id(clip.clip_id, int(qstrnlen(clip.clip_id, sizeof clip.clip_id)));
        if (clips.contains(id))
            return true;
        clips.insert(id);
    }
    return false;
}

void QFFBDInfoWrapper::closePlaylist(void* handle)
{
    std::erase_if(m_reader->opened, [handle](const auto& playlist) { return playlist.get() == handle; });
}

int QFFBDInfoWrapper::getPlaylistVideoStreamCount(void* handle) const
{
    const disc::BlurayPlaylist* playlist = playlistOf(*m_reader, handle);
    return playlist ? countOf(playlist->streams, disc::StreamKind::Video) : 0;
}

int QFFBDInfoWrapper::getPlaylistAudioStreamCount(void* handle) const
{
    const disc::BlurayPlaylist* playlist = playlistOf(*m_reader, handle);
    return playlist ? countOf(playlist->streams, disc::StreamKind::Audio) : 0;
}

int QFFBDInfoWrapper::getPlaylistSubtitleStreamCount(void* handle) const
{
    const disc::BlurayPlaylist* playlist = playlistOf(*m_reader, handle);
    return playlist ? countOf(playlist->streams, disc::StreamKind::Subtitle) : 0;
}

bool QFFBDInfoWrapper::getPlaylistAudioStreamInfo(void* handle, int index, StreamInfo_s* info) const
{
    const disc::BlurayPlaylist* playlist = playlistOf(*m_reader, handle);
    return playlist && fill(playlist->streams, disc::StreamKind::Audio, index, info);
}

bool QFFBDInfoWrapper::getPlaylistSubtitleStreamInfo(void* handle, int index, StreamInfo_s* info) const
{
    const disc::BlurayPlaylist* playlist = playlistOf(*m_reader, handle);
    return playlist && fill(playlist->streams, disc::StreamKind::Subtitle, index, info);
}

bool QFFBDInfoWrapper::openBDFile(const QString& path, const QString& fileName)
{
    closeBDFile();
    const int number = disc::numberOfName(fileName);
    if (number < 0 || !QFileInfo(QDir(path).filePath("BDMV/STREAM/" + fileName)).isFile())
        return false;
    const std::shared_ptr<const clpi_cl> clip = disc::clipInfoOf(path, number);
    if (!clip)
        return false;
    m_reader->fileStreams = disc::streamsOf(*clip);
    return true;
}

int QFFBDInfoWrapper::getBDFileVideoStreamCount() const
{
    return countOf(m_reader->fileStreams, disc::StreamKind::Video);
}

int QFFBDInfoWrapper::getBDFileAudioStreamCount() const
{
    return countOf(m_reader->fileStreams, disc::StreamKind::Audio);
}

int QFFBDInfoWrapper::getBDFileSubtitleStreamCount() const
{
    return countOf(m_reader->fileStreams, disc::StreamKind::Subtitle);
}

bool QFFBDInfoWrapper::getBDFileAudioStreamInfo(int index, StreamInfo_s* info) const
{
    return fill(m_reader->fileStreams, disc::StreamKind::Audio, index, info);
}

bool QFFBDInfoWrapper::getBDFileSubtitleStreamInfo(int index, StreamInfo_s* info) const
{
    return fill(m_reader->fileStreams, disc::StreamKind::Subtitle, index, info);
}

void QFFBDInfoWrapper::closeBDFile()
{
    m_reader->fileStreams.clear();
}

bool QFFBDInfoWrapper::isBDEncrypted(const QString& path)
{
    QString error;
    const disc::BlurayPtr opened = disc::openBlurayCancellable(path, error, &m_reader->canceled);
    return opened && disc::isProtected(opened.get());
}

void QFFBDInfoWrapper::setUserCanceled(bool canceled)
{
    m_reader->canceled = canceled;
}

void QFFBDInfoWrapper::initBDCache(bool enabled)
{
    disc::cacheClipInfo(enabled);
}

void QFFBDInfoWrapper::resetBDCache()
{
    disc::forgetClipInfo();
}
