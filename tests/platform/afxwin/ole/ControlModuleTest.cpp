// A control module's application object lives under the module's own state, beside the
// program's; without a registry key each keeps its profile in its own INI file in the company
// folder that holds the registry store.
#include "afx/AfxResource.h"
#include "afxwin/ole/COleControlModule.h"
#include "afxwin/docview/CWinApp.h"
#include "afxwin/window/CWinThread.h"
#include "win/RegistryStore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace {

std::string CompanyFile(const std::string& name) {
    const std::string registry = win::RegistryStore::Folder();
    return registry.substr(0, registry.find_last_of('/')) + "/" + name;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ControlModule, EachModuleStateFindsItsOwnApplication) {
    CWinApp host("Gastgeber");
    win::ModuleState moduleState{nullptr, nullptr};
    std::unique_ptr<COleControlModule> module;
    {
        AFX_MANAGE_STATE(&moduleState);
        module = std::make_unique<COleControlModule>("Modul");
        EXPECT_EQ(AfxGetApp(), module.get());
        EXPECT_STREQ(AfxGetAppName(), "Modul");
        EXPECT_EQ(module->ModuleState(), &moduleState);
        EXPECT_TRUE(AfxGetApp()->WriteProfileInt("Settings", "X", 12));
    }
    EXPECT_EQ(AfxGetApp(), &host);
    // The program's message boxes keep the program's name for their caption.
    EXPECT_STREQ(AfxGetAppName(), "Gastgeber");
    EXPECT_EQ(host.GetProfileInt("Settings", "X", -1), static_cast<UINT>(-1));
    EXPECT_TRUE(host.WriteProfileInt("Settings", "X", 34));
    EXPECT_EQ(ReadFile(CompanyFile("Modul.INI")), "[Settings]\r\nX=12\r\n");
    EXPECT_EQ(ReadFile(CompanyFile("Gastgeber.INI")), "[Settings]\r\nX=34\r\n");

    // The module's object ends under the program's state and still leaves its own slot empty.
    module.reset();
    EXPECT_EQ(AfxGetApp(), &host);
    EXPECT_STREQ(AfxGetAppName(), "Gastgeber");
    AFX_MANAGE_STATE(&moduleState);
    EXPECT_EQ(AfxGetApp(), nullptr);
    EXPECT_STREQ(AfxGetAppName(), "");
}

// A registry key moves the profile to the store; a file named by the program wins over the
// module's default.
TEST(ControlModule, TheDefaultProfileGivesWayToANamedFileOrARegistryKey) {
    CWinApp app("Programm");
    app.SetProfileFile(CompanyFile("anders.ini").c_str());
    EXPECT_TRUE(app.WriteProfileInt("Settings", "Y", 1));
    EXPECT_EQ(ReadFile(CompanyFile("anders.ini")), "[Settings]\r\nY=1\r\n");
    app.SetRegistryKey("Firma");
    EXPECT_TRUE(app.WriteProfileInt("Settings", "Y", 2));
    EXPECT_EQ(ReadFile(CompanyFile("anders.ini")), "[Settings]\r\nY=1\r\n");
    EXPECT_EQ(app.GetProfileInt("Settings", "Y", 0), 2u);
    EXPECT_EQ(ReadFile(CompanyFile("Programm.INI")), "");
}

} // namespace
