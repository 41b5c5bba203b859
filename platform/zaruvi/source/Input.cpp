/*
 * Opens a container with FFmpeg over a ByteSource. A disc URI goes to the disc reader; any other
 * becomes a path whose bytes are passed to the second open, which wraps them in an I/O context,
 * attaches that to a format context and reads the stream information. The callbacks hold a bare
 * pointer to the ByteSource, so the Input must keep it alive as long as the demuxer.
 */
#include "zaruvi/source/Input.h"
#include "zaruvi/text/Translate.h"

#include "zaruvi/Records.h"
#include "zaruvi/disc/DiscSource.h"

namespace source {

namespace {

constexpr int BufferSize = 256 * 1024;

int readBytes(void* opaque, std::uint8_t* buffer, int size)
{
    const int got = static_cast<ByteSource*>(opaque)->read(buffer, size);
    // A ByteSource says 0 at its end, where an FFmpeg read callback has to return AVERROR_EOF.
    return got == 0 ? AVERROR_EOF : got;
}

std::int64_t seekBytes(void* opaque, std::int64_t offset, int whence)
{
    auto* bytes = static_cast<ByteSource*>(opaque);
    // AVSEEK_SIZE asks for the size and must not move the position. AVSEEK_FORCE is only a hint,
    // masked out because a ByteSource takes plain SEEK_ values.
    if (whence & AVSEEK_SIZE)
        return bytes->size();
    return bytes->seek(offset, whence & ~AVSEEK_FORCE);
}

/// Every file that a demuxer wants to open beside its own is refused: playlists and scripts get nothing else.
int refuseOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**)
{
    return AVERROR(EPERM);
}

int interrupted(void* opaque)
{
    return static_cast<const std::atomic_bool*>(opaque)->load();
}

using text::Engine;

} // namespace

std::unique_ptr<Input> Input::open(const QString& uri, QString& error, const std::atomic_bool* cancel)
{
    if (uri::isDisc(uri))
        return disc::openSource(uri, error, cancel);
    const QString path = uri.startsWith(uri::Apple) ? uri.mid(uri::Apple.size()) : uri::toPath(uri);
    if (path.isEmpty()) {
        error = Engine::tr("No source was given.");
        return {};
    }
    std::unique_ptr<FileBytes> bytes = FileBytes::open(path, error);
    if (!bytes)
        return {};
    return open(std::move(bytes), error, cancel);
}

std::unique_ptr<Input> Input::open(std::unique_ptr<ByteSource> bytes, QString& error, const std::atomic_bool* cancel)
{
    av::quietLibraries();
    std::unique_ptr<Input> input(new Input);
    input->m_bytes = std::move(bytes);
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(BufferSize));
    input->m_io.reset(avio_alloc_context(buffer, BufferSize, 0, input->m_bytes.get(), readBytes, nullptr, seekBytes));
    if (!input->m_io) {
        // Nothing owns the buffer until the I/O context exists, so it is freed by hand here.
        av_free(buffer);
        error = Engine::tr("Out of memory.");
        return {};
    }
    // A source of unknown size, such as a pipe, is marked unseekable, so that demuxers read it
    // straight through.
    if (input->m_bytes->size() < 0)
        input->m_io->seekable = 0;

    AVFormatContext* context = avformat_alloc_context();
    if (!context) {
        error = Engine::tr("Out of memory.");
        return {};
    }
    context->pb = input->m_io.get();
    // Tells FFmpeg that pb belongs to the caller, so closing the context leaves it for m_io to
    // free.
    context->flags |= AVFMT_FLAG_CUSTOM_IO;
    context->io_open = refuseOpen;
    if (cancel)
        context->interrupt_callback = {interrupted, const_cast<std::atomic_bool*>(cancel)};
    int result = avformat_open_input(&context, "", nullptr, nullptr);
    if (result < 0) {
        // avformat_open_input frees the context on failure.
        error = Engine::tr("Not a media file that can be read (%1).").arg(av::errorText(result));
        return {};
    }
    // From here on an early return closes the context through the Input.
    input->m_context.reset(context);
    result = avformat_find_stream_info(context, nullptr);
    if (result < 0) {
        error = Engine::tr("The streams of the source can't be read (%1).").arg(av::errorText(result));
        return {};
    }
    if (context->nb_streams == 0) {
        error = Engine::tr("The source has no streams.");
        return {};
    }
    return input;
}

Input::~Input() = default;

} // namespace source
