// regsvr registers the progress control server into the registry store and takes it out again
// without leaving a key of its class, its ProgIDs or its type library behind.
#include "ProgressWindow.h"

#include "com/Guid.h"
#include "RegistryText.h"
#include "win/Registry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace progresstest {
namespace {

const std::string kClassKey = "CLSID\\" + com::GuidToString(CLSID_ProgressCtrl);
const std::string kTypeLibKey = "TypeLib\\" + com::GuidToString(LIBID_ZUKPROGRESSCTRLLib);

// An empty optional equals no text, so a missing key or value fails a comparison instead of
// passing as an empty string.
std::optional<std::string> ReadText(const std::string& path, const char* valueName = nullptr) {
    return RegistryText(HKEY_CLASSES_ROOT, path, valueName);
}

// regsvr as its own process on this test's store (the environment names it).
int Regsvr(bool unregister) {
    // The single quotes keep each path one word for the shell, even with spaces in it.
    const std::string command =
        std::string("'") + ZUK_REGSVR + "' " + (unregister ? "/u " : "") + "'" + ZUK_PROGRESS_SERVER + "'";
    // The result is the wait status of the shell, not a plain exit code; 0 means that regsvr ran
    // and ended with 0.
    return std::system(command.c_str());
}

TEST(ProgressRegistration, RegsvrRegistersAndUnregistersTheServerCleanly) {
    ASSERT_EQ(Regsvr(false), 0);
    // Resolves links and relative parts, because the path is compared as text with the registered
    // one. It throws when the server file does not exist.
    const std::string module = std::filesystem::canonical(ZUK_PROGRESS_SERVER).string();
    const std::string clsid = com::GuidToString(CLSID_ProgressCtrl);
    EXPECT_EQ(ReadText(kClassKey), "ProgressCtrl Class");
    EXPECT_EQ(ReadText(kClassKey + "\\InprocServer32"), module);
    EXPECT_EQ(ReadText(kClassKey + "\\InprocServer32", "ThreadingModel"), "Apartment");
    EXPECT_EQ(ReadText(kClassKey + "\\ProgID"), "ZukProgressCtrl.ProgressCtrl.1");
    EXPECT_EQ(ReadText(kClassKey + "\\VersionIndependentProgID"), "ZukProgressCtrl.ProgressCtrl");
    EXPECT_TRUE(RegistryKeyExists(HKEY_CLASSES_ROOT, kClassKey + "\\Programmable"));
    EXPECT_EQ(ReadText(kClassKey + "\\TypeLib"), com::GuidToString(LIBID_ZUKPROGRESSCTRLLib));
    EXPECT_EQ(ReadText("ZukProgressCtrl.ProgressCtrl.1\\CLSID"), clsid);
    EXPECT_EQ(ReadText("ZukProgressCtrl.ProgressCtrl\\CurVer"), "ZukProgressCtrl.ProgressCtrl.1");
    EXPECT_EQ(ReadText(kTypeLibKey + "\\1.0"), "ZukProgressCtrl 1.0 Typbibliothek");
    // Creating the control shows that the keys are enough to load the server. The temporary
    // pointer releases it at the end of this statement, before the server is unregistered.
    EXPECT_TRUE(CreateProgressCtrl());

    ASSERT_EQ(Regsvr(true), 0);
    // Checking the four top keys is enough: a subkey such as InprocServer32 cannot exist without
    // its parent.
    for (const std::string& key : {kClassKey, std::string("ZukProgressCtrl.ProgressCtrl.1"),
                                   std::string("ZukProgressCtrl.ProgressCtrl"), kTypeLibKey})
        EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, key)) << key;
    CComPtr<IZukProgressCtrl> control;
    // The server was already used in this process, so this also shows that creation depends on the
    // registry entry and not on an earlier load.
    EXPECT_EQ(control.CoCreateInstance(CLSID_ProgressCtrl), REGDB_E_CLASSNOTREG);
}

} // namespace
} // namespace progresstest
