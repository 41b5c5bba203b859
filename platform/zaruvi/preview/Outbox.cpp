/*
 * Queues events under m_mutex and wakes the receiver once per batch: m_woken stays set from the
 * first post until take() empties the queue.
 */
#include "zaruvi/preview/Outbox.h"

#include <algorithm>

namespace preview {

namespace {

bool onlyNewestWaits(Event::Kind kind)
{
    return kind == Event::Original || kind == Event::Render || kind == Event::Picture || kind == Event::Progress;
}

} // namespace

void Outbox::post(Event event)
{
    bool wake = false;
    {
        const std::lock_guard lock(m_mutex);
        if (onlyNewestWaits(event.kind))
            std::erase_if(m_events, [&](const Event& waiting) { return waiting.kind == event.kind; });
        m_events.push_back(std::move(event));
        wake = !m_woken;
        m_woken = true;
    }
    // Called after the lock is released, so that a callback that calls take() directly doesn't
    // deadlock.
    if (wake)
        m_wake();
}

std::vector<Event> Outbox::take()
{
    const std::lock_guard lock(m_mutex);
    m_woken = false;
    return std::exchange(m_events, {});
}

} // namespace preview
