// The dialogs and the sheet that the document opens, each shown from its template with the values
// the document hands in: a screenshot of each, the fields showing those values, and OK bringing
// back what the user typed.
#include "DocumentTestSupport.h"

#include "afxwin/dialogs/DialogNavigation.h"
#include "afxwin/resource/DialogBuilder.h"
#include "afxwin/resource/ResourceTypes.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/model/CVARDOBuilding.h"
#include "app/model/CVARDOProject.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/connection/CNYXUserDialog.h"
#include "app/ui/dialogs/workspace/CVARDOBuildingPropertyDlg.h"
#include "app/ui/dialogs/workspace/CVARDOChannelGraphicDlg.h"
#include "app/ui/dialogs/connection/CVARDODevicePropertyDlg.h"
#include "app/ui/dialogs/workspace/CVARDONetworkPropertyDlg.h"
#include "app/ui/dialogs/workspace/CVARDONetworksDlg.h"
#include "app/ui/dialogs/device/CVARDOPortsDefinitionDlg.h"
#include "app/ui/dialogs/workspace/CVARDOProjectPropertyDlg.h"
#include "app/ui/dialogs/connection/CVARDOTroviboxNameDlg.h"
#include "app/ui/dialogs/workspace/CVARDOWorkSpacePropertyDlg.h"
#include "app/ui/pages/newelement/CVARDONewElementPropertySheet.h"
#include "app/ui/pages/newelement/CVARDONewProjectPropPage.h"
#include "app/ui/assistant/CVARDONewWorkSpacePropPage.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using afxwin::ModalKind;
using afxwin::testing::ModalResponder;
using afxwin::testing::SaveScreenshot;
using afxwin::testing::WidgetOf;
using apptest::G;

// What a control shows: an edit's text, or "0"/"1" for a check box.
struct Field {
    // The number is looked up in whichever dialog or page is being checked, so it has to be unique
    // just within that one.
    int id;
    CString shown;
    // Off by default, so a list entry of number and text alone is compared as text.
    bool check = false;
};

// Brings both kinds of control to one comparable string, so that a single EXPECT_EQ serves for
// edits and check boxes.
CString Shown(HWND dialog, const Field& field) {
    // Without the control the check box query would report "not checked" and pass for "0"; the
    // text path is taken instead.
    if (field.check && ::GetDlgItem(dialog, field.id) != nullptr)
        return ::IsDlgButtonChecked(dialog, field.id) == BST_CHECKED ? "1" : "0";
    return doctest::ItemText(dialog, field.id);
}

// The number of the template a dialog or page of class D is built from.
template <class D>
UINT TemplateOf() {
    // Decided at compile time: a dialog without GetTemplateId still compiles, because the branch
    // for pages is dropped for it.
    if constexpr (std::is_base_of_v<CPropertyPage, D>) {
        return D().GetTemplateId();
    } else {
        // Deriving from the dialog gives access to its template number, which is then read from an
        // object that never opens a window.
        struct Opened : D {
            UINT Id() const { return this->m_nIDTemplate; }
        };
        return Opened().Id();
    }
}

// Every control of the dialog lies inside its client area, and no two overlap; a group box
// frames the controls inside it and is left out of the comparison.
void ExpectLaidOut(HWND dialog, const char* name) {
    CRect client;
    ::GetClientRect(dialog, &client);
    std::vector<std::pair<int, CRect>> items;
    // Walks the direct children one sibling at a time; controls nested deeper are not visited.
    for (CWnd* child = CWnd::FromHandle(dialog)->GetWindow(GW_CHILD); child != nullptr;
         child = child->GetWindow(GW_HWNDNEXT)) {
        const HWND item = child->m_hWnd;
        // A control also counts as invisible while its dialog is hidden, so the check means
        // something only once the dialog is up.
        if (!::IsWindowVisible(item))
            continue;
        // The button kind is a value within the type bits, not a flag of its own, so the style is
        // masked before it is compared.
        if (child->GetClassName() == "Button" && (child->GetStyle() & BS_TYPEMASK) == BS_GROUPBOX)
            continue;
        CRect rect;
        ::GetWindowRect(item, &rect);
        ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
        // The right and bottom edges are exclusive. In a client area 200 wide, a control from 150
        // to 200 fits and one from 150 to 201 does not; the top left corner must lie strictly
        // before both far edges.
        EXPECT_TRUE(client.PtInRect(rect.TopLeft()) && rect.right <= client.right && rect.bottom <= client.bottom)
            << name << ": control " << ::GetDlgCtrlID(item) << " leaves the dialog";
        // Each control is compared with those met before it, so a pair is reported once and not
        // twice.
        for (const auto& [id, other] : items) {
            CRect common;
            // Touching edges are no overlap: 10 to 50 beside 50 to 90 gives an empty intersection.
            EXPECT_FALSE(common.IntersectRect(&rect, &other))
                << name << ": controls " << ::GetDlgCtrlID(item) << " and " << id << " overlap";
        }
        // Added after the comparison, or the control would overlap itself.
        items.emplace_back(::GetDlgCtrlID(item), rect);
    }
}

// Opens the dialog through `open` (its DoModal) and, once it shows: writes its screenshot, checks
// the fields and the layout, types `typed` into the control `typedInto` (none: 0) and presses OK.
INT_PTR ShowTypeAndAccept(const char* name, const std::function<INT_PTR()>& open, const std::vector<Field>& fields,
                          int typedInto, const CString& typed) {
    // Has to be in place before open is called, because DoModal returns only when the dialog has
    // been closed.
    ModalResponder responder;
    // Capturing by reference is sound here: the callback runs inside open, while the arguments and
    // locals of this function are still alive.
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND dialog) {
        EXPECT_FALSE(SaveScreenshot(dialog, name).empty()) << name;
        ExpectLaidOut(dialog, name);
        // Compared before anything is typed, so the values seen are the ones handed in.
        for (const Field& field : fields)
            EXPECT_EQ(Shown(dialog, field), field.shown) << name << ": control " << field.id;
        if (typedInto != 0)
            doctest::TypeInto(dialog, typedInto, typed);
        // Pressed last, since OK is what carries the typed text back into the dialog's members.
        QTest::mouseClick(WidgetOf(::GetDlgItem(dialog, IDOK)), Qt::LeftButton);
    });
    return open();
}

// Each test gets a new program, so names and paths set in one do not reach the next.
class DocumentDialogsTest : public ::testing::Test {
protected:
    doctest::TestProgram program; // the application and the document the base dialog looks for
};

// The three dialogs follow one pattern: the member is set before opening, must appear in the edit,
// and must hold the typed text after OK. Typing replaces the proposal and does not append to it:
// "tester" becomes "Abc".
TEST_F(DocumentDialogsTest, TheNameDialogsShowTheProposalAndGiveBackTheTypedName) {
    CNYXUserDialog user;
    user.m_strUserName = "tester";
    EXPECT_EQ(ShowTypeAndAccept(
                  "CNYXUserDialog", [&] { return user.DoModal(); }, {{IDC_NYX_USER_NAME, "tester"}}, IDC_NYX_USER_NAME,
                  "Abc"),
              IDOK);
    EXPECT_EQ(user.m_strUserName, "Abc");

    CVARDOTroviboxNameDlg device;
    // The slash and the underscores must come through to the edit unchanged.
    device.m_strName = "Davovizadeva_TCP/IP_3";
    EXPECT_EQ(ShowTypeAndAccept(
                  "CVARDOTroviboxNameDlg", [&] { return device.DoModal(); },
                  {{IDC_VARDO_TROVIBOX_NAME, "Davovizadeva_TCP/IP_3"}}, IDC_VARDO_TROVIBOX_NAME, "Heizzentrale_Sued"),
              IDOK);
    EXPECT_EQ(device.m_strName, "Heizzentrale_Sued");

    CVARDONetworksDlg networks;
    networks.m_strName = "Alle Netze";
    EXPECT_EQ(ShowTypeAndAccept(
                  "CVARDONetworksDlg", [&] { return networks.DoModal(); }, {{IDC_VARDO_NETWORKS_NAME, "Alle Netze"}},
                  IDC_VARDO_NETWORKS_NAME, "Areal Ost"),
              IDOK);
    EXPECT_EQ(networks.m_strName, "Areal Ost");
}

// Each dialog and page the document opens is built from a template of its own number, with its
// caption, and its fields on their numbers.
TEST_F(DocumentDialogsTest, EachDialogLiesOnItsOwnTemplateWithItsFieldsNumbered) {
    struct Case {
        const char* name;
        UINT templateId;
        // The number the class is held to. It is also used to find the template, so a class with a
        // wrong number fails without hiding whether the template itself exists.
        UINT expected;
        CString caption;
        // Numbers of controls that must be in the template; an empty list leaves just the number
        // and the caption to be checked.
        std::vector<UINT> fields;
    };
    const Case cases[] = {
        {"CNYXUserDialog", TemplateOf<CNYXUserDialog>(), 685, "Benutzername eingeben", {}},
        {"CVARDOTroviboxNameDlg", TemplateOf<CVARDOTroviboxNameDlg>(), 383, G("Geräte Name"), {}},
        {"CVARDOWorkSpacePropertyDlg", TemplateOf<CVARDOWorkSpacePropertyDlg>(), 137, "Arbeitsbereich Eigenschaften",
         {1005, 1002, 1003}},
        {"CVARDOProjectPropertyDlg", TemplateOf<CVARDOProjectPropertyDlg>(), 138, "Projekt Eigenschaften", {1004, 1006}},
        {"CVARDOBuildingPropertyDlg", TemplateOf<CVARDOBuildingPropertyDlg>(), 139, G("Gebäude Eigenschaften"),
         {1007, 1008, 1042, 1043, 1044, 1045, 1046}},
        {"CVARDODevicePropertyDlg", TemplateOf<CVARDODevicePropertyDlg>(), 140, "TCP/IP Eigenschaften",
         {IDC_VARDO_DEVICE_NAME, IDC_VARDO_DEVICE_DEFAULT_IP, IDC_VARDO_DEVICE_DHCP, IDC_VARDO_DEVICE_MAC}},
        {"CVARDONetworkPropertyDlg", TemplateOf<CVARDONetworkPropertyDlg>(), 323, "Netzwerkeigenschaften", {1475, 1122}},
        {"CVARDONetworksDlg", TemplateOf<CVARDONetworksDlg>(), 481, "Netzwerke", {1980}},
        {"CVARDONewProjectPropPage", TemplateOf<CVARDONewProjectPropPage>(), 173, "Projekte",
         {1004, 1006, 1096, 1038, 1039}},
        {"CVARDONewWorkSpacePropPage", TemplateOf<CVARDONewWorkSpacePropPage>(), 174, "Arbeitsbereiche", {1002, 1003}},
    };
    // Works on the template data alone: no dialog is opened, and so no responder is needed.
    for (const Case& c : cases) {
        EXPECT_EQ(c.templateId, c.expected) << c.name;
        const afxwin::DialogResource* found = afxwin::DialogBuilder::Find(c.expected);
        // ASSERT, because the caption and the items are read through this pointer next.
        ASSERT_NE(found, nullptr) << c.name;
        EXPECT_EQ(CString(found->caption), c.caption) << c.name;
        for (UINT field : c.fields) {
            // One past the last item. The search returns it when no item has the number, which is
            // what the expectation rules out.
            const auto* end = found->items + found->count;
            EXPECT_NE(std::find_if(found->items, end, [&](const auto& item) { return item.id == field; }), end)
                << c.name << ": field " << field;
        }
    }
}

// Ports 4 and 6 are handed in as outputs and 5 and 7 keep their initial value, so neighbouring
// boxes differ and a swapped order would show.
TEST_F(DocumentDialogsTest, ThePortsDialogShowsFourOutputsInPortOrder) {
    CVARDOPortsDefinitionDlg ports;
    ports.m_nPort4 = 1;
    ports.m_nPort6 = 1;
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND dialog) {
        EXPECT_FALSE(SaveScreenshot(dialog, "CVARDOPortsDefinitionDlg").empty());
        ExpectLaidOut(dialog, "CVARDOPortsDefinitionDlg");
        CString caption;
        CWnd::FromHandle(dialog)->GetWindowText(caption);
        EXPECT_EQ(caption, "Ports definieren");
        // Indexed by port minus 4: port 6 is at position 2.
        const int ids[] = {IDC_VARDO_PORT4_OUTPUT, IDC_VARDO_PORT5_OUTPUT, IDC_VARDO_PORT6_OUTPUT,
                           IDC_VARDO_PORT7_OUTPUT};
        for (int port = 4; port <= 7; ++port) {
            CString label;
            CWnd::FromHandle(::GetDlgItem(dialog, ids[port - 4]))->GetWindowText(label);
            CString expected;
            expected.Format("Port %i als Ausgang", port);
            EXPECT_EQ(label, expected);
            // Even ports are the ones set above, so 4 and 6 must show "1" and 5 and 7 "0".
            EXPECT_EQ(Shown(dialog, {ids[port - 4], "", true}), port % 2 == 0 ? "1" : "0") << port;
        }
        QWidget* port5 = WidgetOf(::GetDlgItem(dialog, IDC_VARDO_PORT5_OUTPUT));
        // The click is placed 6 pixels from the left edge at half the height, to hit the box
        // itself and not the space beside the label.
        QTest::mouseClick(port5, Qt::LeftButton, {}, QPoint(6, port5->height() / 2)); // on the box
        QTest::mouseClick(WidgetOf(::GetDlgItem(dialog, IDOK)), Qt::LeftButton);
    });
    EXPECT_EQ(ports.DoModal(), IDOK);
    // Only port 5 was clicked, so 1, 0, 1, 0 becomes 1, 1, 1, 0; the other three must come back as
    // they went in.
    EXPECT_EQ((std::vector<int>{ports.m_nPort4, ports.m_nPort5, ports.m_nPort6, ports.m_nPort7}),
              (std::vector<int>{1, 1, 1, 0}));
}

// With an element attached, the dialog fills its fields from it and OK writes back into the same
// object. That is why the results are read from the workspace and the project and not from the
// dialogs.
TEST_F(DocumentDialogsTest, ThePropertyDialogsShowTheElementAndWriteTheChangeIntoIt) {
    CVARDOWorkSpace workspace;
    workspace.SetName("Areal");
    workspace.SetDescription("Alle Liegenschaften");
    CVARDOWorkSpacePropertyDlg workspaceDlg;
    // The dialog works on the test's own object, which has to outlive DoModal.
    workspaceDlg.m_pWorkSpace = &workspace;
    // The path is handed in separately, since it is not read from the workspace given above.
    workspaceDlg.m_strPath = "/home/tester/Areal.tbq";
    EXPECT_EQ(ShowTypeAndAccept(
                  "CVARDOWorkSpacePropertyDlg", [&] { return workspaceDlg.DoModal(); },
                  {{IDC_VARDO_WORKSPACE_NAME, "Areal"},
                   {IDC_VARDO_WORKSPACE_DESCRIPTION, "Alle Liegenschaften"},
                   {IDC_VARDO_WORKSPACE_PATH, "/home/tester/Areal.tbq"}},
                  IDC_VARDO_WORKSPACE_NAME, "Areal Nord"),
              IDOK);
    EXPECT_EQ(workspace.GetName(), "Areal Nord");

    CVARDOProject project;
    project.SetName("Schule");
    CVARDOProjectPropertyDlg projectDlg;
    projectDlg.m_pProject = &project;
    // The description was never set and must show as empty; it is then the field that is typed
    // into, so the way from empty to filled is covered too.
    EXPECT_EQ(ShowTypeAndAccept(
                  "CVARDOProjectPropertyDlg", [&] { return projectDlg.DoModal(); },
                  {{IDC_VARDO_PROJECT_NAME, "Schule"}, {IDC_VARDO_PROJECT_DESCRIPTION, ""}},
                  IDC_VARDO_PROJECT_DESCRIPTION, "Neubau"),
              IDOK);
    EXPECT_EQ(project.GetDescription(), "Neubau");

    // Without a building the dialog gives its texts back.
    CVARDOBuildingPropertyDlg buildingDlg;
    // Six different values, so that a field wired to the wrong member would show another's text.
    buildingDlg.m_strName = "Turnhalle";
    buildingDlg.m_strTown = G("Zürich");
    buildingDlg.m_strStreet = G("Schulstraße 4");
    buildingDlg.m_strState = "ZH";
    buildingDlg.m_strPostcode = "8000";
    buildingDlg.m_strCountry = "Schweiz";
    EXPECT_EQ(ShowTypeAndAccept(
                  "CVARDOBuildingPropertyDlg", [&] { return buildingDlg.DoModal(); },
                  {{IDC_VARDO_BUILDING_NAME, "Turnhalle"},
                   {IDC_VARDO_BUILDING_TOWN, G("Zürich")},
                   {IDC_VARDO_BUILDING_STREET, G("Schulstraße 4")},
                   {IDC_VARDO_BUILDING_STATE, "ZH"},
                   {IDC_VARDO_BUILDING_POSTCODE, "8000"},
                   {IDC_VARDO_BUILDING_COUNTRY, "Schweiz"}},
                  IDC_VARDO_BUILDING_POSTCODE, "8001"),
              IDOK);
    EXPECT_EQ(buildingDlg.m_strPostcode, "8001");
    // A field nobody touched comes back from the control as it went in, its special letter
    // included.
    EXPECT_EQ(buildingDlg.m_strStreet, G("Schulstraße 4"));

}

TEST_F(DocumentDialogsTest, TheOpcDialogsShowWhatTheDocumentHandsIn) {
    CVARDONetworkPropertyDlg network;
    network.m_strType = "DEVICE_ROUTER";
    // A number in the member, shown as the text "4711" in the edit.
    network.m_nId = 4711;
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::Dialog, [](HWND dialog) {
        EXPECT_FALSE(SaveScreenshot(dialog, "CVARDONetworkPropertyDlg").empty());
        ExpectLaidOut(dialog, "CVARDONetworkPropertyDlg");
        EXPECT_EQ(doctest::ItemText(dialog, IDC_VARDO_NETWORK_CONNECTION), "DEVICE_ROUTER");
        EXPECT_EQ(doctest::ItemText(dialog, IDC_VARDO_NETWORK_DEVICE_NUMBER), "4711");
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(dialog, IDC_VARDO_NETWORK_DEVICE_NUMBER)));
        // OK exists in the template but is hidden, so the dialog is left through Cancel, and the
        // helper that presses OK can't be used here.
        EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(dialog, IDOK)));
        QTest::mouseClick(WidgetOf(::GetDlgItem(dialog, IDCANCEL)), Qt::LeftButton);
    });
    EXPECT_EQ(network.DoModal(), IDCANCEL) << "\"Beenden\" is the dialog's one way out";

    CVARDOChannelGraphicDlg channel;
    channel.m_strDeviceName = "Zentrale";
    channel.m_strMacAddress = "00:0A:14:1E:28:32";
    channel.m_strChannel = "7";
    channel.m_strChannelName = "Vorlauf";
    channel.m_strUnit = G("°C");
    // Has no entry in the field list below; the check after closing shows that accepting the
    // dialog leaves the colour alone.
    channel.m_nColour = 255;
    // Control 0 means nothing is typed: the fields are compared, and OK is pressed on the
    // unchanged dialog.
    EXPECT_EQ(ShowTypeAndAccept(
                  "CVARDOChannelGraphicDlg", [&] { return channel.DoModal(); },
                  {{IDC_VARDO_CHANNEL_DEVICE, "Zentrale"},
                   {IDC_VARDO_CHANNEL_MAC, "00:0A:14:1E:28:32"},
                   {IDC_VARDO_CHANNEL_ID, "7"},
                   {IDC_VARDO_CHANNEL_NAME, "Vorlauf"},
                   {IDC_VARDO_CHANNEL_UNIT, G("°C")}},
                  0, ""),
              IDOK);
    EXPECT_EQ(channel.m_nColour, 255);
}

// Changes a field on the first page and then cancels from the second, so that there is something
// the sheet could wrongly have committed.
TEST_F(DocumentDialogsTest, TheNewElementSheetShowsBothPagesLaidOutAndCancelCommitsNothing) {
    program.app.SetProjectTreeView(&program.frame.projectTree);
    CVARDONewElementPropertySheet sheet("Neu");
    CVARDONewProjectPropPage projectPage;
    CVARDONewWorkSpacePropPage workSpacePage;
    projectPage.m_strPath = "/home/tester/Projekte";
    sheet.AddPage(&projectPage);
    sheet.AddPage(&workSpacePage);
    sheet.SetActivePage(0);
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        // Read inside the callback, because the page has no window before the sheet is shown.
        const HWND page = projectPage.m_hWnd;
        // Leaves just this callback, not the whole test, when it fails.
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(SaveScreenshot(shown, "CVARDONewElementPropertySheet_project").empty());
        // The page is checked and not the sheet, as the controls are children of the page's
        // window.
        ExpectLaidOut(page, "CVARDONewProjectPropPage");
        EXPECT_EQ(projectPage.m_path.GetValueText(), "/home/tester/Projekte");
        CWnd::FromHandle(::GetDlgItem(page, IDC_VARDO_PROJECT_NAME))->SetWindowText("Schule");

        // The second page's window is needed from here on, so the switch comes before its handle
        // is tested.
        sheet.SetActivePage(1);
        ASSERT_NE(workSpacePage.m_hWnd, nullptr);
        EXPECT_FALSE(SaveScreenshot(shown, "CVARDONewElementPropertySheet_workspace").empty());
        ExpectLaidOut(workSpacePage.m_hWnd, "CVARDONewWorkSpacePropPage");
        QTest::mouseClick(WidgetOf(::GetDlgItem(shown, IDCANCEL)), Qt::LeftButton);
    });
    sheet.DoModal();
    // Zero and the empty name are the state of a sheet nothing was applied to, although a project
    // name had been entered.
    EXPECT_EQ(sheet.GetProjectApplied(), 0);
    EXPECT_EQ(sheet.GetNewWorkSpace(), 0);
    EXPECT_EQ(sheet.GetName(), "");
}

struct NewWorkSpaceCase {
    const char* name;
    bool inActiveWorkSpace;
    bool folderExists;
    // Takes effect only together with folderExists, as no file can be made in a missing folder.
    bool fileExists;
    const char* message; // the text part of the message shown, none for ""
    // Whether OK ends the sheet; if not, the sheet must still be open after the message and is
    // then cancelled.
    bool closes;
};

std::string MessageOf(HWND dialog) {
    return std::string(doctest::ItemText(dialog, IDC_VARDO_MESSAGE_TEXT));
}

// OK into a new workspace checks the folder (a missing one may be made) and the workspace file;
// a project for the active workspace checks neither. Cancel clears the choices.
TEST_F(DocumentDialogsTest, TheNewElementSheetChecksTheNewWorkSpacesFolderAndFile) {
    // In the last row the folder is missing, which in the second row stops OK with a message. Here
    // the project goes to the active workspace, so the same state must pass in silence.
    const NewWorkSpaceCase cases[] = {
        {"file exists", false, true, true, "Es existiert bereits ein Arbeitsbereich", false},
        {"folder missing, Nein", false, false, false, "existiert nicht", false},
        {"free", false, true, false, "", true},
        {"active workspace", true, false, true, "", true},
    };
    for (const NewWorkSpaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        apptest::TempFolder folder("newelement");
        // The subfolder is only named and never created, so it is missing for certain, whatever
        // else lies on the disk.
        const std::string target = c.folderExists ? folder.Path() : folder.Path("fehlt");
        const std::string file = target + "/Schule.tbq";
        // An empty file is enough, since it is its existence that counts.
        if (c.fileExists && c.folderExists) {
            std::FILE* made = std::fopen(file.c_str(), "w");
            ASSERT_NE(made, nullptr);
            std::fclose(made);
        }
        // The same path the file was created under: the folder chosen on the page plus the
        // project's file name.
        program.app.SetWorkspaceFileName(file.c_str());
        CVARDONewElementPropertySheet sheet("Neu");
        CVARDONewProjectPropPage projectPage;
        sheet.AddPage(&projectPage);
        projectPage.m_strPath = target.c_str(); // the page hands its folder to the sheet
        // Set by hand in place of the user's choices on the pages; the three together decide which
        // checks OK runs.
        sheet.SetAddToActiveWorkSpace(c.inActiveWorkSpace ? 1 : 0);
        sheet.SetNewWorkSpace(1);
        sheet.SetProjectApplied(1);
        std::vector<std::string> messages;
        // Set in the callback and read after DoModal has returned, when the window can no longer
        // be asked.
        bool open = false;
        ModalResponder responder;
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
            // Registered before OK is sent, because the message opens and closes within that call.
            // A row without a text registers nothing, so a message there would be unexpected.
            if (*c.message != '\0')
                responder.ExpectDriven(ModalKind::Dialog, [&](HWND message) {
                    // Read while the message is up; its text is gone once it is answered.
                    messages.push_back(MessageOf(message));
                    ::SendMessage(message, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
                });
            ::EnableWindow(::GetDlgItem(shown, IDOK), TRUE);
            ::SendMessage(shown, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED),
                          reinterpret_cast<LPARAM>(::GetDlgItem(shown, IDOK)));
            // SendMessage returns when OK has been handled completely, any message included, so
            // visibility now tells whether the sheet stayed open.
            open = ::IsWindowVisible(shown) != FALSE;
            // An open sheet must be ended here, or DoModal would never return.
            if (open)
                ::SendMessage(shown, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED),
                              reinterpret_cast<LPARAM>(::GetDlgItem(shown, IDCANCEL)));
        });
        const INT_PTR result = sheet.DoModal();
        EXPECT_EQ(open, !c.closes);
        // IDCANCEL comes from the Cancel sent above, not from OK itself: the row "file exists" is
        // refused, stays open and is then cancelled.
        EXPECT_EQ(result, c.closes ? IDOK : IDCANCEL);
        if (*c.message != '\0') {
            // Exactly one message, and ASSERT so that the access to the first entry below is
            // valid.
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_NE(messages[0].find(c.message), std::string::npos) << messages[0];
        } else {
            EXPECT_TRUE(messages.empty());
        }
        // Only cancelled sheets are looked at: both choices were set to 1 before opening and must
        // be 0 again.
        if (!c.closes) {
            EXPECT_EQ(sheet.GetNewWorkSpace(), 0) << "Cancel clears the choices";
            EXPECT_EQ(sheet.GetProjectApplied(), 0);
        }
    }
}

} // namespace
