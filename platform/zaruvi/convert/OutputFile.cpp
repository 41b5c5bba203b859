/*
 * Encodes pictures and sound with FFmpeg and muxes them into a temporary file that takes the
 * target's name only at the end. open() creates the file, sets up and opens the encoders and
 * writes the container's header; writeVideo() and writeSound() feed the encoders, and drain()
 * moves finished packets to the muxer. Sound first passes through a FIFO that cuts it into frames
 * of the encoder's size. finish() must come once, after the last write: it flushes everything and
 * renames the file. State owns all of it, and removes the temporary file if finish() didn't
 * succeed.
 */
#include "zaruvi/convert/OutputFile.h"
#include "zaruvi/text/Translate.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
#include <libavutil/stereo3d.h>
}

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace convert {

namespace {

using text::Engine;

// Planar float is preferred because the sound arrives in it and then needs no conversion.
// Otherwise the encoder's first format is used, and open() sets up a converter. An encoder that
// lists no formats is given planar float.
AVSampleFormat sampleFormatFor(const AVCodec& codec)
{
    if (!codec.sample_fmts)
        return AV_SAMPLE_FMT_FLTP;
    for (const AVSampleFormat* format = codec.sample_fmts; *format != AV_SAMPLE_FMT_NONE; ++format) {
        if (*format == AV_SAMPLE_FMT_FLTP)
            return *format;
    }
    return codec.sample_fmts[0];
}

} // namespace

// All that open() builds up. The encoder, stream and FIFO pointers of a kind stay null when the
// output has no such stream, and the other methods test them for that.
struct OutputFile::State {
    QString path;
    QString temporary;
    bool done = false;
    av::OutputContextPtr context;
    av::CodecContextPtr video;
    AVStream* videoStream = nullptr;
    int stereo = stereo::None;
    // Pictures the encoder has accepted; some may still be inside it.
    std::int64_t framesWritten = 0;
    av::CodecContextPtr sound;
    AVStream* soundStream = nullptr;
    av::ResamplerPtr converter; ///< From planar float to the encoder's format, where they differ.
    av::AudioFifoPtr fifo;
    std::int64_t samplesWritten = 0; ///< Given to the encoder.
    std::int64_t samplesTaken = 0;   ///< Given to this file, some of which may still wait in the FIFO.
    av::PacketPtr packet = av::makePacket();

    // The muxer is let go before its file is removed. Since each failing return in open() destroys
    // the OutputFile, this also clears up after a half-finished opening.
    ~State()
    {
        if (!done) {
            context.reset();
            if (!temporary.isEmpty())
                QFile::remove(temporary);
        }
    }

    /// Room for `samples` in the sound encoder's format; null when memory runs out.
    av::FramePtr soundFrame(int samples) const
    {
        return av::makeSoundFrame(sound->sample_fmt, sound->sample_rate, sound->ch_layout, samples);
    }
    bool drain(AVCodecContext& encoder, AVStream& stream, QString& error);
    bool encodeSound(AVFrame* frame, QString& error);
};

// Takes all packets the encoder has ready and hands them to the muxer. EAGAIN means that it wants
// more input, EOF that it has been flushed to the end; both count as success.
bool OutputFile::State::drain(AVCodecContext& encoder, AVStream& stream, QString& error)
{
    for (;;) {
        const int got = avcodec_receive_packet(&encoder, packet.get());
        if (got == AVERROR(EAGAIN) || got == AVERROR_EOF)
            return true;
        if (got < 0) {
            error = Engine::tr("The %1 encoder failed (%2).").arg(encoder.codec->name, av::errorText(got));
            return false;
        }
        // The muxer may have chosen another time base for the stream when the header was written.
        // With an encoder at 1/25 and a stream at 1/1000, time 3 becomes 120.
        av_packet_rescale_ts(packet.get(), encoder.time_base, stream.time_base);
        packet->stream_index = stream.index;
        // The muxer takes over the packet's data and leaves the packet blank, so the same one
        // serves for the next round. It holds packets back as needed to write both streams in
        // order of time.
        const int written = av_interleaved_write_frame(context.get(), packet.get());
        if (written < 0) {
            error = Engine::tr("Writing \"%1\" failed (%2).").arg(path, av::errorText(written));
            return false;
        }
    }
}

// Sends one frame, or null to flush the encoder. Times are counted in samples, which fits the
// encoder's time base of one over the sample rate: frames of 1024 samples get 0, 1024, 2048.
bool OutputFile::State::encodeSound(AVFrame* frame, QString& error)
{
    if (frame)
        frame->pts = samplesWritten;
    const int sent = avcodec_send_frame(sound.get(), frame);
    if (sent < 0 && sent != AVERROR_EOF) {
        error = Engine::tr("The %1 encoder failed (%2).").arg(sound->codec->name, av::errorText(sent));
        return false;
    }
    if (frame)
        samplesWritten += frame->nb_samples;
    return drain(*sound, *soundStream, error);
}

// The order of the steps is fixed: options must be set before an encoder opens, its stream
// parameters can be copied only afterwards, and the header needs the parameters of all streams. On
// failure it returns null with the reason in `error`; `log` receives notes about the extra
// parameters.
std::unique_ptr<OutputFile> OutputFile::open(const QString& path, const OutputPlan& plan, const PictureFormat& picture,
                                             QString& error, QStringList& log)
{
    av::quietLibraries();
    std::unique_ptr<OutputFile> file(new OutputFile);
    file->m_state.reset(new State);
    State& state = *file->m_state;
    state.path = path;

    const QFileInfo target(path);
    if (!target.dir().exists()) {
        error = Engine::tr("The folder \"%1\" doesn't exist.").arg(target.dir().path());
        return {};
    }
    if (target.isDir()) {
        error = Engine::tr("\"%1\" is a folder.").arg(path);
        return {};
    }
    {
        // A name of our own beside the target, so that the rename at the end stays on one file system.
        QTemporaryFile temporary(target.dir().filePath("." + target.fileName() + ".XXXXXX.part"));
        // The file must outlast this object, which only finds a free name and creates it. From the
        // assignment below on, State is in charge of removing it.
        temporary.setAutoRemove(false);
        if (!temporary.open()) {
            error = Engine::tr("Can't write in \"%1\": %2").arg(target.dir().path(), temporary.errorString());
            return {};
        }
        state.temporary = temporary.fileName();
    }
    // The prefix makes FFmpeg take the rest as a local path, even if a colon in the name looks
    // like the end of a protocol.
    const QByteArray url = "file:" + QFile::encodeName(state.temporary);

    AVFormatContext* context = nullptr;
    if (avformat_alloc_output_context2(&context, plan.format, nullptr, nullptr) < 0 || !context) {
        error = Engine::tr("Out of memory.");
        return {};
    }
    state.context.reset(context);
    context->url = av_strdup(url.constData());
    // MP4's stereo box is an unofficial extension.
    context->strict_std_compliance = FF_COMPLIANCE_UNOFFICIAL;

    // Containers such as MP4 keep the codec's headers once in the file's header instead of in the
    // stream. The encoder has to know this before it opens.
    const bool globalHeader = plan.format->flags & AVFMT_GLOBALHEADER;
    if (plan.videoEncoder) {
        state.video.reset(avcodec_alloc_context3(plan.videoEncoder));
        state.videoStream = avformat_new_stream(context, nullptr);
        if (!state.video || !state.videoStream) {
            error = Engine::tr("Out of memory.");
            return {};
        }
        AVCodecContext& encoder = *state.video;
        encoder.width = picture.size.width();
        encoder.height = picture.size.height();
        encoder.sample_aspect_ratio = picture.sampleAspect;
        // One tick is one picture: 25/1 gives 1/25, and 30000/1001 gives 1001/30000.
        encoder.time_base = av_inv_q(plan.frameRate);
        encoder.framerate = plan.frameRate;
        encoder.pix_fmt = plan.pixelFormat;
        encoder.colorspace = picture.colour.space;
        encoder.color_primaries = picture.colour.primaries;
        encoder.color_trc = picture.colour.transfer;
        encoder.color_range = picture.colour.range;
        // Without a bitrate in the plan the encoder keeps its own default.
        if (plan.videoBitrate > 0)
            encoder.bit_rate = plan.videoBitrate;
        // A frame-threaded encoder waits on its own threads now and then: half as many again keep the processors
        // busy, as x264 itself reckons.
        encoder.thread_count = std::max(1, plan.threads + plan.threads / 2);
        if (globalHeader)
            encoder.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        // Kept for writeVideo(), which marks each picture with the layout.
        state.stereo = picture.stereo;
    }
    if (plan.soundEncoder) {
        state.sound.reset(avcodec_alloc_context3(plan.soundEncoder));
        state.soundStream = avformat_new_stream(context, nullptr);
        if (!state.sound || !state.soundStream) {
            error = Engine::tr("Out of memory.");
            return {};
        }
        AVCodecContext& encoder = *state.sound;
        encoder.sample_fmt = sampleFormatFor(*plan.soundEncoder);
        encoder.sample_rate = plan.sampleRate;
        av_channel_layout_default(&encoder.ch_layout, plan.channels);
        encoder.time_base = {1, plan.sampleRate};
        if (plan.soundBitrate > 0)
            encoder.bit_rate = plan.soundBitrate;
        if (globalHeader)
            encoder.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        // Makes each sound block last as long as one picture: 22050 Hz at 25 pictures a second
        // gives 882 samples. The division drops any remainder.
        if (plan.isFormat("amv"))
            av_opt_set_int(&encoder, "block_size", plan.sampleRate * plan.frameRate.den / plan.frameRate.num,
                           AV_OPT_SEARCH_CHILDREN);
    }
    if (plan.isFormat("amv")) {
        // This FFmpeg counts AMV's sound as experimental.
        for (AVCodecContext* encoder : {state.video.get(), state.sound.get()}) {
            // Either encoder may be missing, and its pointer is then null.
            if (encoder)
                encoder->strict_std_compliance = FF_COMPLIANCE_EXPERIMENTAL;
        }
        context->strict_std_compliance = FF_COMPLIANCE_EXPERIMENTAL;
    }
    // Comes after the settings above, so that an extra parameter can replace them, and before the
    // encoders open, when most options are read.
    plan.extra.applyTo(state.video.get(), state.sound.get(), context, plan.presetFolder, log);
    if (state.video && stereo::isPacked(picture.stereo) && QByteArray(plan.videoEncoder->name) == "libx264") {
        // x264 writes the frame-packing message only when it is told at its start.
        uint8_t* given = nullptr;
        av_opt_get(state.video->priv_data, "x264-params", 0, &given);
        // av_opt_get hands out a copy that has to be freed here. Parameters given by the user are
        // kept and the new one is added behind a colon: "keyint=50" becomes
        // "keyint=50:frame-packing=3" for side by side, with 4 for top and bottom.
        QByteArray params = given ? QByteArray(reinterpret_cast<const char*>(given)) : QByteArray();
        av_free(given);
        params += QByteArray(params.isEmpty() ? "" : ":") +
                  "frame-packing=" + (stereo::flagsOf(picture.stereo).topBottom ? "4" : "3");
        av_opt_set(state.video->priv_data, "x264-params", params.constData(), 0);
    }

    if (state.video) {
        AVCodecContext& encoder = *state.video;
        // Subsampled chroma needs whole chroma samples. Refused here, the reason is clearer than the encoder's.
        const AVPixFmtDescriptor* layout = av_pix_fmt_desc_get(encoder.pix_fmt);
        // The descriptor holds the subsampling as powers of two. For 4:2:0 both are 1, so both
        // sides must be multiples of 2 and 1279×720 is refused; for 4:2:2 only the width is bound.
        // An unknown pixel format sets no such limit.
        const int across = layout ? 1 << layout->log2_chroma_w : 1;
        const int down = layout ? 1 << layout->log2_chroma_h : 1;
        if (encoder.width <= 0 || encoder.height <= 0 || encoder.width % across || encoder.height % down) {
            error = Engine::tr("The %1 encoder can't take %2×%3: width and height must be multiples of %4 and %5.")
                        .arg(plan.videoEncoder->name)
                        .arg(encoder.width)
                        .arg(encoder.height)
                        .arg(across)
                        .arg(down);
            return {};
        }
        const int opened = avcodec_open2(&encoder, plan.videoEncoder, nullptr);
        if (opened < 0) {
            error = Engine::tr("The %1 encoder refuses %2×%3 at %4 fps (%5).")
                        .arg(plan.videoEncoder->name)
                        .arg(encoder.width)
                        .arg(encoder.height)
                        .arg(av_q2d(plan.frameRate), 0, 'f', 3)
                        .arg(av::errorText(opened));
            return {};
        }
        // Only an opened encoder has its final parameters, including the headers that the
        // container stores.
        avcodec_parameters_from_context(state.videoStream->codecpar, &encoder);
        // This is a wish: the muxer may replace it in avformat_write_header, which is why drain()
        // reads the stream's value each time.
        state.videoStream->time_base = encoder.time_base;
        state.videoStream->avg_frame_rate = plan.frameRate;
        state.videoStream->sample_aspect_ratio = encoder.sample_aspect_ratio;
        if (stereo::isPacked(picture.stereo)) {
            const std::size_t size = sizeof(AVStereo3D);
            AVStereo3D* layout = av_stereo3d_alloc();
            if (layout) {
                const bool topBottom = stereo::flagsOf(picture.stereo).topBottom;
                layout->type = topBottom ? AV_STEREO3D_TOPBOTTOM : AV_STEREO3D_SIDEBYSIDE;
                // On success the stream owns the description, so it is freed here only when adding
                // it fails.
                if (av_stream_add_side_data(state.videoStream, AV_PKT_DATA_STEREO3D, reinterpret_cast<uint8_t*>(layout),
                                            size) < 0)
                    av_free(layout);
                // The Matroska muxer takes the layout from this tag, so these two formats get it
                // in addition to the side data.
                if (plan.isFormat("matroska") || plan.isFormat("webm"))
                    av_dict_set(&state.videoStream->metadata, "stereo_mode", topBottom ? "top_bottom" : "left_right",
                                0);
            }
        }
    }
    if (state.sound) {
        AVCodecContext& encoder = *state.sound;
        const int opened = avcodec_open2(&encoder, plan.soundEncoder, nullptr);
        if (opened < 0) {
            error = Engine::tr("The %1 encoder refuses %2 Hz with %3 channels (%4).")
                        .arg(plan.soundEncoder->name)
                        .arg(encoder.sample_rate)
                        .arg(encoder.ch_layout.nb_channels)
                        .arg(av::errorText(opened));
            return {};
        }
        avcodec_parameters_from_context(state.soundStream->codecpar, &encoder);
        state.soundStream->time_base = encoder.time_base;
        // Rate and channels are the same on both sides, so only the sample format changes and the
        // number of samples stays as it is.
        if (encoder.sample_fmt != AV_SAMPLE_FMT_FLTP) {
            SwrContext* converter = nullptr;
            if (swr_alloc_set_opts2(&converter, &encoder.ch_layout, encoder.sample_fmt, encoder.sample_rate,
                                    &encoder.ch_layout, AV_SAMPLE_FMT_FLTP, encoder.sample_rate, 0, nullptr) < 0 ||
                swr_init(converter) < 0) {
                swr_free(&converter);
                error = Engine::tr("The sound can't be converted for %1.").arg(plan.soundEncoder->name);
                return {};
            }
            state.converter.reset(converter);
        }
        // Holds samples in the encoder's format, after any conversion. The 4096 is only the size
        // at the start, as a write enlarges the FIFO when it needs more room.
        state.fifo.reset(av_audio_fifo_alloc(encoder.sample_fmt, encoder.ch_layout.nb_channels, 4096));
        if (!state.fifo) {
            error = Engine::tr("Out of memory.");
            return {};
        }
    }

    // Formats with this flag do their own output and get no file from here; finish() therefore
    // tests `pb` before closing it.
    if (!(plan.format->flags & AVFMT_NOFILE)) {
        const int opened = avio_open2(&context->pb, url.constData(), AVIO_FLAG_WRITE, nullptr, nullptr);
        if (opened < 0) {
            error = Engine::tr("Can't write \"%1\" (%2).").arg(state.temporary, av::errorText(opened));
            return {};
        }
    }
    const int header = avformat_write_header(context, nullptr);
    if (header < 0) {
        error =
            Engine::tr("The %1 container refuses these streams (%2).").arg(plan.format->name, av::errorText(header));
        return {};
    }
    return file;
}

OutputFile::~OutputFile() = default;

bool OutputFile::hasVideo() const
{
    return bool(m_state->video);
}

bool OutputFile::hasSound() const
{
    return bool(m_state->sound);
}

// Changes the frame's picture type and side data, so the caller must be free to alter it. Needs an
// output with a video encoder.
bool OutputFile::writeVideo(AVFrame& frame, QString& error)
{
    State& state = *m_state;
    // A decoded picture that was passed on unchanged still carries its type from the source, and
    // the encoder would take that as an order for this frame.
    frame.pict_type = AV_PICTURE_TYPE_NONE;
    if (!stereo::isPacked(state.stereo)) {
        // A source's own stereo description (which pictures passed on as they are still carry) isn't the output's.
        av_frame_remove_side_data(&frame, AV_FRAME_DATA_STEREO3D);
    } else if (!av_frame_get_side_data(&frame, AV_FRAME_DATA_STEREO3D)) {
        // H.264 encoders turn this into the frame-packing message.
        if (AVStereo3D* layout = av_stereo3d_create_side_data(&frame))
            layout->type = stereo::flagsOf(state.stereo).topBottom ? AV_STEREO3D_TOPBOTTOM : AV_STEREO3D_SIDEBYSIDE;
    }
    // The encoder was drained after the previous picture, so it has room for this one and EAGAIN
    // isn't expected.
    const int sent = avcodec_send_frame(state.video.get(), &frame);
    if (sent < 0) {
        error = Engine::tr("The %1 encoder failed (%2).").arg(state.video->codec->name, av::errorText(sent));
        return false;
    }
    ++state.framesWritten;
    return state.drain(*state.video, *state.videoStream, error);
}

// Collects samples until whole encoder frames can be cut from them. With blocks of 960 and frames
// of 1024, the first block only fills the FIFO; the second makes 1920, of which one frame is sent
// and 896 samples wait. What remains at the end is sent by finish(). The samples must be planar
// float at the encoder's rate and channels.
bool OutputFile::writeSound(const AVFrame& samples, QString& error)
{
    State& state = *m_state;
    AVCodecContext& encoder = *state.sound;
    if (state.converter) {
        av::FramePtr converted = state.soundFrame(samples.nb_samples);
        if (!converted) {
            error = Engine::tr("Out of memory.");
            return false;
        }
        const int made = swr_convert(state.converter.get(), converted->extended_data, converted->nb_samples,
                                     const_cast<const uint8_t**>(samples.extended_data), samples.nb_samples);
        if (made < 0 ||
            av_audio_fifo_write(state.fifo.get(), reinterpret_cast<void**>(converted->extended_data), made) < made) {
            error = Engine::tr("Out of memory.");
            return false;
        }
    } else if (av_audio_fifo_write(state.fifo.get(), reinterpret_cast<void**>(samples.extended_data),
                                   samples.nb_samples) < samples.nb_samples) {
        error = Engine::tr("Out of memory.");
        return false;
    }
    state.samplesTaken += samples.nb_samples;
    const bool variable = encoder.codec->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE;
    // Encoders with a fixed frame size must get exactly that many samples, except in the last
    // frame. Where any size will do or none is given, 1024 is used.
    const int frameSize = encoder.frame_size > 0 && !variable ? encoder.frame_size : 1024;
    while (av_audio_fifo_size(state.fifo.get()) >= frameSize) {
        av::FramePtr frame = state.soundFrame(frameSize);
        if (!frame) {
            error = Engine::tr("Out of memory.");
            return false;
        }
        av_audio_fifo_read(state.fifo.get(), reinterpret_cast<void**>(frame->extended_data), frameSize);
        if (!state.encodeSound(frame.get(), error))
            return false;
    }
    return true;
}

// The encoders are emptied before the trailer is written, because their last packets still belong
// in the file. A file already at the target's path stays as it was until the rename. On any
// failure `done` stays false, so State removes the temporary file.
bool OutputFile::finish(QString& error)
{
    State& state = *m_state;
    if (state.sound) {
        // The last piece may be short; the encoder pads it where it must.
        if (const int rest = av_audio_fifo_size(state.fifo.get()); rest > 0) {
            av::FramePtr frame = state.soundFrame(rest);
            if (!frame) {
                error = Engine::tr("Out of memory.");
                return false;
            }
            av_audio_fifo_read(state.fifo.get(), reinterpret_cast<void**>(frame->extended_data), rest);
            if (!state.encodeSound(frame.get(), error))
                return false;
        }
        // Null tells the encoder that no more sound follows, and it gives out the packets it still
        // holds.
        if (!state.encodeSound(nullptr, error))
            return false;
    }
    if (state.video) {
        // The same for pictures: an encoder that looks ahead or reorders holds several back until
        // now.
        avcodec_send_frame(state.video.get(), nullptr);
        if (!state.drain(*state.video, *state.videoStream, error))
            return false;
    }
    int result = av_write_trailer(state.context.get());
    // Written data may wait in a buffer, so an error such as a full disk can show up only here.
    // The first error is kept, and the one from closing counts only if there was none before.
    if (result >= 0 && state.context->pb) {
        avio_flush(state.context->pb);
        result = state.context->pb->error;
        const int closed = avio_closep(&state.context->pb);
        if (result >= 0)
            result = closed;
    }
    if (result < 0) {
        error = Engine::tr("Writing \"%1\" failed (%2).").arg(state.path, av::errorText(result));
        return false;
    }
    // The temporary file was made private; the output gets the usual rights.
    const QByteArray temporary = QFile::encodeName(state.temporary);
    // Done before the rename, so that the output never appears under its final name with the
    // private rights.
    chmod(temporary.constData(), 0644);
    // Replaces an existing file in one step, which works because both names are in the same
    // folder.
    if (std::rename(temporary.constData(), QFile::encodeName(state.path).constData()) != 0) {
        error = Engine::tr("\"%1\" can't be replaced: %2").arg(state.path, strerror(errno));
        return false;
    }
    state.done = true;
    return true;
}

// The longer of the two streams, by what was handed in and not by what has reached the disk. 250
// pictures at 1/25 make 10 seconds; with 484800 samples at 48000 Hz, or 10.1 seconds, the result
// is 10.1. Job uses it for progress, and takes 0 at the end to mean that nothing was converted.
double OutputFile::seconds() const
{
    const State& state = *m_state;
    double seconds = 0;
    if (state.video)
        seconds = state.framesWritten * av_q2d(state.video->time_base);
    if (state.sound)
        seconds = std::max(seconds, double(state.samplesTaken) / state.sound->sample_rate);
    return seconds;
}

} // namespace convert
