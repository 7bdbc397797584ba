#include "zukcommon/CXmlTreeBuilder.h"

#include "zukcommon/Log.h"
#include "zukcommon/XmlDocumentBuffer.h"
#include "zukcommon/XmlEventTape.h"
#include "win/CodePage.h"
#include "win/FileReplacement.h"
#include "win/WinBase.h"
#include "win/WinError.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <fstream>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string_view>
#include <utility>
#include <vector>

namespace zuk {

namespace {

void Log(CMonitor::Level level, const char* method, const std::string& text) {
    LogLine(level, (std::string("CXmlTreeBuilder::") + method + " - " + text).c_str());
}

// Writes the document as the root handler writes it to `sink`, UTF-8; false when the handler
// failed.
bool BuildDocument(CXmlHandler* root, const std::string& version, const char* method, const char* rootTag,
                   XmlDocumentBuffer::Sink sink) {
    if (root == nullptr || rootTag == nullptr) {
        Log(CMonitor::Error, method, "no root handler or root tag");
        return false;
    }
    XmlDocumentBuffer buffer(std::move(sink));
    std::ostream stream(&buffer);
    stream << "<?xml version=\"" << version << "\" encoding=\"UTF-8\"?>" << std::endl;
    if (!root->streamElement(stream, rootTag, 0)) {
        Log(CMonitor::Error, method, std::string("writing the element ") + rootTag + " failed");
        return false;
    }
    buffer.finish();
    return true;
}

// The bytes the system tells the open file to hold from where it stands; -1 when it cannot.
std::streamsize SizeLeft(std::ifstream& file) {
    std::streambuf& buffer = *file.rdbuf();
    const std::streamoff at = buffer.pubseekoff(0, std::ios::cur, std::ios::in);
    if (at < 0)
        return -1;
    const std::streamoff end = buffer.pubseekoff(0, std::ios::end, std::ios::in);
    // A file that cannot go back tells no size; it is then read on in pieces.
    if (buffer.pubseekpos(at, std::ios::in) != at)
        return -1;
    return end < at ? -1 : static_cast<std::streamsize>(end - at);
}

// The rest of the file, read straight into the string: the size the system tells and a byte
// more, so that the end shows in the same read; a file that tells none, or grows meanwhile, is
// read on in pieces that double, so that it takes a few reads and few moves. The told size is
// only believed up to the largest piece: a folder tells a huge one.
std::string ReadWhole(std::ifstream& file) {
    constexpr std::streamsize kLargestPiece = 64 * 1024 * 1024;
    std::string bytes;
    std::streamsize piece = std::clamp<std::streamsize>(SizeLeft(file), 64 * 1024, kLargestPiece - 1) + 1;
    for (;;) {
        const std::size_t filled = bytes.size();
        bytes.resize(filled + static_cast<std::size_t>(piece));
        const std::streamsize got = file.rdbuf()->sgetn(bytes.data() + filled, piece);
        bytes.resize(filled + static_cast<std::size_t>(got));
        if (got < piece)
            return bytes;
        piece = std::min(2 * piece, kLargestPiece);
    }
}

// Hands the parser's events to the handlers: each element's handler is the one its parent's
// startElement returned, the root element's the root handler.
class HandlerStack final : public XmlEventSink {
public:
    explicit HandlerStack(CXmlHandler* root) : m_root(root) {}

    // False when a handler's endElement reported a failure.
    bool ok() const { return m_ok; }

    void start(const StartElementEvent& event) override {
        CXmlHandler* handler = m_root;
        if (m_open > 0) {
            Frame& parent = m_frames[m_open - 1];
            parent.hasChildren = true;
            CXmlHandler* child = parent.handler->startElement(event);
            handler = child != nullptr ? child : gSwallowTagSet;
        }
        open(handler);
    }

    // The recorder hands on only the text that counts.
    void text(std::string_view text) override {
        if (m_open > 0)
            m_frames[m_open - 1].data.text += text;
    }

    void end() override {
        if (m_open == 0) {
            m_ok = false;
            return;
        }
        Frame& frame = m_frames[m_open - 1];
        if (!frame.hasChildren || !frame.data.text.empty())
            frame.handler->data(frame.data);
        const bool ended = frame.handler->endElement();
        --m_open;
        m_ok = ended && m_ok;
    }

private:
    struct Frame {
        CXmlHandler* handler = nullptr;
        DataEvent data; // the element's character data so far
        bool hasChildren = false;
    };

    // The frames of closed elements stay for the next ones, with the room of their texts.
    void open(CXmlHandler* handler) {
        if (m_open == m_frames.size())
            m_frames.emplace_back();
        Frame& frame = m_frames[m_open++];
        frame.handler = handler;
        frame.data.text.clear();
        frame.hasChildren = false;
    }

    CXmlHandler* m_root;
    std::vector<Frame> m_frames;
    std::size_t m_open = 0;
    bool m_ok = true;
};

// Reads through the handlers the document that `parse` puts on a tape, read as its declared
// encoding has it (nothing when `parse` could not read it, and has said so); one whose bytes are
// not valid in it is read again as Windows-1252 from the bytes `whole` gives. `size` is about
// the document's length.
template <class Parse, class Whole>
bool ReadDocument(CXmlHandler* root, const char* method, const std::string& source, std::size_t size, Parse parse,
                  Whole whole, int& faultLine) {
    faultLine = 0;
    if (root == nullptr) {
        Log(CMonitor::Error, method, "no root handler");
        return false;
    }
    // The handlers see nothing of a document that is not well-formed: the parse keeps its events
    // on a tape, and they reach the handlers once the whole document has parsed.
    XmlEventTape tape(size);
    const std::optional<XmlParseResult> parsed = parse(tape);
    if (!parsed)
        return false;
    const XmlParseResult& result = *parsed;
    if (!result.ok) {
        bool asCp1252 = false;
        if (result.encodingFault) {
            tape.clear();
            asCp1252 = ParseXml(win::Cp1252ToUtf8(whole()), true, &tape).ok;
        }
        if (!asCp1252) {
            faultLine = result.line;
            Log(CMonitor::Error, method, source + " line " + std::to_string(result.line) + ": " + result.message);
            return false;
        }
        Log(CMonitor::Warning, method, source + " is not valid in its declared encoding; read as Windows-1252");
    }
    HandlerStack handlers(root);
    tape.replay(handlers);
    if (!handlers.ok()) {
        Log(CMonitor::Error, method, source + ": an element's handler reported a failure");
        return false;
    }
    return true;
}

} // namespace

CXmlTreeBuilder::CXmlTreeBuilder(CXmlHandler* root, const std::string& version) : m_root(root), m_version(version) {}

bool CXmlTreeBuilder::WriteDataFile(const char* path, const char* rootTag, bool, bool, win::ReplaceMode mode) {
    return GuardedAt("CXmlTreeBuilder::WriteDataFile", false, [&] {
        if (path == nullptr)
            return false;
        // The document goes to the file as it is made, and to the disk while the handlers make
        // the rest; a write that fails on the way shows at the commit, and a handler that fails
        // leaves the file that was there.
        win::FileReplacement file(win::Cp1252ToUtf8(path), mode);
        file.SyncWhileWriting();
        if (!BuildDocument(m_root, m_version, "WriteDataFile", rootTag,
                           [&](std::string_view piece) { file.Write(piece); })) {
            // The document failed, not the file: no cause of the file layer's is left behind.
            SetLastError(ERROR_INVALID_DATA);
            return false;
        }
        if (file.Commit())
            return true;
        const DWORD cause = GetLastError();
        Log(CMonitor::Error, "WriteDataFile", std::string("cannot write ") + path);
        SetLastError(cause);
        return false;
    });
}

bool CXmlTreeBuilder::WriteDataString(std::string& document, const char* rootTag, bool, bool) {
    return GuardedAt("CXmlTreeBuilder::WriteDataString", false, [&] {
        std::string built;
        if (!BuildDocument(m_root, m_version, "WriteDataString", rootTag,
                           [&](std::string_view piece) { built.append(piece); }))
            return false;
        document.swap(built);
        return true;
    });
}

bool CXmlTreeBuilder::ReadDataFile(const char* path, bool) {
    m_faultLine = 0;
    return GuardedAt("CXmlTreeBuilder::ReadDataFile", false, [&] {
        // The parser asks for a few kilobytes at a time, which the stream's own room would fetch
        // one read of the system each: the file comes in pieces of this room instead.
        constexpr std::size_t kReadRoom = 256 * 1024;
        const auto room = std::make_unique_for_overwrite<char[]>(kReadRoom);
        std::ifstream file;
        file.rdbuf()->pubsetbuf(room.get(), kReadRoom);
        if (path != nullptr)
            file.open(win::Cp1252ToUtf8(path), std::ios::binary);
        if (path == nullptr || !file) {
            Log(CMonitor::Error, "ReadDataFile", std::string("cannot open ") + (path != nullptr ? path : ""));
            return false;
        }
        // The parser reads the file as it goes: the document is never held whole, but for a
        // second reading as Windows-1252.
        const std::streamsize size = SizeLeft(file);
        return ReadDocument(
            m_root, "ReadDataFile", path, static_cast<std::size_t>(std::max<std::streamsize>(size, 0)),
            [&](XmlEventTape& tape) -> std::optional<XmlParseResult> {
                const XmlParseResult result = ParseXml(*file.rdbuf(), size, false, &tape);
                if (!result.readFault && !file.bad())
                    return result;
                Log(CMonitor::Error, "ReadDataFile", std::string("cannot read ") + path);
                return std::nullopt;
            },
            [&] {
                file.clear();
                file.seekg(0);
                return ReadWhole(file);
            },
            m_faultLine);
    });
}

bool CXmlTreeBuilder::ReadDataString(const std::string& document, bool) {
    m_faultLine = 0;
    return GuardedAt("CXmlTreeBuilder::ReadDataString", false, [&] {
        return ReadDocument(
            m_root, "ReadDataString", "document", document.size(),
            [&](XmlEventTape& tape) { return std::optional(ParseXml(document, false, &tape)); },
            [&] { return document; }, m_faultLine);
    });
}

std::string CXmlTreeBuilder::ReadRootName(const char* path) {
    return GuardedAt("CXmlTreeBuilder::ReadRootName", std::string(), [&] {
        std::ifstream file;
        if (path != nullptr)
            file.open(win::Cp1252ToUtf8(path), std::ios::binary);
        return file ? ParseXmlRootName(*file.rdbuf()) : std::string();
    });
}

bool CXmlTreeBuilder::ReadDataStringAsFarAsItGoes(const std::string& document) {
    if (m_root == nullptr)
        return false;
    XmlEventTape tape(document.size());
    XmlParseResult result = ParseXml(document, false, &tape);
    if (!result.ok && result.encodingFault) {
        tape.clear();
        result = ParseXml(win::Cp1252ToUtf8(document), true, &tape);
    }
    HandlerStack handlers(m_root);
    try {
        tape.replay(handlers);
    } catch (...) {
        return false; // the handlers keep what they took before the error
    }
    return result.ok && handlers.ok();
}

} // namespace zuk
