// The OBIS data file reader on files packed by the build's packer: a sound file and one file for
// each way a file can be broken, and an independent recomputation of the CRC fields.
#include "AppTestSupport.h"

#include "app/sidefiles/OBISDataFile.h"
#include "app/sidefiles/OBISReader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

namespace {

std::string Fixture(const char* name) {
    return std::string(OBIS_FIXTURES) + "/" + name + ".dat";
}

std::string ReadText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// A reading that fails logs its line and leaves the result empty, whatever it held before.
void ExpectRefused(const std::string& path, const std::string& logged) {
    OBISDefsMap result;
    result[7] = std::make_unique<OBISDefs>();
    apptest::LogCapture log;
    EXPECT_FALSE(OBISReader::ReadFromXMLFile(path.c_str(), result)) << path;
    EXPECT_TRUE(result.empty()) << path;
    EXPECT_NE(log.Lines().find("OBISReader::ReadFromXMLFile - " + logged), std::string::npos) << path << "\n"
                                                                                              << log.Lines();
}

TEST(ObisReader, ASoundFileGivesOneDictionaryAMediumWhateverTheirOrderAndLineBreaks) {
    OBISDefsMap result;
    ASSERT_TRUE(OBISReader::ReadFromXMLFile(Fixture("sound").c_str(), result));
    ASSERT_EQ(result.size(), 2u);
    EXPECT_EQ(result.begin()->first, 0u);
    EXPECT_EQ(result.GetDefs(1)->Describe("1-0:1.8.1*255", "EN"), "Active energy import, tariff 1");
    EXPECT_EQ(result.GetDefs(0)->Describe("0-0:C.1.0", "DE"), "Z\xE4hlernummer");
    EXPECT_EQ(result.GetDefs(2), nullptr);

    // The hex text broken into other lines, and into none, reads the same.
    std::string hex;
    for (char c : ReadText(Fixture("sound")))
        if (c != '\n')
            hex += c;
    apptest::TempFolder folder("obis_lines");
    for (std::size_t width : {std::size_t(7), hex.size()}) {
        std::string lines;
        for (std::size_t i = 0; i < hex.size(); i += width)
            lines += hex.substr(i, width) + (width == 7 ? "\r\n" : "");
        const std::string path = folder.Path("lines.dat");
        std::ofstream(path, std::ios::binary) << lines;
        OBISDefsMap again;
        ASSERT_TRUE(OBISReader::ReadFromXMLFile(path.c_str(), again)) << width;
        EXPECT_EQ(again.GetDefs(1)->Describe("1.8.0", "DE"), "Wirkenergie Bezug, gesamt");
    }
}

TEST(ObisReader, EachBrokenFileIsRefusedWithItsLine) {
    struct Case {
        const char* fixture;
        std::string logged;
    };
    const Case cases[] = {
        {"size32", "invalid size : '" + Fixture("size32") + "'"},
        {"medium2", "invalid medium"},
        {"medium1twice", "invalid medium"},
        {"length0", "invalid size"},
        {"lengthpast", "invalid size"},
        {"headercrcnothex", "invalid header checksum"},
        {"bodycrc", "invalid checksum"},
        {"leftover", "invalid size"},
        {"missing", "file not found '" + Fixture("missing") + "'"},
    };
    for (const Case& c : cases)
        ExpectRefused(Fixture(c.fixture), c.logged);
    ExpectRefused("", "file name empty");
}

// A body that breaks off, by a rule of the dictionary or by XML that is not well formed, keeps
// what it read before, and the break is not told.
TEST(ObisReader, ABodyThatBreaksOffKeepsWhatItReadBefore) {
    struct Case {
        const char* fixture;
        const char* before;
        const char* kept;
    };
    const Case cases[] = {{"tablen5a", "vorher: Tabelle gelesen", ""}, {"notwellformed", "vorher", "nachher"}};
    for (const Case& c : cases) {
        OBISDefsMap result;
        apptest::LogCapture log;
        ASSERT_TRUE(OBISReader::ReadFromXMLFile(Fixture(c.fixture).c_str(), result)) << c.fixture;
        const OBISDefs* defs = result.GetDefs(0);
        ASSERT_NE(defs, nullptr) << c.fixture;
        EXPECT_EQ(defs->Describe("1.8.0", "DE"), c.before) << c.fixture;
        EXPECT_EQ(defs->Describe("2.8.0", "DE"), c.kept) << c.fixture;
        EXPECT_EQ(defs->Describe("3.8.0", "DE"), "") << c.fixture;
        const std::string lines = log.Lines();
        EXPECT_EQ(lines.find("CXmlTreeBuilder"), std::string::npos) << lines;
        EXPECT_EQ(lines.find("OBISReader"), std::string::npos) << lines;
    }
}

// python3's zlib recomputes the CRC fields of the packed records from the unscrambled stream.
TEST(ObisReader, TheCrcFieldsAreTheStandardCrc32) {
    const std::string script = R"(
import sys, zlib
key = sys.argv[2].encode()
data = bytes.fromhex(open(sys.argv[1]).read().replace('\n', ''))
stream = bytes(b ^ key[i % len(key)] for i, b in enumerate(data))
at = 0
records = 0
while at < len(stream):
    header = stream[at:at + 32]
    length = int(header[8:16], 16)
    body = stream[at + 32:at + 32 + length]
    assert int(header[16:24], 16) == zlib.crc32(body), 'body crc'
    assert int(header[24:32], 16) == zlib.crc32(header[:24]), 'header crc'
    at += 32 + length
    records += 1
print(records)
)";
    apptest::TempFolder folder("obis_crc");
    const std::string path = folder.Path("check.py");
    std::ofstream(path) << script;
    const std::string command = "python3 " + path + " " + Fixture("sound") + " '" + std::string(obisdata::kKey) + "'";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char output[64] = {};
    const std::size_t length = std::fread(output, 1, sizeof output - 1, pipe);
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(std::string(output, length), "2\n");
}

} // namespace
