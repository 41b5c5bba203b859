/*
 * Walks a DVD on the worker thread, from title set files to titles to chapters, and builds one
 * item tree that is handed over whole. The disc is authorized, opened and given its parse mode
 * before the first title set is loaded. Then every title long enough is probed, its stream tables
 * are rebuilt from what the disc lists, and its chapters are added. The cancel flag is looked at
 * between the steps and ends the work early without making it a failure. The outcome fields are
 * written by the worker without a lock, so they are read after it has finished.
 */
#include "ridezuzari/model/loading/FfLoadDVDThread.h"

#include "ridezuzari/model/FfVideoModel.h"
#include "ridezuzari/model/items/FfDVDChapterItem.h"
#include "ridezuzari/model/items/FfDVDChapterItemContainer.h"
#include "ridezuzari/model/items/FfDVDTitleItem.h"
#include "ridezuzari/model/loading/DiscStreams.h"

#include "framework/ZyFileUtils.h"
#include "framework/ZyProductInfo.h"
#include "framework/ZyResourceMgr.h"
#include "framework/ZySettings.h"
#include "zaruvi/QFFDVDInfoWrapper.h"
#include "zaruvi/QFFPreviewWrapper.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <QTime>

namespace {

const QSize ThumbnailSize(160, 120);

QString clockText(qint64 milliseconds)
{
    // 3725000 ms gives 01:02:05.000. A QTime wraps at midnight, so this is for lengths under 24
    // hours.
    return QTime(0, 0).addMSecs(milliseconds).toString("hh:mm:ss.zzz");
}

} // namespace

FfLoadDVDThread::FfLoadDVDThread(QObject* parent) : QThread(parent)
{
    // Decided once, here: a folder created later doesn't switch logging on for this object.
    m_testOutputDir = ZyResourceMgr::instance()->testOutputDir();
    m_logging = !m_testOutputDir.isEmpty() && QDir(m_testOutputDir).exists();
}

FfLoadDVDThread::~FfLoadDVDThread()
{
    m_canceled = true; // the wrapper may be gone by now
    // run() uses this object's members, and a QThread must not be destroyed while it runs. So the
    // destructor blocks until the worker has reached its next look at the flag.
    wait();
    // The timer is made in run(), so a thread that was never started adds no line. Append keeps
    // the title list that writeLog() has put there; the time runs from the start of run() to this
    // destructor.
    if (m_timer && m_logging) {
        QFile file(m_testOutputDir + "/Log.txt");
        if (file.open(QIODevice::Append | QIODevice::Text))
            QTextStream(&file) << "Time used: " << clockText(m_timer->elapsed()) << "\n";
    }
}

// To be called before start(), as run() reads these fields without a lock. The wrapper and the
// model are not owned and must outlive the load.
void FfLoadDVDThread::setParams(const QString& dvdPath, int loadingMode, const QStringList& ifoFiles,
                                QFFDVDInfoWrapper* wrapper, FfVideoModel* model, bool flag, QModelIndex profileIndex)
{
    m_dvdPath = dvdPath;
    m_loadingMode = loadingMode;
    m_ifoFiles = ifoFiles;
    m_pWrapper = wrapper;
    m_pModel = model;
    m_flag = flag;
    m_profileIndex = profileIndex;
}

// Fills in a text where the worker left none. It writes m_message itself, so it is no call to make
// while the worker runs.
QString FfLoadDVDThread::resultMessage()
{
    if (m_succeeded)
        m_message = tr("Succeed.");
    if (m_message.isEmpty())
        m_message = tr("Fail to load DVD.");
    return m_message;
}

QString FfLoadDVDThread::audioFormatName(int format)
{
    static const char* const names[] = {"NONE", "AC3", "MPEG1", "MPEG2", "LPCM", "DTS"};
    // The code is the index: 1 gives AC3, while 6 or -1 gives N/A.
    return format >= 0 && format < int(std::size(names)) ? names[format] : "N/A";
}

void FfLoadDVDThread::userCanceled()
{
    // The flag goes first: when the engine call gives up because of the next line, the worker must
    // already find the flag set, or run() would report a cancelled load as a failed one.
    m_canceled = true;
    if (m_pWrapper)
        m_pWrapper->setUserCanceled(true);
}

void FfLoadDVDThread::dvdParserMenu(int current, int total)
{
    emit dvdParserInfo(
        tr("Analyzing DVD ...\n\nAnalyzing DVD menu entry...   ( Current: %1 / Total: %2 )").arg(current).arg(total));
}

void FfLoadDVDThread::run()
{
    if (m_logging) {
        m_timer = std::make_unique<QElapsedTimer>();
        m_timer->start();
    }
    // The outcome starts afresh, but m_canceled is left alone, so a cancel that came before the
    // worker got going still counts.
    m_encryptedTitle = false;
    const ZyProductInfo& product = *ZyProductInfo::instance();
    m_titleThumbnails = product.isOn("isShowTitleThumbnail");
    m_chapterThumbnails = product.isOn("isShowChapterThumbnail");
    m_succeeded = true;
    m_message.clear();
    if (!m_pWrapper) {
        m_succeeded = false;
        m_message = tr("Failed to load DVD.");
        return;
    }
    connect(m_pWrapper, &QFFDVDInfoWrapper::displayDVDMenu, this, &FfLoadDVDThread::dvdParserMenu);

    emit dvdParserInfo(tr("Authorizing DVD..."));
    m_pWrapper->authorizeDVD(m_dvdPath);
    // A cancelled load returns with m_succeeded still true and no item sent; hasResult() is what
    // tells it from a finished one.
    if (m_canceled)
        return;
    emit dvdParserInfo(tr("Loading DVD..."));
    if (!m_pWrapper->loadDVD(m_dvdPath)) {
        if (!m_canceled) {
            m_succeeded = false;
            m_message = tr("Failed to load DVD.");
        }
        return;
    }
    const ZySettings& settings = *ZySettings::instance();
    // A non-zero switch in the settings overrules the mode from setParams(). With the switch on
    // and no mode stored, the mode is 1 whatever the caller asked for.
    const int mode = settings.applicationParam("DVD/useRegisterLoadingMode", 0).toInt() != 0
                         ? settings.applicationParam("DVD/RegisterDVDLoadingMode", 1).toInt()
                         : m_loadingMode;
    m_pWrapper->set_parse_mode(mode);
    if (m_canceled)
        return;

    // Made without a QObject parent, because moveToThread() refuses an object that has one.
    auto disc = std::make_unique<FfDVDItem>(m_pModel, nullptr);
    // Without its last slash "/media/FILM/" yields the name FILM below; with it the part after the
    // last slash would be empty. "D:/" becomes "D:", which has no slash left and is taken whole.
    const QString root = m_dvdPath.chopped(m_dvdPath.endsWith('/') ? 1 : 0);
    disc->setDiscPath(QDir::toNativeSeparators(root));
    const QString label = ZyFileUtils::getCDVolumeName(m_dvdPath);
    disc->setName(label.isEmpty() ? root.mid(root.lastIndexOf('/') + 1) : label);

    QList<LogEntry> log;
    int logged = 0;
    m_loadedTitleSets.clear();
    for (int n = 0; n < m_ifoFiles.size() && !m_canceled; ++n)
        loadTitleSet(*disc, m_ifoFiles[n], n, log, logged);
    if (m_logging)
        writeLog(log, logged);

    // A cancel doesn't throw away what is there: titles added before it are still delivered.
    if (disc->itemCount() > 0) {
        m_hasResult = true;
        // The titles, chapter rows and chapters are all QObject descendants of the disc, so they move with it.
        if (m_pModel)
            disc->moveToThread(m_pModel->thread());
        // Ownership passes to the receiver here, so the worker must not touch the disc afterwards.
        // The move comes before, since only the thread an object lives in may move it away.
        emit loadDVDItem(disc.release(), m_dvdPath);
    } else if (!m_canceled) {
        m_succeeded = false;
        m_message = tr("No valid title found.");
    }
}

void FfLoadDVDThread::loadTitleSet(FfDVDItem& disc, const QString& ifoFile, int fileIndex, QList<LogEntry>& log,
                                   int& logged)
{
    // A backslash is a separator only where the system says so; elsewhere it may be part of a folder's name.
    const QString path = QDir::fromNativeSeparators(ifoFile);
    const QString fileName = path.mid(path.lastIndexOf('/') + 1);
    // Only the title sets' files, VTS_nn_k.IFO, name a title set; the number nn is what counts.
    static const QRegularExpression titleSetFile("^VTS_(\\d+)_\\d+\\.IFO");
    const QRegularExpressionMatch match = titleSetFile.match(fileName);
    // VTS_02_0.IFO gives 2. VIDEO_TS.IFO doesn't match and gives 0, which is passed over like a
    // set numbered 00.
    const int titleSet = match.hasMatch() ? match.captured(1).toInt() : 0;
    // VTS_01_0.IFO and VTS_01_1.IFO name one title set, which loads once.
    if (titleSet <= 0 || m_loadedTitleSets.contains(titleSet) || !m_pWrapper->load_ifo(titleSet))
        return;
    // Noted only after load_ifo() has succeeded: if VTS_01_0.IFO fails, VTS_01_1.IFO gets another
    // try at the same set.
    m_loadedTitleSets.insert(titleSet);
    const int titles = m_pWrapper->get_title_num();
    for (int t = 0; t < titles && !m_canceled; ++t)
        loadTitle(disc, t, titles, fileName, fileIndex, log, logged);
}

void FfLoadDVDThread::loadTitle(FfDVDItem& disc, int t, int titleCount, const QString& fileName, int fileIndex,
                                QList<LogEntry>& log, int& logged)
{
    AVFileMediaInfo info{};
    // Two numbers are in play: t is the index by which the wrapper is asked for lengths and
    // streams, id the number that goes into the log, the address and the encryption check.
    const int id = m_pWrapper->get_title_id(t);
    emit dvdParserInfo(tr("Loading %1    ( Finished: %2 / Total: %3 )\n\nLoading title %4    ( Finished: %5 / Total: "
                          "%6 )")
                           .arg(fileName)
                           .arg(fileIndex)
                           .arg(m_ifoFiles.size())
                           .arg(id)
                           .arg(t)
                           .arg(titleCount));
    const double time = m_pWrapper->get_title_time(t);
    // Logged before the length check, so titles too short to load are listed too. The time is cut
    // to whole seconds: 3725.6 is written as 01:02:05.000.
    if (m_logging) {
        ++logged;
        const int seconds = int(time);
        log.append({seconds, QString("Title %1 , %2.").arg(id).arg(clockText(qint64(seconds) * 1000))});
    }
    // Written as a negation so that a time that is not a number is turned away too.
    if (!(time >= 1.0))
        return;
    // Asked before the probe, so that an encrypted title that can't be probed is still reported.
    // One such title is enough, and the rest aren't asked about.
    if (!m_encryptedTitle && m_pWrapper->isEncrypted(id))
        m_encryptedTitle = true;

    const QString uri = uri::ofDvdTitle(m_dvdPath.chopped(m_dvdPath.endsWith('/') ? 1 : 0) + '/', id);
    QImage thumbnail;
    bool gotThumbnail = false;
    const bool probed = m_titleThumbnails ? QFFPreviewWrapper::GetFileInfoAndThumbnail(uri, &info, ThumbnailSize,
                                                                                       thumbnail, gotThumbnail)
                                          : QFFPreviewWrapper::GetFileInfo(uri, &info);
    if (!probed)
        return;
    dvd_video_info_s video{};
    dvd_audio_info_s audio{};
    // Both sides must agree: a stream kind counts only if the disc lists it and the probe found
    // it. The title needs just one of the two kinds.
    const bool hasVideo = m_pWrapper->get_video_info(&video) && info.videoCount != 0;
    const bool hasAudio = m_pWrapper->get_audio_stream_info(t, 0, &audio) && info.audioCount != 0;
    if (!hasVideo && !hasAudio)
        return;
    // The length the disc gives replaces the probe's.
    info.duration = time;
    if (m_canceled)
        return;

    // The language field may fill its array without a closing zero, so its length is capped at the
    // array's size. A stream the wrapper can't describe is left out, which can make a list shorter
    // than the count.
    QList<discstreams::Listed> audioStreams, subtitles;
    for (int k = 0; k < m_pWrapper->get_audio_stream_cnt(t); ++k) {
        dvd_audio_info_s stream{};
        if (m_pWrapper->get_audio_stream_info(t, k, &stream))
            audioStreams.append({stream.streamId, audioFormatName(stream.format).toLatin1(),
                                 QByteArray(stream.language, qstrnlen(stream.language, sizeof stream.language))});
    }
    for (int k = 0; k < m_pWrapper->get_subp_stream_cnt(t); ++k) {
        dvd_subtitle_info_s stream{};
        if (m_pWrapper->get_subp_stream_info(t, k, &stream))
            subtitles.append(
                {stream.streamId, {}, QByteArray(stream.language, qstrnlen(stream.language, sizeof stream.language))});
    }
    // The tables must be rebuilt before setMediaData() and loadChapters() take the record.
    discstreams::rebuildAudio(info, audioStreams);
    discstreams::rebuildSubtitles(info, subtitles);

    // A disc child from the start: were the load to stop half-way, nothing of it would be left behind.
    auto* title = new FfDVDTitleItem(m_pModel, &disc);
    title->setParentItem(&disc);
    title->setMediaData(disc.name(), uri, m_profileIndex, &info, thumbnail, gotThumbnail);
    loadChapters(disc, *title, t, id, info);
    discstreams::fillMaps(*title, audioStreams, subtitles);
    // Appended last, with its streams and chapters in place. After a cancel within loadChapters()
    // the title still goes in, with the chapters made so far.
    disc.appendItem(title);
}

void FfLoadDVDThread::loadChapters(FfDVDItem& disc, FfDVDTitleItem& title, int t, int id,
                                   const AVFileMediaInfo& titleInfo)
{
    const int parts = m_pWrapper->get_title_parts_num(t);
    // Chapters are worth a list only if two or more last a second. Parts of 300 and 0.5 s count as
    // one, and the title stays without a list; 300, 0.5 and 200 s make two chapters.
    int longEnough = 0;
    for (int j = 0; j < parts; ++j)
        longEnough += m_pWrapper->get_title_part_time(t, j) >= 1.0 ? 1 : 0;
    if (longEnough <= 1)
        return;
    FfDVDChapterItemContainer* chapters = title.createChapterContainer();
    const QString discRoot = m_dvdPath.chopped(m_dvdPath.endsWith('/') ? 1 : 0) + '/';
    for (int j = 0; j < parts && !m_canceled; ++j) {
        const double time = m_pWrapper->get_title_part_time(t, j);
        if (!(time >= 1.0))
            continue;
        AVFileMediaInfo info = titleInfo;
        info.duration = time;
        // Chapter numbers start at 1 and count the skipped parts: in the example of 300, 0.5 and
        // 200 s the chapters are 1 and 3.
        const QString uri = uri::ofDvdChapter(discRoot, id, j + 1);
        QImage thumbnail;
        bool gotThumbnail = false;
        // The probe runs only when chapter thumbnails are wanted, and then a chapter that fails it
        // is dropped. Otherwise the copy of the title's record serves as it is.
        if (m_chapterThumbnails &&
            !QFFPreviewWrapper::GetFileInfoAndThumbnail(uri, &info, ThumbnailSize, thumbnail, gotThumbnail))
            continue;
        discstreams::copyTables(titleInfo, info); // a probe lists the streams as the demuxer sees them
        auto* chapter = new FfDVDChapterItem(m_pModel, chapters);
        chapter->setParentItem(chapters);
        chapter->setMediaData(disc.name(), uri, m_profileIndex, &info, thumbnail, gotThumbnail);
        // No picture of its own: the model's stock images stand in.
        if (!gotThumbnail && m_pModel) {
            chapter->setThumbnail(m_pModel->imgThumbChapterImage());
            chapter->setDecorationThumbnail(m_pModel->imgThumbChapterImageSmall());
        }
        chapters->appendItem(chapter);
    }
}

void FfLoadDVDThread::writeLog(QList<LogEntry> log, int titles) const
{
    QFile file(m_testOutputDir + "/Log.txt");
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return;
    // Longest first, equal lengths in the order they were read: 90, 5400, 90 becomes 5400 and then
    // the two 90s as they came. The list is taken by value, so the caller's stays unsorted.
    std::stable_sort(log.begin(), log.end(),
                     [](const LogEntry& a, const LogEntry& b) { return a.seconds > b.seconds; });
    QTextStream out(&file);
    out << QString("Find %1 titles.").arg(titles) << "\n";
    for (const LogEntry& entry : log)
        out << entry.text << "\n";
}
