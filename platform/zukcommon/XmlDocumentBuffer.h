// The stream buffer a document is written to. The handlers write Windows-1252 text; the sink
// gets it as UTF-8 a room at a time, so that a large document never stands whole in memory on
// its way to a file. Each byte converts on its own, so where a room ends does not matter.
//
// A document that fills more than one room is handed on by a writer thread of the buffer's own:
// while the sink takes the rooms filled so far (converted, and written to the disk), the
// handlers fill the next. A few rooms wait for the writer, so that the handlers go on while it
// waits for the disk or for a processor. A document of one room is handed on by finish(),
// without a thread.
//
// The value and tag writers of XmlText write their lines straight into the room (Room, Took);
// any other insert into the stream reaches the room through the buffer's own put calls.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <streambuf>
#include <string_view>
#include <thread>
#include <typeinfo>

namespace zuk {

class XmlDocumentBuffer final : public std::streambuf {
public:
    using Sink = std::function<void(std::string_view)>;

    // The most that Room gives at once.
    static constexpr std::size_t kRoom = 256 * 1024;

    explicit XmlDocumentBuffer(Sink sink);
    // Waits for the writer; what was not yet handed on is dropped.
    ~XmlDocumentBuffer() override;
    XmlDocumentBuffer(const XmlDocumentBuffer&) = delete;
    XmlDocumentBuffer& operator=(const XmlDocumentBuffer&) = delete;

    // The document buffer `stream` writes to; null when it writes elsewhere.
    static XmlDocumentBuffer* Of(std::ostream& stream) {
        std::streambuf* const buffer = stream.rdbuf();
        return buffer != nullptr && typeid(*buffer) == typeid(XmlDocumentBuffer)
                   ? static_cast<XmlDocumentBuffer*>(buffer)
                   : nullptr;
    }

    // Where `bytes` can be written at once, after handing on the room when it has less left;
    // null when `bytes` is more than kRoom. Took says how much was written there.
    char* Room(std::size_t bytes) {
        if (static_cast<std::size_t>(epptr() - pptr()) < bytes && !freshRoom(bytes))
            return nullptr;
        return pptr();
    }
    // The bytes from Room's place up to `end` belong to the document.
    void Took(const char* end) { pbump(static_cast<int>(end - pptr())); }

    // Hands on what the room holds and waits until the sink has taken all of the document. An
    // exception the sink threw, here or on the writer thread, comes out of here or of the
    // writes that hand on a room.
    void finish();

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;

private:
    static constexpr unsigned kRooms = 4;

    bool freshRoom(std::size_t bytes);
    // Hands the filled part of the room to the writer and goes on in the next room, once the
    // writer is done with it.
    void handRoom();
    // Waits until the writer has no more than `rooms` rooms to hand on.
    void waitForWriter(std::unique_lock<std::mutex>& lock, unsigned rooms);
    // Rethrows what the sink threw; with m_mutex held.
    void throwIfFailed() const;
    // The text to the sink on this thread, once the writer is done.
    void handNow(std::string_view text);
    void deliver(std::string_view text);
    bool startWriter();
    void writerLoop();
    void stopWriter();
    // The room the handlers fill, empty.
    void useRoom();

    Sink m_sink;
    std::unique_ptr<char[]> m_rooms[kRooms];

    std::thread m_writer;
    bool m_noWriter = false; // none could be started: the handlers' thread hands on every room
    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Rooms go to the writer in turn: it hands on room m_written % kRooms, the handlers fill
    // room m_handed % kRooms. Only the handlers' thread changes m_handed.
    unsigned m_handed = 0;          // guarded by m_mutex for the writer
    unsigned m_written = 0;         // guarded by m_mutex
    std::size_t m_filled[kRooms]{}; // guarded by m_mutex: the bytes of a handed room
    bool m_stop = false;            // guarded by m_mutex
    std::exception_ptr m_failure;   // guarded by m_mutex: the first exception of the sink
};

} // namespace zuk
