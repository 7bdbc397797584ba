// The whole program against one simulated device, as an installer goes: the setup assistant at
// the start on its quick path, the frame opening the workspace it wrote, the connect from the
// project tree, the read-out, an edit in the program view, the programs sent, read back and saved
// as a program file, the workspace saved, reopened from the recent-file list and saved again, and
// the end. The files of each step are kept in whole-program-flow for the command-line open and
// for a reader.
#include "E2eProgram.h"

#include "AssistantDrivers.h"
#include "ApiCoreHandlers.h"
#include "DeviceHandlers.h"
#include "KnownDevice.h"
#include "ModelTestSupport.h"
#include "ProgramHandlers.h"
#include "ProgramsXml.h"
#include "RouterState.h"
#include "SearchPeer.h"

#include "afxwin/controls/CTreeCtrl.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/Menu.h"
#include "afxwin/gdi/CClientDC.h"
#include "app/core/CVARDOManagerApp.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOErrorState.h"
#include "app/model/CVARDORouter.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/Resource.h"
#include "app/ui/assistant/CVARDOAppAssistantDlg.h"
#include "app/ui/assistant/CVARDOAssistantCompleteDlg.h"
#include "app/ui/assistant/CVARDOEditPasswordPropPage.h"
#include "app/ui/assistant/CVARDOEditTempSensorPropPage.h"
#include "app/ui/frame/CMainFrame.h"
#include "app/ui/pages/CVARDODrawObjectPropertySheet.h"
#include "app/ui/pages/CVARDOInputMainPropPage.h"
#include "app/ui/programview/CVARDOManagerView.h"
#include "app/ui/trees/CVARDOProjectTreeView.h"
#include "com/CComBSTR.h"
#include "com/CComPtr.h"
#include "com/CComVariant.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "win/Clock.h"
#include "win/Registry.h"

#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using afxwin::ModalKind;

constexpr const char* kFirmware = "TB3;V2.5.17;Hersteller;4711;RF;SP";
constexpr const char* kPassword = "Geheim-7";
constexpr UINT kTestPrograms = 32822;
constexpr UINT kSavePrograms = 32821;
constexpr UINT kSaveProgramsInFile = 32823;
constexpr int kAdminRight = 2;
// The program names and priorities a unit answers with.
constexpr std::size_t kNamesBlock = 252;

std::filesystem::path Artefacts() {
    return std::filesystem::path(ZUK_ARTEFACT_DIR) / "whole-program-flow";
}

// One entry of a device table as the device server reads it back.
struct TableEntry {
    long id = 0;
    std::string name; // as the device keeps it, in cp1252
    std::string address;
    bool operator==(const TableEntry&) const = default;
};

// The entries of a table image, read through the device server's own working-table set.
std::map<long, TableEntry> ReadTable(const std::filesystem::path& file) {
    std::map<long, TableEntry> entries;
    CComPtr<IWorkingTableSet> set;
    EXPECT_EQ(set.CoCreateInstance(CLSID_WorkingTableSet, nullptr, CLSCTX_INPROC_SERVER), S_OK);
    if (!set)
        return entries;
    CComVariant built;
    EXPECT_EQ(set->BuildFromFile(CComBSTR(file.string().c_str()), &built), S_OK);
    CComVariant count;
    set->get_Count(&count);
    count.ChangeType(VT_I4);
    for (long index = 0; index < count.lVal; ++index) {
        CComPtr<IWorkingTableEntry> entry;
        if (set->GetAt(CComVariant(index), &entry) != S_OK || !entry)
            continue;
        CComVariant id, address;
        CComBSTR name;
        entry->get_ID(&id);
        entry->get_Name(&name);
        entry->get_Address(&address);
        id.ChangeType(VT_I4);
        address.ChangeType(VT_BSTR);
        TableEntry read{id.lVal, std::string(CString(name).GetString()),
                        address.vt == VT_BSTR ? std::string(CString(address.bstrVal).GetString()) : std::string()};
        entries[read.id] = read;
    }
    return entries;
}

// The entries of a program file as python3's xml.etree reads it: table ID, name and address.
std::map<long, TableEntry> ReadProgramFile(const std::filesystem::path& file) {
    std::map<long, TableEntry> entries;
    const modeltest::ParsedFile parsed = modeltest::ParseIndependently(file.string());
    EXPECT_TRUE(parsed.ok) << file;
    for (const auto& [element, attributes] : parsed.attributes) {
        const std::size_t step = element.rfind('/');
        if (element.compare(step, 7, "/ENTRY[") != 0 || attributes.count("ID") == 0)
            continue;
        TableEntry read{std::stol(attributes.at("ID")), std::string(), std::string()};
        for (const auto& [tag, text] : parsed.children.at(element)) {
            if (tag == "NAME")
                read.name = text;
            else if (tag == "ADDRESS")
                read.address = text;
        }
        entries[read.id] = read;
    }
    return entries;
}

std::string ReadAll(const std::filesystem::path& path) {
    return assistanttest::ReadFile(path.string());
}

// A workspace file from its WORKSPACE element on: the application record before it tells when
// and by what it was written, not what it holds.
std::string WorkspaceElement(const std::filesystem::path& path) {
    const std::string text = ReadAll(path);
    const std::size_t start = text.find("<WORKSPACE ");
    EXPECT_NE(start, std::string::npos) << path;
    return start != std::string::npos ? text.substr(start) : text;
}

class WholeProgramFlow : public ::testing::Test {
protected:
    void SetUp() override {
        win::Clock::SetScale(20.0);
        std::filesystem::remove_all(Artefacts());
        std::filesystem::create_directories(Artefacts());
        installed = sim::InstallDeviceHandlers(device);
        sim::SetTextRecord(device, sim::kFirmwareRecord, kFirmware);
        device.WithState([](sim::DeviceState& state) {
            assistanttest::FillInstalledUnit(state);
            // No programs yet: the names block of a unit holds only zeros.
            state.records[sim::kProgramNamesRecord] = sim::Bytes(kNamesBlock, 0);
            state.records[sim::kNetworkSettingsRecord] = sim::EncodeNetworkSettings(assistanttest::SimNetworkSettings());
        });
        ASSERT_TRUE(device.Start());
        assistanttest::AnswerSearches(searchPeer);
    }
    void TearDown() override {
        searchPeer.Stop();
        device.Stop();
        win::Clock::SetScale(1.0);
    }

    CMainFrame& Frame() { return *program.Frame(); }
    CVARDOManagerDoc& Doc() { return *program.app.GetDocument(); }
    CVARDOManagerView& View() { return *Frame().GetProgramsView(); }
    CVARDOWorkTableCollection& Programs() { return *View().GetWorkTableCollection(); }
    void Command(CWnd& target, UINT id) { target.SendMessage(WM_COMMAND, id, 0); }
    void Settle() { afxwin::testing::RunUntil([] { return false; }, 50); }

    // The simulator's running working table, kept as `name`; its entries.
    std::map<long, TableEntry> KeepDeviceTable(const char* name) {
        sim::Bytes table;
        device.WithState([&](sim::DeviceState& state) { table = state.records[sim::kWorkingTableRecord]; });
        const std::filesystem::path file = Artefacts() / name;
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(table.data()),
                                                    static_cast<std::streamsize>(table.size()));
        return ReadTable(file);
    }

    // The quick path: the new workspace, the device over TCP/IP, the cable of input 3, the new
    // password, the standard program tested and saved, "Fertigstellen" and the summary.
    void DriveAssistant(CVARDOAppAssistantDlg& dialog) {
        using namespace assistanttest;
        StartQuickWorkspace(dialog, "Anlage Nord", workspaceFolder.Path().c_str());
        PassDevicePagesOverTcpIp(dialog, device.Port(), kPassword);
        if (::testing::Test::HasFatalFailure())
            return;
        auto* temperature = dynamic_cast<CVARDOEditTempSensorPropPage*>(dialog.GetSheet().GetActivePage());
        ASSERT_NE(temperature, nullptr);
        afxwin::testing::SaveScreenshot(dialog.m_hWnd, "whole-program-flow/assistant-temperature");
        ChooseInCell(dialog, *temperature, 3, 3, "10");
        EndEdit(*temperature, 3, 4, "0.50");
        ASSERT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));
        Click(dialog, IDC_VARDO_ASSISTANT_APPLY);
        EXPECT_FALSE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY)) << "the offsets were applied";
        for (const char* page : {"CVARDOEditADConverterPropPage", "CVARDOEditCounterPropPage", "CVARDOEditPasswordPropPage"}) {
            Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
            ASSERT_EQ(ClassOf(dialog.GetSheet().GetActivePage()), page);
        }
        Click(*dialog.GetSheet().GetActivePage(), IDC_VARDO_NEW_PASSWORD_CHECK);
        Type(dialog, IDC_VARDO_NEW_PASSWORD, kPassword);
        Type(dialog, IDC_VARDO_NEW_PASSWORD_REPEAT, kPassword);
        Click(dialog, IDC_VARDO_ASSISTANT_APPLY);
        device.WithState([](sim::DeviceState& state) {
            const sim::Bytes& stored = state.records[sim::kAdminPassword];
            EXPECT_EQ(std::string(stored.begin(), stored.end()), kPassword);
        });
        for (const char* page : {"CVARDOEditEmailTargetsPropPage", "CVARDOEditProgrammingPropPage"}) {
            Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
            ASSERT_EQ(ClassOf(dialog.GetSheet().GetActivePage()), page);
        }
        CPropertyPage& programming = *dialog.GetSheet().GetActivePage();
        Command(programming, kTestPrograms);
        ExpectMessage(responder, "Programme im Ger\xE4t speichern", IDOK);
        Command(programming, kSavePrograms);
        responder.ExpectDriven(ModalKind::Dialog, [](HWND summary) {
            auto* shown = dynamic_cast<CVARDOAssistantCompleteDlg*>(CWnd::FromHandlePermanent(summary));
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->m_strEntryCount, "32");
            afxwin::testing::SaveScreenshot(summary, "whole-program-flow/assistant-summary");
            shown->SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
        });
        Click(dialog, IDOK);
    }

    // The project tree's item of the workspace's one device, selected.
    void SelectDeviceInTree() {
        CVARDOProjectTreeView* tree = program.app.GetProjectTreeView();
        ASSERT_NE(tree, nullptr);
        CTreeCtrl& items = tree->GetTreeCtrl();
        std::vector<HTREEITEM> pending{items.GetRootItem()};
        while (!pending.empty()) {
            const HTREEITEM item = pending.back();
            pending.pop_back();
            if (item == nullptr)
                continue;
            items.SelectItem(item);
            if (tree->IsDeviceRouterSelected())
                return;
            pending.push_back(items.GetNextSiblingItem(item));
            pending.push_back(items.GetChildItem(item));
        }
        FAIL() << "no device in the project tree";
    }

    // The middle of a cell of the program sheet, on the view's client area.
    QPoint CellPoint(int column, int row) {
        CVARDOManagerView& view = View();
        view.CalculateTableItem();
        CPoint point = view.GetCellRect(column + 8 * row).CenterPoint();
        CClientDC dc(&view);
        view.OnPrepareDC(&dc, nullptr);
        dc.LPtoDP(&point);
        return QPoint(point.x, point.y);
    }
    QWidget* Sheet() { return afxwin::testing::ClientWidgetOf(View().m_hWnd); }

    // The next file dialog takes `path` and is confirmed.
    void ChooseFile(const std::filesystem::path& path) {
        responder.ExpectDriven(ModalKind::FileDialog, [path](HWND shown) {
            EXPECT_TRUE(afxwin::testing::ChooseFile(shown, path.string()));
        });
    }

    // The id the "Datei" menu's recent-workspace list gives `path`; 0 when it is not listed.
    UINT RecentWorkspaceCommand(const std::filesystem::path& path) {
        Frame().CreateLastOpenWorkspaceMenuItem();
        for (UINT id = ID_VARDO_RECENT_WORKSPACE_FIRST; id <= ID_VARDO_RECENT_WORKSPACE_LAST; ++id) {
            char text[512] = {};
            if (::GetMenuString(::GetMenu(Frame().m_hWnd), id, text, sizeof text, MF_BYCOMMAND) > 0 &&
                std::string(text).find(path.filename().string()) != std::string::npos)
                return id;
        }
        return 0;
    }

    e2e::E2eProgram program;
    sim::DeviceSimulator device;
    sim::InstalledDevice installed;
    sim::SearchPeer searchPeer;
    apptest::TempFolder workspaceFolder{"whole-program-flow"};
    afxwin::testing::ModalResponder responder;
};

TEST_F(WholeProgramFlow, FromTheAssistantToTheReopenedWorkspace) {
    // 1. The start shows the assistant; the frame opens the workspace it wrote.
    ASSERT_TRUE(program.StartWithAssistant(
        responder,
        [&](CVARDOAppAssistantDlg& assistant) {
            DriveAssistant(assistant);
        },
        60000))
        << program.StartLines();
    EXPECT_EQ(program.StartLines().find("ERROR"), std::string::npos) << program.StartLines();
    if (HasFailure())
        return;
    ASSERT_NE(Doc().GetWorkSpace(), nullptr) << program.StartLines();
    const std::filesystem::path written(program.app.GetWorkspaceFileName().GetString());
    ASSERT_TRUE(std::filesystem::exists(written)) << written;
    std::filesystem::copy_file(written, Artefacts() / "assistant.tbq");
    const std::map<long, TableEntry> sent = KeepDeviceTable("device-table-1.bin");
    EXPECT_EQ(sent.size(), 32u);

    // 2. Connect from the project tree, logged in with the new password.
    SelectDeviceInTree();
    ASSERT_FALSE(HasFatalFailure());
    responder.ExpectDriven(ModalKind::Dialog, [](HWND chooser) { ::SendMessage(chooser, WM_COMMAND, IDOK, 0); });
    Command(*program.app.GetProjectTreeView(), ID_VARDO_TREE_CONNECTION);
    ASSERT_EQ(Doc().IsDeviceConnected(), TRUE);
    EXPECT_EQ(Doc().GetRightOfAccess(), kAdminRight);
    // What the installer set up on the unit before: the read-out tests' known configuration.
    ASSERT_EQ(devicereadout::WriteKnownConfiguration(device, Doc()), "");

    // 3. The read-out: the standard program on one tab.
    Command(Frame(), ID_VARDO_READ_ALL_FROM_DEVICE);
    ASSERT_EQ(Programs().GetProgramCount(), 1);
    ASSERT_EQ(Programs().CountEntries(), 32);
    const CVARDOManagerView::Device readOut = View().GetConnectedTroviBox();
    ASSERT_NE(readOut.get(), nullptr);
    EXPECT_EQ(readOut->GetConfigurationCollection()->GetErrorState()->GetDurationRelay1(), "30");
    EXPECT_EQ(readOut->GetConfigurationCollection()->GetRouter()->GetPort(), "5020");

    // 4. A1 renamed through its element sheet, D8 deleted.
    Frame().SetActiveMainTabViewWithIndex(0);
    View().SetFocus();
    // To the sheet's top left, where A1 is.
    View().SendMessage(WM_HSCROLL, SB_LEFT, 0);
    View().SendMessage(WM_VSCROLL, SB_TOP, 0);
    QTest::mouseClick(Sheet(), Qt::LeftButton, Qt::NoModifier, CellPoint(0, 0));
    responder.ExpectDriven(ModalKind::Dialog, [](HWND shown) {
        auto* sheet = dynamic_cast<CVARDODrawObjectPropertySheet*>(CWnd::FromHandlePermanent(shown));
        ASSERT_NE(sheet, nullptr);
        auto* page = dynamic_cast<CVARDOInputMainPropPage*>(sheet->GetActivePage());
        ASSERT_NE(page, nullptr);
        page->m_name.SetValueText(apptest::G("Vorlauf Süd"));
        page->SetDlgItemText(IDC_VARDO_INPUT_ADDRESS, "3");
        QTest::mouseClick(afxwin::testing::WidgetOf(::GetDlgItem(shown, IDOK)), Qt::LeftButton);
    });
    QTest::mouseDClick(Sheet(), Qt::LeftButton, Qt::NoModifier, CellPoint(0, 0));
    Settle();
    // The eighth column lies beyond the window's right edge: scrolled there.
    View().SendMessage(WM_HSCROLL, SB_RIGHT, 0);
    QTest::mouseClick(Sheet(), Qt::LeftButton, Qt::NoModifier, CellPoint(7, 3));
    assistanttest::ExpectMessage(responder, "Soll die Anweisung", IDOK);
    QTest::keyClick(Sheet(), Qt::Key_Delete);
    Settle();
    ASSERT_EQ(Programs().CountEntries(), 31);
    View().SendMessage(WM_HSCROLL, SB_LEFT, 0);
    afxwin::testing::SaveScreenshot(Frame().m_hWnd, "whole-program-flow/program-view-edited");

    // 5. Tested and saved in the device.
    Command(View(), kTestPrograms);
    assistanttest::ExpectMessage(responder, "Programme im Ger\xE4t speichern", IDOK);
    Command(View(), kSavePrograms);
    const std::string edited = programsxml::ProgramsXml(Programs());
    const std::map<long, TableEntry> saved = KeepDeviceTable("device-table-2.bin");
    ASSERT_EQ(saved.size(), 31u);
    bool statusSeven = false;
    for (const auto& [id, entry] : saved)
        statusSeven = statusSeven || entry.name == "Status_7";
    EXPECT_FALSE(statusSeven);
    const std::string renamedName(apptest::G("Vorlauf Süd").GetString());
    const auto renamed = std::find_if(saved.begin(), saved.end(),
                                      [&](const auto& item) { return item.second.name == renamedName; });
    ASSERT_NE(renamed, saved.end());
    EXPECT_EQ(renamed->second.address, "3");

    // 6. Read back: the same programs; kept as a program file.
    const std::size_t beforeRead = device.Requests().size();
    Command(Frame(), ID_VARDO_READ_PROGRAMS);
    EXPECT_GT(device.Requests().size(), beforeRead) << "the programs were read from the device";
    ASSERT_EQ(Programs().CountEntries(), 31);
    EXPECT_EQ(programsxml::FirstDifference(edited, programsxml::ProgramsXml(Programs())), "");
    ChooseFile(Artefacts() / "programs-read.qvt");
    Command(View(), kSaveProgramsInFile);
    EXPECT_EQ(ReadProgramFile(Artefacts() / "programs-read.qvt"), saved);

    // 7. Saved, closed, reopened from the recent-file list, saved under another name.
    Command(Frame(), ID_VARDO_SAVE_WORKSPACE);
    std::filesystem::copy_file(written, Artefacts() / "workspace.tbq");
    const UINT recent = RecentWorkspaceCommand(written);
    ASSERT_NE(recent, 0u);
    assistanttest::ExpectMessage(responder, "den aktuellen Arbeitsbereich", IDOK);
    assistanttest::ExpectMessage(responder, "Verbindung zum Ger\xE4t wurde beendet", IDOK);
    Command(Frame(), ID_VARDO_CLOSE_ACTIVE_WORKSPACE);
    EXPECT_EQ(Doc().GetWorkSpace(), nullptr);
    Command(Frame(), recent);
    ASSERT_NE(Doc().GetWorkSpace(), nullptr);
    ChooseFile(Artefacts() / "reopened.tbq");
    Command(Frame(), ID_VARDO_SAVE_AS);
    EXPECT_EQ(programsxml::FirstDifference(WorkspaceElement(Artefacts() / "workspace.tbq"),
                                           WorkspaceElement(Artefacts() / "reopened.tbq")),
              "");

    for (const char* file : {"assistant.tbq", "workspace.tbq", "reopened.tbq", "programs-read.qvt"})
        EXPECT_TRUE(modeltest::XmllintAccepts((Artefacts() / file).string())) << file;

    // 8. The close ended the connection: connected again from the reopened workspace, whose
    // stored password still logs in, then disconnected and ended.
    EXPECT_NE(Doc().IsDeviceConnected(), TRUE);
    SelectDeviceInTree();
    ASSERT_FALSE(HasFatalFailure());
    responder.ExpectDriven(ModalKind::Dialog, [](HWND chooser) { ::SendMessage(chooser, WM_COMMAND, IDOK, 0); });
    Command(*program.app.GetProjectTreeView(), ID_VARDO_TREE_CONNECTION);
    ASSERT_EQ(Doc().IsDeviceConnected(), TRUE);
    EXPECT_EQ(Doc().GetRightOfAccess(), kAdminRight);
    assistanttest::ExpectMessage(responder, "Geladene Programme zur", IDCANCEL);
    Command(Frame(), ID_VARDO_CONNECTION);
    EXPECT_NE(Doc().IsDeviceConnected(), TRUE);
    apptest::WriteRequestLog((Artefacts() / "requests.tsv").string(), device.Requests());
    Frame().DestroyWindow();
    std::string lines;
    EXPECT_EQ(program.End(lines), 0);
    EXPECT_EQ(lines.find("ERROR"), std::string::npos) << lines;
    // Neither in clear nor, in the request log, as the bytes of a payload.
    const std::string password(kPassword);
    const std::string hexed = assistanttest::Hex(sim::Bytes(password.begin(), password.end()));
    for (const auto& file : std::filesystem::directory_iterator(Artefacts())) {
        const std::string text = ReadAll(file.path());
        EXPECT_EQ(text.find(password), std::string::npos) << file.path();
        EXPECT_EQ(text.find(hexed), std::string::npos) << file.path();
    }
}

} // namespace
