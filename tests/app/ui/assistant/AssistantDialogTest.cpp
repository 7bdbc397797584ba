// The assistant's frame: how it opens, its buttons and the chain over the pages, the page
// protocol dispatched by class, the auto-start box, quitting, and the watch over the connection.
#include "AssistantFixture.h"

#include "ApiCoreHandlers.h"

#include "afxwin/testing/WindowTesting.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/ui/Resource.h"
#include "app/ui/assistant/CVARDOAssistantPropPage.h"
#include "app/ui/assistant/CVARDOProjectPropPage.h"
#include "app/ui/assistant/CVARDONewWorkSpacePropPage.h"
#include "app/ui/framework/NewWorkspaceFile.h"
#include "com/CComVariant.h"

#include <QtTest/QTest>

#include <fstream>

namespace assistanttest {
namespace {

using afxwin::ModalKind;

// Only the opening words of the question, so the shared matcher that looks for a part inside the
// message text can find it whatever follows the product name.
constexpr const char* kQuitQuestion = "Wollen Sie wirklich Anwendungs-Assistent beenden";
// Compared with the whole message text, so this constant has to match to the last character. The
// umlaut is a single byte, and the hex escape ends before the t because t is no hex digit.
constexpr const char* kConnectionLost = "Die Verbindung zum Ger\xE4t im Anwendungs-Assistent wurde beendet!";

class AssistantDialog : public AssistantTest {
protected:
    // Through the device pages to the programming page on the detailed path.
    void WalkDetailedPath(CVARDOAppAssistantDlg& assistant) {
        // StartNewWorkspace leaves the workspace page open with its fields filled, so the first
        // click on Next is the one that leaves that page. After it the project and building names
        // are typed on whichever page is active, which ties each Type to the Next before it.
        // WalkToProgramming takes over once the building page is passed.
        StartNewWorkspace(assistant, "AnlageNord", Folder("workspace").c_str());
        Click(assistant, IDC_VARDO_ASSISTANT_NEXT);
        Type(assistant, IDC_VARDO_PROJECT_NAME, "Projekt Nord");
        Click(assistant, IDC_VARDO_ASSISTANT_NEXT);
        Type(assistant, IDC_VARDO_BUILDING_NAME, "Haus A");
        Click(assistant, IDC_VARDO_ASSISTANT_NEXT);
        WalkToProgramming(assistant);
    }
    // A variant that the call leaves empty or fills with another type counts as not connected, so
    // a failing query reads as false and not as a stale true.
    bool Connected(IVardoConnection& connection) {
        CComVariant answer;
        connection.Connected(&answer);
        return answer.vt == VT_BOOL && answer.boolVal != VARIANT_FALSE;
    }
};

// Runs the assistant through the frame's own command instead of building the dialog in the test,
// so the dialog has to be found again from its window handle.
TEST_F(AssistantDialog, TheFrameCommandOpensTheStartPageAloneAndBeendenClosesAtOnce) {
    // Registered before the command runs: the dialog is modal and the steps inside the handler are
    // what closes it, so nothing after the call could drive it.
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        auto* assistant = dynamic_cast<CVARDOAppAssistantDlg*>(CWnd::FromHandlePermanent(shown));
        ASSERT_NE(assistant, nullptr);
        afxwin::testing::SaveScreenshot(shown, "CVARDOAppAssistantDlg-start");
        CString caption;
        assistant->GetWindowText(caption);
        EXPECT_EQ(caption, "Anwendungs-Assistent - Schritt 1");
        // The chain starts with the start page alone. The second page appears when one of the two
        // radio buttons is chosen, which is why Next is still off here and neither radio is
        // checked.
        EXPECT_EQ(assistant->GetSheet().GetPageCount(), 1);
        CPropertyPage* start = assistant->GetSheet().GetActivePage();
        ASSERT_EQ(ClassOf(start), "CVARDOAssistantPropPage");
        for (int radio : {IDC_VARDO_ASSISTANT_DETAILED, IDC_VARDO_ASSISTANT_QUICK})
            EXPECT_EQ(start->IsDlgButtonChecked(radio), static_cast<UINT>(BST_UNCHECKED)) << radio;
        for (int button :
             {IDC_VARDO_ASSISTANT_APPLY, static_cast<int>(IDOK), IDC_VARDO_ASSISTANT_BACK, IDC_VARDO_ASSISTANT_NEXT})
            EXPECT_FALSE(Enabled(*assistant, button)) << button;
        EXPECT_NE(assistant->GetDlgItem(CVARDOAppAssistantDlg::kSplitterId), nullptr);
        Click(*assistant, IDCANCEL);
    });
    EXPECT_TRUE(frame.StartApplicationAssistant());
    // The one request is the assistant itself. Had Beenden asked its question with a single page
    // in the sheet, that message box would have been counted as a second request.
    EXPECT_EQ(responder.Requests().size(), 1u);
}

// Chooses detailed, detailed again and then quick. The count stays at 2 throughout, so a choice
// replaces the page behind the start page and does not add another one behind it.
TEST_F(AssistantDialog, EachChoiceOnTheStartPageRebuildsTheChainBehindIt) {
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        CPropertyPage* start = dialog.GetSheet().GetActivePage();
        Click(*start, IDC_VARDO_ASSISTANT_DETAILED);
        // Kept for a comparison of pointers and not to be dereferenced after the next click, since
        // the rebuild puts another page object at index 1.
        CPropertyPage* first = dialog.GetSheet().GetPage(1);
        Click(*start, IDC_VARDO_ASSISTANT_DETAILED);
        EXPECT_EQ(dialog.GetSheet().GetPageCount(), 2);
        EXPECT_NE(dialog.GetSheet().GetPage(1), first);
        EXPECT_EQ(ClassOf(dialog.GetSheet().GetPage(1)), "CVARDOWorkspacePropPage");
        EXPECT_EQ(dialog.m_bDetailed, 1);
        EXPECT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_NEXT));
        Click(*start, IDC_VARDO_ASSISTANT_QUICK);
        EXPECT_EQ(dialog.GetSheet().GetPageCount(), 2);
        EXPECT_EQ(ClassOf(dialog.GetSheet().GetPage(1)), "CVARDONewWorkSpacePropPage");
        EXPECT_EQ(dialog.m_bDetailed, 0);
        // Next always passes the start page, which keeps "Weiter >" on.
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        EXPECT_EQ(dialog.GetSheet().GetActiveIndex(), 1);
        EXPECT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_NEXT));
        EXPECT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_BACK));
        CString caption;
        Click(dialog, IDC_VARDO_ASSISTANT_BACK);
        dialog.GetWindowText(caption);
        EXPECT_EQ(caption, "Anwendungs-Assistent - Schritt 1");
        EXPECT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_NEXT));
        EXPECT_FALSE(Enabled(dialog, IDC_VARDO_ASSISTANT_BACK));
        // The expected answer is registered before the click, because the question is modal and is
        // answered while the click is still being handled. Cancel leaves the dialog window alive,
        // and OK further down ends the run.
        ExpectMessage(kQuitQuestion, IDCANCEL);
        Click(dialog, IDCANCEL);
        EXPECT_TRUE(::IsWindow(dialog.m_hWnd)) << "two pages: Beenden asks";
        ExpectMessage(kQuitQuestion, IDOK);
        Click(dialog, IDCANCEL);
    });
}

// Covers the complete detailed chain, the state of the buttons at its end, and what happens to the
// connection when the user first declines and then confirms quitting.
TEST_F(AssistantDialog, WeiterThroughTheDevicePagesReachesTheProgrammingPageOfTheDetailedChain) {
    // Declared outside the run so that this reference outlives the dialog. The checks after the
    // run need the connection object to still exist.
    CComPtr<IVardoConnection> connection;
    CVARDOAppAssistantDlg assistant(nullptr);
    const INT_PTR result = Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        WalkDetailedPath(dialog);
        CVARDOTreePropSheetEx& sheet = dialog.GetSheet();
        // 22 pages have the indexes 0 to 21, so the active page is the last one. There the OK
        // button comes on and Next goes off.
        EXPECT_EQ(sheet.GetPageCount(), 22);
        EXPECT_EQ(sheet.GetActiveIndex(), 21);
        EXPECT_TRUE(Enabled(dialog, IDOK));
        EXPECT_FALSE(Enabled(dialog, IDC_VARDO_ASSISTANT_NEXT));
        const char* chain[] = {
            "CVARDOAssistantPropPage",        "CVARDOWorkspacePropPage",        "CVARDOProjectPropPage",
            "CVARDOBuildingPropPage",         "CVARDODeviceFindPropPage",       "CVARDODevicePropPage",
            "CVARDOConnectionTcpIpPropPage",  "CVARDODeviceInfoPropPage",       "CVARDOEditTempSensorPropPage",
            "CVARDOEditADConverterPropPage",  "CVARDOEditCounterPropPage",      "CVARDOEditStatusPropPage",
            "CVARDOEditRelayPropPage",        "CVARDOEditPasswordPropPage",     "CVARDOEditEmailTargetsPropPage",
            "CVARDOEditTcpIpTargetsPropPage", "CVARDOEditPhoneTargetsPropPage", "CVARDOEditTimePropPage",
            "CVARDOEditErrorStatePropPage",   "CVARDOEditRouterPropPage",       "CVARDOEditModemPropPage",
            "CVARDOEditProgrammingPropPage"};
        // Checks class names by position, so a page inserted, dropped or moved in the chain shows
        // up at its index. The indexes 19 and 20 used by the protocol test below rely on this same
        // order.
        for (int i = 0; i < 22; ++i)
            EXPECT_EQ(ClassOf(sheet.GetPage(i)), chain[i]) << i;
        // Going back and on again below the furthest page keeps "Weiter >"; on a complete
        // chain every Next leaves it off.
        Click(dialog, IDC_VARDO_ASSISTANT_BACK);
        EXPECT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_NEXT));
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        EXPECT_EQ(sheet.GetActiveIndex(), 21);
        EXPECT_FALSE(Enabled(dialog, IDC_VARDO_ASSISTANT_NEXT));
        EXPECT_EQ(sheet.GetPageCount(), 22);
        // From page 2 on "Beenden" asks; "Nein" keeps every page and the connection that the
        // TCP/IP page opened, "Ja" lets the connection go.
        connection = dialog.GetConnection();
        ASSERT_TRUE(connection);
        ExpectMessage(kQuitQuestion, IDCANCEL);
        Click(dialog, IDCANCEL);
        EXPECT_EQ(sheet.GetPageCount(), 22);
        // The same object, not merely some connection: declining must neither close it nor replace
        // it.
        EXPECT_EQ(dialog.GetConnection(), connection);
        ExpectMessage(kQuitQuestion, IDOK);
        Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    ASSERT_TRUE(connection);
    // The test still holds a reference, so the object cannot have gone away by itself. A false
    // answer here therefore shows that quitting disconnected it and did not just release a
    // pointer.
    EXPECT_FALSE(Connected(*connection));
    // A cancelled run hands no workspace path to the caller, although the pages had collected one.
    EXPECT_TRUE(assistant.m_strWorkSpacePath.IsEmpty());
}

// Leads the workspace page through refusal and acceptance: Next stays off without a name, is
// stopped by a name already present in the folder, and goes on with a free one.
TEST_F(AssistantDialog, TheWorkspacePageKeepsTheUserWithoutANameOrOverAnExistingWorkspace) {
    const std::string folder = Folder("vorhanden");
    // Creates the conflict for the name AnlageNord. The stream is a temporary, so the file is
    // written and closed at the end of this statement, before the dialog can look for it.
    std::ofstream(folder + "/AnlageNord.tbq") << "<Device_Manager/>";
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        StartNewWorkspace(dialog, "", folder.c_str());
        EXPECT_FALSE(Enabled(dialog, IDC_VARDO_ASSISTANT_NEXT)) << "no name, no Weiter";
        int keepNext = 0;
        // Asks the page check directly, since with Next switched off there is no click that could
        // reach it.
        EXPECT_FALSE(dialog.CheckActivePageData(keepNext));
        Type(dialog, IDC_VARDO_WORKSPACE_NAME, "AnlageNord");
        EXPECT_EQ(dialog.GetSheet().GetWorkSpacePath(), CString(folder.c_str()));
        ExpectMessage("", IDCANCEL);
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        // Still the start page and the workspace page: the declined message must not append the
        // project page.
        EXPECT_EQ(dialog.GetSheet().GetPageCount(), 2);
        Type(dialog, IDC_VARDO_WORKSPACE_NAME, "AnlageSued");
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        EXPECT_EQ(ClassOf(dialog.GetSheet().GetActivePage()), "CVARDOProjectPropPage");
        EXPECT_EQ(dynamic_cast<CVARDOProjectPropPage&>(*dialog.GetSheet().GetActivePage()).m_path.GetValueText(),
                  CString(folder.c_str()));
        // The project page was appended once: its Next applied the workspace page to the model.
        EXPECT_EQ(dialog.GetWorkSpace()->GetName(), "AnlageSued");
        EXPECT_EQ(dialog.GetWorkSpace()->GetPath(), CString(folder.c_str()));
        Click(dialog, IDC_VARDO_ASSISTANT_BACK);
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        // Three pages, not four: going back and on again from the workspace page reuses the
        // project page that the first Next appended.
        EXPECT_EQ(dialog.GetSheet().GetPageCount(), 3);
        ExpectMessage(kQuitQuestion, IDOK);
        Click(dialog, IDCANCEL);
    });
}

// The same conflict and reuse checks for the quick path, where the folder is preset and the page
// after the workspace step is the device search.
TEST_F(AssistantDialog, TheQuickWorkspaceStepStartsInTheTemporaryFolderAndAppendsTheSearchOnce) {
    const std::string folder = Folder("schnell");
    std::ofstream(folder + "/AnlageNord.tbq") << "<Device_Manager/>";
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        Click(*dialog.GetSheet().GetActivePage(), IDC_VARDO_ASSISTANT_QUICK);
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        auto* page = dynamic_cast<CVARDONewWorkSpacePropPage*>(dialog.GetSheet().GetActivePage());
        ASSERT_NE(page, nullptr);
        CString caption;
        dialog.GetWindowText(caption);
        EXPECT_EQ(caption, "Anwendungs-Assistent - Schritt 2 von 12");
        const CString temporary = vardo::TemporaryWorkspaceFolder();
        EXPECT_EQ(page->m_path.GetValueText(), temporary);
        // The model already holds the temporary folder before anything is typed, so the preset
        // does not wait for Next to be applied.
        EXPECT_EQ(dialog.GetWorkSpace()->GetPath(), temporary);
        afxwin::testing::SaveScreenshot(dialog.m_hWnd, "CVARDONewWorkSpacePropPage-assistant");
        Type(dialog, IDC_VARDO_NEW_WORKSPACE_FOLDER, folder.c_str());
        Type(dialog, IDC_VARDO_WORKSPACE_NAME, "AnlageNord");
        EXPECT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_NEXT));
        Type(dialog, IDC_VARDO_WORKSPACE_NAME, "");
        EXPECT_FALSE(Enabled(dialog, IDC_VARDO_ASSISTANT_NEXT)) << "no name, no Weiter";
        Type(dialog, IDC_VARDO_WORKSPACE_NAME, "AnlageNord");
        EXPECT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY)) << "the entry differs from the workspace";
        ExpectMessage("Es existiert bereits ein Arbeitsbereich", IDCANCEL);
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        // Comparing the pointers shows that the refused step kept the very page object with its
        // entries, and not a fresh page of the same class.
        EXPECT_EQ(dialog.GetSheet().GetActivePage(), page) << "the step is kept";
        EXPECT_EQ(dialog.GetSheet().GetPageCount(), 2);
        Type(dialog, IDC_VARDO_WORKSPACE_NAME, "AnlageSued");
        Type(dialog, IDC_VARDO_WORKSPACE_DESCRIPTION, "Pumpen");
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        EXPECT_EQ(ClassOf(dialog.GetSheet().GetActivePage()), "CVARDODeviceFindPropPage");
        // Next has applied the page to the model: name, description and folder all differ now from
        // the preset state, and the sheet reports the same folder as the workspace.
        EXPECT_EQ(dialog.GetWorkSpace()->GetName(), "AnlageSued");
        EXPECT_EQ(dialog.GetWorkSpace()->GetDescription(), "Pumpen");
        EXPECT_EQ(dialog.GetWorkSpace()->GetPath(), CString(folder.c_str()));
        EXPECT_EQ(dialog.GetSheet().GetWorkSpacePath(), CString(folder.c_str()));
        Click(dialog, IDC_VARDO_ASSISTANT_BACK);
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        EXPECT_EQ(dialog.GetSheet().GetPageCount(), 3) << "the search page once";
        ExpectMessage(kQuitQuestion, IDOK);
        Click(dialog, IDCANCEL);
    });
}

// The last device pages of the chain: the changed status and the apply reach each by its index
// and as the active page, as its row of the protocol says. The device's requests show each apply.
struct DispatchCase {
    // Position in the complete 22-page chain of the detailed path, so it is valid only after
    // WalkDetailedPath.
    int index;
    const char* page;
    // Control that receives the text. Typing into it is what turns the page's changed status from
    // 0 to 1.
    int edit;
    const char* text;
    // Request code the device sees when this page is applied. Counting requests with it tells an
    // apply of this page from other traffic.
    std::uint16_t written;
};

// Runs the router and the modem page through the same steps: change, apply by index, apply as the
// active page, and a check of the changed status in between.
TEST_F(AssistantDialog, TheProtocolReachesTheRouterAndModemPagesByIndexAndAsTheActivePage) {
    const DispatchCase cases[] = {
        {19, "CVARDOEditRouterPropPage", IDC_VARDO_ROUTER_PORT, "1502", 129},
        {20, "CVARDOEditModemPropPage", IDC_VARDO_MODEM_PIN, "4711", sim::kModemIdentityRecord},
    };
    // Set up before the walk, because the way to the programming page at index 21 passes both
    // pages.
    AnswerRouterAndModem(device);
    // Counts the requests with one code from a given position in the device's log on. If 40
    // requests were logged before and 43 now, the entries 40 to 42 are looked at, so earlier
    // traffic with the same code does not disturb the count.
    const auto sentSince = [&](std::uint16_t code, std::size_t from) {
        const std::vector<sim::SimFrame> requests = device.Requests();
        std::size_t count = 0;
        for (std::size_t index = from; index < requests.size(); ++index)
            count += requests[index].code == code ? 1 : 0;
        return count;
    };
    // Replaces the handler for one code by a reply with the given result and no payload. The
    // lambda copies the result, because it is called long after this helper has returned.
    const auto answer = [&](std::uint16_t code, std::uint16_t result) {
        device.SetHandler(code, [result](const sim::SimFrame&, sim::DeviceState&) -> std::optional<sim::SimReply> {
            return sim::SimReply{result, {}};
        });
    };
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        WalkDetailedPath(dialog);
        CVARDOTreePropSheetEx& sheet = dialog.GetSheet();
        for (const DispatchCase& c : cases) {
            ASSERT_EQ(ClassOf(sheet.GetPage(c.index)), c.page);
            // Has to come before Type, which looks for the control on the active page.
            ASSERT_TRUE(sheet.SetActivePage(c.index));
            EXPECT_EQ(dialog.GetChangedStatusAt(c.index), 0) << c.page;
            Type(dialog, c.edit, c.text);
            EXPECT_EQ(dialog.GetChangedStatusAt(c.index), 1) << c.page;
            EXPECT_EQ(dialog.GetActivePageChangedStatus(), 1) << c.page;
            answer(c.written, 0);
            std::size_t before = device.Requests().size();
            EXPECT_EQ(dialog.ApplyPageAt(c.index), 0) << c.page;
            EXPECT_EQ(sentSince(c.written, before), 1u) << c.page;
            // "Übernehmen" applies the active page by its own column of the row.
            answer(c.written, 1);
            // Taken anew so that the request of the apply by index just above is not counted a
            // second time.
            before = device.Requests().size();
            // Sends the command itself instead of clicking. A disabled button ignores a mouse
            // click, and this step must reach the handler whatever state the button is in.
            dialog.SendMessage(WM_COMMAND, MAKELONG(IDC_VARDO_ASSISTANT_APPLY, BN_CLICKED), 0);
            EXPECT_EQ(sentSince(c.written, before), 1u) << c.page;
            EXPECT_FALSE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY)) << c.page;
            EXPECT_EQ(dialog.GetChangedStatusAt(c.index), 0) << c.page;
        }
        // The start page and the positions outside the chain give 0.
        EXPECT_EQ(dialog.GetChangedStatusAt(0), 0);
        // 22 is one past the last index 21, and -1 lies before the first. Both must give 0 without
        // touching a page.
        EXPECT_EQ(dialog.ApplyPageAt(22), 0);
        EXPECT_EQ(dialog.GetChangedStatusAt(-1), 0);
        // Starts at a value the call is not expected to leave, so the 1 found afterwards must have
        // been written by the check.
        int keepNext = -1;
        ASSERT_TRUE(sheet.SetActivePage(0));
        EXPECT_TRUE(dialog.CheckActivePageData(keepNext));
        EXPECT_EQ(keepNext, 1);
        ExpectMessage(kQuitQuestion, IDOK);
        Click(dialog, IDCANCEL);
    });
}

// Follows the stored setting through its three states: absent, 0 and 1.
TEST_F(AssistantDialog, TheAutoStartBoxWritesZeroAndOneAndTheDefaultStaysUntilThen) {
    // The default of -1 marks an entry that does not exist. The cast is needed because the profile
    // call returns an unsigned number, which would not compare equal to -1 as an int.
    const auto stored = [&] { return static_cast<int>(app.GetProfileInt("Settings", "AutoStartAppAssistant", -1)); };
    ASSERT_EQ(stored(), -1);
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        // With nothing stored the dialog works with 5, which shows as a checked box. Opening it
        // must not write that value back, hence the second look at the store.
        EXPECT_EQ(dialog.m_nAutoStart, 5);
        EXPECT_EQ(dialog.m_autoStart.GetCheck(), BST_CHECKED);
        EXPECT_EQ(stored(), -1);
        Click(dialog, IDC_VARDO_ASSISTANT_AUTO_START);
        EXPECT_EQ(stored(), 0);
        Click(dialog, IDC_VARDO_ASSISTANT_AUTO_START);
        EXPECT_EQ(stored(), 1);
        // No question is expected here: the sheet still has its single start page, so Cancel
        // closes at once.
        Click(dialog, IDCANCEL);
    });
    // The dialog's placement is kept under its own section.
    EXPECT_FALSE(app.GetProfileString("VARDOAppAssistantDlg", CVARDOResizableState::kPlacementEntry).IsEmpty());
}

// Uses a device that stops answering one request code to make the connection watch fail, then
// checks for one message, a dropped connection and silence afterwards.
TEST_F(AssistantDialog, AFailedEchoDropsTheConnectionOnceAndSaysSoOnce) {
    CComPtr<IVardoConnection> connection = Connect();
    ASSERT_TRUE(connection);
    // Injected after Connect, so the login goes through undisturbed and the fault first meets the
    // running watch.
    device.InjectFault(100, {sim::FaultKind::NoAnswer, -1, 0});
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        dialog.SetConnection(connection);
        EXPECT_NE(dialog.m_nEchoTimer, 0u);
        int notices = 0;
        // The handler answers the notice itself and counts it. The counter lives in the enclosing
        // lambda, which is still running while the notice is shown.
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND notice) {
            ++notices;
            EXPECT_EQ(devicedoc::MessageText(notice), kConnectionLost);
            CWnd::FromHandle(notice)->SendMessage(WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
        });
        // Runs the event loop while waiting, without which the echo timer could not tick. It
        // returns as soon as the notice has been counted, and 20 seconds is just the upper limit.
        EXPECT_TRUE(QTest::qWaitFor([&] { return notices > 0; }, 20000));
        EXPECT_EQ(notices, 1);
        EXPECT_FALSE(dialog.GetConnection());
        // The dialog has let go of its pointer, and the test's own reference shows that the
        // connection itself was closed as well.
        EXPECT_FALSE(Connected(*connection));
        // Three more ticks of the scaled clock find no connection and say nothing.
        QTest::qWait(3 * static_cast<int>(CVARDOAppAssistantDlg::kEchoPeriod) / 20);
        EXPECT_EQ(notices, 1);
        Click(dialog, IDCANCEL);
    });
    // The device serves one connection at a time: a new one logs in only once the first is closed.
    device.ClearFaults();
    EXPECT_TRUE(Connect());
    EXPECT_EQ(device.ConnectionsAccepted(), 2u);
}

// Offers the dialog a closed connection while it holds a live one. The watch stops, yet the live
// connection stays in place.
TEST_F(AssistantDialog, AConnectionThatIsNotConnectedStopsTheWatchAndKeepsTheHeldOne) {
    CComPtr<IVardoConnection> closed = Connect();
    ASSERT_TRUE(closed);
    CComVariant answer;
    // Closed before the next Connect, because the device serves one connection at a time. The
    // object stays alive through the pointer and serves as the connection that is not connected.
    closed->Disconnect(&answer);
    CComPtr<IVardoConnection> held = Connect();
    ASSERT_TRUE(held);
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        dialog.SetConnection(held);
        EXPECT_NE(dialog.m_nEchoTimer, 0u);
        dialog.SetConnection(closed);
        EXPECT_EQ(dialog.m_nEchoTimer, 0u);
        EXPECT_EQ(dialog.GetConnection(), held);
        EXPECT_TRUE(dialog.IsDeviceConnected());
        // The close box lets the held connection go before the dialog ends.
        dialog.SendMessage(WM_CLOSE);
    });
    EXPECT_FALSE(Connected(*held));
    EXPECT_TRUE(Connect());
    // Three logins in all: the one closed at the start, the held one, and the one just made, which
    // shows that the held one was given up.
    EXPECT_EQ(device.ConnectionsAccepted(), 3u);
}

} // namespace
} // namespace assistanttest
