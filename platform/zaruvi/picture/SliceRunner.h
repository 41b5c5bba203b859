#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace picture {

/// Spreads the slices of one picture stage over a fixed set of threads. The calling thread works too, and run()
/// returns when every slice is done, so a stage reads like a loop.
class SliceRunner {
public:
    explicit SliceRunner(int threads);
    ~SliceRunner();
    SliceRunner(const SliceRunner&) = delete;
    SliceRunner& operator=(const SliceRunner&) = delete;

    int threads() const { return int(m_workers.size()) + 1; }

    /// Calls `slice(i, count)` for every i below `count`, on any of the threads.
    void run(int count, const std::function<void(int index, int count)>& slice);

    /// Splits `rows` into about one band per thread and calls `band(first, end)` for each, the first row of each
    /// band a multiple of `alignment`.
    void rows(int rows, int alignment, const std::function<void(int first, int end)>& band);

private:
    void work();
    bool takeSlice(std::unique_lock<std::mutex>& lock);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    const std::function<void(int, int)>* m_job = nullptr; ///< Guarded by m_mutex.
    int m_count = 0;                                      ///< Guarded by m_mutex.
    int m_next = 0;                                       ///< Guarded by m_mutex.
    int m_running = 0;                                    ///< Guarded by m_mutex.
    bool m_quit = false;                                  ///< Guarded by m_mutex.
    std::vector<std::thread> m_workers;
};

} // namespace picture
