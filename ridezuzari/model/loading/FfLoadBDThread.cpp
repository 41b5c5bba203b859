#include "ridezuzari/model/loading/FfLoadBDThread.h"

#include "ridezuzari/model/FfVideoModel.h"
#include "ridezuzari/model/items/FfBDMediaItem.h"
#include "ridezuzari/model/loading/DiscStreams.h"

#include "framework/ZyProductInfo.h"
#include "zaruvi/QFFPreviewWrapper.h"

#include <QDir>
#include <QFile>

namespace {

/// The number before the first "." of a playlist or stream file name; 0 when it is no number.
int leadingNumber(const QString& name)
{
    return name.left(name.indexOf('.')).toInt();
}

discstreams::Listed listed(const QFFBDInfoWrapper::StreamInfo_s& info)
{
    return {info.streamId, QByteArray(info.codecName, qstrnlen(info.codecName, sizeof info.codecName)),
            QByteArray(info.language, qstrnlen(info.language, sizeof info.language))};
}

} // namespace

FfLoadBDThread::FfLoadBDThread(QObject* parent) : QThread(parent), m_pReader(new QFFBDInfoWrapper) {}

FfLoadBDThread::~FfLoadBDThread()
{
    m_canceled = true;
    wait();
}

void FfLoadBDThread::userCanceled()
{
    m_canceled = true;
    m_pReader->setUserCanceled(true);
}

void FfLoadBDThread::setParams(const QString& volumeName, const QString& path, int mode, FfVideoModel* model, bool flag,
                               const QModelIndex& profileIndex)
{
    m_volumeName = volumeName;
    m_path = QDir::fromNativeSeparators(path);
    if (m_path.endsWith('/') && m_path.size() > 1)
        m_path.chop(1);
    m_mode = mode;
    m_pModel = model;
    m_flag = flag;
    m_profileIndex = profileIndex;
    m_succeeded = true;
    m_contactSupport = false;
    m_displayName = !volumeName.isEmpty() ? volumeName : m_path.mid(m_path.lastIndexOf('/') + 1);
}

QString FfLoadBDThread::resultMessage()
{
    if (m_succeeded)
        m_message = tr("Succeed.");
    if (m_message.isEmpty())
        m_message = tr("Fail to load Blu-ray.");
    return m_message;
}

QStringList FfLoadBDThread::streamFiles() const
{
    return QDir(m_path + "/BDMV/STREAM").entryList({"*.m2ts"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

void FfLoadBDThread::run()
{
    auto disc = std::make_unique<FfBDItem>(m_pModel, nullptr);
    disc->setName(m_displayName);
    disc->setDiscPath(QDir::toNativeSeparators(m_path));
    m_thumbnails = ZyProductInfo::instance()->isOn("isShowBDThumbnail");
    if (m_mode == 1)
        loadPlaylists(*disc);
    else
        loadStreamFiles(*disc);

    // A disc whose stream files can't be read gives nothing, whatever its playlists say.
    const QStringList files = streamFiles();
    const bool readable = std::any_of(files.begin(), files.end(), [this](const QString& name) {
        QFile file(m_path + "/BDMV/STREAM/" + name);
        return file.open(QIODevice::ReadOnly);
    });
    m_encrypted = false;
    FfBDItem* result = nullptr;
    if (readable) {
        if (disc->itemCount() > 0 && m_pReader->isBDEncrypted(m_path))
            m_encrypted = true;
        // The tasks, their inputs and outputs are all QObject descendants of the disc, so they move with it.
        if (m_pModel)
            disc->moveToThread(m_pModel->thread());
        result = disc.release();
    } else {
        m_succeeded = false;
        m_contactSupport = false;
        m_message = tr("Failed to load Blu-ray.");
    }
    emit LoadBDFinish(m_mode, result, m_path);
}

void FfLoadBDThread::loadPlaylists(FfBDItem& disc)
{
    if (!m_pReader->openBDDisc(m_path)) {
        // A cancel makes the opening give up, which is no failure of the disc.
        if (m_canceled)
            return noTaskMade(disc, {});
        m_succeeded = false;
        m_message = tr("Failed to load Blu-ray.");
        return;
    }
    if (m_canceled)
        return noTaskMade(disc, tr("Failed to load Blu-ray playlist. It may be a new Blu-ray version."));
    const int count = m_pReader->getPlaylistCount();
    if (count <= 0) {
        m_succeeded = false;
        m_message = tr("No valid playlist found.");
        return;
    }
    struct Candidate {
        double duration;
        void* handle;
        QString id;
    };
    QList<Candidate> candidates;
    for (int n = 0; n < count && !m_canceled; ++n) {
        const QString id = m_pReader->getPlaylistID(n);
        void* handle = nullptr;
        if (!m_pReader->openPlaylist(id, handle))
            continue;
        const double duration = m_pReader->getPlaylistDuration(handle);
        if (!(duration >= 10.0)) {
            m_pReader->closePlaylist(handle);
            continue;
        }
        candidates.append({duration, handle, id});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.duration > b.duration; });
    for (qsizetype k = 0; k < candidates.size(); ++k) {
        const Candidate& candidate = candidates[k];
        if (!m_canceled) {
            emit BDParserInfo(tr("Loading playlist %1    ( Finished: %2 / Total: %3 )")
                                  .arg(candidate.id)
                                  .arg(k)
                                  .arg(candidates.size()));
            addTask(disc, candidate.handle, leadingNumber(candidate.id), {});
        }
        m_pReader->closePlaylist(candidate.handle); // every opened playlist, also after a cancel
    }
    noTaskMade(disc, tr("Failed to load Blu-ray playlist. It may be a new Blu-ray version."));
}

void FfLoadBDThread::noTaskMade(const FfBDItem& disc, const QString& unusable)
{
    if (disc.itemCount() != 0)
        return;
    if (m_canceled) {
        m_succeeded = false;
        m_message = tr("User canceled.");
    } else if (m_succeeded) {
        m_succeeded = false;
        m_message = unusable;
        m_contactSupport = true;
    }
}

void FfLoadBDThread::loadStreamFiles(FfBDItem& disc)
{
    const QStringList files = streamFiles();
    if (files.isEmpty())
        return;
    for (qsizetype i = 0; i < files.size() && !m_canceled; ++i) {
        emit BDParserInfo(tr("Loading file %1    ( Finished: %2 / Total: %3 )").arg(files[i]).arg(i).arg(files.size()));
        addTask(disc, nullptr, leadingNumber(files[i]), files[i]);
    }
    noTaskMade(disc, tr("Failed to load the Blu-ray file. It may be a new Blu-ray version."));
}

int FfLoadBDThread::addTask(FfBDItem& disc, void* playlist, int number, const QString& fileName)
{
    const bool isFile = !playlist;
    const QString uri = isFile ? uri::ofBlurayFile(m_path, number) : uri::ofBlurayPlaylist(m_path, number);
    AVFileMediaInfo info{};
    QImage thumbnail;
    bool gotThumbnail = false;
    const bool probed =
        m_thumbnails ? QFFPreviewWrapper::GetFileInfoAndThumbnail(uri, &info, QSize(160, 120), thumbnail, gotThumbnail)
                     : QFFPreviewWrapper::GetFileInfo(uri, &info);
    if (!probed)
        return -1;
    if (isFile && !m_pReader->openBDFile(m_path, fileName))
        return -1;
    // The reader keeps one current stream file: closed on every way out.
    const auto closeFile = qScopeGuard([&] {
        if (isFile)
            m_pReader->closeBDFile();
    });

    QFFBDInfoWrapper& reader = *m_pReader;
    const int videoStreams = isFile ? reader.getBDFileVideoStreamCount() : reader.getPlaylistVideoStreamCount(playlist);
    const int audioStreamCount =
        isFile ? reader.getBDFileAudioStreamCount() : reader.getPlaylistAudioStreamCount(playlist);
    const bool hasVideo = videoStreams != 0 && info.videoCount != 0;
    const bool hasAudio = audioStreamCount != 0 && info.audioCount != 0;
    if (!(int(info.duration) > 0) || (!hasVideo && !hasAudio))
        return 0;

    QList<discstreams::Listed> audio, subtitles;
    QFFBDInfoWrapper::StreamInfo_s stream{};
    for (int i = 0; i < (isFile ? reader.getBDFileAudioStreamCount() : reader.getPlaylistAudioStreamCount(playlist));
         ++i) {
        if (isFile ? reader.getBDFileAudioStreamInfo(i, &stream)
                   : reader.getPlaylistAudioStreamInfo(playlist, i, &stream))
            audio.append(listed(stream));
    }
    for (int i = 0;
         i < (isFile ? reader.getBDFileSubtitleStreamCount() : reader.getPlaylistSubtitleStreamCount(playlist)); ++i) {
        if (isFile ? reader.getBDFileSubtitleStreamInfo(i, &stream)
                   : reader.getPlaylistSubtitleStreamInfo(playlist, i, &stream))
            subtitles.append(listed(stream));
    }
    discstreams::rebuildAudio(info, audio);
    discstreams::rebuildSubtitles(info, subtitles);

    auto* task = new FfBDMediaItem(m_pModel, &disc);
    task->setMediaData(m_displayName, uri, m_profileIndex, &info, thumbnail, gotThumbnail);
    task->setRepeatsClip(!isFile && reader.isPlaylistRepeatingClip(playlist));
    discstreams::fillMaps(*task, audio, subtitles);
    disc.appendItem(task);
    return 1;
}
