// The test server registered by regsvr into a registry store of its own and created through
// CoCreateInstance, as the system's programs reach its servers.
#include "COuter.h"
#include "TestInterfaces.h"

#include "com/CComPtr.h"
#include "com/ServerRegistration.h"
#include "win/Module.h"
#include "RegistryText.h"
#include "win/Registry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

// The server path and the regsvr path both come from the build as macros. The CLSIDs in the keys
// below are compile-time constants, so building these strings needs no other file's globals to be
// initialized first.
const std::string kServerPath = COM_TEST_SERVER;
const std::string kCounterKey = "CLSID\\" + com::GuidToString(CLSID_Counter);
const std::string kSoloKey = "CLSID\\" + com::GuidToString(CLSID_SoloCounter);
const std::string kControlKey = "CLSID\\" + com::GuidToString(CLSID_CounterControl);

// Without a value name this reads the key's default value. An empty optional never equals a
// string, so a missing value fails a comparison instead of passing as empty text.
std::optional<std::string> ReadText(const std::string& path, const char* valueName = nullptr) {
    return RegistryText(HKEY_CLASSES_ROOT, path, valueName);
}

bool KeyExists(const std::string& path) {
    return RegistryKeyExists(HKEY_CLASSES_ROOT, path);
}

// Passed to COuter as a template argument, so it must be a plain function with this signature. It
// asks for IID_IUnknown because an aggregated creation accepts no other interface, as the end of
// AggregatesARegisteredClass checks.
HRESULT CreateRegisteredCounterPart(IUnknown* outer, IUnknown** inner) {
    return CoCreateInstance(CLSID_Counter, outer, CLSCTX_INPROC_SERVER, IID_IUnknown, reinterpret_cast<void**>(inner));
}

// Gives each test a registry store in a fresh folder with the server already registered, so a test
// may unregister or add keys without affecting the next one.
class ServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/com_server_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        // The final 1 overwrites an existing value, which matters because the variable still names
        // the previous test's folder.
        setenv("XDG_CONFIG_HOME", m_folder.c_str(), 1);
        CoInitialize(nullptr);
        ASSERT_EQ(RunRegsvr(false), 0);
    }
    void TearDown() override {
        CoUninitialize();
        std::filesystem::remove_all(m_folder);
    }

    // regsvr runs as its own process on the same store, as the build runs it.
    int RunRegsvr(bool unregister) const {
        // The store is named again in the command itself, and the quotes keep a path with blanks
        // in one piece. Unregistering only adds "/u " before the server path.
        const std::string command = "XDG_CONFIG_HOME='" + m_folder + "' '" + std::string(COM_REGSVR) + "' " +
                                    (unregister ? "/u " : "") + "'" + kServerPath + "'";
        // The result is 0 only if the shell started and regsvr itself ended with 0, so callers
        // compare with 0 and need not decode the status.
        return std::system(command.c_str());
    }

    std::string m_folder;
};

TEST_F(ServerTest, CreatesRegisteredClassByClsidAndProgId) {
    CComPtr<ICounter> counter;
    ASSERT_EQ(CoCreateInstance(CLSID_Counter, nullptr, CLSCTX_INPROC_SERVER, IID_ICounter,
                               reinterpret_cast<void**>(&counter)),
              S_OK);
    counter->Add(3);
    LONG total = 0;
    ASSERT_EQ(counter->get_Total(&total), S_OK);
    EXPECT_EQ(total, 3);

    // Both start as GUID_NULL, so a lookup that wrote nothing could not match CLSID_Counter by
    // chance.
    CLSID versioned = GUID_NULL, independent = GUID_NULL;
    ASSERT_EQ(CLSIDFromProgID(u"ZukComTest.Counter.1", &versioned), S_OK);
    ASSERT_EQ(CLSIDFromProgID(u"ZukComTest.Counter", &independent), S_OK);
    EXPECT_EQ(versioned, CLSID_Counter);
    EXPECT_EQ(independent, CLSID_Counter);
    EXPECT_EQ(CLSIDFromProgID(u"ZukComTest.Nothing", &versioned), CO_E_CLASSSTRING);

    CComPtr<ICounter> byProgId;
    ASSERT_EQ(byProgId.CoCreateInstance(u"ZukComTest.SoloCounter"), S_OK);
    // Two creations must give two objects, so the pointers have to differ.
    EXPECT_NE(static_cast<ICounter*>(byProgId), static_cast<ICounter*>(counter));
}

TEST_F(ServerTest, RegistrationWritesTheClassProgIdAndTypeLibKeys) {
    // Registration stores the resolved path, so the expected text needs links and relative parts
    // resolved in the same way.
    const std::string realPath = std::filesystem::canonical(kServerPath).string();
    EXPECT_EQ(ReadText(kCounterKey), "Counter Class");
    EXPECT_EQ(ReadText(kCounterKey + "\\InprocServer32"), realPath);
    EXPECT_EQ(ReadText(kCounterKey + "\\InprocServer32", "ThreadingModel"), "Both");
    EXPECT_EQ(ReadText(kSoloKey + "\\InprocServer32", "ThreadingModel"), "Apartment");
    EXPECT_EQ(ReadText(kCounterKey + "\\ProgID"), "ZukComTest.Counter.1");
    EXPECT_EQ(ReadText(kCounterKey + "\\VersionIndependentProgID"), "ZukComTest.Counter");
    EXPECT_TRUE(KeyExists(kCounterKey + "\\Programmable"));
    EXPECT_EQ(ReadText(kCounterKey + "\\TypeLib"), com::GuidToString(LIBID_CounterLib));
    EXPECT_EQ(ReadText("ZukComTest.Counter"), "Counter Class");
    EXPECT_EQ(ReadText("ZukComTest.Counter\\CurVer"), "ZukComTest.Counter.1");
    EXPECT_EQ(ReadText("ZukComTest.Counter.1\\CLSID"), com::GuidToString(CLSID_Counter));
    const std::string typeLib = "TypeLib\\" + com::GuidToString(LIBID_CounterLib) + "\\1.0";
    EXPECT_EQ(ReadText(typeLib), "ZukComTest 1.0 Typbibliothek");
    // The key name is the language number in hexadecimal: the server's type library entry says
    // 1033, which is 0x409.
    EXPECT_EQ(ReadText(typeLib + "\\409\\linux"), realPath);

    // Registering again replaces the keys instead of failing.
    EXPECT_EQ(RunRegsvr(false), 0);
    EXPECT_EQ(ReadText(kCounterKey + "\\InprocServer32"), realPath);
}

// What a container's insert dialog and tool box read; a class without a version-independent
// ProgID gets no such key, and a class that is no control gets no control keys.
TEST_F(ServerTest, AControlClassGetsTheControlKeys) {
    const std::string realPath = std::filesystem::canonical(kServerPath).string();
    EXPECT_TRUE(KeyExists(kControlKey + "\\Control"));
    EXPECT_TRUE(KeyExists(kControlKey + "\\Insertable"));
    // The value is stored as decimal text: the server's control entry holds 0x20191, which is
    // 131072 + 401 = 131473.
    EXPECT_EQ(ReadText(kControlKey + "\\MiscStatus"), "131473");
    // The 3 is the first number of the server's control entry, written after the module path and a
    // comma.
    EXPECT_EQ(ReadText(kControlKey + "\\ToolboxBitmap32"), realPath + ", 3");
    EXPECT_EQ(ReadText(kControlKey + "\\Version"), "1.1");
    EXPECT_EQ(ReadText(kControlKey + "\\ProgID"), "ZukComTest.CounterControl.1");
    // The class entry passes nullptr for this ProgID, which must suppress both the subkey here and
    // the top-level key checked next.
    EXPECT_FALSE(KeyExists(kControlKey + "\\VersionIndependentProgID"));
    EXPECT_FALSE(KeyExists("ZukComTest.CounterControl"));
    EXPECT_EQ(ReadText("ZukComTest.CounterControl.1\\CLSID"), com::GuidToString(CLSID_CounterControl));
    EXPECT_FALSE(KeyExists(kCounterKey + "\\Control"));
    EXPECT_FALSE(KeyExists(kCounterKey + "\\MiscStatus"));
    CComPtr<ICounter> control;
    EXPECT_EQ(control.CoCreateInstance(u"ZukComTest.CounterControl.1"), S_OK);
}

TEST_F(ServerTest, UnregistrationRemovesTheClass) {
    ASSERT_EQ(RunRegsvr(true), 0);
    void* object = nullptr;
    // regsvr changed the store from another process, so this also shows that the lookup here sees
    // the change.
    EXPECT_EQ(CoCreateInstance(CLSID_Counter, nullptr, CLSCTX_INPROC_SERVER, IID_ICounter, &object),
              REGDB_E_CLASSNOTREG);
    EXPECT_EQ(object, nullptr);
    CLSID clsid;
    EXPECT_EQ(CLSIDFromProgID(u"ZukComTest.Counter.1", &clsid), CO_E_CLASSSTRING);
    EXPECT_FALSE(KeyExists(kCounterKey));
    EXPECT_FALSE(KeyExists("ZukComTest.Counter"));
    EXPECT_FALSE(KeyExists(kControlKey));
    EXPECT_FALSE(KeyExists("ZukComTest.CounterControl.1"));
    EXPECT_FALSE(KeyExists("TypeLib\\" + com::GuidToString(LIBID_CounterLib)));
    // Other classes may have keys below CLSID, so unregistering must remove only the server's own
    // subkeys.
    EXPECT_TRUE(KeyExists("CLSID")) << "the CLSID key itself stays";
}

TEST_F(ServerTest, AggregatesARegisteredClass) {
    using CRemoteOuter = COuter<&CreateRegisteredCounterPart>;
    CComPtr<INamed> named;
    ASSERT_EQ(CreateOuter<CRemoteOuter>(IID_INamed, reinterpret_cast<void**>(&named)), S_OK);
    // The outer object is asked for ICounter, and the answer comes from the part created through
    // the registry.
    CComQIPtr<ICounter> counter(named);
    ASSERT_TRUE(counter);
    counter->Add(9);
    // Asking the counter for INamed must lead back to the outer object. An inner part that
    // answered such queries itself would break the identity of the whole.
    CComQIPtr<INamed> back(counter);
    EXPECT_EQ(static_cast<INamed*>(back), static_cast<INamed*>(named));

    void* object = nullptr;
    // The two refusals share a code but differ in cause: the first class takes no outer object at
    // all, the second takes one only when IID_IUnknown is requested.
    EXPECT_EQ(CoCreateInstance(CLSID_SoloCounter, named, CLSCTX_INPROC_SERVER, IID_IUnknown, &object),
              CLASS_E_NOAGGREGATION);
    EXPECT_EQ(CoCreateInstance(CLSID_Counter, named, CLSCTX_INPROC_SERVER, IID_ICounter, &object),
              CLASS_E_NOAGGREGATION);
}

TEST_F(ServerTest, ServerAnswersOnlyItsClassesAndCountsItsObjects) {
    CComPtr<ICounter> counter;
    ASSERT_EQ(CoCreateInstance(CLSID_Counter, nullptr, CLSCTX_INPROC_SERVER, IID_ICounter,
                               reinterpret_cast<void**>(&counter)),
              S_OK);
    // The counter already exists here, so the S_FALSE below can appear only if this handle refers
    // to the same loaded server and not to a second copy with its own count.
    HMODULE server = LoadLibrary(kServerPath.c_str());
    ASSERT_NE(server, nullptr);
    auto getClassObject = reinterpret_cast<DllGetClassObjectFunction>(GetProcAddress(server, "DllGetClassObject"));
    auto canUnloadNow = reinterpret_cast<HRESULT (*)()>(GetProcAddress(server, "DllCanUnloadNow"));
    ASSERT_TRUE(getClassObject && canUnloadNow);

    void* factory = nullptr;
    EXPECT_EQ(getClassObject(CLSID_Unserved, IID_IClassFactory, &factory), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(canUnloadNow(), S_FALSE) << "an object of the server lives";
    // The last reference goes while the library is still loaded, because the object's Release is
    // code inside it.
    counter.Release();
    // S_OK also shows that the refused class request above left nothing counted.
    EXPECT_EQ(canUnloadNow(), S_OK);
    FreeLibrary(server);
}

TEST_F(ServerTest, ClassWithMissingLibraryFailsCleanly) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CLASSES_ROOT,
                             ("CLSID\\" + com::GuidToString(CLSID_Unserved) + "\\InprocServer32").c_str(), 0, nullptr,
                             0, KEY_WRITE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const std::string missing = m_folder + "/missing.so";
    // The size of a REG_SZ value includes the terminating zero, hence the + 1 here and below.
    RegSetValueEx(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(missing.c_str()),
                  static_cast<DWORD>(missing.size() + 1));
    void* object = nullptr;
    EXPECT_EQ(CoCreateInstance(CLSID_Unserved, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, &object), CO_E_DLLNOTFOUND);

    // The right library that does not serve the class.
    RegSetValueEx(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(kServerPath.c_str()),
                  static_cast<DWORD>(kServerPath.size() + 1));
    RegCloseKey(key);
    // The same class now fails with another code, so the path was read again from the store. The
    // library loads this time, but its class table has no entry for this CLSID.
    EXPECT_EQ(CoCreateInstance(CLSID_Unserved, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, &object),
              CLASS_E_CLASSNOTAVAILABLE);
}

// Uses no fixture, because SetUp would already have initialized the thread and the first call
// could not return S_OK.
TEST(CoInitialize, CountsPerThreadAndKeepsTheModel) {
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_FALSE);
    EXPECT_EQ(CoInitialize(nullptr), RPC_E_CHANGED_MODE);
    // S_FALSE still counts as an initialization but RPC_E_CHANGED_MODE does not, so three calls
    // need two releases.
    CoUninitialize();
    CoUninitialize();
    // S_OK shows that the count reached zero, after which the thread may choose the other model.
    EXPECT_EQ(CoInitialize(nullptr), S_OK);
    CoUninitialize();
}

} // namespace
