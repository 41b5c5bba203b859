/*
 * Workers sleep on m_wake until run() publishes a job; they and the caller then draw slice numbers
 * from one counter under m_mutex. The lock is released around each slice, so slices run side by
 * side.
 */
#include "zaruvi/picture/SliceRunner.h"

#include <algorithm>

namespace picture {

SliceRunner::SliceRunner(int threads)
{
    // Counts from 1 because the calling thread works too: 4 gives three workers, while 1 or less
    // gives none and run() loops by itself.
    for (int i = 1; i < std::clamp(threads, 1, 64); ++i)
        m_workers.emplace_back(&SliceRunner::work, this);
}

SliceRunner::~SliceRunner()
{
    {
        const std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_all();
    for (std::thread& worker : m_workers)
        worker.join();
}

bool SliceRunner::takeSlice(std::unique_lock<std::mutex>& lock)
{
    if (!m_job || m_next >= m_count)
        return false;
    const int index = m_next++;
    const auto* job = m_job;
    const int count = m_count;
    ++m_running;
    lock.unlock();
    (*job)(index, count);
    lock.lock();
    if (--m_running == 0 && m_next >= m_count)
        m_done.notify_all();
    return true;
}

void SliceRunner::work()
{
    std::unique_lock lock(m_mutex);
    while (!m_quit) {
        if (!takeSlice(lock))
            m_wake.wait(lock);
    }
}

void SliceRunner::run(int count, const std::function<void(int, int)>& slice)
{
    if (count <= 1 || m_workers.empty()) {
        for (int i = 0; i < count; ++i)
            slice(i, count);
        return;
    }
    std::unique_lock lock(m_mutex);
    m_job = &slice;
    m_count = count;
    m_next = 0;
    m_wake.notify_all();
    while (takeSlice(lock)) {
    }
    // Finding no slice left doesn't mean that the workers have finished theirs, and `slice`
    // belongs to the caller, so it must outlive them.
    m_done.wait(lock, [this] { return m_running == 0 && m_next >= m_count; });
    m_job = nullptr;
}

void SliceRunner::rows(int rows, int alignment, const std::function<void(int, int)>& band)
{
    const int bands = std::clamp(rows / (4 * alignment), 1, threads() * 2);
    run(bands, [&](int index, int count) {
        // With 1080 rows, alignment 2 and 16 bands, band 1 runs from 66 to 134: 67 and 135 rounded
        // down.
        const int first = (rows * index / count) / alignment * alignment;
        const int end = index + 1 == count ? rows : (rows * (index + 1) / count) / alignment * alignment;
        if (end > first)
            band(first, end);
    });
}

} // namespace picture
