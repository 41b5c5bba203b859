#include "zaruvi/Zaruvi.h"

#include "zaruvi/av/Av.h"

#include <QDir>
#include <QFile>

#include <map>
#include <mutex>

namespace {

/// Whether a video encoder opens on a small picture. Hardware encoders exist in every build of FFmpeg but open only
/// where their device and driver are, so asking the library whether they are there is not enough. The answers are
/// kept, as a device doesn't come and go while the program runs.
bool opens(const QString& name)
{
    static std::mutex mutex;
    static std::map<QString, bool> known; // Guarded by mutex.
    const std::lock_guard lock(mutex);
    if (const auto found = known.find(name); found != known.end())
        return found->second;

    bool opened = false;
    const AVCodec* codec = avcodec_find_encoder_by_name(name.toUtf8().constData());
    if (codec && codec->type == AVMEDIA_TYPE_VIDEO) {
        av::CodecContextPtr context(avcodec_alloc_context3(codec));
        if (context) {
            context->width = 320;
            context->height = 240;
            context->time_base = {1, 25};
            context->framerate = {25, 1};
            context->bit_rate = 1'000'000;
            context->pix_fmt = codec->pix_fmts ? codec->pix_fmts[0] : AV_PIX_FMT_YUV420P;
            for (const AVPixelFormat* format = codec->pix_fmts; format && *format != AV_PIX_FMT_NONE; ++format) {
                if (*format == AV_PIX_FMT_YUV420P)
                    context->pix_fmt = AV_PIX_FMT_YUV420P;
            }
            // A hardware encoder without its device complains as it refuses; that is the answer, not an error.
            const int level = av_log_get_level();
            av_log_set_level(AV_LOG_QUIET);
            opened = avcodec_open2(context.get(), codec, nullptr) >= 0;
            av_log_set_level(level);
        }
    }
    known[name] = opened;
    return opened;
}

} // namespace

bool Zaruvi::isCUDASystemSupported()
{
    return opens("h264_nvenc");
}

bool Zaruvi::isATISystemSupported()
{
    return opens("h264_amf");
}

bool Zaruvi::isATIHardwareSupported()
{
    // An AMD graphics device, whether or not its driver lets the encoder open: the kernel lists each one with the
    // PCI vendor id of AMD.
    const QDir cards(QStringLiteral("/sys/class/drm"));
    for (const QString& card : cards.entryList({QStringLiteral("card*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile vendor(cards.filePath(card + QStringLiteral("/device/vendor")));
        if (vendor.open(QIODevice::ReadOnly) && vendor.readAll().trimmed() == "0x1002")
            return true;
    }
    return false;
}

bool Zaruvi::isCPVideoCodecExist(const QString& codecName)
{
    return opens(codecName);
}
