// regsvr registers the grid server's three classes, the control with its control keys, and its
// type library, and unregistering leaves none of them behind.
#include "RegistryText.h"

#include "com/CComPtr.h"
#include "com/ComApi.h"
#include "com/Guid.h"
#include "controls/grid/TroviListX_i.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Returns the status of the shell command: 0 means the tool ran and reported success. The quotes
// keep a path with spaces in one piece.
int Regsvr(bool unregister) {
    const std::string command =
        std::string("'") + ZUK_REGSVR + "' " + (unregister ? "/u " : "") + "'" + ZUK_GRID_SERVER + "'";
    return std::system(command.c_str());
}

std::string ClassKey(REFCLSID clsid) {
    return "CLSID\\" + com::GuidToString(clsid);
}

// Runs in a fixed order on the registry shared with the other tests: register, check the entries,
// unregister, check that they are gone, register again.
TEST(GridRegistration, RegsvrRegistersTheControlAndItsPagesAndTakesThemOutAgain) {
    ASSERT_EQ(Regsvr(false), 0);
    const std::string control = ClassKey(CLSID_TroviListX);
    // The registered path is compared as text, so links and relative parts of the configured path
    // are resolved first.
    const std::string module = std::filesystem::canonical(ZUK_GRID_SERVER).string();
    EXPECT_EQ(RegistryText(HKEY_CLASSES_ROOT, control), "TroviListX Control");
    EXPECT_EQ(RegistryText(HKEY_CLASSES_ROOT, control + "\\InprocServer32"), module);
    EXPECT_EQ(RegistryText(HKEY_CLASSES_ROOT, control + "\\InprocServer32", "ThreadingModel"), "Apartment");
    EXPECT_EQ(RegistryText(HKEY_CLASSES_ROOT, control + "\\ProgID"), "TROVILISTX.TroviListXCtrl.1");
    // The control's ProgID is registered in its numbered form alone.
    EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, control + "\\VersionIndependentProgID"));
    EXPECT_EQ(RegistryText(HKEY_CLASSES_ROOT, control + "\\MiscStatus"), "131473");
    EXPECT_EQ(RegistryText(HKEY_CLASSES_ROOT, control + "\\ToolboxBitmap32"), module + ", 3");
    EXPECT_EQ(RegistryText(HKEY_CLASSES_ROOT, control + "\\Version"), "1.1");
    EXPECT_EQ(RegistryText(HKEY_CLASSES_ROOT, control + "\\TypeLib"), com::GuidToString(LIBID_TROVILISTXLib));
    // These two keys mark the class by being there, so their existence is checked and no value is
    // read.
    for (const char* key : {"\\Control", "\\Insertable"})
        EXPECT_TRUE(RegistryKeyExists(HKEY_CLASSES_ROOT, control + key)) << key;
    EXPECT_EQ(RegistryText(HKEY_CLASSES_ROOT, "TROVILISTX.TroviListXCtrl.1\\CLSID"),
              com::GuidToString(CLSID_TroviListX));
    EXPECT_EQ(RegistryText(HKEY_CLASSES_ROOT, ClassKey(CLSID_TroviListXPropPage)), "TroviListX Eigenschaften");
    EXPECT_EQ(RegistryText(HKEY_CLASSES_ROOT, ClassKey(CLSID_TroviListXPropPage2)), "TroviListX Buttons");
    // This page's ProgID carries no version number, unlike the control's, and is looked up in
    // exactly this form both here and after unregistering.
    EXPECT_TRUE(RegistryKeyExists(HKEY_CLASSES_ROOT, "TroviListX.CTroviListXPropPage2"));
    const std::string typeLib = "TypeLib\\" + com::GuidToString(LIBID_TROVILISTXLib);
    EXPECT_EQ(RegistryText(HKEY_CLASSES_ROOT, typeLib + "\\1.1"), "TroviListX ActiveX-Steuerelement-Modul");
    // The column and row objects are the grid's own: not registered.
    EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, ClassKey(CLSID_Column)));
    EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, ClassKey(CLSID_Row)));

    ASSERT_EQ(Regsvr(true), 0);
    // Checking the top keys is enough: a key that is gone has no subkeys left, so InprocServer32,
    // MiscStatus and the others need no check of their own.
    for (const std::string& key :
         {control, ClassKey(CLSID_TroviListXPropPage), ClassKey(CLSID_TroviListXPropPage2),
          std::string("TROVILISTX.TroviListXCtrl.1"), std::string("TROVILISTX.TroviListXPropPage.1"),
          std::string("TroviListX.CTroviListXPropPage2"), typeLib})
        EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, key)) << key;
    CoInitialize(nullptr);
    // Creation is expected to fail and leave this pointer null, so its destructor has nothing to
    // release after CoUninitialize.
    CComPtr<IDispatch> grid;
    // Asks COM itself as well as the registry. The exact code matters: a class still registered
    // whose module failed to load would give a different error.
    EXPECT_EQ(CoCreateInstance(CLSID_TroviListX, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                               reinterpret_cast<void**>(&grid)),
              REGDB_E_CLASSNOTREG);
    CoUninitialize();
    // The other tests of this program create the grid again.
    ASSERT_EQ(Regsvr(false), 0);
}

} // namespace
