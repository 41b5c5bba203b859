/*
 * Probes or takes over a source, keeps its data in one input record, and applies the user's edits
 * to that record. loadFile() and setMediaInfo() both fill the media information first and then run
 * completeLoad(), which sets defaults and thumbnails from it. Later calls choose tracks, take
 * crop, effect, 3D and watermark edits, or copy another task's input whole. A watermark lives in
 * two places: the watermark record holds its position as fractions and its picture names, while
 * the input record holds the pixel rectangle and file handle derived from them.
 */
#include "ridezuzari/model/items/FfMediaInputItem.h"

#include "ridezuzari/model/FfVideoModel.h"

#include "vavuridu/VavuriduItem.h"
#include "vavuridu/VavuriduModel.h"

#include "framework/ZyMessageBox.h"
#include "framework/ZySettings.h"
#include "zaruvi/QFFPreviewWrapper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

namespace {

/// A name that can be part of a file name: no folder separators or characters that file systems refuse.
QString fileNameSafe(QString name)
{
    // Static, so the pattern is compiled once. Control characters are replaced along with the
    // separators: "a/b:c" becomes "a_b_c".
    static const QRegularExpression unsafe(R"([/\\:*?"<>|\x00-\x1f])");
    name.replace(unsafe, "_");
    // "." and ".." hold no refused character, so the replacement leaves them alone and they need a
    // test of their own.
    return name == "." || name == ".." || name.isEmpty() ? QString("snapshot") : name;
}

} // namespace

FfMediaInputItem::FfMediaInputItem(FfVideoModel* model, QObject* parent) : FfVideoModelItem(model, parent) {}

FfMediaInputItem::~FfMediaInputItem()
{
    m_watermark.removeTempPictureFile();
}

QString FfMediaInputItem::name() const
{
    // A name given through setName() wins; the rest of the method derives one from the source path
    // and stores nothing.
    if (const QString own = FfVideoModelItem::name(); !own.isEmpty())
        return own;
    const QString& path = m_sourcePath;
    // Without a slash lastIndexOf() gives -1, so the tail starts at 0 and is the whole path.
    const QString tail = path.mid(path.lastIndexOf('/') + 1);
    if (path.startsWith(uri::Dvd, Qt::CaseInsensitive)) {
        // A colon in the tail marks a chapter: "2:5" gives "Chapter_2_5", while a plain "2" gives
        // "Title_2".
        if (const qsizetype colon = tail.indexOf(':'); colon >= 0)
            return tr("Chapter_%1_%2").arg(tail.left(colon), tail.mid(colon + 1));
        return tr("Title_%1").arg(tail);
    }
    if (path.startsWith(uri::BlurayPlaylist, Qt::CaseInsensitive))
        return tr("Playlist_%1").arg(tail);
    if (path.startsWith(uri::BlurayFile, Qt::CaseInsensitive))
        return tr("m2ts_%1").arg(tail);
    // Only the last suffix is dropped, so "trip.part1.mp4" is shown as "trip.part1".
    return QFileInfo(path).completeBaseName();
}

bool FfMediaInputItem::isDVDSource() const
{
    return m_sourcePath.startsWith(uri::Dvd, Qt::CaseInsensitive);
}

bool FfMediaInputItem::isBDSource() const
{
    return m_sourcePath.startsWith(uri::BlurayPlaylist, Qt::CaseInsensitive) ||
           m_sourcePath.startsWith(uri::BlurayFile, Qt::CaseInsensitive);
}

// The tests run from cheap to costly, and the first failure sets the message. A false return can
// come after the path and the media information were already replaced; only a load that passes
// every test reaches completeLoad().
bool FfMediaInputItem::loadFile(const QString& path, QString& errorMessage, bool requireAudio)
{
    if (!QFileInfo(path).isFile()) {
        errorMessage = tr("File doesn't exist.");
        return false;
    }
    m_sourcePath = path;
    QImage thumbnail;
    bool gotThumbnail = false;
    // A reference into the record: the probe below writes its findings straight into m_input, and
    // the tests read them from there.
    AVFileMediaInfo& info = m_input.mediaInfo;
    if (!QFFPreviewWrapper::GetFileInfoAndThumbnail(path, &info, QSize(160, 120), thumbnail, gotThumbnail)) {
        errorMessage = tr("Load file failed.");
        return false;
    }
    // A length that is no number is no length, as for the loader's worker.
    const char* refusal = !std::isfinite(info.duration) || info.duration < 1.0
                              ? QT_TR_NOOP("File duration is less than 1 second.")
                          : info.videoCount == 0 && info.audioCount == 0 ? QT_TR_NOOP("No video and audio track found.")
                          : requireAudio && info.audioCount == 0         ? QT_TR_NOOP("No audio track found.")
                          : info.videoCount != 0 && (info.width < 16 || info.height < 16)
                              ? QT_TR_NOOP("Video width or height is less than 16.")
                              : nullptr;
    // The chain above yields only the first reason that applies: a half-second file without
    // streams is refused for its duration. The size rule counts only with video, so an audio file
    // of size 0 by 0 passes. QT_TR_NOOP merely marks the texts; tr() translates the chosen one
    // here.
    if (refusal) {
        errorMessage = tr(refusal);
        return false;
    }
    // A cut path would name another file.
    if (!record::setText(m_input.sourceUri, uri::ofSource(path))) {
        errorMessage = tr("The file path is too long.");
        return false;
    }
    completeLoad(true, thumbnail, gotThumbnail);
    return true;
}

// `info` is read without a test and must not be null. Unlike loadFile() this applies none of the
// duration, stream or size rules, so the caller answers for them. The load is completed even when
// the URI doesn't fit; the result is the only sign of that.
bool FfMediaInputItem::setMediaInfo(const QString& uri, const AVFileMediaInfo* info, QImage thumbnail,
                                    bool hasThumbnail)
{
    // This has to come before completeLoad(), which reads the stream counts from the record to
    // pick the thumbnails.
    m_input.mediaInfo = *info;
    m_sourcePath = uri;
    const bool whole = record::setText(m_input.sourceUri, uri::ofSource(uri));
    completeLoad(false, thumbnail, hasThumbnail);
    return whole;
}

void FfMediaInputItem::completeLoad(bool fromProbe, const QImage& thumbnail, bool hasThumbnail)
{
    record::resetAfterLoad(m_input, fromProbe);
    const AVFileMediaInfo& info = m_input.mediaInfo;

    FfVideoModel* owner = model();
    // A probed picture is used only for a source with video; an audio file that brings one still
    // gets the model's audio image. Without a model and a usable picture, both thumbnails stay as
    // they were.
    if (info.videoCount != 0 && hasThumbnail && !thumbnail.isNull()) {
        setThumbnail(thumbnail);
        setDecorationThumbnail(thumbnail);
    } else if (owner) {
        const bool video = info.videoCount != 0;
        setThumbnail(video ? owner->imgThumbVideoImage() : owner->imgThumbAudioImage());
        setDecorationThumbnail(video ? owner->imgThumbVideoImageSmall() : owner->imgThumbAudioImageSmall());
    }
}

QString FfMediaInputItem::timeText(double seconds)
{
    // The fraction is cut, not rounded: 3725.9 becomes 3725 and reads "01:02:05". Two digits are a
    // minimum width, so 100 hours show as "100:00:00".
    const int t = int(seconds);
    return QString("%1:%2:%3")
        .arg(t / 3600, 2, 10, QChar('0'))
        .arg(t % 3600 / 60, 2, 10, QChar('0'))
        .arg(t % 60, 2, 10, QChar('0'));
}

// A key or role that no branch answers ends in an empty QVariant, which a view takes as nothing to
// show.
QVariant FfMediaInputItem::columnData(const QString& key, int role)
{
    const AVFileMediaInfo& info = m_input.mediaInfo;
    if (role == Qt::TextAlignmentRole &&
        (key == ffvideo_column_name || key == ffvideo_column_resolution || key == ffvideo_column_duration ||
         key == ffvideo_column_trimmed_length || key == ffvideo_column_filepath))
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    const bool text = role == Qt::DisplayRole || role == Qt::ToolTipRole;
    if (key == ffvideo_column_name) {
        if (role == Qt::DisplayRole)
            return name();
        if (role == Qt::DecorationRole)
            return decorationThumbnail();
        // For a disc the source path is an internal URI, so the tooltip repeats the readable name;
        // a file shows its full path.
        if (role == Qt::ToolTipRole)
            return isDVDSource() || isBDSource() ? name() : m_sourcePath;
    } else if (key == ffvideo_column_resolution) {
        // Without a known width and height the cell stays empty instead of reading "0*0".
        if (text && info.width != 0 && info.height != 0)
            return QString("%1*%2").arg(info.width).arg(info.height);
    } else if (key == ffvideo_column_duration) {
        if (text)
            return timeText(info.duration);
    } else if (key == ffvideo_column_trimmed_length) {
        // A trim below ShortestTrim counts as no trim, and the full duration stands in for it.
        const double length = m_input.trimLength >= CIInput::ShortestTrim ? m_input.trimLength : info.duration;
        if (text)
            return timeText(length);
        // The bare number of seconds; FfMediaItem::calcConvertTime() reads it through this role.
        if (role == Qt::UserRole)
            return length;
    } else if (key == ffvideo_column_filepath) {
        if (text)
            return m_sourcePath;
    }
    return {};
}

// The result is 1 whether or not a record was written, so a caller can pass null to learn how much
// room is needed.
int FfMediaInputItem::inputList(CIInput* records, int capacity)
{
    if (records && capacity >= 1)
        records[0] = m_input;
    return 1;
}

int FfMediaInputItem::getKeepOriginalFrameRateValue()
{
    const AVFileMediaInfo& info = m_input.mediaInfo;
    // 1000.0 makes this a floating-point product, so large numerators don't overflow an int.
    // 30000/1001 gives 29970, with the fraction cut; a zero denominator means an unknown rate and
    // gives 0.
    return info.frameRateDen == 0 ? 0 : int(info.frameRateNum * 1000.0 / info.frameRateDen);
}

const AVAudioStream* FfMediaInputItem::audioStream(int streamId) const
{
    const AVFileMediaInfo& info = m_input.mediaInfo;
    // The count is data from the probe, while the array has a fixed size; the clamp keeps the loop
    // inside it even for a negative or too large count.
    const int count = std::clamp(info.audioCount, 0, AVFileMediaInfo::MaxStreams);
    for (int i = 0; i < count; ++i) {
        if (info.audioStreams[i].streamId == streamId)
            return &info.audioStreams[i];
    }
    return nullptr;
}

const AVAudioStream* FfMediaInputItem::selectedAudioStream() const
{
    // An id of -1 is not taken as a choice, even if an entry carries it. An id without an entry
    // falls through to the first stream, so the result is null only when the source has no audio.
    if (const AVAudioStream* chosen = audioStream(m_input.audioStreamId); chosen && m_input.audioStreamId != -1)
        return chosen;
    return m_input.mediaInfo.audioCount > 0 ? &m_input.mediaInfo.audioStreams[0] : nullptr;
}

// True means that the record changed. False covers both a refusal and a track that was already
// chosen, so it is no proof of an error.
bool FfMediaInputItem::setAudioTrack(int streamId)
{
    if (streamId == m_input.audioStreamId)
        return false;
    // Switching the sound off is handled before the lookup, since it names no entry, and so it
    // also skips the channel rule below.
    if (streamId == CIInput::NoStream) {
        m_input.audioStreamId = CIInput::NoStream;
        return true;
    }
    const AVAudioStream* stream = audioStream(streamId);
    if (!stream)
        return false;
    // A multichannel output takes only a track with as many channels; a refusal keeps the track as it was.
    const COOutput* output = parentItem() ? parentItem()->output(0, false) : nullptr;
    // Without a parent or an output this is 0, and the rule doesn't apply. A 6-channel output
    // refuses a stereo track and takes one with 6 channels; an output of 2 or fewer takes any
    // track.
    const int channels = output ? output->channels : 0;
    if (channels > 2 && channels != stream->channels) {
        ZyMessageBox::critical(nullptr, tr("Warning"),
                               tr("Your current audio output is 5.1 channels or higher, conversion can't be "
                                  "performed."),
                               ZyMessageBox::Ok);
        return false;
    }
    m_input.audioStreamId = streamId;
    return true;
}

bool FfMediaInputItem::setSubtitleTrack(int streamId)
{
    if (streamId == m_input.subtitleStreamId)
        return false;
    // Apart from NoStream, an id must belong to one of the listed subtitle streams; an unknown one
    // leaves the choice as it was.
    if (streamId != CIInput::NoStream) {
        const AVFileMediaInfo& info = m_input.mediaInfo;
        const int count = std::clamp(info.subtitleCount, 0, AVFileMediaInfo::MaxStreams);
        const auto* end = info.subtitleStreams + count;
        if (std::find_if(info.subtitleStreams, end,
                         [streamId](const AVSubtitleStream& stream) { return stream.streamId == streamId; }) == end)
            return false;
    }
    m_input.subtitleStreamId = streamId;
    return true;
}

void FfMediaInputItem::saveSnapshotPicture(QImage picture, bool useAsThumbnail)
{
    const ZySettings& settings = *ZySettings::instance();
    // Lower case is for the file suffix only; save() below gets the format as the settings spell
    // it.
    const QString format = settings.snapshotFormat().toLower();
    const QString stem = settings.snapshotDir() + "/" + fileNameSafe(name()) + "_" +
                         QDateTime::currentDateTime().toString("yyyyMMddhhmmss");
    // A second snapshot within the same second gets a number rather than replacing the first.
    QString path = stem + "." + format;
    // The count starts at 2: if "clip_20240101120000.png" exists, the next try is
    // "clip_20240101120000_2.png".
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QString("%1_%2.%3").arg(stem).arg(n).arg(format);
    // The thumbnails are read back from the written file, so they change only once saving has
    // succeeded.
    if (picture.save(path, settings.snapshotFormat().toLocal8Bit().constData()) && useAsThumbnail) {
        setThumbnailByFile(path);
        setDecorationThumbnailByFile(path);
    }
}

void FfMediaInputItem::activateWatermarkFile()
{
    // A text needs its rendered picture, and nothing shows without a file.
    const QString& active = m_watermark.textMode ? m_watermark.tempPictureFile : m_watermark.pictureFile;
    if (active.isEmpty() || (m_watermark.textMode && m_watermark.text.isEmpty()))
        return;
    // The handle is made from bytes held in the watermark record, not from a temporary, so the
    // member has to be set first.
    m_watermark.activeFileUtf8 = active.toUtf8();
    m_input.waterMark.file = PathHandle::fromUtf8(m_watermark.activeFileUtf8);
}

bool FfMediaInputItem::updateInputData(const CIInput* input, const FfCropHelper* crop,
                                       const FfWatermarkHelper* watermark)
{
    // Tested before anything is written, so a refusal leaves the record untouched. Crop and
    // watermark need their helper record only when the mask names that part.
    if (!input || (input->partMask & CIInput::CropPart && !crop) ||
        (input->partMask & CIInput::WaterMarkPart && !watermark))
        return false;
    const bool video = hasVideo();
    // Only the parts named in the caller's mask are taken. For 3D this record's own mask bit
    // follows the output type: set for any type but 0, cleared for 0.
    if (input->partMask & CIInput::Video3DPart) {
        m_input.video3D.outputType = input->video3D.outputType;
        m_input.video3D.depth = input->video3D.depth;
        m_input.video3D.switchLR = input->video3D.switchLR;
        if (input->video3D.outputType != 0)
            m_input.partMask |= CIInput::Video3DPart;
        else
            m_input.partMask &= ~CIInput::Video3DPart;
    }
    if (input->partMask & CIInput::CropPart && video) {
        m_input.crop = input->crop;
        m_input.zoomMode = input->zoomMode;
        m_crop = *crop;
    }
    if (input->partMask & CIInput::EffectPart) {
        if (video)
            m_input.effect = input->effect;
        m_input.effect.volume = input->effect.volume; // sound is edited without a picture too
    }
    if (input->partMask & CIInput::WaterMarkPart && video) {
        m_input.waterMark = input->waterMark;
        // The handle copied with the structure is the caller's. It is dropped here and made anew
        // below from this item's own names, so a watermark that is off ends without a file.
        m_input.waterMark.file = {};
        // This must precede activateWatermarkFile(), which picks the file from the mode, text and
        // names taken here.
        takeWatermarkPicture(*watermark);
        if (m_watermark.enabled)
            activateWatermarkFile();
        takeWatermarkPlace(*watermark);
    }
    // Also true when crop or watermark was skipped because the source has no video.
    return true;
}

void FfMediaInputItem::applyWatermarkFrom(const CIInput* input, const FfWatermarkHelper* watermark, int outputWidth,
                                          int outputHeight)
{
    if (!input || !watermark || !hasVideo())
        return;
    // One unknown side is enough to fall back to the source's size; mixing the two would distort
    // the rectangle.
    if (outputWidth == 0 || outputHeight == 0) {
        outputWidth = m_input.mediaInfo.width;
        outputHeight = m_input.mediaInfo.height;
    }
    AVWaterMark& mark = m_input.waterMark;
    // The helper's numbers are fractions of the picture: x of 0.25 on a 1920-wide output gives a
    // left edge of 480. The rectangle and transparency are written even for a watermark that is
    // off; it then merely has no file.
    mark.left = int(outputWidth * watermark->x);
    mark.top = int(outputHeight * watermark->y);
    mark.width = int(outputWidth * watermark->width);
    mark.height = int(outputHeight * watermark->height);
    mark.transparency = input->waterMark.transparency;
    mark.file = {};
    takeWatermarkPicture(*watermark);
    // A watermark that is off leaves this input's own place as it was.
    if (watermark->enabled) {
        activateWatermarkFile();
        takeWatermarkPlace(*watermark);
    }
}

void FfMediaInputItem::takeWatermarkPicture(const FfWatermarkHelper& watermark)
{
    m_watermark.enabled = watermark.enabled;
    m_watermark.textMode = watermark.textMode;
    m_watermark.text = watermark.text;
    m_watermark.font = watermark.font;
    m_watermark.color = watermark.color;
    m_watermark.copyPictureFrom(watermark);
    // Assigned after copyPictureFrom(), so the name ends up equal to the other record's whatever
    // that call did to it.
    m_watermark.pictureFile = watermark.pictureFile;
}

void FfMediaInputItem::takeWatermarkPlace(const FfWatermarkHelper& watermark)
{
    m_watermark.x = watermark.x;
    m_watermark.y = watermark.y;
    m_watermark.width = watermark.width;
    m_watermark.height = watermark.height;
}

bool FfMediaInputItem::applyProfile3D(const QModelIndex& profileIndex, const VavuriduItem* profile)
{
    // The index is looked up only when no profile was handed over, so a given profile wins over
    // it.
    if (!profile && model() && model()->profileModel())
        profile = model()->profileModel()->profileByModelIndex(profileIndex);
    if (!profile)
        return false;
    AVVideo3D& video3D = m_input.video3D;
    // Zero or less means no 3D: the mask bit and all three values are cleared together, leaving no
    // settings of an earlier profile behind. That still counts as success; false means that no
    // profile was found.
    if (profile->a3DOutput <= 0) {
        m_input.partMask &= ~CIInput::Video3DPart;
        video3D.outputType = video3D.depth = video3D.switchLR = 0;
    } else {
        m_input.partMask |= CIInput::Video3DPart;
        video3D.outputType = profile->a3DOutput;
        video3D.depth = profile->a3DDepth;
        video3D.switchLR = profile->a3DSwitchLR ? 1 : 0;
    }
    return true;
}

bool FfMediaInputItem::copyFromItem(FfVideoModelItem* other)
{
    const CIInput* input = other ? other->input() : nullptr;
    const FfCropHelper* crop = other ? other->ffCropHelper() : nullptr;
    const FfWatermarkHelper* watermark = other ? other->ffWatermarkHelper() : nullptr;
    // All three records are needed, and they are tested before the first change, so a refusal
    // leaves this item as it was.
    if (!input || !crop || !watermark)
        return false;
    // name() may have been derived from the other's path; setting it here makes it this item's own
    // name, which then wins over its path.
    if (const QString otherName = other->name(); !otherName.isEmpty())
        setName(otherName);
    m_sourcePath = uri::pathOf(*input);
    m_input = *input;
    m_crop = *crop;
    // The record copy above brought the other item's file handle along. With a watermark present,
    // its picture and place are taken too, and the handle is made anew from this item's names.
    if (m_input.waterMark.file) {
        takeWatermarkPicture(*watermark);
        m_watermark.enabled = true;
        takeWatermarkPlace(*watermark);
        activateWatermarkFile();
    }
    setThumbnail(other->thumbnail());
    if (other->isDecorationThumbnailValid())
        setDecorationThumbnail(other->decorationThumbnail());
    // The getters hand out pointers to the other item's maps, so the contents are copied below; a
    // pointer left null gives an empty map.
    QMap<int, CI_AudioInfo>* audio = nullptr;
    QMap<int, CI_Subtitle>* subtitles = nullptr;
    other->getAudioInputsEx(&audio);
    other->getSubtitleEx(&subtitles);
    m_audioStreams = audio ? *audio : QMap<int, CI_AudioInfo>();
    m_subtitles = subtitles ? *subtitles : QMap<int, CI_Subtitle>();
    return true;
}
