// The document buffer: what the handlers write reaches the sink whole, in order and as UTF-8,
// however many rooms it fills, and a sink that fails fails the document.
#include "zukcommon/XmlDocumentBuffer.h"
#include "zukcommon/XmlText.h"
#include "win/CodePage.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// The same lines to any stream: start, value, flag and end lines, inserts of the stream's own,
// now and then a value longer than a room, with Windows-1252 letters and characters to escape.
void WriteLines(std::ostream& stream, int count) {
    const std::string longText(zuk::XmlDocumentBuffer::kRoom + 100, 'L');
    for (int i = 0; i < count; ++i) {
        const std::string text = "Stra\xDF"
                                 "e " +
                                 std::to_string(i) + (i % 7 == 0 ? " <&\"'>\r" : "");
        zuk::XmlText::PutStartLine(stream, i % 20, "ITEM", {{"ID", text}});
        zuk::XmlText::PutValueLine(stream, i % 20 + 1, "NAME", text);
        zuk::XmlText::PutFormLine(stream, 3, "FLAG", zuk::XmlText::FormOf(i % 2 == 0).text());
        stream << "\t<RAW>" << i << "</RAW>\n";
        if (i % 9000 == 8000)
            zuk::XmlText::PutValueLine(stream, 1, "LONG", longText);
        zuk::XmlText::PutEndLine(stream, i % 20, "ITEM");
    }
}

// One room (handed on by finish alone) and many more rooms than wait for the writer; the lines
// go straight into the rooms, and must read as they do on a stream of another kind.
TEST(XmlDocumentBuffer, RoomsReachTheSinkWholeInOrderAsUtf8) {
    for (const int lines : {3, 40000}) {
        std::ostringstream plain;
        WriteLines(plain, lines);
        std::string received;
        int pieces = 0;
        zuk::XmlDocumentBuffer buffer([&](std::string_view piece) {
            received.append(piece);
            ++pieces;
        });
        std::ostream stream(&buffer);
        WriteLines(stream, lines);
        ASSERT_TRUE(stream.good());
        buffer.finish();
        EXPECT_EQ(pieces == 1, lines == 3) << pieces;
        const std::string expected = win::Cp1252ToUtf8(plain.str());
        ASSERT_EQ(received.size(), expected.size()) << lines;
        EXPECT_TRUE(received == expected) << lines;
    }
}

// The sink fails on the writer thread while the handlers write on: the document never ends as
// if it were whole.
TEST(XmlDocumentBuffer, ASinkThatFailsFailsTheDocument) {
    int calls = 0;
    zuk::XmlDocumentBuffer buffer([&](std::string_view) {
        if (++calls == 2)
            throw std::runtime_error("the disk is gone");
    });
    std::ostream stream(&buffer);
    EXPECT_THROW(
        {
            WriteLines(stream, 40000);
            buffer.finish();
        },
        std::runtime_error);
}

} // namespace
