// A file's written data made lasting on a thread of its own while its writer goes on: whenever
// a stretch more has been written, the thread flushes the file's data, so that the writer's
// last flush finds little left to wait for. Meant for a content that is made over a while; one
// written at once gains nothing by it.
#pragma once

#include <condition_variable>
#include <mutex>
#include <sys/types.h>
#include <thread>

namespace win {

class BackgroundSync {
public:
    // Flushes `descriptor` whenever `stretch` bytes more than at its last flush were written.
    // The descriptor must stay open until Finish has returned. Throws std::system_error when
    // no thread can be started.
    BackgroundSync(int descriptor, off_t stretch);
    ~BackgroundSync();
    BackgroundSync(const BackgroundSync&) = delete;
    BackgroundSync& operator=(const BackgroundSync&) = delete;

    // The file now holds `bytes` bytes.
    void Written(off_t bytes);
    // Waits for the flush under way and ends the thread; false when one of its flushes failed.
    // The system tells a failed write once: the flush that follows may not see it again.
    bool Finish();

private:
    void Loop();

    const int m_descriptor;
    const off_t m_stretch;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    off_t m_written = 0;   // guarded by m_mutex
    bool m_finish = false; // guarded by m_mutex
    bool m_failed = false; // guarded by m_mutex
    std::thread m_thread;
};

} // namespace win
