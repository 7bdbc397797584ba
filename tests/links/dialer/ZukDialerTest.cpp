// ZukDialer created by class identifier from the registered server, dialling against a fake
// pppd on PATH that records what it was given.
#include "com/ComApi.h"
#include "com/Variant.h"
#include "links/dialer/ZukRAS_i.h"
#include "win/Clock.h"
#include "win/Module.h"
#include "zukcommon/CRegistryKey.h"
#include "zukcommon/CStringUtility.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The layers' clock runs this much faster, so that the dialer's wait for a pppd that ignores
// SIGTERM ends in a second; a pppd that obeys ends well within that.
constexpr double kTimeScale = 5.0;

struct Call {
    std::string line; // the JSON record of one pppd run
};

class Dialer : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string pattern = (fs::temp_directory_path() / "dialertest-XXXXXX").string();
        s_root = mkdtemp(pattern.data());
        setenv("XDG_CONFIG_HOME", (s_root / "config").c_str(), 1);
        fs::create_directories(s_root / "bin");
        fs::copy_file(fs::path(ZUK_SOURCE_DIR) / "tests/links/dialer/fake-pppd.py", s_root / "bin/pppd");
        fs::permissions(s_root / "bin/pppd", fs::perms::owner_all);
        setenv("PATH", ((s_root / "bin").string() + ":" + std::getenv("PATH")).c_str(), 1);
        setenv("FAKE_PPPD_LOG", (s_root / "pppd.log").c_str(), 1);
        fs::create_directories(s_root / "peers");
        std::ofstream(s_root / "peers/office") << "/dev/ttyS0 115200\n";
        std::ofstream(s_root / "peers/home") << "/dev/ttyS1 57600\n";
        zuk::CRegistryKey::set_BaseKey("Software\\ZukTest\\Dialer");
        win::Clock::SetScale(kTimeScale);

        HMODULE server = LoadLibrary(ZUKRAS_LIBRARY);
        ASSERT_NE(server, nullptr);
        auto registerServer = reinterpret_cast<DllRegisterServerFunction>(GetProcAddress(server, "DllRegisterServer"));
        ASSERT_NE(registerServer, nullptr);
        ASSERT_EQ(registerServer(), S_OK);
        CoInitialize(nullptr);
        s_ready = true;
    }

    void SetUp() override {
        ASSERT_TRUE(s_ready) << "the server could not be registered";
        UsePeers(s_root / "peers");
        setenv("FAKE_PPPD_MODE", "up", 1);
        ASSERT_EQ(CoCreateInstance(CLSID_ZukDialer, nullptr, CLSCTX_INPROC_SERVER, IID_IZukDialer,
                                   reinterpret_cast<void**>(&m_dialer)),
                  S_OK);
    }
    void TearDown() override {
        if (m_dialer != nullptr)
            m_dialer->Release();
    }

    static void UsePeers(const fs::path& folder) {
        zuk::CRegistryKey key("ZukRAS");
        ASSERT_TRUE(key.set("PeersFolder", folder.c_str()));
    }

    LONG Dial(const char* entry, const char* user = "anna", const char* password = "s3cret", const char* domain = "") {
        BSTR texts[] = {zuk::CStringUtility::cStringToBSTR(entry), zuk::CStringUtility::cStringToBSTR(user),
                        zuk::CStringUtility::cStringToBSTR(password), zuk::CStringUtility::cStringToBSTR(domain)};
        VARIANT connection;
        VariantInit(&connection);
        EXPECT_EQ(m_dialer->Dial(texts[0], texts[1], texts[2], texts[3], &connection), S_OK);
        for (BSTR text : texts)
            SysFreeString(text);
        EXPECT_EQ(connection.vt, VT_I4);
        return connection.lVal;
    }

    bool HangUp(LONG handle) {
        VARIANT connection;
        VariantInit(&connection);
        connection.vt = VT_I4;
        connection.lVal = handle;
        VARIANT result;
        VariantInit(&result);
        EXPECT_EQ(m_dialer->HangUp(connection, &result), S_OK);
        EXPECT_EQ(result.vt, VT_BOOL);
        return result.boolVal != VARIANT_FALSE;
    }

    static std::vector<std::string> PppdRuns() {
        std::vector<std::string> runs;
        std::ifstream log(s_root / "pppd.log");
        for (std::string line; std::getline(log, line);)
            runs.push_back(line);
        return runs;
    }

    static bool Running(LONG pid) { return kill(static_cast<pid_t>(pid), 0) == 0; }

    static fs::path s_root;
    static bool s_ready;
    IZukDialer* m_dialer = nullptr;
};

fs::path Dialer::s_root;
bool Dialer::s_ready = false;

TEST_F(Dialer, DialsWithCredentialsOnADescriptorAndHangsUp) {
    const std::size_t before = PppdRuns().size();
    const LONG handle = Dial("office", "anna", "pa ss\"word\\1", "CORP");
    ASSERT_NE(handle, 0);
    EXPECT_TRUE(Running(handle));
    const std::vector<std::string> runs = PppdRuns();
    ASSERT_EQ(runs.size(), before + 1);
    const std::string& run = runs.back();
    EXPECT_NE(run.find(R"("args": ["call", "office", "file", "/dev/fd/3", "nodetach", "up_sdnotify"])"),
              std::string::npos)
        << run;
    // The options as pppd reads them: quoted, with the domain in front of the user.
    EXPECT_NE(run.find(R"(user \"CORP\\\\anna\"\npassword \"pa ss\\\"word\\\\1\"\n)"), std::string::npos) << run;
    EXPECT_NE(run.find("\"pid\": " + std::to_string(handle)), std::string::npos);

    // A second dial while connected changes nothing.
    EXPECT_EQ(Dial("home"), 0);
    EXPECT_EQ(PppdRuns().size(), before + 1);
    // A wrong identifier leaves the connection up.
    EXPECT_FALSE(HangUp(handle + 1));
    EXPECT_TRUE(Running(handle));

    EXPECT_TRUE(HangUp(handle));
    EXPECT_FALSE(Running(handle));
    // Idle now: hanging up again reports true, and a new dial works.
    EXPECT_TRUE(HangUp(handle));
    const LONG again = Dial("home", "", "", "");
    ASSERT_NE(again, 0);
    EXPECT_NE(PppdRuns().back().find(R"("options": "")"), std::string::npos) << PppdRuns().back();
    EXPECT_TRUE(HangUp(again));
}

TEST_F(Dialer, FailedDialGivesZeroAndLeavesTheObjectIdle) {
    setenv("FAKE_PPPD_MODE", "fail:19", 1);
    EXPECT_EQ(Dial("office"), 0);
    setenv("FAKE_PPPD_MODE", "up", 1);
    const LONG handle = Dial("office");
    ASSERT_NE(handle, 0);
    EXPECT_TRUE(HangUp(handle));
}

TEST_F(Dialer, RefusesEntryNamesThatAreNotPeerFiles) {
    const std::size_t before = PppdRuns().size();
    for (const char* entry : {"", "-detach", "../peers/office", "a/b", "..", ".", "missing", "office\nlock"}) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(Dial(entry), 0);
    }
    EXPECT_EQ(Dial("office", "anna", "line\nbreak"), 0);
    EXPECT_EQ(PppdRuns().size(), before);
}

TEST_F(Dialer, PppdThatDoesNotEndMakesTheHangUpFail) {
    setenv("FAKE_PPPD_MODE", "stubborn", 1);
    const LONG handle = Dial("office");
    ASSERT_NE(handle, 0);
    EXPECT_FALSE(HangUp(handle));
    EXPECT_TRUE(Running(handle));
    kill(static_cast<pid_t>(handle), SIGKILL);
}

// The names of a GetPhoneBookEntries result; `result` receives pbResult.
std::vector<std::string> Entries(IZukDialer* dialer, LONG& result, VARTYPE& bookType) {
    VARIANT book, ok;
    VariantInit(&book);
    VariantInit(&ok);
    EXPECT_EQ(dialer->GetPhoneBookEntries(&book, &ok), S_OK);
    EXPECT_EQ(ok.vt, VT_I4);
    result = ok.lVal;
    bookType = book.vt;
    CStringArray names;
    std::vector<std::string> list;
    if (zuk::CStringUtility::CStringArrayFromVariant(names, book)) {
        for (INT_PTR i = 0; i < names.GetSize(); ++i)
            list.push_back(names[i].StdString());
    }
    VariantClear(&book);
    return list;
}

TEST_F(Dialer, ListsPeerFilesAndReportsAFolderThatCannotBeRead) {
    LONG result = -1;
    VARTYPE type = VT_EMPTY;
    EXPECT_EQ(Entries(m_dialer, result, type), (std::vector<std::string>{"home", "office"}));
    EXPECT_EQ(result, 1);

    fs::create_directories(s_root / "empty");
    UsePeers(s_root / "empty");
    EXPECT_TRUE(Entries(m_dialer, result, type).empty());
    EXPECT_EQ(result, 1);
    EXPECT_NE(type, VT_EMPTY);

    UsePeers(s_root / "no-such-folder");
    EXPECT_TRUE(Entries(m_dialer, result, type).empty());
    EXPECT_EQ(result, 0);
    EXPECT_EQ(type, VT_EMPTY); // untouched
}

} // namespace
