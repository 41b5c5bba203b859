#pragma once

#include <QString>

#include <cstdint>
#include <memory>

namespace source {

/// The bytes of a container, as its demuxer reads them. A local file is one; the disc readers hand a title to the
/// demuxer the same way, so that FFmpeg never opens anything by a name of its own.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    /// Bytes read, 0 at the end, or a negative FFmpeg error.
    virtual int read(std::uint8_t* buffer, int size) = 0;
    /// The new position, or a negative FFmpeg error; `whence` is SEEK_SET, SEEK_CUR or SEEK_END.
    virtual std::int64_t seek(std::int64_t offset, int whence) = 0;
    /// The size in bytes; negative when it is not known.
    virtual std::int64_t size() = 0;
};

/// A local file, named by its literal path.
class FileBytes final : public ByteSource {
public:
    /// Null, with the reason, when the file can't be opened for reading.
    static std::unique_ptr<FileBytes> open(const QString& path, QString& error);
    ~FileBytes() override;

    int read(std::uint8_t* buffer, int size) override;
    std::int64_t seek(std::int64_t offset, int whence) override;
    std::int64_t size() override;

private:
    explicit FileBytes(int descriptor) : m_descriptor(descriptor) {}
    int m_descriptor;
};

} // namespace source
