#pragma once

// The records in which the engine is told what to convert, and tells what it found in a source.
// They are plain bytes with a fixed layout: value-initialise them (`CIInput input{}`) and copy them freely.

#include <QByteArray>
#include <QSize>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

/// Names a watermark picture inside a record. It is a handle to an interned UTF-8 path: it has four bytes on every
/// platform, copies like a pointer and never dangles. The zero handle names nothing.
struct PathHandle {
    /// The handle of a path; the zero handle for an empty one.
    static PathHandle fromUtf8(const QByteArray& path);
    QString path() const;

    explicit operator bool() const { return id != 0; }
    bool operator==(const PathHandle&) const = default;

    std::uint32_t id;
};

/// Picture and sound adjustments. The four picture values run from -100 to 100; 0 changes nothing.
struct CIEffect {
    static constexpr int UnityVolume = 256;

    double brightness;
    double contrast;
    double hue;
    double saturation;
    int volume;
    int deinterlace;
};

/// A rectangle in source pixels.
struct CICrop {
    int left;
    int top;
    int width;
    int height;
};

/// A picture laid over the output. The rectangle is in output pixels.
struct AVWaterMark {
    PathHandle file;
    int left;
    int top;
    int width;
    int height;
    int transparency; ///< Percent; 0 is opaque.
};

struct AVVideo3D {
    int inputType;      ///< stereo::None or one of the four packed layouts.
    int inputAspectNum; ///< Display aspect of one eye's picture.
    int inputAspectDen;
    int outputType; ///< A stereo::Format.
    int depth;
    int switchLR;
};

#pragma pack(push, 1)
struct AVAudioStream {
    int index;
    int streamId;
    int sampleRate;
    int channels;
    char channelLayout[32];
    char codecName[32];
    int bitrate;
    char language[10];
};

struct AVSubtitleStream {
    int index;
    int streamId;
    char language[10];
};
#pragma pack(pop)

/// What probing a source finds.
struct AVFileMediaInfo {
    static constexpr int MaxStreams = 64;

    double duration; ///< Seconds.
    int videoCount;
    int reserved1[2];
    int videoStreamId;
    int width;
    int height;
    int aspectNum; ///< Display aspect of the whole frame.
    int aspectDen;
    int reserved2[2];
    int frameRateNum;
    int frameRateDen;
    char videoCodec[32];
    int videoBitrate;
    int interlaced;
    int audioCount;
    AVAudioStream audioStreams[MaxStreams];
    int subtitleCount;
    AVSubtitleStream subtitleStreams[MaxStreams];
};

/// One source of a task, with its edits.
struct CIInput {
    /// The bits of `partMask`: which edits apply.
    enum Part : std::uint32_t {
        EffectPart = 0x02,
        CropPart = 0x08,
        WaterMarkPart = 0x10,
        Video3DPart = 0x20, ///< The output fields of `video3D` are valid.
        PartsAfterLoad = 0x7001E,
    };
    static constexpr int NoStream = -1;
    /// A `trimLength` below this means the whole source.
    static constexpr double ShortestTrim = 0.5;

    char sourceUri[512];
    std::uint32_t partMask;
    std::uint32_t padding1;
    CIEffect effect;
    double trimOffset; ///< Where a CUE track starts in its file. All times are seconds.
    double trimStart;
    double trimLength;
    CICrop crop;
    int zoomMode; ///< A zoom::Mode.
    AVWaterMark waterMark;
    AVVideo3D video3D;
    int videoStreamId;
    int audioStreamId;
    int subtitleStreamId;
    AVFileMediaInfo mediaInfo;
    int reserved;
    std::uint32_t padding2;
};

/// One output of a task.
struct COOutput {
    static constexpr int SourceFrameRate = -1;

    char outputUri[512];
    char formatName[32];
    int audioOnly;
    char videoCodec[32];
    int width; ///< Of one eye, for the full stereo layouts.
    int height;
    int frameRate; ///< Frames per 1000 seconds, or SourceFrameRate.
    int videoBitrate;
    int aspectWidth; ///< Display aspect; 0:0 means square pixels.
    int aspectHeight;
    char audioCodec[32];
    int sampleRate;
    int channels;
    int audioBitrate;
    char extraParams[512];
};

/// An audio stream as its disc lists it.
struct CI_AudioInfo {
    int streamId;
    char codecName[32];
    char language[10];
};

/// A subtitle stream as its disc lists it.
struct CI_Subtitle {
    int streamId;
    char language[10];
};

namespace record {

/// Stores text as UTF-8 and zeroes the rest of the field. False when the text had to be cut to fit: a cut path names
/// another file, so refuse it.
template <std::size_t N> bool setText(char (&field)[N], const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    const std::size_t length = std::min<std::size_t>(bytes.size(), N - 1);
    std::memcpy(field, bytes.constData(), length);
    std::memset(field + length, 0, N - length);
    return length == std::size_t(bytes.size());
}

template <std::size_t N> QString text(const char (&field)[N])
{
    return QString::fromUtf8(field, qstrnlen(field, N));
}

/// Sets every edit of an input record to what loading a source gives, from its probed media information: no 3D, no
/// trim, crop, effect or watermark file, the first sound track and, when `firstSubtitle`, the first subtitle track.
void resetAfterLoad(CIInput& input, bool firstSubtitle = true);

} // namespace record

/// The schemes that tell the engine what kind of source a URI names.
namespace uri {

inline constexpr QLatin1StringView File("ufile:");
inline constexpr QLatin1StringView Apple("apple:");
inline constexpr QLatin1StringView Dvd("udvd:");
inline constexpr QLatin1StringView BlurayPlaylist("ubd:");
inline constexpr QLatin1StringView BlurayFile("ubf:");

/// Schemes are told apart in any case.
inline bool isDisc(const QString& source)
{
    return source.startsWith(Dvd, Qt::CaseInsensitive) || source.startsWith(BlurayPlaylist, Qt::CaseInsensitive) ||
           source.startsWith(BlurayFile, Qt::CaseInsensitive);
}

inline QString ofFile(const QString& path)
{
    return File + path;
}

/// The URI of what the user added: a URI stays as it is, its scheme in the engine's lower case; anything else is a
/// file's path.
inline QString ofSource(const QString& source)
{
    for (const QLatin1StringView scheme : {File, Apple, Dvd, BlurayPlaylist, BlurayFile}) {
        if (source.startsWith(scheme, Qt::CaseInsensitive))
            return scheme + source.mid(scheme.size());
    }
    return ofFile(source);
}

inline QString ofDvdTitle(const QString& disc, int title)
{
    return Dvd + disc + '/' + QString::number(title);
}

/// Chapters count from 1.
inline QString ofDvdChapter(const QString& disc, int title, int chapter)
{
    return ofDvdTitle(disc, title) + ':' + QString::number(chapter);
}

inline QString ofBlurayPlaylist(const QString& disc, int playlist)
{
    return BlurayPlaylist + disc + '/' + QString::number(playlist);
}

inline QString ofBlurayFile(const QString& disc, int file)
{
    return BlurayFile + disc + '/' + QString::number(file);
}

/// The path of a file URI; any other URI unchanged.
inline QString toPath(const QString& uri)
{
    return uri.startsWith(File) ? uri.mid(File.size()) : uri;
}

inline QString pathOf(const CIInput& input)
{
    return toPath(record::text(input.sourceUri));
}

inline QString pathOf(const COOutput& output)
{
    return toPath(record::text(output.outputUri));
}

} // namespace uri

namespace zoom {

/// How a picture is fitted into a frame of another shape.
enum Mode : int { Full = 0, Letterbox = 1, PanAndScan = 4, Medium = 5 };

} // namespace zoom

namespace stereo {

/// The codes of AVVideo3D. A source is None or one of the four packed layouts; an output can be any of them.
enum Format : int {
    None = 0,
    SideBySide = 1,
    SideBySideHalf = 2,
    TopBottom = 3,
    TopBottomHalf = 4,
    RedCyanGray = 10,
    RedCyanHalf = 11,
    RedCyanColor = 12,
    RedCyanDubois = 13,
    GreenMagentaGray = 14,
    GreenMagentaHalf = 15,
    GreenMagentaColor = 16,
    AmberBlueGray = 17,
    AmberBlueHalf = 18,
    AmberBlueColor = 19,
    LeftEye = 30,
    RightEye = 31,
};

inline constexpr int MinDepth = 1;
inline constexpr int MaxDepth = 50;
inline constexpr int DefaultDepth = 3;

/// Whether the frame holds the two eyes' pictures next to or above each other.
constexpr bool isPacked(int format)
{
    return format >= SideBySide && format <= TopBottomHalf;
}

constexpr bool isAnaglyph(int format)
{
    return format >= RedCyanGray && format <= AmberBlueColor;
}

constexpr bool isSingleEye(int format)
{
    return format == LeftEye || format == RightEye;
}

/// How a frame is packed, as the video viewers take it.
struct Flags {
    bool is3D = false;
    bool topBottom = false;
    bool half = false;
};

constexpr Flags flagsOf(int format)
{
    return {isPacked(format), format == TopBottom || format == TopBottomHalf,
            format == SideBySideHalf || format == TopBottomHalf};
}

/// The output format that an input asks for; None while its 3D part is off.
constexpr int outputOf(const CIInput& input)
{
    return input.partMask & CIInput::Video3DPart ? input.video3D.outputType : None;
}

/// The size (or aspect) of a frame whose eyes have the given one. Only the full layouts make it larger.
constexpr QSize frameSize(QSize eye, int format)
{
    return {eye.width() * (format == SideBySide ? 2 : 1), eye.height() * (format == TopBottom ? 2 : 1)};
}

/// The inverse of frameSize().
constexpr QSize eyeSize(QSize frame, int format)
{
    return {frame.width() / (format == SideBySide ? 2 : 1), frame.height() / (format == TopBottom ? 2 : 1)};
}

} // namespace stereo
