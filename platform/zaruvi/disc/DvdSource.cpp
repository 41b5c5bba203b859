#include "zaruvi/disc/DiscSource.h"
#include "zaruvi/disc/DvdTitleBytes.h"
#include "zaruvi/text/Translate.h"

#include "zaruvi/av/Av.h"

#include <cstring>

namespace disc {

namespace {

using text::Engine;

void setLanguage(AVStream& stream, const QByteArray& language)
{
    if (!language.isEmpty())
        av_dict_set(&stream.metadata, "language", language.constData(), 0);
}

/// What the subpicture decoder needs to know that only the title set says: its colours and its frame, which is the
/// full raster of the standard whatever the picture's size.
void describeSubpictures(AVStream& stream, const DvdTitle& title)
{
    const int width = 720, height = title.pal ? 576 : 480;
    QByteArray text =
        QByteArray("size: ") + QByteArray::number(width) + 'x' + QByteArray::number(height) + "\npalette: ";
    for (std::size_t i = 0; i < title.palette.size(); ++i)
        text += (i ? ", " : "") + QByteArray::number(title.palette[i] | 0x1000000, 16).mid(1);
    text += '\n';
    AVCodecParameters& codec = *stream.codecpar;
    av_freep(&codec.extradata);
    codec.extradata = static_cast<std::uint8_t*>(av_mallocz(std::size_t(text.size()) + AV_INPUT_BUFFER_PADDING_SIZE));
    if (!codec.extradata) {
        codec.extradata_size = 0;
        return;
    }
    std::memcpy(codec.extradata, text.constData(), std::size_t(text.size()));
    codec.extradata_size = int(text.size());
    codec.width = width;
    codec.height = height;
}

AVStream* streamWithId(AVFormatContext& context, int id, AVMediaType kind)
{
    for (unsigned i = 0; i < context.nb_streams; ++i) {
        if (context.streams[i]->id == id && context.streams[i]->codecpar->codec_type == kind)
            return context.streams[i];
    }
    return nullptr;
}

} // namespace

std::unique_ptr<source::Input> openDvd(const QString& uri, QString& error, const std::atomic_bool* cancel)
{
    QString root, item;
    bool titleRead = false, chapterRead = true;
    if (!splitUri(uri, root, item)) {
        error = Engine::tr("Not a DVD title: %1").arg(uri);
        return {};
    }
    const QStringList numbers = item.split(':');
    const int number = numbers.value(0).toInt(&titleRead);
    const int chapter = numbers.size() > 1 ? numbers[1].toInt(&chapterRead) : 0;
    if (!titleRead || !chapterRead || numbers.size() > 2 || number < 1 || (numbers.size() > 1 && chapter < 1)) {
        error = Engine::tr("Not a DVD title: %1").arg(uri);
        return {};
    }
    std::unique_ptr<DvdDisc> dvd = DvdDisc::open(root, error);
    if (!dvd)
        return {};
    DvdTitle title;
    if (!dvd->title(number, title, error))
        return {};
    const std::optional<bool> scrambled = dvd->isScrambled(title);
    if (!scrambled) {
        error = Engine::tr("The video files of title %1 can't be read.").arg(number);
        return {};
    }
    if (*scrambled) {
        error = Engine::tr("Title %1 is encrypted, and encrypted discs can't be read.").arg(number);
        return {};
    }
    int firstCell = 0, cellCount = int(title.cells.size());
    double seconds = title.seconds;
    if (chapter > 0) {
        if (chapter > title.chapters.size()) {
            error = Engine::tr("Title %1 of the DVD has no chapter %2.").arg(number).arg(chapter);
            return {};
        }
        const DvdChapter& part = title.chapters[chapter - 1];
        firstCell = part.firstCell;
        cellCount = part.cellCount;
        seconds = part.seconds;
    }
    // The sound of a chapter's end lies in the sectors after it; they are cut off where the chapter ends.
    std::unique_ptr<DvdTitleBytes> bytes =
        DvdTitleBytes::open(std::move(dvd), title, firstCell, cellCount, seconds > 0, error);
    if (!bytes)
        return {};
    const std::int64_t start = bytes->startStamp();
    const bool runsPast = bytes->runsPastChapters();
    std::unique_ptr<source::Input> input = source::Input::open(std::move(bytes), error, cancel);
    if (!input)
        return {};

    AVFormatContext& context = *input->context();
    for (const DvdStream& audio : title.audio) {
        if (AVStream* stream = streamWithId(context, audio.id, AVMEDIA_TYPE_AUDIO))
            setLanguage(*stream, audio.language);
    }
    // Subpictures often first show long after the start, so the demuxer hasn't met them yet: they are made here,
    // and the demuxer puts their packets into them when it does.
    for (const DvdStream& subtitle : title.subtitles) {
        AVStream* stream = streamWithId(context, subtitle.id, AVMEDIA_TYPE_SUBTITLE);
        if (!stream && (stream = avformat_new_stream(&context, nullptr))) {
            stream->id = subtitle.id;
            stream->codecpar->codec_type = AVMEDIA_TYPE_SUBTITLE;
            stream->codecpar->codec_id = AV_CODEC_ID_DVD_SUBTITLE;
        }
        if (stream) {
            setLanguage(*stream, subtitle.language);
            describeSubpictures(*stream, title);
        }
    }
    // Sound is stored ahead of the pictures, so that at a chapter's first sector it starts some 0.4 s early: the
    // title's time starts with its first picture, as the disc says.
    if (start >= 0)
        context.start_time = av_rescale(start, AV_TIME_BASE, 90000);
    if (seconds > 0) {
        context.duration = std::int64_t(seconds * AV_TIME_BASE);
        context.duration_estimation_method = AVFMT_DURATION_FROM_PTS;
    }
    if (runsPast)
        input->setEnd(seconds);
    input->setSeekMargin(1.5);
    return input;
}

} // namespace disc
