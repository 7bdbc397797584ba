#include "win/BackgroundSync.h"

#include <unistd.h>

namespace win {

BackgroundSync::BackgroundSync(int descriptor, off_t stretch)
    : m_descriptor(descriptor), m_stretch(stretch), m_thread([this] { Loop(); }) {}

BackgroundSync::~BackgroundSync() {
    Finish();
}

void BackgroundSync::Written(off_t bytes) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_written = bytes;
    m_changed.notify_one();
}

bool BackgroundSync::Finish() {
    if (m_thread.joinable()) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finish = true;
            m_changed.notify_one();
        }
        m_thread.join();
    }
    return !m_failed;
}

void BackgroundSync::Loop() {
    off_t synced = 0;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [&] { return m_finish || m_written - synced >= m_stretch; });
        // What is left is the writer's own last flush.
        if (m_finish)
            return;
        const off_t written = m_written;
        lock.unlock();
        const bool failed = ::fdatasync(m_descriptor) != 0;
        lock.lock();
        m_failed = m_failed || failed;
        synced = written;
    }
}

} // namespace win
