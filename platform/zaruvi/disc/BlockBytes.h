#pragma once

#include "zaruvi/source/ByteSource.h"

#include <vector>

namespace disc {

/// A disc title as bytes that are read in whole blocks (sectors, transport packets), some at a time, into a cache
/// where a subclass can change them before the demuxer sees them.
class BlockBytes : public source::ByteSource {
public:
    int read(std::uint8_t* buffer, int size) override;
    std::int64_t seek(std::int64_t offset, int whence) override;
    std::int64_t size() override;

protected:
    explicit BlockBytes(int blockSize) : m_blockSize(blockSize) {}

    /// Reads blocks from `block` on into the cache and sets `m_cacheStart` and `m_cacheCount`; false when they
    /// can't be read.
    virtual bool fill(std::int64_t block) = 0;

    bool isCached(std::int64_t block) const { return block >= m_cacheStart && block < m_cacheStart + m_cacheCount; }
    std::uint8_t* cachedBlock(std::int64_t block) { return m_cache.data() + (block - m_cacheStart) * m_blockSize; }

    const int m_blockSize;
    std::int64_t m_blocks = 0; ///< Of the whole title.
    std::vector<std::uint8_t> m_cache;
    std::int64_t m_cacheStart = -1;
    std::int64_t m_cacheCount = 0;

private:
    std::int64_t m_position = 0;
};

} // namespace disc
