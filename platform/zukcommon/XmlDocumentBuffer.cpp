#include "zukcommon/XmlDocumentBuffer.h"

#include "win/CodePage.h"

#include <cstring>
#include <utility>

namespace zuk {

XmlDocumentBuffer::XmlDocumentBuffer(Sink sink) : m_sink(std::move(sink)) {
    // Filled before they are read: the rooms are not cleared first.
    m_rooms[0] = std::make_unique_for_overwrite<char[]>(kRoom);
    useRoom();
}

XmlDocumentBuffer::~XmlDocumentBuffer() {
    stopWriter();
}

void XmlDocumentBuffer::finish() {
    const std::string_view rest(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    useRoom();
    handNow(rest);
    stopWriter();
}

XmlDocumentBuffer::int_type XmlDocumentBuffer::overflow(int_type c) {
    handRoom();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

std::streamsize XmlDocumentBuffer::xsputn(const char* text, std::streamsize count) {
    if (count <= 0)
        return 0;
    const auto length = static_cast<std::size_t>(count);
    if (length > static_cast<std::size_t>(epptr() - pptr())) {
        handRoom();
        if (length >= kRoom) {
            handNow({text, length});
            return count;
        }
    }
    std::memcpy(pptr(), text, length);
    pbump(static_cast<int>(length));
    return count;
}

bool XmlDocumentBuffer::freshRoom(std::size_t bytes) {
    if (bytes > kRoom)
        return false;
    handRoom();
    return true;
}

void XmlDocumentBuffer::handRoom() {
    const std::string_view text(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    if (text.empty())
        return;
    // Without a writer (none could be started) the room is handed on here and filled again.
    if (!m_writer.joinable() && (m_noWriter || !startWriter())) {
        useRoom();
        handNow(text);
        return;
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    m_filled[m_handed % kRooms] = text.size();
    ++m_handed;
    m_changed.notify_all();
    waitForWriter(lock, kRooms - 1);
    useRoom();
    throwIfFailed();
}

void XmlDocumentBuffer::waitForWriter(std::unique_lock<std::mutex>& lock, unsigned rooms) {
    m_changed.wait(lock, [this, rooms] { return m_handed - m_written <= rooms; });
}

void XmlDocumentBuffer::throwIfFailed() const {
    // A document the sink failed on stays failed: a writer that goes on after a failed line
    // must not end up with a document that lacks a room.
    if (m_failure != nullptr)
        std::rethrow_exception(m_failure);
}

void XmlDocumentBuffer::handNow(std::string_view text) {
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        waitForWriter(lock, 0);
        throwIfFailed();
    }
    deliver(text);
}

void XmlDocumentBuffer::deliver(std::string_view text) {
    if (text.empty())
        return;
    try {
        if (win::IsAscii(text))
            m_sink(text);
        else
            m_sink(win::Cp1252ToUtf8(text));
    } catch (...) {
        // Kept for the writes that follow: a stream's insert swallows what its buffer throws.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_failure == nullptr)
            m_failure = std::current_exception();
        throw;
    }
}

bool XmlDocumentBuffer::startWriter() {
    try {
        for (unsigned room = 1; room < kRooms; ++room)
            m_rooms[room] = std::make_unique_for_overwrite<char[]>(kRoom);
        m_writer = std::thread([this] { writerLoop(); });
        return true;
    } catch (const std::exception&) {
        // What failed for one room fails for the next: the document goes on without a writer.
        m_noWriter = true;
        return false;
    }
}

void XmlDocumentBuffer::writerLoop() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stop || m_written != m_handed; });
        if (m_written == m_handed)
            return;
        const unsigned room = m_written % kRooms;
        const std::string_view text(m_rooms[room].get(), m_filled[room]);
        // After a failed room the sink takes no later one: a document must not lack a room.
        const bool failed = m_failure != nullptr;
        lock.unlock();
        try {
            if (!failed)
                deliver(text);
        } catch (...) {
            // deliver kept it for the handlers' thread.
        }
        lock.lock();
        ++m_written;
        m_changed.notify_all();
    }
}

void XmlDocumentBuffer::stopWriter() {
    if (!m_writer.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        m_changed.notify_all();
    }
    m_writer.join();
    m_stop = false;
}

void XmlDocumentBuffer::useRoom() {
    char* const start = m_rooms[m_handed % kRooms].get();
    setp(start, start + kRoom);
}

} // namespace zuk
