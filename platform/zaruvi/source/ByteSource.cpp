/*
 * Reads a local file through a POSIX descriptor and reports read and seek failures as negative
 * FFmpeg errors. The static open checks the descriptor before it makes an object, so each
 * FileBytes owns an open one until its destructor closes it.
 */
#include "zaruvi/source/ByteSource.h"
#include "zaruvi/text/Translate.h"

#include "zaruvi/av/Av.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace source {

std::unique_ptr<FileBytes> FileBytes::open(const QString& path, QString& error)
{
    const QByteArray name = QFile::encodeName(path);
    const int descriptor = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        error = text::Engine::tr("Cannot open \"%1\": %2").arg(path, strerror(errno));
        return {};
    }
    struct stat status {};
    // Opening a directory read-only succeeds, so it has to be turned away here.
    if (fstat(descriptor, &status) != 0 || S_ISDIR(status.st_mode)) {
        ::close(descriptor);
        error = text::Engine::tr("\"%1\" is not a file.").arg(path);
        return {};
    }
    return std::unique_ptr<FileBytes>(new FileBytes(descriptor));
}

FileBytes::~FileBytes()
{
    ::close(m_descriptor);
}

int FileBytes::read(std::uint8_t* buffer, int size)
{
    for (;;) {
        const ssize_t got = ::read(m_descriptor, buffer, size_t(size));
        if (got >= 0)
            return int(got);
        // A signal can interrupt the call before data arrives; that is no fault of the file, so
        // the read is repeated.
        if (errno != EINTR)
            return AVERROR(errno);
    }
}

std::int64_t FileBytes::seek(std::int64_t offset, int whence)
{
    const off_t position = ::lseek(m_descriptor, off_t(offset), whence);
    return position < 0 ? AVERROR(errno) : std::int64_t(position);
}

std::int64_t FileBytes::size()
{
    struct stat status {};
    // Only a regular file's st_size is its length; a pipe gives -1.
    return fstat(m_descriptor, &status) == 0 && S_ISREG(status.st_mode) ? std::int64_t(status.st_size) : -1;
}

} // namespace source
