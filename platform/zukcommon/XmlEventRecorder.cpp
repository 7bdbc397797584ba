#include "zukcommon/XmlEventRecorder.h"

#include "zukcommon/XmlEventTape.h"

#include "win/CodePage.h"

#include <libxml/SAX2.h>
#include <libxml/dict.h>
#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <exception>
#include <mutex>
#include <streambuf>
#include <vector>

namespace zuk {

namespace {

std::string_view View(const xmlChar* text, std::size_t length) {
    return std::string_view(reinterpret_cast<const char*>(text), length);
}

std::string_view View(const xmlChar* text) {
    return text != nullptr ? std::string_view(reinterpret_cast<const char*>(text)) : std::string_view();
}

bool IsEncodingError(const xmlError& error) {
    return error.domain == XML_FROM_I18N || (error.domain == XML_FROM_IO && error.code == XML_IO_ENCODER) ||
           error.code == XML_ERR_INVALID_CHAR || error.code == XML_ERR_INVALID_ENCODING;
}

std::string TrimmedMessage(const char* message) {
    std::string text = message != nullptr ? message : "";
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

struct KnownName {
    const xmlChar* localName = nullptr;
    const xmlChar* prefix = nullptr;
    std::size_t number = 0;
};

class Recorder {
public:
    // With `rootName`, the parse only reads the root element's name into it and stops there.
    Recorder(XmlEventTape* tape, std::string* rootName) : m_tape(tape), m_rootName(rootName) {}

    xmlParserCtxtPtr context = nullptr;
    XmlParseResult result;

    static void OnStart(void* self, const xmlChar* localName, const xmlChar* prefix, const xmlChar*, int,
                        const xmlChar**, int attributeCount, int, const xmlChar** attributes) {
        static_cast<Recorder*>(self)->start(localName, prefix, attributeCount, attributes);
    }

    static void OnEnd(void* self, const xmlChar*, const xmlChar*, const xmlChar*) {
        static_cast<Recorder*>(self)->end();
    }

    static void OnText(void* self, const xmlChar* text, int length) {
        static_cast<Recorder*>(self)->text(View(text, static_cast<std::size_t>(length)));
    }

    static void OnError(void* self, xmlErrorPtr error) {
        if (error != nullptr)
            static_cast<Recorder*>(self)->noteError(*error);
    }

    // The first fault ends the parse: it fails the document, and what the parser would read on
    // (a whole file's rest, of a file that may be huge) tells nothing more. Only a document whose
    // first fault is its encoding is worth reading again in another.
    void noteError(const xmlError& error) {
        if (error.level < XML_ERR_ERROR || !result.message.empty())
            return;
        result.encodingFault = IsEncodingError(error);
        result.line = error.line;
        result.message = TrimmedMessage(error.message);
        if (context != nullptr)
            xmlStopParser(context);
    }

    bool stoppedAtLimit() const { return m_atLimit; }

    // What the tape threw, once the parse has stopped for it.
    std::exception_ptr tapeFailure() const { return m_tapeFailure; }

private:
    // The parse ends at the line it has reached, with `message` unless a fault came before.
    void stopAtLimit(const std::string& message) {
        m_atLimit = true;
        if (result.message.empty()) {
            result.line = xmlSAX2GetLineNumber(context);
            result.message = message;
        }
        xmlStopParser(context);
    }

    void start(const xmlChar* localName, const xmlChar* prefix, int attributeCount, const xmlChar** attributes) {
        if (m_rootName != nullptr) {
            *m_rootName = Cp1252Name(m_name, prefix, localName);
            xmlStopParser(context);
            return;
        }
        if (++m_depth > kMaxXmlDepth) {
            stopAtLimit("elements nested deeper than " + std::to_string(kMaxXmlDepth) + " levels");
            return;
        }
        // The text before a child element counts only when it is more than white space.
        if (m_depth > 1)
            m_hasChildren[static_cast<std::size_t>(m_depth - 2)] = true;
        closePiece(m_depth - 1);
        m_hasChildren[static_cast<std::size_t>(m_depth - 1)] = false;
        toTape([&](XmlEventTape& tape) {
            tape.start(NameOnTape(tape, prefix, localName), static_cast<std::size_t>(attributeCount));
            // Five pointers per attribute: local name, prefix, URI, value start, value end.
            for (int i = 0; i < attributeCount; ++i) {
                const xmlChar** attribute = attributes + 5 * i;
                const std::size_t name = NameOnTape(tape, attribute[1], attribute[0]);
                tape.attribute(name,
                               Cp1252Value(View(attribute[3], static_cast<std::size_t>(attribute[4] - attribute[3]))));
            }
        });
    }

    void end() {
        closePiece(m_depth);
        --m_depth;
        toTape([](XmlEventTape& tape) { tape.end(); });
    }

    // Comments and processing instructions do not cut a piece of text. Every piece goes straight
    // on the tape; one that is only white space, and may not count, is taken off again when the
    // piece ends.
    void text(std::string_view utf8) {
        if (m_depth <= 0 || m_atLimit)
            return;
        if (!m_textOpen) {
            m_textOpen = true;
            m_textBytes = 0;
        }
        m_textBytes += utf8.size();
        if (m_textBytes > kMaxXmlText) {
            stopAtLimit("a text longer than " + std::to_string(kMaxXmlText) + " bytes");
            return;
        }
        toTape([&](XmlEventTape& tape) {
            if (!m_textOnTape) {
                m_textMark = tape.openText();
                m_textOnTape = true;
                m_textBlank = true;
            }
            // White space is ASCII: it goes on as the parser holds it.
            if (m_textBlank && IsBlank(utf8)) {
                tape.appendText(utf8);
                return;
            }
            m_textBlank = false;
            tape.appendText(Cp1252(m_text, utf8));
        });
    }

    // The text since the last start or end of an element stays on the tape when it counts: in an
    // element that has child elements, white space between them does not. `depth` is the
    // element's, 1 for the root.
    void closePiece(int depth) {
        m_textOpen = false;
        if (!m_textOnTape)
            return;
        m_textOnTape = false;
        const bool inElement = depth > 0 && depth <= kMaxXmlDepth;
        const bool counts = !m_textBlank || (inElement && !m_hasChildren[static_cast<std::size_t>(depth - 1)]);
        toTape([&](XmlEventTape& tape) {
            if (counts)
                tape.closeText(m_textMark);
            else
                tape.dropText(m_textMark);
        });
    }

    // The indentation between elements passes here piece by piece: eight bytes a test, the
    // bytes of a shorter piece in one word.
    static bool IsBlank(std::string_view text) {
        const char* bytes = text.data();
        const std::size_t size = text.size();
        if (size >= sizeof(std::uint64_t)) {
            for (std::size_t at = 0; at + sizeof(std::uint64_t) < size; at += sizeof(std::uint64_t))
                if (!AllBlank(Word<std::uint64_t>(bytes + at)))
                    return false;
            return AllBlank(Word<std::uint64_t>(bytes + size - sizeof(std::uint64_t)));
        }
        if (size >= sizeof(std::uint32_t))
            return AllBlank(std::uint64_t{Word<std::uint32_t>(bytes)} << 32 |
                            Word<std::uint32_t>(bytes + size - sizeof(std::uint32_t)));
        std::uint64_t word = kSpaces;
        std::memcpy(&word, bytes, size);
        return AllBlank(word);
    }

    template <class Unsigned> static Unsigned Word(const char* bytes) {
        Unsigned word;
        std::memcpy(&word, bytes, sizeof word);
        return word;
    }

    static constexpr std::uint64_t kOnes = 0x0101010101010101u;
    static constexpr std::uint64_t kSpaces = kOnes * ' ';

    // Whether each of the eight bytes is ' ', '\t', '\r' or '\n'. The parser hands over only
    // characters that XML allows, among which these four are the only ones up to a space: any
    // other control character stops the parse, and the tape of a parse that stopped is never
    // replayed. So a byte is blank when it is no greater than a space.
    static bool AllBlank(std::uint64_t word) {
        constexpr std::uint64_t kLowBits = kOnes * 0x7f;
        // Adding this to a byte's low seven bits carries into its high bit from '!' on, and
        // never into the next byte.
        constexpr std::uint64_t kAboveSpace = kOnes * (0x80 - '!');
        return ((((word & kLowBits) + kAboveSpace) | word) & ~kLowBits) == 0;
    }

    // The texts in cp1252: ASCII, nearly all of a document, as the parser holds it; the rest
    // converted into `room`.
    static std::string_view Cp1252(std::string& room, std::string_view utf8) {
        if (win::IsAscii(utf8))
            return utf8;
        room = win::Utf8ToCp1252(utf8);
        return room;
    }

    // The parser keeps each name once in its dictionary, where it stays until the parse ends:
    // a name seen before by the same pointers is on the tape already. A name outside the
    // dictionary goes on anew.
    std::size_t NameOnTape(XmlEventTape& tape, const xmlChar* prefix, const xmlChar* localName) {
        KnownName& known = KnownSlot(prefix, localName);
        return known.localName != nullptr ? known.number : NewNameOnTape(tape, known, prefix, localName);
    }

    // A name not yet known by its pointers; `known` is the free slot where it goes.
    std::size_t NewNameOnTape(XmlEventTape& tape, KnownName& known, const xmlChar* prefix, const xmlChar* localName) {
        const std::size_t number = tape.name(Cp1252Name(m_name, prefix, localName));
        if (xmlDictOwns(context->dict, localName) == 1 &&
            (prefix == nullptr || xmlDictOwns(context->dict, prefix) == 1)) {
            known = {localName, prefix, number};
            if (++m_knownCount * 2 > m_knownNames.size())
                GrowKnownNames();
        }
        return number;
    }

    // The slot that holds the name, or the free one where it goes.
    KnownName& KnownSlot(const xmlChar* prefix, const xmlChar* localName) {
        const std::size_t mask = m_knownNames.size() - 1;
        for (std::size_t at = KnownNamePlace(prefix, localName) & mask;; at = (at + 1) & mask) {
            KnownName& slot = m_knownNames[at];
            if (slot.localName == nullptr || (slot.localName == localName && slot.prefix == prefix))
                return slot;
        }
    }

    void GrowKnownNames() {
        std::vector<KnownName> known(2 * m_knownNames.size());
        known.swap(m_knownNames);
        for (const KnownName& name : known)
            if (name.localName != nullptr)
                KnownSlot(name.prefix, name.localName) = name;
    }

    // The dictionary packs its names byte by byte, a few bytes apart: the place mixes every bit
    // of the pointers, so that neighbouring names do not follow one another.
    static std::size_t KnownNamePlace(const xmlChar* prefix, const xmlChar* localName) {
        constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15u;
        const std::uint64_t key =
            (reinterpret_cast<std::uintptr_t>(localName) ^ reinterpret_cast<std::uintptr_t>(prefix) * kGoldenRatio) *
            kGoldenRatio;
        return static_cast<std::size_t>(key ^ key >> 32);
    }

    static std::string_view Cp1252Name(std::string& room, const xmlChar* prefix, const xmlChar* localName) {
        if (prefix == nullptr)
            return Cp1252(room, View(localName));
        std::string qualified = std::string(View(prefix)) + ':';
        qualified += View(localName);
        room = win::Utf8ToCp1252(qualified);
        return room;
    }

    // Without entity substitution, libxml2 hands over attribute values with '&' still written
    // as the character reference "&#38;"; every other reference is already resolved.
    std::string_view Cp1252Value(std::string_view utf8) {
        constexpr std::string_view kAmpersand = "&#38;";
        const std::string_view value = Cp1252(m_value, utf8);
        if (value.find(kAmpersand) == std::string_view::npos)
            return value;
        std::string decoded(value);
        for (std::size_t position = decoded.find(kAmpersand); position != std::string::npos;
             position = decoded.find(kAmpersand, position + 1))
            decoded.replace(position, kAmpersand.size(), "&");
        m_value = std::move(decoded);
        return m_value;
    }

    // An exception must not unwind through libxml2, which would leave its parser context and
    // what it holds behind: the parse stops, and ParseXml throws it again once all is freed.
    template <typename Call> void toTape(Call&& call) {
        if (m_tape == nullptr)
            return;
        try {
            call(*m_tape);
        } catch (...) {
            m_tapeFailure = std::current_exception();
            m_tape = nullptr;
            xmlStopParser(context);
        }
    }

    // Null once the tape has failed: nothing more goes on it.
    XmlEventTape* m_tape;
    std::string* m_rootName;
    // The names put on the tape, by the dictionary's pointers: open addressing, at most half
    // full, so that a name once put on is found again whatever names come between.
    std::vector<KnownName> m_knownNames = std::vector<KnownName>(1024);
    std::size_t m_knownCount = 0;
    std::string m_name;
    std::string m_value;
    std::string m_text;
    // Whether a piece of text since the last start or end of an element is on the tape, from
    // where, and whether it is only white space so far.
    bool m_textOnTape = false;
    std::size_t m_textMark = 0;
    bool m_textBlank = false;
    // Whether a piece of text has begun since the last start or end of an element, and its bytes
    // so far, with or without a tape.
    bool m_textOpen = false;
    std::size_t m_textBytes = 0;
    // For each open element, whether a child element has begun in it.
    bool m_hasChildren[kMaxXmlDepth] = {};
    int m_depth = 0;
    bool m_atLimit = false;
    std::exception_ptr m_tapeFailure;
};

// Errors that libxml2 raises outside a parser context (character conversion) go to the
// thread's structured handler; this one routes them to the running recorder while it parses.
class ErrorRouting {
public:
    explicit ErrorRouting(Recorder& recorder)
        : m_previousHandler(xmlStructuredError), m_previousContext(xmlStructuredErrorContext) {
        xmlSetStructuredErrorFunc(&recorder, Recorder::OnError);
    }
    ~ErrorRouting() { xmlSetStructuredErrorFunc(m_previousContext, m_previousHandler); }
    ErrorRouting(const ErrorRouting&) = delete;
    ErrorRouting& operator=(const ErrorRouting&) = delete;

private:
    xmlStructuredErrorFunc m_previousHandler;
    void* m_previousContext;
};

// Hands the parser the next piece of the document that `context` (a string_view) still holds.
int ReadPiece(void* context, char* buffer, int length) {
    auto& rest = *static_cast<std::string_view*>(context);
    const std::size_t size = std::min(rest.size(), static_cast<std::size_t>(std::max(length, 0)));
    std::memcpy(buffer, rest.data(), size);
    rest.remove_prefix(size);
    return static_cast<int>(size);
}

// A stream buffer the parser reads from, and whether a read of it failed.
struct StreamSource {
    std::streambuf& buffer;
    bool failed = false;
};

// Hands the parser the next piece that the stream buffer of `context` (a StreamSource) reads. A
// buffer's read may throw, which must not pass through the parser: it ends the parse instead.
int ReadStreamPiece(void* context, char* buffer, int length) {
    auto& source = *static_cast<StreamSource*>(context);
    try {
        return static_cast<int>(source.buffer.sgetn(buffer, std::max(length, 0)));
    } catch (...) {
        source.failed = true;
        return -1;
    }
}

xmlSAXHandler MakeHandler() {
    // Everything not set stays null: no entity declarations are kept, no DTD is read, so a
    // reference to anything but the predefined entities is an error.
    xmlSAXHandler handler;
    std::memset(&handler, 0, sizeof handler);
    handler.initialized = XML_SAX2_MAGIC;
    handler.startElementNs = Recorder::OnStart;
    handler.endElementNs = Recorder::OnEnd;
    handler.characters = Recorder::OnText;
    handler.cdataBlock = Recorder::OnText;
    handler.serror = Recorder::OnError;
    return handler;
}

// The parse of the document that `read` hands over from `source`, `size` bytes long.
XmlParseResult Parse(xmlInputReadCallback read, void* source, std::size_t size, bool asUtf8, XmlEventTape* tape,
                     std::string* rootName = nullptr) {
    static std::once_flag initialized;
    std::call_once(initialized, xmlInitParser);

    Recorder recorder(tape, rootName);
    if (size > static_cast<std::size_t>(INT_MAX)) {
        recorder.result.message = "document too large";
        return recorder.result;
    }
    ErrorRouting routing(recorder);
    xmlSAXHandler handler = MakeHandler();
    // The parser pulls the document in pieces, as it reads a file: it drops what it has read,
    // where a whole document in one piece counts against its lookup limit and fails above
    // 10 MB ("Huge input lookup").
    recorder.context = xmlCreateIOParserCtxt(&handler, &recorder, read, nullptr, source, XML_CHAR_ENCODING_NONE);
    if (recorder.context == nullptr) {
        recorder.result.message = "parser not available";
        return recorder.result;
    }
    xmlCtxtUseOptions(recorder.context, XML_PARSE_NONET | (asUtf8 ? XML_PARSE_IGNORE_ENC : 0));
    const int status = xmlParseDocument(recorder.context);
    const bool wellFormed = recorder.context->wellFormed != 0;
    // A document type declaration makes the parser build a document of its own for the DTD.
    if (recorder.context->myDoc != nullptr)
        xmlFreeDoc(recorder.context->myDoc);
    xmlFreeParserCtxt(recorder.context);
    if (recorder.tapeFailure())
        std::rethrow_exception(recorder.tapeFailure());

    recorder.result.ok = status == 0 && wellFormed && !recorder.stoppedAtLimit();
    if (!recorder.result.ok && recorder.result.message.empty())
        recorder.result.message = "not a well-formed document";
    return recorder.result;
}

} // namespace

XmlParseResult ParseXml(std::string_view document, bool asUtf8, XmlEventTape* tape) {
    std::string_view rest = document;
    return Parse(ReadPiece, &rest, document.size(), asUtf8, tape);
}

XmlParseResult ParseXml(std::streambuf& source, std::streamsize size, bool asUtf8, XmlEventTape* tape) {
    StreamSource reading{source};
    XmlParseResult result =
        Parse(ReadStreamPiece, &reading, static_cast<std::size_t>(std::max<std::streamsize>(size, 0)), asUtf8, tape);
    if (reading.failed) {
        result.ok = false;
        result.readFault = true;
    }
    return result;
}

std::string ParseXmlRootName(std::streambuf& source) {
    StreamSource reading{source};
    std::string name;
    Parse(ReadStreamPiece, &reading, 0, false, nullptr, &name);
    return name;
}

} // namespace zuk
