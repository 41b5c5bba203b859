#pragma once

#include "zaruvi/av/Av.h"
#include "zaruvi/source/ByteSource.h"

#include <atomic>
#include <memory>

namespace source {

/// An opened container. The demuxer reads only through a ByteSource, so that a path is taken literally whatever
/// characters it has, and a playlist or script inside the file can open neither other files nor the network.
class Input {
public:
    /// Opens a source URI and reads its stream information. Null, with a reason, when that fails. `cancel`, when
    /// given, makes reading give up once it is set.
    static std::unique_ptr<Input> open(const QString& uri, QString& error, const std::atomic_bool* cancel = nullptr);
    /// The same over bytes that the caller provides, such as a disc title.
    static std::unique_ptr<Input> open(std::unique_ptr<ByteSource> bytes, QString& error,
                                       const std::atomic_bool* cancel = nullptr);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    AVFormatContext* context() const { return m_context.get(); }
    /// How far before a place a seek lands, so that every stream has data there: further on discs, whose key
    /// frames are far apart.
    double seekMargin() const { return m_seekMargin; }
    void setSeekMargin(double seconds) { m_seekMargin = seconds; }
    /// Seconds from the start where the source ends although its bytes go on, as a disc chapter's do with the
    /// sound of its end; -1 when it ends with them.
    double end() const { return m_end; }
    void setEnd(double seconds) { m_end = seconds; }

private:
    Input() = default;

    // Declared so that the demuxer goes first, then the reader it used, then the bytes.
    std::unique_ptr<ByteSource> m_bytes;
    av::IoContextPtr m_io;
    av::InputContextPtr m_context;
    double m_seekMargin = 0.5;
    double m_end = -1;
};

} // namespace source
