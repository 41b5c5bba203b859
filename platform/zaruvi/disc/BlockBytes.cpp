/*
 * Serves reads of any length and position from a cache of whole blocks, calling the subclass's
 * fill() whenever the position leaves what is cached.
 */
#include "zaruvi/disc/BlockBytes.h"

extern "C" {
#include <libavutil/error.h>
}

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace disc {

int BlockBytes::read(std::uint8_t* buffer, int size)
{
    int done = 0;
    while (done < size && m_position < m_blocks * m_blockSize) {
        const std::int64_t block = m_position / m_blockSize;
        // Bytes already copied are returned first; the error shows on the next read if the block
        // still fails.
        if (!isCached(block) && !fill(block))
            return done > 0 ? done : AVERROR(EIO);
        const std::int64_t at = m_position - m_cacheStart * m_blockSize;
        // With 2048-byte blocks, 4 cached from block 10 and position 22528, `at` is 2048 and up to
        // 6144 bytes can be copied.
        const int chunk = int(std::min<std::int64_t>(size - done, m_cacheCount * m_blockSize - at));
        std::memcpy(buffer + done, m_cache.data() + at, std::size_t(chunk));
        done += chunk;
        m_position += chunk;
    }
    return done;
}

std::int64_t BlockBytes::seek(std::int64_t offset, int whence)
{
    if (whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END)
        return AVERROR(EINVAL);
    const std::int64_t base = whence == SEEK_CUR ? m_position : whence == SEEK_END ? size() : 0;
    if (base + offset < 0)
        return AVERROR(EINVAL);
    m_position = base + offset;
    return m_position;
}

std::int64_t BlockBytes::size()
{
    return m_blocks * m_blockSize;
}

} // namespace disc
