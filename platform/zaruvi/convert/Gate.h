#pragma once

#include <condition_variable>
#include <mutex>

namespace convert {

/// Where the stages of a conversion wait while it is paused. Stopping opens it for good.
class Gate {
public:
    void pause()
    {
        const std::lock_guard lock(m_mutex);
        m_paused = true;
    }
    void resume()
    {
        const std::lock_guard lock(m_mutex);
        m_paused = false;
        m_changed.notify_all();
    }
    void stop()
    {
        const std::lock_guard lock(m_mutex);
        m_stopped = true;
        m_changed.notify_all();
    }
    /// Waits while paused. False once stopped.
    bool pass()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_paused || m_stopped; });
        return !m_stopped;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_paused = false;  ///< Guarded by m_mutex.
    bool m_stopped = false; ///< Guarded by m_mutex.
};

} // namespace convert
