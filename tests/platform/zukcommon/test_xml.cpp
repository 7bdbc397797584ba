// The XML handler tree: typed values, the tree builder's reading and writing, and what the
// reader refuses.
#include "LogCapture.h"
#include "zukcommon/CMonitor.h"
#include "zukcommon/CXmlBool.h"
#include "zukcommon/CXmlDateTime.h"
#include "zukcommon/CXmlDouble.h"
#include "zukcommon/CXmlInteger.h"
#include "zukcommon/CXmlLong.h"
#include "zukcommon/CXmlString.h"
#include "zukcommon/CXmlTreeBuilder.h"
#include "zukcommon/XmlEventRecorder.h"
#include "zukcommon/XmlText.h"
#include "afx/CString.h"
#include "win/CodePage.h"
#include "ZukcommonTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <map>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

using zukcommon_test::RunCommand;

// The logger reads this once, when it starts; the tests look at its lines on stderr.
const bool kLogToStderr = setenv("ZUK_LOG_STDERR", "1", 1) == 0;

// ---- a model-like tree of handlers ----

// A measuring point, written as <CHANNEL ID = "..."> with two values.
class Channel : public zuk::CXmlHandler {
public:
    // The parent sets this from the ID attribute, because a handler is told of the elements inside
    // its own but not of its own start.
    std::string id;
    zuk::CXmlString unit;
    zuk::CXmlDouble value;

    // Hands the reader the member that takes the element's text, so a value fills itself without a
    // copy step here. The channel owns both members and must stay alive while the reader works; an
    // unknown element is swallowed with all it holds.
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override {
        const std::string name = getString(event);
        if (name == "UNIT")
            return &unit;
        if (name == "VALUE")
            return &value;
        return zuk::gSwallowTagSet;
    }

    // Writes the start line, the two values one level deeper and the end line. A value that fails
    // ends the writing at once with false, without the end line, so the caller must drop what the
    // stream holds so far.
    bool streamElement(std::ostream& stream, std::string tag, int depth) const override {
        tabs(stream, depth) << '<' << tag << " ID = \"" << id << "\">" << std::endl;
        if (!unit.streamElement(stream, "UNIT", depth + 1) || !value.streamElement(stream, "VALUE", depth + 1))
            return false;
        tabs(stream, depth) << "</" << tag << '>' << std::endl;
        // A stream keeps its failure state, so this one look covers the lines written here as
        // well.
        return static_cast<bool>(stream);
    }
};

// A record with a value of every kind and a list of channels.
class Device : public zuk::CXmlHandler {
public:
    std::string id;
    zuk::CXmlString name;
    zuk::CXmlInteger count;
    zuk::CXmlLong zone;
    zuk::CXmlDouble factor;
    zuk::CXmlBool active;
    zuk::CXmlDateTime stamp;
    // The reader holds a plain pointer to a channel while it reads its content. Each channel is
    // therefore allocated on its own, and its address does not depend on the vector's storage.
    std::vector<std::unique_ptr<Channel>> channels;

    // Works as in Channel for the single values. A repeated value element gets the same member
    // again, whereas each CHANNEL element adds a new entry.
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override {
        const std::string tag = getString(event);
        if (tag == "NAME")
            return &name;
        if (tag == "COUNT")
            return &count;
        if (tag == "ZONE")
            return &zone;
        if (tag == "FACTOR")
            return &factor;
        if (tag == "ACTIVE")
            return &active;
        if (tag == "STAMP")
            return &stamp;
        if (tag == "CHANNEL") {
            channels.push_back(std::make_unique<Channel>());
            // This event is the one place where the channel's attributes can be seen, so the ID is
            // taken before the channel itself is handed to the reader.
            channels.back()->id = getAttribute("ID", event);
            return channels.back().get();
        }
        return zuk::gSwallowTagSet;
    }

    bool streamElement(std::ostream& stream, std::string tag, int depth) const override {
        tabs(stream, depth) << '<' << tag << " ID = \"" << id << "\">" << std::endl;
        // The chain fixes the order of the elements in the document and stops at the first value
        // that fails. Round-trip tests compare bytes, so a change of this order shows up only
        // against texts they spell out.
        const bool valuesWritten =
            name.streamElement(stream, "NAME", depth + 1) && count.streamElement(stream, "COUNT", depth + 1) &&
            zone.streamElement(stream, "ZONE", depth + 1) && factor.streamElement(stream, "FACTOR", depth + 1) &&
            active.streamElement(stream, "ACTIVE", depth + 1) && stamp.streamElement(stream, "STAMP", depth + 1);
        if (!valuesWritten)
            return false;
        for (const auto& channel : channels) {
            if (!channel->streamElement(stream, "CHANNEL", depth + 1))
                return false;
        }
        tabs(stream, depth) << "</" << tag << '>' << std::endl;
        return static_cast<bool>(stream);
    }
};

// The root handler: the devices below the root element.
class Workspace : public zuk::CXmlHandler {
public:
    std::vector<std::unique_ptr<Device>> devices;
    // Makes streamElement give up at the first device, when the root's start line is already in
    // the stream. A workspace without devices would still succeed.
    bool failWriting = false;

    // Receives the elements directly below the root. The root element itself is not reported, so
    // its name can be anything: the tests use R as well as Device_Manager.
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override {
        if (getString(event) != "DEVICE")
            return zuk::gSwallowTagSet;
        devices.push_back(std::make_unique<Device>());
        devices.back()->id = getAttribute("ID", event);
        return devices.back().get();
    }

    bool streamElement(std::ostream& stream, std::string tag, int depth) const override {
        tabs(stream, depth) << '<' << tag << '>' << std::endl;
        for (const auto& device : devices) {
            if (failWriting || !device->streamElement(stream, "DEVICE", depth + 1))
                return false;
        }
        tabs(stream, depth) << "</" << tag << '>' << std::endl;
        return static_cast<bool>(stream);
    }
};

// Records each call of the reader as "start NAME", "data [text]" or "end"; every child gets a
// recorder of its own writing into the same list. SKIP is swallowed, IGNORE gets the null
// handler, THROW throws.
class Recorder : public zuk::CXmlHandler {
public:
    // Keeps a reference to the caller's list, which must outlive the recorder and all its
    // children.
    explicit Recorder(std::vector<std::string>& calls) : m_calls(calls) {}

    zuk::CXmlHandler* startElement(const StartElementEvent& event) override {
        const std::string name = getString(event);
        // Recorded before the name is looked at, so that elements which are swallowed, ignored or
        // answered with an exception still leave their start in the list.
        m_calls.push_back("start " + name);
        if (name == "SKIP")
            return zuk::gSwallowTagSet;
        if (name == "IGNORE")
            return zuk::gNullHandler;
        if (name == "THROW")
            throw std::runtime_error("model failure");
        // The parent owns the recorder it hands out, and keeps it until the whole tree goes, so
        // the reader's pointer stays good after the element has ended.
        m_children.push_back(std::make_unique<Recorder>(m_calls));
        return m_children.back().get();
    }
    bool streamElement(std::ostream&, std::string, int) const override { return true; }
    // The root recorder gets this call too, although it gets no start, so a list of a whole read
    // has one more end than the starts that got a recorder.
    bool endElement() override {
        m_calls.push_back("end");
        return true;
    }
    void data(const DataEvent& event) override { m_calls.push_back("data [" + event.text + "]"); }

private:
    std::vector<std::string>& m_calls;
    std::vector<std::unique_ptr<Recorder>> m_children;
};

// Collects "path=text" of every element without children, path from below the root element.
class LeafCollector : public zuk::CXmlHandler {
public:
    // The root collector is made with an empty path. A child's path is its parent's path, a slash
    // and its own name, without the slash directly below the root: B inside A below the root
    // becomes A/B.
    LeafCollector(std::vector<std::string>& leaves, std::string path) : m_leaves(leaves), m_path(std::move(path)) {}

    zuk::CXmlHandler* startElement(const StartElementEvent& event) override {
        m_hasChildren = true;
        const std::string prefix = m_path.empty() ? "" : m_path + "/";
        m_children.push_back(std::make_unique<LeafCollector>(m_leaves, prefix + getString(event)));
        return m_children.back().get();
    }
    bool streamElement(std::ostream&, std::string, int) const override { return true; }
    // Replaces the text instead of appending, which relies on the reader giving the text of an
    // element without children in a single call.
    void data(const DataEvent& event) override { m_text = event.text; }
    // Only here is it known that no child came. The leaves are added as their elements end, so the
    // list is in document order; the empty path keeps the root itself out.
    bool endElement() override {
        if (!m_hasChildren && !m_path.empty())
            m_leaves.push_back(m_path + "=" + m_text);
        return true;
    }

private:
    std::vector<std::string>& m_leaves;
    std::string m_path;
    std::string m_text;
    bool m_hasChildren = false;
    std::vector<std::unique_ptr<LeafCollector>> m_children;
};

// ---- test surroundings ----

std::string ReadFileBytes(const std::string& path) {
    // Binary mode keeps every byte as it is on disk, which the comparisons of written documents
    // need. A file that cannot be opened gives an empty text.
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// The stream is a temporary and closes at the end of the statement, so the bytes are in the file
// when the function returns. A file that exists is replaced.
void WriteFileBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

using testsupport::LogCapture;

// Gives each test a folder of its own, named by the process and the test, so that test processes
// running side by side do not touch each other's files. The folder goes with the test, failed or
// not.
class XmlFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The log checks read stderr, so without the variable they would look for lines that never
        // come. Stopping here names the cause.
        ASSERT_TRUE(kLogToStderr);
        m_folder =
            std::filesystem::temp_directory_path() / ("zuk-xml-" + std::to_string(getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    // Builds the path and creates nothing, so it also serves for files that must be missing.
    std::string file(const std::string& name) const { return (m_folder / name).string(); }

private:
    std::filesystem::path m_folder;
};

// cp1252 text with umlauts, the degree sign and every character that needs escaping.
const std::string kAwkwardName = "M\xFC"
                                 "ller \xB0"
                                 "C & <Z\xE4hler> \"a\" 'b'\r\nline 2";

// One device with values that are hard to carry through text and two channels, and one device left
// at its defaults, so that a round trip covers both ends.
Workspace SampleWorkspace() {
    Workspace workspace;
    auto first = std::make_unique<Device>();
    first->id = "D1";
    first->name = kAwkwardName;
    first->count = INT32_MIN;
    first->zone = 60;
    // Not the same double as 0.3: it needs 17 digits to read back exactly, so a writer with fewer
    // digits would be caught.
    first->factor = 0.1 + 0.2;
    first->active = true;
    first->stamp = zuk::CDateTime(45356.297326388885); // 2024-03-05 07:08:09
    // The degree sign and the C stand in separate literals because C is a hex digit and would
    // otherwise be taken into the escape.
    for (const auto& [id, unit, value] : {std::tuple{"C1",
                                                     "\xB0"
                                                     "C",
                                                     1e-300},
                                          std::tuple{"C2", "m\xB3", -2.5}}) {
        first->channels.push_back(std::make_unique<Channel>());
        first->channels.back()->id = id;
        first->channels.back()->unit = unit;
        first->channels.back()->value = value;
    }
    workspace.devices.push_back(std::move(first));
    workspace.devices.push_back(std::make_unique<Device>()); // every value at its default
    workspace.devices.back()->id = "D2";
    return workspace;
}

// Reads the document with a recorder at the root and gives the calls it received. The result of
// the read comes back in `ok`, so a test can look at both: a failed read may have called nothing.
std::vector<std::string> RecordCalls(const std::string& document, bool& ok) {
    std::vector<std::string> calls;
    Recorder root(calls);
    ok = zuk::CXmlTreeBuilder(&root, "1.0").ReadDataString(document, true);
    return calls;
}

// Writes the value as an element named V. ReadThenWrite depends on that name when it cuts the tags
// off again.
std::string Stream(const zuk::CXmlValue& value, int depth = 0) {
    std::ostringstream stream;
    EXPECT_TRUE(value.streamElement(stream, "V", depth));
    return stream.str();
}

// Reads `text` into the value and gives the text it then writes.
std::string ReadThenWrite(zuk::CXmlValue& value, const std::string& text) {
    // Stands in for the reader, which delivers an element's text through the same call.
    value.data(DataEvent{text});
    const std::string line = Stream(value);
    // Cuts off the three characters of the start tag and the five of the end tag with its line
    // feed. Of the ten characters for 42 two remain, from the fourth on. At depth 0 there are no
    // tabs to skip.
    return line.substr(3, line.size() - 3 - std::string("</V>\n").size());
}

// ---- typed values ----

// Every byte alone and inside a text: the five markup characters and the carriage return as
// their references (the markup form only the first four), controls XML cannot carry as '?',
// every other byte as itself.
TEST(XmlText, EachByteEscapesAsItsFormAndTheRestOfTheTextStays) {
    const std::map<char, std::string> entities = {{'&', "&amp;"},  {'<', "&lt;"},    {'>', "&gt;"},
                                                  {'"', "&quot;"}, {'\'', "&apos;"}, {'\r', "&#13;"}};
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        const bool forbidden = byte < 0x20 && c != '\t' && c != '\n' && c != '\r';
        const auto entity = entities.find(c);
        const std::string full = forbidden ? "?" : entity != entities.end() ? entity->second : std::string(1, c);
        const std::string markup = c == '\'' || c == '\r' ? std::string(1, c) : full;
        // Puts the byte in the middle and at the end, so that the text after an escape and an
        // escape with nothing after it are both covered: for & the result is ab&amp;cd&amp;.
        const std::string text = std::string("ab") + c + "cd" + c;
        EXPECT_EQ(zuk::XmlText::Escape(text), "ab" + full + "cd" + full) << byte;
        EXPECT_EQ(zuk::XmlText::EscapeMarkup(text), "ab" + markup + "cd" + markup) << byte;
    }
}

// Every byte at every place of texts long enough to be scanned sixteen bytes a step twice, and
// then eight, alone and beside a second one: the escaping reads as a character-by-character
// replacement reads.
TEST(XmlText, EachByteEscapesAtEveryPlaceOfALongText) {
    // A plain reference to compare with: it looks at one character at a time and knows nothing of
    // blocks.
    const auto escapeOne = [](char c, bool markup) -> std::string {
        // Where char is signed, the bytes from 0x80 on are negative and would count as controls.
        // The cast keeps letters such as \xE4 out of this branch.
        const bool forbidden = static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r';
        const std::map<char, std::string> entities = {{'&', "&amp;"},  {'<', "&lt;"},    {'>', "&gt;"},
                                                      {'"', "&quot;"}, {'\'', "&apos;"}, {'\r', "&#13;"}};
        const auto entity = entities.find(c);
        if (forbidden)
            return "?";
        if (entity == entities.end() || (markup && (c == '\'' || c == '\r')))
            return std::string(1, c);
        return entity->second;
    };
    const auto escapeAll = [&](const std::string& text, bool markup) {
        std::string escaped;
        for (const char c : text)
            escaped += escapeOne(c, markup);
        return escaped;
    };
    for (int byte = 0; byte < 256; ++byte) {
        for (std::size_t at = 0; at < 40; ++at) {
            std::string text(40, 'x');
            text[at] = static_cast<char>(byte);
            std::string pair = text;
            // The second character stands nine places further on, wrapping round at the end: for
            // place 35 it is place 4. The two thus fall into the same block in some rounds and
            // into different ones in others.
            pair[(at + 9) % 40] = '<';
            for (const std::string& each : {text, pair}) {
                ASSERT_EQ(zuk::XmlText::Escape(each), escapeAll(each, false)) << byte << " at " << at;
                ASSERT_EQ(zuk::XmlText::EscapeMarkup(each), escapeAll(each, true)) << byte << " at " << at;
                std::ostringstream line;
                // The value line is checked too because it writes to a stream instead of returning
                // a text, and must still escape the same way.
                ASSERT_TRUE(zuk::XmlText::PutValueLine(line, 0, "V", each));
                ASSERT_EQ(line.str(), "<V>" + escapeAll(each, false) + "</V>\n") << byte << " at " << at;
            }
        }
    }
}

TEST(XmlValues, WriteOneLineAtTheGivenDepth) {
    EXPECT_EQ(Stream(zuk::CXmlInteger(42), 2), "\t\t<V>42</V>\n");
    EXPECT_EQ(Stream(zuk::CXmlString("a<b&c>\"d'\r"), 1), "\t<V>a&lt;b&amp;c&gt;&quot;d&apos;&#13;</V>\n");
    // XML 1.0 has no form for the bell character, not even as a reference, so the writer puts a
    // question mark in its place.
    EXPECT_EQ(Stream(zuk::CXmlString("bell\x07!")), "<V>bell?!</V>\n");
    // Defaults.
    EXPECT_EQ(Stream(zuk::CXmlString()), "<V></V>\n");
    EXPECT_EQ(Stream(zuk::CXmlInteger()), "<V>0</V>\n");
    EXPECT_EQ(Stream(zuk::CXmlLong()), "<V>0</V>\n");
    EXPECT_EQ(Stream(zuk::CXmlDouble()), "<V>0</V>\n");
    EXPECT_EQ(Stream(zuk::CXmlBool()), "<V>FALSE</V>\n");
    EXPECT_EQ(Stream(zuk::CXmlDateTime()), "<V>1899-12-30T00:00:00</V>\n");
}

TEST(XmlValues, IndentationIsOneTabALevelAtAnyDepth) {
    // Covers no tabs at all, a negative depth, which counts as 0, and the depths on both sides of
    // 16.
    for (const int depth : {-1, 0, 1, 15, 16, 17, 40}) {
        std::ostringstream stream;
        zuk::CXmlHandler::tabs(stream, depth) << 'x';
        EXPECT_EQ(stream.str(), std::string(std::max(depth, 0), '\t') + "x") << depth;
    }
}

TEST(XmlValues, StreamFailureIsReported) {
    std::ostringstream stream;
    // The stream is broken before the first write, so the value can learn of the failure only from
    // the stream's state.
    stream.setstate(std::ios::badbit);
    EXPECT_FALSE(zuk::CXmlBool(true).streamElement(stream, "V", 0));
}

// Includes the smallest and the largest positive double. The switch of form shows at two rows:
// 10000 and 1e+04 are equally long and the digits win, while 100000 is one longer than 1e+05 and
// loses.
TEST(XmlValues, DoublesUseTheShortestTextThatReadsBack) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.1, "0.1"},
                 {0.1 + 0.2, "0.30000000000000004"},
                 {1.0 / 3.0, "0.3333333333333333"},
                 {1e21, "1e+21"},
                 {-2.5, "-2.5"},
                 {5e-324, "5e-324"},
                 {1.7976931348623157e308, "1.7976931348623157e+308"},
                 // Whole numbers: digits alone while they are shorter than the exponent form.
                 {0.0, "0"},
                 {-0.0, "-0"},
                 {42.0, "42"},
                 {-7.0, "-7"},
                 {9999.0, "9999"},
                 {10000.0, "10000"},
                 {100000.0, "1e+05"},
                 {123456.0, "123456"}};
    for (const auto& c : cases) {
        zuk::CXmlDouble value(c.value);
        EXPECT_EQ(Stream(value), std::string("<V>") + c.text + "</V>\n");
        zuk::CXmlDouble readBack;
        ReadThenWrite(readBack, c.text);
        // The comparison takes 0 and -0 as equal, so the sign of zero is held by the text check
        // above alone.
        EXPECT_EQ(static_cast<double>(readBack), c.value) << c.text;
    }
}

TEST(XmlValues, ReadTheirTextForms) {
    // Each value starts from a value of its own, so that a text that does not read shows as
    // the starting value kept.
    const struct {
        // Picks the class and its starting value below: TRUE for bool, 7 for int and long, 1.5 for
        // double, 2000-01-01 for date and the word start for string.
        const char* kind;
        const char* text;
        // A starting value in this column means that the text was refused: 2147483648 is one too
        // large for an int and leaves the 7. An empty text is refused by the numbers, but empties
        // a date and a string.
        const char* written;
    } cases[] = {
        {"bool", "TRUE", "TRUE"},
        {"bool", "true", "TRUE"},
        {"bool", "False", "FALSE"},
        {"bool", "1", "TRUE"},
        {"bool", "0", "FALSE"},
        {"bool", " FALSE\n", "FALSE"},
        {"bool", "yes", "TRUE"},
        {"bool", "", "TRUE"},
        {"int", "-2147483648", "-2147483648"},
        {"int", "2147483647", "2147483647"},
        {"int", "2147483648", "7"},
        {"int", "12abc", "7"},
        {"int", " 15\n", "15"},
        {"int", "0x10", "7"},
        {"int", "", "7"},
        {"long", "-60", "-60"},
        {"long", "4294967296", "7"},
        {"double", "2,5", "1.5"},
        {"double", "\t3.25 ", "3.25"},
        {"double", "abc", "1.5"},
        {"double", "-0", "-0"},
        {"date", "2024-03-05T07:08:09", "2024-03-05T07:08:09"},
        {"date", "2024-02-30T00:00:00", "2000-01-01T00:00:00"},
        {"date", "2024-3-5T07:08:09", "2000-01-01T00:00:00"},
        {"date", "", ""},
        {"string", "  a b ", "  a b "},
        {"string", "", ""},
    };
    for (const auto& c : cases) {
        // Held through the base class, because reading and writing are all the loop needs and the
        // kinds share both.
        std::unique_ptr<zuk::CXmlValue> value;
        const std::string kind = c.kind;
        if (kind == "bool")
            value = std::make_unique<zuk::CXmlBool>(true);
        else if (kind == "int")
            value = std::make_unique<zuk::CXmlInteger>(7);
        else if (kind == "long")
            value = std::make_unique<zuk::CXmlLong>(7);
        else if (kind == "double")
            value = std::make_unique<zuk::CXmlDouble>(1.5);
        else if (kind == "date")
            value = std::make_unique<zuk::CXmlDateTime>(zuk::CDateTime(36526.0));
        else
            value = std::make_unique<zuk::CXmlString>("start");
        EXPECT_EQ(ReadThenWrite(*value, c.text), c.written) << c.kind << " [" << c.text << "]";
    }
}

TEST(XmlValues, ConvertAndAssign) {
    zuk::CXmlString text;
    text = CString("from CString");
    EXPECT_STREQ(text.string(), "from CString");
    text = std::string("from std::string");
    EXPECT_STREQ(text.string(), "from std::string");
    // The cast chooses the assignment from a character pointer. A null pointer there counts as an
    // empty text and replaces the one held.
    text = static_cast<const char*>(nullptr);
    EXPECT_STREQ(text.string(), "");

    zuk::CXmlInteger number(5);
    zuk::CXmlInteger copy;
    copy = number;
    EXPECT_EQ(static_cast<int>(copy), 5);

    zuk::CXmlDateTime date;
    date = 45356.5; // from an OLE date
    // Converted back to the plain date type, the value must be the number put in, 45356.5, noon on
    // 2024-03-05, with no detour over the text form and its whole seconds.
    const zuk::CDateTime held = date;
    EXPECT_EQ(held.GetDATE(), 45356.5);
}

// ---- the tree builder ----

TEST_F(XmlFiles, ModelTreeRoundTrips) {
    Workspace written = SampleWorkspace();
    const std::string path = file("workspace.tbq");
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&written, "1.0").WriteDataFile(path.c_str(), "Device_Manager", true, false));

    const std::string bytes = ReadFileBytes(path);
    // A search from the end that may start at position 0 only finds the text at the very
    // beginning, so this checks how the file starts. The root's name comes from the call, not from
    // the handler.
    EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Device_Manager>\n\t<DEVICE ID = \"D1\">\n", 0),
              0u)
        << bytes;
    // UTF-8 on file: ü, °, ä; escapes; the fixed text forms.
    EXPECT_NE(bytes.find("\t\t<NAME>M\xC3\xBCller \xC2\xB0"
                         "C &amp; &lt;Z\xC3\xA4hler&gt; &quot;a&quot; "
                         "&apos;b&apos;&#13;\nline 2</NAME>\n"),
              std::string::npos);
    EXPECT_NE(bytes.find("\t\t<COUNT>-2147483648</COUNT>\n"), std::string::npos);
    EXPECT_NE(bytes.find("\t\t<FACTOR>0.30000000000000004</FACTOR>\n"), std::string::npos);
    EXPECT_NE(bytes.find("\t\t<ACTIVE>TRUE</ACTIVE>\n"), std::string::npos);
    EXPECT_NE(bytes.find("\t\t<STAMP>2024-03-05T07:08:09</STAMP>\n"), std::string::npos);
    // Three tabs: the root stands at depth 0, the device at 1, the channel at 2 and its values at
    // 3.
    EXPECT_NE(bytes.find("\t\t\t<UNIT>\xC2\xB0"
                         "C</UNIT>\n"),
              std::string::npos);

    Workspace read;
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&read, "1.0").ReadDataFile(path.c_str(), true));
    // Stops the test when the count is wrong, because the lines below index into the list.
    ASSERT_EQ(read.devices.size(), 2u);
    const Device& device = *read.devices[0];
    EXPECT_EQ(device.id, "D1");
    EXPECT_STREQ(device.name.string(), kAwkwardName.c_str());
    EXPECT_EQ(static_cast<int>(device.count), INT32_MIN);
    EXPECT_EQ(static_cast<LONG>(device.zone), 60);
    // Exact comparison is right here, as the writer's text is long enough to give back the same
    // double.
    EXPECT_EQ(static_cast<double>(device.factor), 0.1 + 0.2);
    EXPECT_TRUE(static_cast<bool>(device.active));
    EXPECT_EQ(static_cast<zuk::CDateTime>(device.stamp).Format(1031, 0), CString("05.03.2024 07:08:09"));
    ASSERT_EQ(device.channels.size(), 2u);
    EXPECT_EQ(device.channels[1]->id, "C2");
    EXPECT_STREQ(device.channels[1]->unit.string(), "m\xB3");
    EXPECT_EQ(static_cast<double>(device.channels[0]->value), 1e-300);
    EXPECT_EQ(read.devices[1]->id, "D2");
    EXPECT_STREQ(read.devices[1]->name.string(), "");
    EXPECT_FALSE(static_cast<bool>(read.devices[1]->active));

    // Written again, the tree gives the same bytes: nothing was lost or changed on the way.
    std::string again;
    // Writes from the tree that was read, not from the sample, so a value that the reader dropped
    // or altered would change the bytes even if no check above looks at it.
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&read, "1.0").WriteDataString(again, "Device_Manager", true, false));
    EXPECT_EQ(again, bytes);
}

TEST_F(XmlFiles, WrittenFileReadsInAnIndependentParser) {
    Workspace written = SampleWorkspace();
    const std::string path = file("independent.xml");
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&written, "1.0").WriteDataFile(path.c_str(), "Device_Manager", true, false));
    // Prints the first device's name as hex digits of its cp1252 bytes, so neither the console's
    // encoding nor the line break inside the name can disturb the comparison. The test needs
    // python3 on the path.
    const std::string command = "python3 -c \"import sys, xml.etree.ElementTree as E; "
                                "r = E.parse(sys.argv[1]).getroot(); "
                                "print(r.find('DEVICE').find('NAME').text.encode('cp1252').hex())\" " +
                                path;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char output[512] = {};
    const std::size_t length = std::fread(output, 1, sizeof output - 1, pipe);
    // The exit status is not 0 when the parser rejects the file, so a malformed document fails
    // here, before the texts are compared.
    ASSERT_EQ(pclose(pipe), 0);
    std::string expectedHex;
    // The bytes must be unsigned: a negative char would be widened and printed with leading f
    // digits instead of two digits.
    for (const unsigned char byte : kAwkwardName) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", byte);
        expectedHex += digits;
    }
    EXPECT_EQ(std::string(output, length), expectedHex + "\n");
}

TEST(XmlReader, WhitespaceBetweenChildrenNeverReachesData) {
    bool ok = false;
    // Shows three cases at once: blanks around children are dropped, blanks that are all an
    // element holds are kept, and an element with nothing in it still gets one call with an empty
    // text.
    const auto calls = RecordCalls("<R>\n  <A>\n    <B>x</B>\n  </A>\n  <C>  </C>\n  <D/>\n</R>", ok);
    EXPECT_TRUE(ok);
    const std::vector<std::string> expected = {"start A",   "start B", "data [x]", "end",     "end", "start C",
                                               "data [  ]", "end",     "start D",  "data []", "end", "end"};
    EXPECT_EQ(calls, expected);
}

// Between child elements, a piece of text counts whole when any part of it is more than white
// space, and not at all when it is only white space, whatever comments cut it.
TEST(XmlReader, TextBetweenChildrenCountsAsAWholePiece) {
    struct Case {
        const char* document;
        std::vector<std::string> calls;
    };
    // In the first row the comment splits the text before A into two pieces, which join to one
    // with both blanks at its end. The text after A is blank throughout and vanishes. The data
    // call comes just before the end of P, after the children.
    const Case cases[] = {
        {"<R><P> x <!--c--> <A/> <!--c--> \n</P></R>",
         {"start P", "start A", "data []", "end", "data [ x  ]", "end", "end"}},
        {"<R><P> <!--c--> <A/>\t<?pi?>y </P></R>",
         {"start P", "start A", "data []", "end", "data [\ty ]", "end", "end"}},
        {"<R><P> <A/> <!--c--> <B/>\n</P></R>",
         {"start P", "start A", "data []", "end", "start B", "data []", "end", "end", "end"}},
    };
    for (const Case& c : cases) {
        bool ok = false;
        EXPECT_EQ(RecordCalls(c.document, ok), c.calls) << c.document;
        EXPECT_TRUE(ok) << c.document;
    }
}

// White space of every length before a child: one character that is no blank, wherever it
// stands, makes the whole piece count; the character after the space and a non-breaking space
// are no blanks, and a control character among blanks fails the document.
TEST(XmlReader, OneNonBlankAnywhereInWhiteSpaceMakesItCount) {
    const std::vector<std::string> blankOnly = {"start P", "start A", "data []", "end", "end", "end"};
    for (std::size_t length = 1; length <= 19; ++length) {
        std::string blanks;
        for (std::size_t i = 0; i < length; ++i)
            blanks += " \t\n"[i % 3];
        bool ok = false;
        EXPECT_EQ(RecordCalls("<R><P>" + blanks + "<A/></P></R>", ok), blankOnly) << length;
        for (std::size_t at = 0; at < length; ++at) {
            // The non-breaking space is two bytes in the document and one in cp1252, so the
            // written and the expected form are kept apart.
            for (const auto& [written, read] :
                 {std::pair{"x", "x"}, std::pair{"!", "!"}, std::pair{"\xC2\xA0", "\xA0"}}) {
                const std::string before = blanks.substr(0, at);
                // Skips one character, so the odd one replaces a blank and the piece keeps its
                // number of characters.
                const std::string after = blanks.substr(at + 1);
                const std::vector<std::string> expected = {"start P", "start A", "data []", "end",
                                                           "data [" + before + read + after + "]", "end", "end"};
                EXPECT_EQ(RecordCalls("<R><P>" + before + written + after + "<A/></P></R>", ok), expected)
                    << length << " " << at;
            }
            // The vertical tab counts as white space in C but is not allowed in XML 1.0, so the
            // reader must not pass over it as a blank.
            RecordCalls("<R><P>" + blanks.substr(0, at) + "\x0B" + blanks.substr(at + 1) + "<A/></P></R>", ok);
            EXPECT_FALSE(ok) << length << " " << at;
        }
    }
}

// Texts about as long as one, two and three length bytes hold, some in pieces cut by comments,
// beside their neighbours: each comes back whole.
TEST(XmlReader, TextsOfEveryLengthClassComeBackWhole) {
    std::string document = "<R>";
    std::vector<std::string> expected;
    // The lengths lie around 128 and 16384, where a length stored with seven bits a byte needs a
    // second and a third byte.
    for (const std::size_t length : {1, 127, 128, 129, 16383, 16384, 16385, 300000}) {
        std::string text;
        for (std::size_t i = 0; i < length; ++i)
            text += static_cast<char>('a' + i % 26);
        // For length 1 the cut falls before the only letter, so the comment comes first and one of
        // the two pieces is empty.
        const std::string cut = text.substr(0, length / 2) + "<!--c-->" + text.substr(length / 2);
        document += "<T>" + text + "</T><C>" + cut + "</C><N>x</N>";
        // The text that was cut must come back just as the one in one piece, so both elements
        // expect the same value.
        for (const char* name : {"T=", "C="})
            expected.push_back(name + text);
        // The short neighbour shows a length that is off: a text that ran on or stopped early
        // would spoil it.
        expected.push_back("N=x");
    }
    document += "</R>";
    std::vector<std::string> leaves;
    LeafCollector root(leaves, "");
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&root, "1.0").ReadDataString(document, true));
    EXPECT_EQ(leaves, expected);
}

// Every way to interrupt a text in one element: comment, entity, CDATA section, character
// reference and processing instruction. The handler gets one call with the joined text, in which
// &#228; has become the single byte \xE4.
TEST(XmlReader, TextSplitByCommentsEntitiesAndCdataArrivesOnce) {
    bool ok = false;
    const auto calls =
        RecordCalls("<R><A>one<!-- note -->two&amp;three<![CDATA[<four>]]>&#228;&lt;<?pi x?>\nfive</A></R>", ok);
    EXPECT_TRUE(ok);
    const std::vector<std::string> expected = {"start A", "data [onetwo&three<four>\xE4<\nfive]", "end", "end"};
    EXPECT_EQ(calls, expected);
}

TEST(XmlReader, SwallowedAndIgnoredElementsHideTheirContent) {
    bool ok = false;
    const auto calls =
        RecordCalls("<R><SKIP><A>inner</A>text</SKIP><IGNORE a=\"1\"><A>x</A>y</IGNORE><A>after</A></R>", ok);
    EXPECT_TRUE(ok);
    // Two ends for four starts: a swallowed or ignored element reports neither its content nor its
    // end. The two left are that of the last A and that of the root.
    const std::vector<std::string> expected = {"start SKIP", "start IGNORE", "start A", "data [after]", "end", "end"};
    EXPECT_EQ(calls, expected);
}

TEST(XmlReader, AttributesAreDecodedAndAbsentOnesEmpty) {
    Workspace read;
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&read, "1.0")
                    .ReadDataString("<R><DEVICE ID=\"a&amp;b &lt;&#228;&gt; &quot;q&quot;\"/><DEVICE/></R>", true));
    ASSERT_EQ(read.devices.size(), 2u);
    EXPECT_EQ(read.devices[0]->id, "a&b <\xE4> \"q\"");
    // An attribute that is absent gives an empty text, so a handler cannot tell it from one that
    // is present and empty.
    EXPECT_EQ(read.devices[1]->id, "");
}

// Each start as its name and its attributes' names, for every element of the document.
class NameCollector : public zuk::CXmlHandler {
public:
    explicit NameCollector(std::vector<std::string>& starts) : m_starts(starts) {}

    zuk::CXmlHandler* startElement(const StartElementEvent& event) override {
        std::string start(event.name);
        for (const auto& [name, value] : event.attributes)
            start += " " + std::string(name) + "=" + std::string(value);
        m_starts.push_back(start);
        // Answers for every element itself, so the starts of all levels come in document order
        // into one list. Names and values are copied into it, and nothing refers to the event
        // afterwards.
        return this;
    }
    bool streamElement(std::ostream&, std::string, int) const override { return true; }

private:
    std::vector<std::string>& m_starts;
};

// A tab, a line feed and a carriage return inside an attribute's value, which a reader turns
// into blanks when they stand as themselves, read back as written in both forms the writer has.
TEST(XmlReader, BlanksInAWrittenAttributeReadBackAsWritten) {
    const std::string value = "a\tb\nc\r\nd \t";
    std::ostringstream written;
    written << "<R>";
    ASSERT_TRUE(zuk::XmlText::PutStartLine(written, 0, "A", {{"V", value}}, "="));
    written << "</A><B V=\"" << zuk::XmlText::EscapeMarkupAttribute(value) << "\"/></R>";
    std::vector<std::string> starts;
    NameCollector collector(starts);
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&collector, "1.0").ReadDataString(written.str(), true)) << written.str();
    // The attribute A is written with its escapes by the line writer, B by the markup form. Both
    // must give the same value although the two escape an apostrophe and a carriage return in text
    // differently.
    const std::vector<std::string> expected = {"A V=" + value, "B V=" + value};
    EXPECT_EQ(starts, expected);
}

// Names come back as written however often they repeat, with their prefixes, in either role
// and outside ASCII.
TEST(XmlReader, RepeatedNamesKeepTheirPrefixesAndLetters) {
    std::vector<std::string> starts;
    NameCollector collector(starts);
    // The same letters occur as element and attribute, with and without the prefix, and must stay
    // four different things. The declaration of the prefix is not in the result because it stands
    // on the root.
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&collector, "1.0")
                    .ReadDataString("<R xmlns:p=\"urn:p\"><p:ID ID=\"1\" p:ID=\"2\"/><ID p:ID=\"3\"/>"
                                    "<p:ID ID=\"4\"/><\xC3\xA4 \xC3\xA4=\"5\"/><\xC3\xA4/><ID/></R>",
                                    true));
    const std::vector<std::string> expected = {"p:ID ID=1 p:ID=2", "ID p:ID=3", "p:ID ID=4",
                                               "\xE4 \xE4=5",     "\xE4",      "ID"};
    EXPECT_EQ(starts, expected);
}

// Thousands of names, each seen again after all the others: every one comes back as itself.
TEST(XmlReader, ManyDistinctNamesComeBackAsWritten) {
    constexpr int kNames = 3000;
    std::string document = "<R>";
    std::vector<std::string> expected;
    for (const int step : {1, 7}) {
        for (int i = 0; i < kNames; ++i) {
            // The second pass takes the numbers in steps of 7, wrapping at 3000: 429 * 7 = 3003
            // gives 3. As 7 and 3000 have no common divisor, each number comes up once, in an
            // order unlike the first.
            const std::string number = std::to_string(i * step % kNames);
            document += "<E" + number + " A" + number + "=\"" + number + "\"/>";
            expected.push_back("E" + number + " A" + number + "=" + number);
        }
    }
    document += "</R>";
    std::vector<std::string> starts;
    NameCollector collector(starts);
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&collector, "1.0").ReadDataString(document, true));
    EXPECT_EQ(starts, expected);
}

// The documents are well formed up to the fault, so a reader that called handlers as it went would
// leave a start in the list. An empty list shows that the whole document is checked first.
TEST_F(XmlFiles, MalformedDocumentsReachNoHandler) {
    const std::string secretPath = file("secret.txt");
    WriteFileBytes(secretPath, "SECRET-CONTENT");
    std::string deep;
    // More levels than the 128 allowed. The tags are not closed either, but the depth is reported
    // first.
    for (int level = 0; level < 200; ++level)
        deep += "<A>";
    const struct {
        const char* description;
        std::string document;
        // A part of the log line. Where the parser's wording is of no concern, only the line
        // number is asked for.
        const char* message;
    } cases[] = {
        {"unclosed tag", "<R><A>x</R>", "line 1: Opening and ending tag mismatch: A line 1 and R"},
        {"undefined entity", "<R><A>&bogus;</A></R>", "line 1: Entity 'bogus' not defined"},
        {"bad character reference", "<R><A>&#xZZ;</A></R>", "line 1: "},
        {"unterminated document", "<R><A>x</A>", "line 1: "},
        {"two root elements", "<R/><R/>", "line 1: Extra content at the end of the document"},
        {"empty document", "", "line 1: "},
        {"external entity",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE R [<!ENTITY e SYSTEM \"file://" + secretPath + "\">]>\n<R><A>&e;</A></R>",
         "line 3: Entity 'e' not defined"},
        {"internal entities", "<!DOCTYPE R [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;\">]><R>&b;</R>",
         "line 1: Entity 'b' not defined"},
        {"nesting too deep", "<R>" + deep, "elements nested deeper than 128 levels"},
    };
    for (const auto& c : cases) {
        // A new capture for each row, so that a message from an earlier document cannot satisfy
        // this one.
        LogCapture log;
        bool ok = true;
        const auto calls = RecordCalls(c.document, ok);
        EXPECT_FALSE(ok) << c.description;
        EXPECT_TRUE(calls.empty()) << c.description;
        const std::string logged = log.text();
        EXPECT_NE(logged.find("ERROR:    CXmlTreeBuilder::ReadDataString - document line"), std::string::npos)
            << c.description << ": " << logged;
        EXPECT_NE(logged.find(c.message), std::string::npos) << c.description << ": " << logged;
        // The external entity names a file that exists. Its content must not turn up in the log
        // even though the message speaks of the entity.
        EXPECT_EQ(logged.find("SECRET-CONTENT"), std::string::npos);
    }
}

TEST_F(XmlFiles, MalformedFileLogsItsPathAndLine) {
    const std::string path = file("broken.xml");
    WriteFileBytes(path, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<R>\n<DEVICE ID=\"D1\">\n</R>\n");
    LogCapture log;
    Workspace read;
    EXPECT_FALSE(zuk::CXmlTreeBuilder(&read, "1.0").ReadDataFile(path.c_str(), true));
    EXPECT_TRUE(read.devices.empty());
    EXPECT_NE(log.text().find("CXmlTreeBuilder::ReadDataFile - " + path + " line 4: Opening and ending tag mismatch"),
              std::string::npos)
        << log.text();

    EXPECT_FALSE(zuk::CXmlTreeBuilder(&read, "1.0").ReadDataFile(file("missing.xml").c_str(), true));
    EXPECT_NE(log.text().find("CXmlTreeBuilder::ReadDataFile - cannot open " + file("missing.xml")), std::string::npos);
}

// A path that opens but holds no document (a folder, whose size the system tells as huge) fails
// the read with a line that names it, not with an exception of the tape's room.
TEST_F(XmlFiles, AFolderOpenedAsAFileFailsWithItsPath) {
    // Linux lets a folder be opened for reading and fails only when bytes are asked for, so the
    // check that a file is there does not catch this case.
    const std::string folder = file("folder.xml");
    std::filesystem::create_directory(folder);
    LogCapture log;
    Workspace read;
    EXPECT_FALSE(zuk::CXmlTreeBuilder(&read, "1.0").ReadDataFile(folder.c_str(), true));
    EXPECT_TRUE(read.devices.empty());
    EXPECT_NE(log.text().find("CXmlTreeBuilder::ReadDataFile - " + folder), std::string::npos) << log.text();
    EXPECT_EQ(log.text().find("exception"), std::string::npos) << log.text();
}

// The line of the syntax fault that ended a read is kept for the message to the user; a read
// that ends on no syntax fault (a file that is not there, a whole document) keeps none.
TEST_F(XmlFiles, TheLineOfTheFaultThatEndedAReadIsKept) {
    const std::string broken = file("broken.xml");
    std::ofstream(broken) << "<Device_Manager>\n<WORKSPACE ID=\"W\">\n<NAME>Kaputt</NAMEN>\n";
    Workspace read;
    // One builder does all the reads, so the line of an earlier fault has to be cleared by the
    // next read: 3 becomes 0 when the file is missing.
    zuk::CXmlTreeBuilder builder(&read, "1.0");
    EXPECT_FALSE(builder.ReadDataFile(broken.c_str(), true));
    EXPECT_EQ(builder.FaultLine(), 3);
    EXPECT_FALSE(builder.ReadDataFile(file("missing.xml").c_str(), true));
    EXPECT_EQ(builder.FaultLine(), 0);
    EXPECT_FALSE(builder.ReadDataString("<a>\n\n\n<b>", true));
    EXPECT_EQ(builder.FaultLine(), 4);
    EXPECT_TRUE(builder.ReadDataString("<a/>", true));
    EXPECT_EQ(builder.FaultLine(), 0);
}

// The highest resident size of the process since the last reset, in kilobytes: the kernel
// resets it on a write of "5" to clear_refs.
long PeakResidentKilobytesSinceReset(bool reset) {
    // Without a reset the highest size would include whatever earlier tests needed, and growth
    // during the read could stay hidden below it.
    if (reset)
        std::ofstream("/proc/self/clear_refs") << "5";
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// Files of 1 GB whose one text, attribute value or name runs on past its limit are refused at
// the limit, with the file and the line, before the parse holds more than a small part of the
// file: the bytes beyond the limit are a hole in the file, never read and never on disk.
TEST_F(XmlFiles, AFileOfAHugeTextAttributeOrNameIsRefusedAtItsLimit) {
    constexpr std::uintmax_t kFileBytes = 1024ull * 1024 * 1024;
    const struct {
        // Names the file of the round as well as the row in messages.
        const char* description;
        std::string start;
        // One byte more than the limit for the text and the attribute. The name already has its
        // first letter from `start`, so it ends up at 50002 characters.
        std::size_t filler;
        const char* message;
    } cases[] = {
        {"text", "<R>\n<DEVICE>\n<NAME>", zuk::kMaxXmlText + 1, "line 4: a text longer than 10000000 bytes"},
        {"attribute", "<R>\n\n<DEVICE ID=\"", zuk::kMaxXmlText + 1, "line 4: AttValue length too long"},
        {"name", "<R>\n<DEVICE>\n<N", 50001, "line 4: Name too long"},
    };
    for (const auto& c : cases) {
        const std::string path = file(std::string(c.description) + ".xml");
        {
            // The inner block closes the stream before the file is made longer, so that no
            // buffered bytes are still to be written.
            std::ofstream out(path, std::ios::binary);
            out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                << c.start << std::string(c.filler, 'a') << " a=\"1\">b</N></DEVICE></R>\n";
        }
        // Lengthens the file without writing: the added part reads as zero bytes and takes no
        // space on disk.
        std::filesystem::resize_file(path, kFileBytes);
        LogCapture log;
        Workspace read;
        // Taken after the filler has been built and written, so that the memory used for it counts
        // as the starting level and not as growth of the read.
        const long before = PeakResidentKilobytesSinceReset(true);
        EXPECT_FALSE(zuk::CXmlTreeBuilder(&read, "1.0").ReadDataFile(path.c_str(), true)) << c.description;
        const long grown = PeakResidentKilobytesSinceReset(false) - before;
        EXPECT_TRUE(read.devices.empty()) << c.description;
        EXPECT_NE(log.text().find("CXmlTreeBuilder::ReadDataFile - " + path + " " + c.message), std::string::npos)
            << c.description << ": " << log.text();
        // 256 MB, a quarter of the file: enough for the text up to the limit and the parser's own
        // needs, too little for a reader that loads the file whole.
        EXPECT_LT(grown, 256 * 1024) << c.description << ": the read held " << grown << " kB";
        std::filesystem::remove(path);
    }
}

// The exception of the handler must not leave the builder. It ends the read with false and a log
// line, so callers have one way of failure to handle.
TEST(XmlReader, ExceptionOfAHandlerFailsTheRead) {
    LogCapture log;
    bool ok = true;
    RecordCalls("<R><THROW/></R>", ok);
    EXPECT_FALSE(ok);
    EXPECT_NE(log.text().find("CXmlTreeBuilder::ReadDataString - unknown exception caught"), std::string::npos);
}

TEST_F(XmlFiles, DeclaredEncodingsAreHonoured) {
    const struct {
        const char* encoding;
        // The first two rows hold the same bytes in the file and in the handler; the UTF-8 rows
        // show the conversion, three bytes for the euro sign becoming the one byte \x80.
        std::string bytes;    // of the NAME text on file
        std::string expected; // cp1252, as the handler receives it
    } cases[] = {
        {"ISO-8859-1", "M\xE4rz 20\xB0", "M\xE4rz 20\xB0"},
        {"windows-1252", "\x80 \x84 M\xE4rz", "\x80 \x84 M\xE4rz"},
        {"UTF-8", "M\xC3\xA4rz \xE2\x82\xAC", "M\xE4rz \x80"},
        {"UTF-8", "\xCE\xA9 ohm", "? ohm"}, // not in cp1252
    };
    for (const auto& c : cases) {
        const std::string path = file("encoded.xml");
        WriteFileBytes(path, std::string("<?xml version=\"1.0\" encoding=\"") + c.encoding + "\"?>\n<R><DEVICE><NAME>" +
                                 c.bytes + "</NAME></DEVICE></R>\n");
        LogCapture log;
        Workspace read;
        ASSERT_TRUE(zuk::CXmlTreeBuilder(&read, "1.0").ReadDataFile(path.c_str(), true)) << c.encoding;
        ASSERT_EQ(read.devices.size(), 1u);
        EXPECT_STREQ(read.devices[0]->name.string(), c.expected.c_str()) << c.encoding;
        // These files are valid in the encoding they declare, so the second reading as
        // Windows-1252 must not have set in, even though the result could look the same.
        EXPECT_EQ(log.text().find("Windows-1252"), std::string::npos) << c.encoding;
    }
}

TEST_F(XmlFiles, InvalidUtf8IsReadAgainAsWindows1252WithAWarning) {
    // A single \xE4 opens a sequence of three bytes in UTF-8, and the quote or letter after it
    // cannot continue one, so both bodies are invalid there.
    const std::string bodies[] = {
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<R><DEVICE ID=\"\xE4\"><NAME>M\xE4rz \xB0 "
        "\x80</NAME></DEVICE></R>",
        "<R><DEVICE ID=\"\xE4\"><NAME>M\xE4rz \xB0 \x80</NAME></DEVICE></R>", // no declaration: UTF-8
    };
    for (const std::string& body : bodies) {
        const std::string path = file("legacy.xml");
        WriteFileBytes(path, body);
        LogCapture log;
        Workspace read;
        ASSERT_TRUE(zuk::CXmlTreeBuilder(&read, "1.0").ReadDataFile(path.c_str(), true));
        // One device, not two: the attempt that failed has left nothing in the tree before the
        // second reading filled it.
        ASSERT_EQ(read.devices.size(), 1u);
        EXPECT_EQ(read.devices[0]->id, "\xE4");
        EXPECT_STREQ(read.devices[0]->name.string(), "M\xE4rz \xB0 \x80");
        EXPECT_NE(log.text().find("WARNING:  CXmlTreeBuilder::ReadDataFile - " + path +
                                  " is not valid in its declared encoding; read as Windows-1252"),
                  std::string::npos)
            << log.text();
    }
}

TEST_F(XmlFiles, StringFormIsTheFileForm) {
    Workspace written = SampleWorkspace();
    const std::string path = file("programs.xml");
    // The same builder writes twice, first to a string and then to a file, so the first write must
    // not leave anything behind that changes the second.
    zuk::CXmlTreeBuilder writer(&written, "1.0");
    std::string document;
    ASSERT_TRUE(writer.WriteDataString(document, "PROGRAMS", true, false));
    ASSERT_TRUE(writer.WriteDataFile(path.c_str(), "PROGRAMS", true, false));
    EXPECT_EQ(document, ReadFileBytes(path));

    Workspace read;
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&read, "1.0").ReadDataString(document, true));
    ASSERT_EQ(read.devices.size(), 2u);
    EXPECT_STREQ(read.devices[0]->name.string(), kAwkwardName.c_str());
    EXPECT_EQ(read.devices[0]->channels.size(), 2u);
}

// Writes its text as it stands, then reports `ok`.
class RawWriter : public zuk::CXmlHandler {
public:
    // Serves to send exact bytes through the writer and, with `ok` false, to fail after all of
    // them have gone out.
    RawWriter(std::string text, bool ok) : m_text(std::move(text)), m_ok(ok) {}
    zuk::CXmlHandler* startElement(const StartElementEvent&) override { return zuk::gSwallowTagSet; }
    // Leaves out the tag and the depth, so the document is the XML declaration followed by the
    // bare text, as the expected value in the test below has it.
    bool streamElement(std::ostream& stream, std::string, int) const override {
        stream << m_text;
        return m_ok;
    }

private:
    std::string m_text;
    bool m_ok;
};

TEST(XmlTreeBuilder, LongDocumentIsConvertedWhole) {
    // Far longer than the writer's chunks, with every byte value at shifting offsets, so that
    // multi-byte UTF-8 forms fall on every chunk boundary.
    std::string text;
    // Gives the bytes 5 to 255 in turn. The cycle of 251 is a prime number, so it never falls into
    // step with blocks whose length is a power of two, and each block starts at another byte.
    for (int i = 0; i < 300000; ++i)
        text += static_cast<char>(i % 251 + 5);
    RawWriter writer(text, true);
    // The text that is already there must be replaced by a write that succeeds, not added to.
    std::string document = "earlier";
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&writer, "1.0").WriteDataString(document, "R", true, false));
    const std::string expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + win::Cp1252ToUtf8(text);
    ASSERT_EQ(document.size(), expected.size());
    // A plain comparison, because EXPECT_EQ would print both texts of several hundred thousand
    // bytes on a difference.
    EXPECT_TRUE(document == expected);

    // A write that fails after much was written leaves the caller's string as it was.
    RawWriter failing(text, false);
    LogCapture log;
    document = "earlier";
    EXPECT_FALSE(zuk::CXmlTreeBuilder(&failing, "1.0").WriteDataString(document, "R", true, false));
    EXPECT_EQ(document, "earlier");
}

TEST_F(XmlFiles, FailedWriteLeavesTheFileAlone) {
    const std::string path = file("kept.xml");
    WriteFileBytes(path, "previous content");
    Workspace failing = SampleWorkspace();
    // The failure comes in the middle, after the root's start line has been written, so a writer
    // that opened the target first would have destroyed its content by then.
    failing.failWriting = true;
    LogCapture log;
    zuk::CXmlTreeBuilder builder(&failing, "1.0");
    EXPECT_FALSE(builder.WriteDataFile(path.c_str(), "Device_Manager", true, false));
    EXPECT_EQ(ReadFileBytes(path), "previous content");
    std::string document;
    EXPECT_FALSE(builder.WriteDataString(document, "Device_Manager", true, false));
    EXPECT_NE(log.text().find("CXmlTreeBuilder::WriteDataFile - writing the element Device_Manager failed"),
              std::string::npos);

    Workspace fine = SampleWorkspace();
    // Here the tree can be written but the folder does not exist; this too must come back as false
    // and not as an exception.
    EXPECT_FALSE(
        zuk::CXmlTreeBuilder(&fine, "1.0").WriteDataFile(file("no/such/folder.xml").c_str(), "R", true, false));
}

// Turns two hex digits at a time into a byte, 4d into M. A single digit left at the end is
// ignored, and an empty text gives an empty result.
std::string Unhex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

// Real documents (meter read-outs, UTF-8 and ISO-8859-1): every leaf text as Python's parser
// reads it, in cp1252.
TEST(XmlReader, RealDocumentsReadAsAnIndependentParserReadsThem) {
    // The environment variable can point to the test data elsewhere; otherwise it is looked for
    // beside the source folder.
    const char* shared = std::getenv("ZUK_TEST_DATA");
    const std::string folder = (shared != nullptr ? std::string(shared) : std::string(ZUK_SOURCE_DIR) + "/../shared") +
                               "/fixtures/mbus/frames";
    // For each file the script prints a line with its name and a blank, then one line per leaf
    // with the name and the hex form of path=text. The hex form keeps line breaks in a text from
    // splitting the line.
    const std::string script =
        "import sys, glob, os, xml.etree.ElementTree as E\n"
        "def walk(e, path):\n"
        "    for c in e:\n"
        "        p = path + '/' + c.tag if path else c.tag\n"
        "        if len(c): walk(c, p)\n"
        "        else: print(name, (p + '=' + (c.text or '')).encode('cp1252', 'replace').hex())\n"
        "for f in sorted(glob.glob(sys.argv[1] + '/*.xml')):\n"
        "    name = os.path.basename(f)\n"
        "    print(name, '')\n"
        "    walk(E.parse(f).getroot(), '')\n";
    const std::string scriptPath =
        std::filesystem::temp_directory_path() / ("zuk-xml-leaves-" + std::to_string(getpid()) + ".py");
    WriteFileBytes(scriptPath, script);
    std::istringstream lines(RunCommand("python3 " + scriptPath + " " + folder));
    // The output has been read to its end by now, so the script is no longer needed.
    std::remove(scriptPath.c_str());

    std::map<std::string, std::vector<std::string>> expected;
    for (std::string line; std::getline(lines, line);) {
        const std::size_t blank = line.find(' ');
        // Creates the entry for the file if there is none. The script's name line has nothing
        // after the blank, so a file without any leaves still gets an entry and is compared.
        std::vector<std::string>& leaves = expected[line.substr(0, blank)];
        if (blank + 1 < line.size())
            leaves.push_back(Unhex(line.substr(blank + 1)));
    }
    // Without python3 or the fixtures the map would be empty and the loop below would pass without
    // comparing anything.
    ASSERT_GE(expected.size(), 50u) << "fixtures not found in " << folder;
    // This file declares ISO-8859-1 but holds the degree sign in UTF-8: read as declared.
    const auto& siemens = expected["siemens_water.expected.xml"];
    ASSERT_GE(siemens.size(), 5u);
    // Read as ISO-8859-1, each of the two bytes of the UTF-8 degree sign is a character of its
    // own, so both appear in the result.
    EXPECT_EQ(siemens[4], "SlaveInformation/Medium=Warm water (30-90\xC2\xB0"
                          "C)");
    for (const auto& [name, leaves] : expected) {
        std::vector<std::string> read;
        LeafCollector root(read, "");
        EXPECT_TRUE(zuk::CXmlTreeBuilder(&root, "1.0").ReadDataFile((folder + "/" + name).c_str(), true)) << name;
        EXPECT_EQ(read, leaves) << name;
    }
}

// A write that the system stops half-way (here the file-size limit, as a full disk would) must
// not cost the file that was there: the new content goes to a file beside it first.
TEST_F(XmlFiles, WriteStoppedHalfWayKeepsThePreviousFile) {
    const std::string path = file("replaced.xml");
    WriteFileBytes(path, "previous content");
    // A mode that the umask would not usually give a new file, so that the check at the end can
    // tell a kept mode from a default one.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    Workspace written = SampleWorkspace();
    zuk::CXmlTreeBuilder builder(&written, "1.0");
    std::string document;
    ASSERT_TRUE(builder.WriteDataString(document, "Device_Manager", true, false));
    // The limit set below is 64 bytes, so a shorter document would be written whole and the test
    // would prove nothing.
    ASSERT_GT(document.size(), 64u);

    // The default action for this signal ends the process. Ignored, it lets the write return an
    // error that the builder can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    // Lowers the soft limit and leaves the hard one, which an ordinary process could not raise
    // again afterwards.
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool limited = builder.WriteDataFile(path.c_str(), "Device_Manager", true, false);
    // Lifted before anything is checked, because the limit holds for every file the process
    // writes, a test report included.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &previous), 0);

    EXPECT_FALSE(limited);
    EXPECT_EQ(ReadFileBytes(path), "previous content");
    // Counts the entries of the test's folder. The target is the one that may remain; a second
    // would be the file that the new content was first written to.
    const auto entries = std::distance(std::filesystem::directory_iterator(path.substr(0, path.rfind('/'))),
                                       std::filesystem::directory_iterator());
    EXPECT_EQ(entries, 1) << "the unfinished file was left behind";

    // Unhindered, the same write replaces the file and keeps its mode.
    ASSERT_TRUE(builder.WriteDataFile(path.c_str(), "Device_Manager", true, false));
    EXPECT_EQ(ReadFileBytes(path), document);
    // The mask leaves out everything but the permission bits, so the comparison is exact: a bit
    // too many fails as well as one too few.
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// Files that can hold secrets are written readable by their owner alone, whether they are new
// or replace a file that others could read.
TEST_F(XmlFiles, OwnerOnlyWriteLeavesNoOtherReader) {
    Workspace written = SampleWorkspace();
    zuk::CXmlTreeBuilder builder(&written, "1.0");
    const auto ownerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    const std::string fresh = file("fresh.xml");
    const std::string shared = file("shared.xml");
    WriteFileBytes(shared, "previous content");
    // Lets the group and others read the file, so that the mode kept by an ordinary replacement
    // would be the wrong one here.
    std::filesystem::permissions(shared,
                                 ownerOnly | std::filesystem::perms::group_read | std::filesystem::perms::others_read);

    // The first path does not exist and the second does, which are the two ways a new file can get
    // its mode.
    for (const std::string& path : {fresh, shared}) {
        ASSERT_TRUE(builder.WriteDataFile(path.c_str(), "Device_Manager", true, false, win::ReplaceMode::OwnerOnly));
        EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all, ownerOnly) << path;
    }
    std::string document;
    ASSERT_TRUE(builder.WriteDataString(document, "Device_Manager", true, false));
    // The stricter mode changes who may read the file, not what it holds.
    EXPECT_EQ(ReadFileBytes(shared), document);
}

} // namespace
