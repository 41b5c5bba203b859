/*
 * Turns a list of paths into a stream of signals, one file at a time. Folders are walked
 * recursively, and each file found goes through the extension filter and then either to the CUE
 * branch or to the common probe. checkFile() holds the rules for a usable source and serves both
 * branches, so a track's audio file must pass the same tests as a file loaded by itself.
 * Cancelling is cooperative: the flag is looked at between files, tracks and profiles, and a probe
 * under way runs to its end.
 */
#include "ridezuzari/model/loading/FfLoadFilesThread.h"

#include "ridezuzari/model/FfVideoModel.h"
#include "ridezuzari/model/items/FfCUEMediaItem.h"
#include "ridezuzari/model/loading/FolderWalk.h"

#include "vavuridu/FfFileInputFilter.h"

#include "framework/ZyProductInfo.h"
#include "zaruvi/QFFCUEInfoWrapper.h"
#include "zaruvi/QFFPreviewWrapper.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

FfLoadFilesThread::FfLoadFilesThread(QObject* parent) : QThread(parent) {}

FfLoadFilesThread::~FfLoadFilesThread()
{
    // Without the cancel, wait() would last for the rest of the walk; with it, for the file in
    // hand at most.
    cancel();
    wait();
}

// To be called before start(), as the worker reads these fields without a lock. The filter and the
// model are not owned; without a filter every extension is let through. The profiles matter to CUE
// sheets only.
void FfLoadFilesThread::setParams(QStringList paths, bool audioRequired, const QSize& thumbnailSize,
                                  FfFileInputFilter* filter, FfVideoModel* model, const QList<QModelIndex>& profiles)
{
    m_paths = std::move(paths);
    m_audioRequired = audioRequired;
    m_thumbnailSize = thumbnailSize;
    m_pFilter = filter;
    m_pModel = model;
    m_profiles = profiles;
}

void FfLoadFilesThread::run()
{
    // A second run may meet the same folders again and must not take them for visited.
    m_visitedFolders.clear();
    loadPaths(m_paths);
}

void FfLoadFilesThread::loadPaths(const QStringList& paths)
{
    for (const QString& path : paths) {
        const QFileInfo entry(path);
        // An Apple address is no file on disk, so it is known by its prefix. A path that is
        // neither that, a file nor a folder is passed over without a signal.
        if (entry.isDir())
            loadDirFiles(path, m_audioRequired);
        else if (entry.isFile() || path.startsWith(uri::Apple, Qt::CaseInsensitive))
            loadSingleFile(path, m_audioRequired);
        if (m_cancelled)
            return;
    }
}

bool FfLoadFilesThread::loadDirFiles(const QString& folder, bool audioRequired)
{
    // The visit is noted before going down, so a link that leads back to a parent folder ends here
    // instead of recursing without end.
    if (!QFileInfo(folder).isDir() || !folders::firstVisit(m_visitedFolders, folder))
        return false;
    for (const QFileInfo& entry : folders::entries(folder)) {
        if (entry.isDir()) {
            // False has two meanings: a folder skipped as already visited, after which the walk
            // goes on, and a cancel, which ends it. The flag tells them apart.
            if (!loadDirFiles(entry.filePath(), audioRequired) && m_cancelled)
                return false;
        } else {
            loadSingleFile(entry.filePath(), audioRequired);
        }
        if (m_cancelled)
            return false;
    }
    return true;
}

QString FfLoadFilesThread::extensionOf(const QString& path)
{
    // Cut by hand after the last dot; an address without a dot comes back whole.
    if (path.startsWith(uri::Apple, Qt::CaseInsensitive))
        return path.mid(path.lastIndexOf('.') + 1);
    return QFileInfo(path).suffix();
}

bool FfLoadFilesThread::isCUEFile(const QString& path)
{
    return QFileInfo(path).suffix().compare("cue", Qt::CaseInsensitive) == 0;
}

bool FfLoadFilesThread::isCUEFileSupported()
{
    return !ZyProductInfo::instance()->isOn("isCUEFileUnsupported");
}

bool FfLoadFilesThread::isMustHaveVideoStream()
{
    return ZyProductInfo::instance()->isOn("isMustHaveVideoStream");
}

void FfLoadFilesThread::refuse(const QString& path, const QString& message)
{
    // Carries null for both the record and the picture, so receivers must check before using them.
    emit loadFileResult(path, false, message, nullptr, nullptr, false);
}

void FfLoadFilesThread::loadSingleFile(const QString& path, bool audioRequired)
{
    // Sent before the checks, so a file that is refused is announced as well.
    emit startLoadSingleFile(path);
    if (m_pFilter && !m_pFilter->isInputFileExtSupported(extensionOf(path)))
        return refuse(path, tr("Unsupported file formats."));
    if (isCUEFile(path))
        return loadCUESheet(path, audioRequired);

    auto info = std::make_unique<AVFileMediaInfo>();
    auto thumbnail = std::make_unique<QImage>();
    bool gotThumbnail = false;
    QString message;
    const bool ok = checkFile(path, message, audioRequired, info.get(), *thumbnail, gotThumbnail, m_thumbnailSize);
    // Returning here lets the two unique_ptrs free the record and the picture; refuse() sends
    // none.
    if (ok && isMustHaveVideoStream() && info->videoCount == 0)
        return refuse(path, tr("Unsupported file formats."));
    // Both objects are handed over even when ok is false, and the receiver has to free them in
    // that case too.
    emit loadFileResult(path, ok, message, info.release(), thumbnail.release(), gotThumbnail);
}

bool FfLoadFilesThread::checkFile(const QString& path, QString& message, bool audioRequired, AVFileMediaInfo* info,
                                  QImage& thumbnail, bool& gotThumbnail, QSize thumbnailSize)
{
    // The first test that fits gives the reason, and the order matters: the cheap tests on the
    // path spare a probe, and those below it read the record that it filled.
    const char* refusal = nullptr;
    // The address must fit sourceUri with its closing zero, counted in UTF-8 bytes and not
    // characters: an array of 8 would take 7 bytes and refuse 8.
    if (!QFileInfo(path).isFile() && !path.startsWith(uri::Apple, Qt::CaseInsensitive))
        refusal = QT_TR_NOOP("File doesn't exist.");
    else if (uri::ofSource(path).toUtf8().size() >= qsizetype(sizeof CIInput::sourceUri)) // a cut path names another
        refusal = QT_TR_NOOP("The file path is too long.");
    else if (!QFFPreviewWrapper::GetFileInfoAndThumbnail(path, info, thumbnailSize, thumbnail, gotThumbnail))
        refusal = QT_TR_NOOP("Failed to load file.");
    else if (!std::isfinite(info->duration) || info->duration < 1.0) // a length that is no number is no length
        refusal = QT_TR_NOOP("File duration is less than 1 second.");
    else if (info->videoCount == 0 && info->audioCount == 0)
        refusal = QT_TR_NOOP("No video and audio found.");
    else if (audioRequired && info->audioCount == 0)
        refusal = QT_TR_NOOP("No audio found.");
    else if (info->videoCount != 0 && (info->width < 16 || info->height < 16))
        refusal = QT_TR_NOOP("Video width or height is less than 16.");
    // On success the message is left as it was; loadCUEFile() relies on this to keep the reason of
    // an earlier track.
    if (refusal)
        message = tr(refusal);
    return !refusal;
}

void FfLoadFilesThread::loadCUESheet(const QString& path, bool audioRequired)
{
    if (!isCUEFileSupported())
        return refuse(path, tr("Unsupported file formats."));
    // The sheet is read anew for each profile, since every item sent is given away to its
    // receiver.
    for (const QModelIndex& profile : m_profiles) {
        QString message;
        FfCUEItem* item = nullptr;
        if (loadCUEFile(path, message, audioRequired, profile, &item))
            emit loadedCUEFile(item, path);
        else
            refuse(path, message);
        if (m_cancelled)
            return;
    }
}

QString FfLoadFilesThread::findTrackFile(const QString& sheetPath, const QString& name)
{
    const QFileInfo sheet(sheetPath);
    const QString folder = sheet.absolutePath();
    // Sheets written elsewhere separate folders by backslashes.
    const QString named = QString(name).replace('\\', '/');
    // Best guess first. For /m/Album.cue naming CD1\01.wav the list is /m/CD1/01.wav, /m/01.wav,
    // then /m/Album with wav, ape and flac.
    QStringList candidates;
    if (!named.isEmpty()) {
        candidates << (QDir::isAbsolutePath(named) ? named : folder + '/' + named);
        // A sheet that moved with its music names a folder that isn't there any more.
        candidates << folder + '/' + named.mid(named.lastIndexOf('/') + 1);
    }
    // completeBaseName() drops only the last extension: Album.v2.cue looks for Album.v2.wav. The
    // named file's own extension is tried first.
    const QString base = folder + '/' + sheet.completeBaseName() + '.';
    for (const QString& extension : {QFileInfo(named).suffix(), QString("wav"), QString("ape"), QString("flac")}) {
        if (!extension.isEmpty())
            candidates << base + extension;
    }
    // All candidates are tried by exact name before any is tried in another case, so an exact
    // match far down the list beats a near one at its top.
    for (const QString& candidate : candidates) {
        if (QFileInfo(candidate).isFile())
            return QDir::cleanPath(candidate);
    }
    // Sheets written where case doesn't count name their files in any case: the one file that differs only so.
    for (const QString& candidate : candidates) {
        if (const QString found = fileInAnyCase(candidate); !found.isEmpty())
            return found;
    }
    return {};
}

QString FfLoadFilesThread::fileInAnyCase(const QString& path)
{
    // Only the file's name is compared loosely; its folder must exist as spelled. A missing folder
    // lists nothing and gives an empty result.
    const QFileInfo wanted(path);
    const QDir folder = wanted.absoluteDir();
    QString found;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (name.compare(wanted.fileName(), Qt::CaseInsensitive) != 0)
            continue;
        if (!found.isEmpty())
            return {}; // two of them: the sheet doesn't say which
        found = QDir::cleanPath(folder.filePath(name));
    }
    return found;
}

bool FfLoadFilesThread::loadCUEFile(const QString& path, QString& message, bool audioRequired, QModelIndex profile,
                                    FfCUEItem** item)
{
    const QFFCUEInfoWrapper sheet(path);
    auto cue = std::make_unique<FfCUEItem>(m_pModel, nullptr);
    cue->setName(QFileInfo(path).fileName());

    // One record serves all tracks. Its duration is cut to the track below, so the file is probed
    // again for the next track even if both share it.
    AVFileMediaInfo record{};
    for (int t = 0; t < sheet.getTrackNumber() && !m_cancelled; ++t) {
        const QString file = findTrackFile(path, sheet.getTrackFileName(t));
        QImage thumbnail;
        bool gotThumbnail = false;
        // Costs only this track. The message is overwritten by later refusals, so the last one
        // remains.
        if (file.isEmpty()) {
            message = tr("File doesn't exist.");
            continue;
        }
        if (!checkFile(file, message, audioRequired, &record, thumbnail, gotThumbnail, m_thumbnailSize))
            continue;
        const double start = sheet.getTrackStart(t);
        // A sheet may promise more than its file holds: a track ends with its file at the latest.
        const double rest = record.duration - start;
        // In a file of 300 s, a track from 240 s that claims 90 s gets min(90, 60) = 60 s. One
        // that starts at 310 s has a rest of -10 and is dropped below.
        const double length = sheet.isTrackAtFileEnd(t) ? record.duration - sheet.getTrackLastLength(t)
                                                        : std::min(sheet.getTrackLength(t), rest);
        if (!(length > 0)) // a track beyond its file's end has nothing to convert
            continue;
        record.duration = length;
        auto* track = new FfCUEMediaItem(m_pModel, nullptr);
        track->setMediaData(sheet.getTitlePerformer(t, 0), file, profile, &record, thumbnail, gotThumbnail);
        track->setTrackStart(start);
        cue->appendItem(track); // which makes the track the sheet's QObject child, so that it moves with it
    }

    *item = nullptr;
    // A sheet with at least one usable track is a success, even if others were left out.
    if (cue->itemCount() == 0) {
        // Why the last track was left out tells the user what to mend, a missing audio file above all.
        const QString reason = message;
        message = tr("No cue item added.");
        if (!reason.isEmpty())
            message += ' ' + reason;
        return false;
    }
    // Done here because the item still lives in the calling thread, which alone may move it. The
    // caller owns it from the next line on.
    if (m_pModel)
        cue->moveToThread(m_pModel->thread());
    *item = cue.release();
    return true;
}
