#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

namespace convert {

/// Hands items from one pipeline stage to the next. It is bounded, so that a slow encoder holds the decoder back
/// instead of filling memory.
template <class T> class StageQueue {
public:
    explicit StageQueue(std::size_t capacity) : m_capacity(capacity) {}

    /// Waits for room. False once the queue is cancelled.
    bool push(T item)
    {
        std::unique_lock lock(m_mutex);
        m_room.wait(lock, [this] { return m_cancelled || m_items.size() < m_capacity; });
        if (m_cancelled)
            return false;
        m_items.push_back(std::move(item));
        m_ready.notify_one();
        return true;
    }

    /// Waits for an item. Empty at the end of the stream, or once cancelled.
    std::optional<T> pop()
    {
        std::unique_lock lock(m_mutex);
        m_ready.wait(lock, [this] { return m_cancelled || m_closed || !m_items.empty(); });
        if (m_cancelled || m_items.empty())
            return std::nullopt;
        T item = std::move(m_items.front());
        m_items.pop_front();
        m_room.notify_one();
        return item;
    }

    /// No more items come; pop() empties the queue, then ends.
    void close()
    {
        const std::lock_guard lock(m_mutex);
        m_closed = true;
        m_ready.notify_all();
    }

    /// Wakes and ends both sides at once; what is queued is dropped.
    void cancel()
    {
        const std::lock_guard lock(m_mutex);
        m_cancelled = true;
        m_items.clear();
        m_ready.notify_all();
        m_room.notify_all();
    }

private:
    const std::size_t m_capacity;
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::condition_variable m_room;
    std::deque<T> m_items;    ///< Guarded by m_mutex.
    bool m_closed = false;    ///< Guarded by m_mutex.
    bool m_cancelled = false; ///< Guarded by m_mutex.
};

} // namespace convert
