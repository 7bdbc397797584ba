#include "OfflineTestSupport.h"

#include "afx/AfxResource.h"
#include "afx/CString.h"
#include "devicecom/CVARDOinterfaceApp.h"
#include "win/Module.h"
#include "win/Registry.h"
#include "zukcommon/CRegistryKey.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// The language settings of these tests go to a registry store of their own.
class PrivateRegistry : public ::testing::Environment {
public:
    void SetUp() override {
        m_folder = std::make_unique<offline_test::TempFolder>();
        ::setenv("XDG_CONFIG_HOME", m_folder->Path().c_str(), 1);
    }
    void TearDown() override { m_folder.reset(); }

private:
    std::unique_ptr<offline_test::TempFolder> m_folder;
};

[[maybe_unused]] ::testing::Environment* const kPrivateRegistry =
    ::testing::AddGlobalTestEnvironment(new PrivateRegistry);

void SetLanguage(const char* language) {
    HKEY key = nullptr;
    const CString path = CString(CVARDOinterfaceApp::kProfileKey) + "\\" + CVARDOinterfaceApp::kSettingsSection;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueEx(key, CVARDOinterfaceApp::kLanguageValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(language),
                            static_cast<DWORD>(strlen(language) + 1)),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

// A text of the server, in the server's language.
CString Text(UINT id) {
    CString text;
    CVARDOinterfaceApp::LoadText(text, id);
    return text;
}

// The server's language is its own: the program that loaded it keeps its own resource module.
bool ProgramKeepsItsResources() {
    return AfxGetResourceHandle() == GetModuleHandle(nullptr);
}

class ModuleStart : public ::testing::Test {
protected:
    void TearDown() override {
        SetLanguage("DE");
        VARDOinterfaceApp().UpdateLanguage();
    }
};

} // namespace

TEST_F(ModuleStart, LoadedServerHasSetUpLoggingAndGermanTexts) {
    // The test program set up no logging itself, so the server did when it was loaded.
    EXPECT_EQ(zuk::CRegistryKey::get_BaseKey(), CString(CVARDOinterfaceApp::kLoggerBaseKey));
    EXPECT_TRUE(ProgramKeepsItsResources());
    EXPECT_EQ(Text(121), CString("Es konnte keine Verbindung hergestellt werden."));
    EXPECT_EQ(Text(122), CString("Es wurde ein falsches Passwort \xFC"
                                 "bergeben."));
}

TEST_F(ModuleStart, LanguageLibrarySwitchesTheTextsAndGermanSwitchesBack) {
    SetLanguage("zz");
    ASSERT_TRUE(VARDOinterfaceApp().UpdateLanguage());
    EXPECT_NE(VARDOinterfaceApp().LanguageLibrary(), nullptr);
    EXPECT_EQ(Text(121), CString("zz: no connection"));
    EXPECT_TRUE(ProgramKeepsItsResources());
    for (const char* german : {"de", ""}) {
        SetLanguage(german);
        EXPECT_TRUE(VARDOinterfaceApp().UpdateLanguage()) << german;
        EXPECT_TRUE(ProgramKeepsItsResources()) << german;
        EXPECT_EQ(Text(121), CString("Es konnte keine Verbindung hergestellt werden.")) << german;
    }
}

TEST_F(ModuleStart, MissingLanguageLibraryKeepsTheTextsThatWereInUse) {
    struct Case {
        const char* before;
        const char* expected;
    };
    const Case cases[] = {{"DE", "Es konnte keine Verbindung hergestellt werden."}, {"zz", "zz: no connection"}};
    for (const Case& c : cases) {
        SetLanguage(c.before);
        ASSERT_TRUE(VARDOinterfaceApp().UpdateLanguage());
        // No English library is installed; a language that names a path is never loaded.
        for (const char* missing : {"en", "../zz", "zz/../zz"}) {
            SetLanguage(missing);
            EXPECT_FALSE(VARDOinterfaceApp().UpdateLanguage()) << missing;
            EXPECT_TRUE(ProgramKeepsItsResources()) << missing;
            EXPECT_EQ(Text(121), CString(c.expected)) << missing;
        }
    }
}

TEST_F(ModuleStart, StartWithAMissingLanguageLibraryKeepsTheGermanTexts) {
    SetLanguage("en");
    CVARDOinterfaceApp app;
    EXPECT_TRUE(app.InitInstance());
    EXPECT_EQ(app.LanguageLibrary(), nullptr);
    EXPECT_TRUE(ProgramKeepsItsResources());
    EXPECT_EQ(Text(123), CString("Zum Verbindungsaufbau ist ein Passwort erforderlich!"));
    app.ExitInstance();
}

TEST_F(ModuleStart, HostThatSetUpLoggingKeepsIt) {
    const CString own = "Software\\Host\\Own";
    zuk::CRegistryKey::set_BaseKey(own);
    CVARDOinterfaceApp app;
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(zuk::CRegistryKey::get_BaseKey(), own);
    app.ExitInstance();
    EXPECT_EQ(zuk::CRegistryKey::get_BaseKey(), own);
    zuk::CRegistryKey::set_BaseKey(CVARDOinterfaceApp::kLoggerBaseKey);
}
