// The document's start: the root object, the user name, the frame's title, the OPC collection,
// and the access right and the workspace's closing.
#include "DocumentTestSupport.h"

#include "afxwin/testing/ModalResponder.h"
#include "app/document/CVARDOManagerSrvrItem.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/model/instructions/CVARDOInstructionLookup.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "zukcommon/CStringUtility.h"
#include "zukcommon/CVariantUtilities.h"
#include "zukcommon/DString.h"
#include "win/WinBase.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using afxwin::ModalKind;
using afxwin::testing::ModalResponder;
using doctest::TestProgram;

// Reads the name back through the root object's COM property, not from the document. A failed call
// is reported with EXPECT because ASSERT returns without a value and can't stand in a function
// that returns one.
CString UserNameOfRoot(CVARDOManagerDoc& doc) {
    CComBSTR name;
    EXPECT_EQ(doc.getVardo()->get_UserName(&name), S_OK);
    return CString(name);
}

// Covers the first start and a repeated one on the same document, so the state the first leaves
// behind is the input of the second.
TEST(DocumentCoreTest, StartingPassesTheProfilesUserNameOnceAndTitlesTheFrame) {
    TestProgram program;
    program.frame.SetTitle("TBQ");
    program.Start("tester");
    EXPECT_TRUE(program.doc.m_bInitialized);
    EXPECT_EQ(UserNameOfRoot(program.doc), "tester");
    // The frame's own title stays in front and the user name follows in angle brackets: "TBQ" and
    // "tester" give "TBQ  -  <tester>", with two spaces on either side of the dash.
    EXPECT_EQ(program.frame.GetTitle(), "TBQ  -  <tester>");
    EXPECT_EQ(doctest::Profile("UserName"), "tester");
    // ASSERT, because the next line calls through this pointer.
    ASSERT_NE(CVARDOInstructionLookup::GetCurrent(), nullptr);
    EXPECT_NE(CVARDOInstructionLookup::GetCurrent()->GetVardo(), nullptr);

    // Once started, a second start changes nothing and asks nothing: an unexpected dialog
    // would fail the test.
    program.doc.m_nDeviceCounter = 7;
    // Kept without a reference, just to compare identity: a second start that created a new root
    // object would give another address.
    IVardo* root = program.doc.getVardo().p;
    ModalResponder none;
    EXPECT_TRUE(program.doc.Initialize());
    EXPECT_EQ(program.doc.m_nDeviceCounter, 7);
    EXPECT_EQ(program.doc.getVardo().p, root);
    EXPECT_EQ(program.frame.GetTitle(), "TBQ  -  <tester>");
}

TEST(DocumentCoreTest, WithoutAStoredNameTheLoginNameIsProposed) {
    TestProgram program;
    char login[128] = {};
    // In and out: the call reads the buffer's capacity here and overwrites it with the length it
    // wrote.
    DWORD size = sizeof login;
    ASSERT_TRUE(GetUserNameA(login, &size));
    ModalResponder responder;
    // The dialog is accepted with nothing typed, so the name found afterwards is the one the
    // dialog proposed.
    responder.Expect(ModalKind::Dialog, IDOK);
    ASSERT_TRUE(program.doc.Initialize());
    EXPECT_EQ(UserNameOfRoot(program.doc), login);
    EXPECT_EQ(doctest::Profile("UserName"), login);
}

TEST(DocumentCoreTest, CancellingTheUserNameEndsTheProgram) {
    TestProgram program;
    {
        ModalResponder responder;
        responder.Expect(ModalKind::Dialog, IDCANCEL);
        // Expected after the dialog, as the message follows the cancelled input. The text is
        // matched in its single-byte form, where \xfc is the u with two dots; the escape ends
        // there because l is no hexadecimal digit.
        responder.ExpectMessageBox(IDOK, "ohne g\xfcltigen Benutzernahmen");
        EXPECT_FALSE(program.doc.Initialize());
    }
    EXPECT_FALSE(program.doc.m_bInitialized);
    // PumpMessage returns FALSE once it takes the quit message from the queue, which is how the
    // posted end of the program becomes visible here.
    EXPECT_FALSE(program.app.PumpMessage()) << "the quit message is posted";
    EXPECT_EQ(program.app.ExitCode(), 0);
}

TEST(DocumentCoreTest, AStartWithoutFrameOrTreesFailsAndLogsWhatIsMissing) {
    struct Case {
        bool frame;
        bool trees;
        const char* text;
    };
    // Each row takes away just one of the two things, so the logged text must name that one. The
    // program is built anew inside the loop and no case inherits the other's state.
    for (const Case& c : {Case{false, true, "CVARDOManagerDoc::Initialize - Failed to get main frame"},
                          Case{true, false, "CVARDOManagerDoc::Initialize - Failed to get project tree view"}}) {
        TestProgram program;
        program.frame.withTrees = c.trees;
        if (!c.frame)
            program.app.SetMainFrame(nullptr);
        // Opened after the setup, so it holds what is logged from Initialize on.
        apptest::LogCapture log;
        EXPECT_FALSE(program.doc.Initialize());
        EXPECT_NE(log.Lines().find(c.text), std::string::npos) << c.text;
        EXPECT_FALSE(program.doc.m_bInitialized);
        EXPECT_EQ(program.doc.GetNetworkCollection(), nullptr);
    }
}

TEST(DocumentCoreTest, TheAccessRightIsTwoWithoutAConnection) {
    TestProgram program;
    // A firmware number alone doesn't make a connection: with 2600 entered on the unit, the right
    // stays 2 and the feature text stays empty.
    program.view.ConnectedUnit().m_nFirmwareVersion = 2600;
    EXPECT_EQ(program.doc.GetRightOfAccess(), 2);
    EXPECT_FALSE(program.doc.GetConnection());
    EXPECT_TRUE(program.doc.GetConnectedDeviceFeatureText().IsEmpty());
}

TEST(DocumentCoreTest, RemovingTheWorkspaceEmptiesTitleAndFileNameWithOrWithoutOne) {
    for (bool withWorkspace : {false, true}) {
        TestProgram program;
        program.Start();
        program.doc.SetTitle("old");
        program.app.SetWorkspaceFileName("/tmp/old.tbq");
        // Handed over as a raw pointer that the test neither keeps nor deletes; after the removal
        // the document must report no workspace.
        if (withWorkspace)
            program.doc.m_pWorkSpace = new CVARDOWorkSpace();
        // Any count above zero would do to make the tree one that holds items; it is set in both
        // rounds, so the tree is closed even when there was no workspace.
        program.frame.projectTree.items = 3;
        EXPECT_TRUE(program.doc.RemoveWorkSpace());
        EXPECT_EQ(program.doc.GetTitle(), "");
        EXPECT_EQ(program.app.GetWorkspaceFileName(), "");
        EXPECT_EQ(program.doc.GetWorkSpace(), nullptr);
        EXPECT_EQ(program.frame.projectTree.log.Count("CloseWorkspace"), 1) << "a tree that holds items is closed";
    }
}

TEST(DocumentCoreTest, TheDocumentIsAnAutomationServerThatNothingEmbeds) {
    TestProgram program;
    constexpr IID documentIid = com::MakeGuid("1960A340-0281-46F5-BE28-B3A882DA8344");
    void* object = nullptr;
    // GetIDispatch(FALSE) lends the pointer without adding a reference, while a successful
    // QueryInterface adds one. That one is given back by the Release below.
    ASSERT_EQ(program.doc.GetIDispatch(FALSE)->QueryInterface(documentIid, &object), S_OK);
    EXPECT_EQ(object, program.doc.GetIDispatch(FALSE));
    static_cast<IUnknown*>(object)->Release();
    // Its embedded item is made for whoever asks; nothing here does.
    std::unique_ptr<COleServerItem> item(program.doc.OnGetEmbeddedItem());
    EXPECT_NE(dynamic_cast<CVARDOManagerSrvrItem*>(item.get()), nullptr);
    EXPECT_EQ(program.doc.GetDocObjectServer(nullptr), nullptr);
    EXPECT_FALSE(AfxOleCanExitApp()) << "the document holds the application lock";
    EXPECT_EQ(program.doc.GetSize(), CSize(2700, 2000));
    // The test creates no such file: opening succeeds here by just remembering the path.
    EXPECT_TRUE(program.doc.OnOpenDocument("/tmp/x.tbq"));
    EXPECT_EQ(program.doc.m_strPathToOpen, "/tmp/x.tbq");
}

} // namespace

namespace {

// Two parallel columns: codes[i] is the code of names[i], so both must have the same length before
// one index is used for both.
struct UnitTable {
    CStringArray names;
    std::string codes;
};

// The getter comes in as a pointer to member, so the device table and the M-Bus table, whose
// getters share one signature, go through the same conversion.
void ReadTable(IVardo& vardo, HRESULT (IVardo::*call)(VARIANT*, SAFEARRAY**), UnitTable& table) {
    CComVariant names;
    SAFEARRAY* codes = nullptr;
    EXPECT_EQ((vardo.*call)(&names, &codes), S_OK);
    zuk::CStringUtility::CStringArrayFromVariant(table.names, names);
    zuk::DString bytes;
    zuk::CVariantUtilities::DStringFromSafeArray(bytes, codes);
    // The array belongs to the caller after the call, and its bytes have been taken over into the
    // string above.
    SafeArrayDestroy(codes);
    // Copied by length, so a code of value zero would not cut the table short.
    table.codes.assign(bytes.getstr(), static_cast<std::size_t>(bytes.laenge()));
}

TEST(DocumentUnitsTest, UnitTextsFindTheirCodesWithMBusWinningAndCaseCounting) {
    TestProgram program;
    {
        apptest::LogCapture log;
        // Before the start there are no unit tables to search, so even a common unit gives the
        // fallback '0' and a log line.
        EXPECT_EQ(program.doc.GetUnitCodeFromString("kWh"), '0');
        EXPECT_NE(log.Lines().find("CVARDOManagerDoc::GetUnitCodeFromString - Invalid count vardo units"),
                  std::string::npos);
    }
    program.Start();
    UnitTable device;
    UnitTable mbus;
    ReadTable(*program.doc.getVardo(), &IVardo::GetAllVardoUnits, device);
    ReadTable(*program.doc.getVardo(), &IVardo::GetAllMBusUnits, mbus);
    // The checks at the end use position 0 of both columns, so an empty table has to stop the test
    // here.
    ASSERT_GT(device.names.GetSize(), 0);
    ASSERT_EQ(static_cast<std::size_t>(device.names.GetSize()), device.codes.size());

    // A device unit that M-Bus does not name, one that both name, and texts of no table.
    int deviceOnly = -1;
    int shared = -1;
    int sharedMbus = -1;
    for (INT_PTR i = 0; i < device.names.GetSize(); ++i) {
        int inMbus = -1;
        // Runs on after a match, so a name that M-Bus holds twice ends with its last position.
        for (INT_PTR j = 0; j < mbus.names.GetSize(); ++j)
            if (mbus.names[j] == device.names[i])
                inMbus = static_cast<int>(j);
        if (inMbus < 0 && deviceOnly < 0)
            deviceOnly = static_cast<int>(i);
        // Equal codes are passed over, since they could not tell which table won. If no name
        // qualifies, shared stays -1 and the check below is skipped.
        if (inMbus >= 0 && device.codes[i] != mbus.codes[inMbus] && shared < 0)
            shared = static_cast<int>(i), sharedMbus = inMbus;
    }
    ASSERT_GE(deviceOnly, 0);
    // A name the device table holds twice keeps its last code.
    char deviceOnlyCode = 0;
    for (INT_PTR i = 0; i < device.names.GetSize(); ++i)
        if (device.names[i] == device.names[deviceOnly])
            deviceOnlyCode = device.codes[i];
    apptest::LogCapture log;
    EXPECT_EQ(program.doc.GetUnitCodeFromString(device.names[deviceOnly]), deviceOnlyCode);
    if (shared >= 0) {
        EXPECT_EQ(program.doc.GetUnitCodeFromString(device.names[shared]), mbus.codes[sharedMbus]);
    }
    EXPECT_EQ(program.doc.GetUnitCodeFromString("no such unit"), '0');
    // MakeUpper and MakeLower change the string in place, hence the copies. For "kWh" the two
    // spellings would be "KWH" and "kwh".
    for (CString otherCase :
         {CString(device.names[deviceOnly]).MakeUpper(), CString(device.names[deviceOnly]).MakeLower()}) {
        // A spelling that equals the original, or that is a unit of its own in the map, says
        // nothing about case and is left out.
        if (otherCase != device.names[deviceOnly] && program.doc.GetUnitMap()->count(otherCase) == 0) {
            EXPECT_EQ(program.doc.GetUnitCodeFromString(otherCase), '0') << "case counts";
        }
    }
    EXPECT_EQ(log.Lines().find("Invalid count vardo units"), std::string::npos);

    // The device table alone, first position first.
    EXPECT_EQ(program.doc.GetVardoUnitText(device.codes[0]), device.names[0]);
    EXPECT_EQ(program.doc.GetVardoUnitCode(device.names[0]), device.codes[0]);
    // The number 0, not the character '0' that GetUnitCodeFromString gives for an unknown text.
    EXPECT_EQ(program.doc.GetVardoUnitCode("no such unit"), 0);
    // And the program's instructions see the same through the lookup.
    EXPECT_EQ(CVARDOInstructionLookup::UnitCode(device.names[deviceOnly]), static_cast<BYTE>(device.codes[deviceOnly]));
}

} // namespace
