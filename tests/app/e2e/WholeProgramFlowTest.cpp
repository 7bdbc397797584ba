// The whole program against the devicesim program, a whole unit in a process of its own, as an
// installer goes: the setup assistant at the start on its quick path, the unit found by the search
// or typed by hand, the frame opening the workspace it wrote, the connect, the read-out, an edit in
// the program view, the programs tested, saved, read back and exported as a program file, the
// workspace saved, closed, reopened from the recent-file list, saved again and connected once
// more, and the end. Every command is reached as the user reaches it: its menu item, tool bar
// button or key, found by its text. The unit's request log shows what went over the wire. The
// files of each step are kept in whole-program-flow for the command-line open and for a reader.
#include "E2eProgram.h"
#include "UserHands.h"

#include "AssistantDrivers.h"
#include "DevicesimProcess.h"
#include "ModelTestSupport.h"
#include "RequestLog.h"
#include "ProgramsXml.h"

#include "afxwin/controls/CListCtrl.h"
#include "afxwin/controls/CTreeCtrl.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/Menu.h"
#include "afxwin/gdi/CClientDC.h"
#include "app/ui/shell/CVARDOManagerApp.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/Resource.h"
#include "app/ui/assistant/CVARDOAppAssistantDlg.h"
#include "app/ui/assistant/CVARDOAssistantCompleteDlg.h"
#include "app/ui/assistant/CVARDOEditPasswordPropPage.h"
#include "app/ui/assistant/CVARDOEditTempSensorPropPage.h"
#include "app/ui/controls/CVARDOBrowseEdit.h"
#include "app/ui/controls/CVARDOFolderTabCtrl.h"
#include "app/ui/controls/CVARDOBrowseEditButton.h"
#include "app/ui/controls/CVARDOMultiCtrl.h"
#include "app/ui/dataviews/CVARDONetworkVariableFormView.h"
#include "app/ui/frame/CMainFrame.h"
#include "app/ui/pages/element/CVARDODrawObjectPropertySheet.h"
#include "app/ui/pages/element/CVARDOInputMainPropPage.h"
#include "app/ui/programview/CVARDOManagerView.h"
#include "app/ui/trees/CVARDOProjectTreeView.h"
#include "com/CComBSTR.h"
#include "com/CComPtr.h"
#include "com/CComVariant.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "win/Clock.h"
#include "win/Registry.h"

#include "app/model/instructions/CVARDOModBusInstruction.h"
#include "app/model/instructions/CVARDOModBusValueConfig.h"
#include "app/model/instructions/CVARDOSBusInstructionConfig.h"
#include "app/programs/CVARDONetworkVariableCollection.h"

#include <QtTest/QTest>
#include <QtPrintSupport/QPrintDialog>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using afxwin::ModalKind;

constexpr const char* kPassword = "Geheim-7";
constexpr int kAdminRight = 2;
// The unit devicesim is, as the search finds it.
constexpr const char* kUnitName = "trv-sim";
// The codes of the working table: written whole or in parts, made permanent, read in parts or whole.
constexpr std::uint16_t kWriteWhole = 18;
constexpr std::uint16_t kWritePart = 1018;
constexpr std::uint16_t kMakePermanent = 17;
constexpr std::uint16_t kReadWhole = 19;
constexpr std::uint16_t kReadPart = 1019;
constexpr int kDeadlineMs = 60000;
// The unit's two programs, "Heizung" and "Messung", as it holds them.
constexpr int kUnitPrograms = 2;
constexpr int kUnitEntries = 33;

// The menu texts, in UTF-8, from the menu bar down.
using Steps = e2e::MenuSteps;
const Steps& kConnection = e2e::kConnectionItem;
const Steps& kReadAll = e2e::kReadAllItem;
const Steps kTestPrograms = {"Ger\xC3\xA4t", "Programme testen"};
const Steps kSavePrograms = {"Ger\xC3\xA4t", "Programme speichern"};
const Steps kReadPrograms = {"Ger\xC3\xA4t", "Programme lesen"};
const Steps kExportPrograms = {"Programmierung", "Alle Programme exportieren..."};
const Steps kSaveAll = {"Datei", "Alle speichern"};
const Steps kSaveWorkspaceAs = {"Datei", "Arbeitsbereich speichern unter..."};
const Steps kCloseWorkspace = {"Datei", "Arbeitsbereich schlie\xC3\x9F"
                                        "en"};
const Steps kRecentWorkspaces = {"Datei", "Zuletzt ge\xC3\xB6"
                                          "ffnete Arbeitsbereiche"};
const Steps kExit = {"Datei", "Beenden"};
const Steps kPrint = {"Datei", "Drucken..."};
const Steps kAutoDocumentation = {"Ger\xC3\xA4t", "Automatische Dokumentation ..."};

// How the user names the unit on the assistant's search page.
enum class Choice { Searched, TypedByHand };

std::filesystem::path ArtefactsOf(Choice choice) {
    return std::filesystem::path(ZUK_ARTEFACT_DIR) /
           (choice == Choice::Searched ? "whole-program-flow" : "whole-program-flow-typed");
}

// One line of the unit's request log: the code and the payload as it is written there.
struct LoggedRequest {
    std::uint16_t code = 0;
    std::string payload; // hex, or "len=N" for a secret
};

std::vector<LoggedRequest> ReadRequestLog(const std::filesystem::path& path) {
    std::vector<LoggedRequest> requests;
    std::ifstream log(path);
    std::string line;
    while (std::getline(log, line)) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos)
            continue;
        requests.push_back(
            LoggedRequest{static_cast<std::uint16_t>(std::stoul(line.substr(0, tab))), line.substr(tab + 1)});
    }
    return requests;
}

sim::Bytes FromHex(const std::string& hex) {
    sim::Bytes bytes;
    for (std::size_t at = 0; at + 1 < hex.size(); at += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(hex.substr(at, 2), nullptr, 16)));
    return bytes;
}

// The working tables the log shows written, in order: a whole one, or one put together from its
// parts, each of which names the table's length and the part's place before its bytes.
std::vector<sim::Bytes> WrittenTables(const std::vector<LoggedRequest>& requests) {
    std::vector<sim::Bytes> tables;
    sim::Bytes pending;
    for (const LoggedRequest& request : requests) {
        if (request.code != kWriteWhole && request.code != kWritePart)
            continue; // the log gives a secret's length only
        const sim::Bytes payload = FromHex(request.payload);
        if (request.code == kWriteWhole) {
            tables.push_back(payload);
        } else if (request.code == kWritePart && payload.size() >= 4) {
            const std::size_t total = payload[0] | payload[1] << 8;
            if ((payload[2] | payload[3] << 8) == 0)
                pending.clear();
            pending.insert(pending.end(), payload.begin() + 4, payload.end());
            if (pending.size() == total)
                tables.push_back(pending);
        }
    }
    return tables;
}

// Where in the log the first request of one of `codes` stands at or after `from`; npos when none.
std::size_t FindCode(const std::vector<LoggedRequest>& requests, std::initializer_list<std::uint16_t> codes,
                     std::size_t from = 0) {
    for (std::size_t at = from; at < requests.size(); ++at)
        if (std::find(codes.begin(), codes.end(), requests[at].code) != codes.end())
            return at;
    return std::string::npos;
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

// The workspace element without the network variables read from the unit: a file keeps them
// but a device read from it starts without them, so they are not part of what reopens.
std::string WithoutNetworkVariables(std::string element) {
    constexpr std::string_view kOpen = "<NETWORK_VARIABLES>";
    constexpr std::string_view kClose = "</NETWORK_VARIABLES>";
    for (std::size_t at = element.find(kOpen); at != std::string::npos; at = element.find(kOpen, at)) {
        const std::size_t inside = element.find('\n', at) + 1;
        const std::size_t close = element.find(kClose, inside);
        if (inside == 0 || close == std::string::npos)
            break;
        element.erase(inside, element.rfind('\n', close) + 1 - inside);
        at = inside;
    }
    return element;
}

class WholeProgramFlow : public ::testing::Test {
protected:
    void SetUp() override { win::Clock::SetScale(20.0); }
    void TearDown() override { win::Clock::SetScale(1.0); }

    // devicesim with the password, answering the search only where this test's search goes,
    // its request log kept in the flow's folder; false when it printed no port.
    bool StartUnit(Choice choice) {
        artefacts = ArtefactsOf(choice);
        std::filesystem::remove_all(artefacts);
        std::filesystem::create_directories(artefacts);
        const std::string searched = assistanttest::PointSearchesAtOwnAddress();
        unit = std::make_unique<simtest::DevicesimProcess>(std::vector<std::string>{
            "--port", "0", "--password", kPassword, "--search-address", searched, "--request-log", RequestLogPath()});
        port = unit->ReadPort();
        // The rest of what it prints tells whether it took the search's address.
        for (std::optional<std::string> line = unit->ReadLine(); line; line = unit->ReadLine(500))
            printed += *line + "\n";
        return port.has_value();
    }
    std::string RequestLogPath() const { return (artefacts / "requests.tsv").string(); }
    // Stops devicesim, which then writes its request log.
    std::vector<LoggedRequest> StopUnit() {
        EXPECT_EQ(unit->Stop(), 0);
        return ReadRequestLog(RequestLogPath());
    }

    CMainFrame& Frame() { return *program.Frame(); }
    CVARDOManagerDoc& Doc() { return *program.app.GetDocument(); }
    CVARDOManagerView& View() { return *Frame().GetProgramsView(); }
    CVARDOWorkTableCollection& Programs() { return *View().GetWorkTableCollection(); }
    void Choose(const Steps& steps) { e2e::ChooseItem(&Frame(), steps); }
    void Settle() { EXPECT_TRUE(afxwin::testing::RunPosted()); }
    bool Until(const std::function<bool()>& condition) { return afxwin::testing::RunUntil(condition, kDeadlineMs); }

    // On the search page: the unit found with the "..." button and its row chosen, or its name
    // and address typed.
    void ChooseUnit(CVARDOAppAssistantDlg& dialog, Choice choice) {
        using namespace assistanttest;
        CPropertyPage& page = *dialog.GetSheet().GetActivePage();
        CWnd* item = page.GetDlgItem(IDC_VARDO_FIND_DEVICE_NAME);
        auto* name =
            item != nullptr ? dynamic_cast<CVARDOMultiCtrl*>(CWnd::FromHandlePermanent(item->m_hWnd)) : nullptr;
        ASSERT_NE(name, nullptr);
        CVARDOBrowseEdit* field = name->GetBrowseEdit();
        ASSERT_NE(field, nullptr) << "the name is no field with a \"...\" button";
        if (choice == Choice::TypedByHand) {
            QWidget* typed = afxwin::testing::WidgetOf(field->GetEdit()->m_hWnd);
            typed->setFocus();
            QTest::keyClick(typed, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(typed, kUnitName);
            // The address control's own typing is another matter: its text is set whole.
            Type(dialog, IDC_VARDO_FIND_DEVICE_ADDRESS, "127.0.0.1");
            EXPECT_EQ(name->GetValueText(), kUnitName);
            afxwin::testing::SaveScreenshot(dialog.m_hWnd, artefacts.filename().string() + "/assistant-typed");
            EXPECT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_NEXT)) << "a name and an address";
            return;
        }
        QTest::mouseClick(afxwin::testing::WidgetOf(field->GetButton()->m_hWnd), Qt::LeftButton);
        auto& list = dynamic_cast<CListCtrl&>(*page.GetDlgItem(IDC_VARDO_FIND_DEVICE_LIST));
        const CString shown = CString(" ") + kUnitName;
        int row = -1;
        ASSERT_TRUE(Until([&] {
            for (int at = 0; at < list.GetItemCount() && row < 0; ++at)
                row = list.GetItemText(at, 1) == shown ? at : -1;
            return row >= 0;
        })) << "the search did not find "
            << kUnitName << "; devicesim printed:\n"
            << printed;
        EXPECT_EQ(list.GetItemText(row, 2), " 127.0.0.1");
        afxwin::testing::SaveScreenshot(dialog.m_hWnd, artefacts.filename().string() + "/assistant-search");
        ClickListRow(list, row);
    }

    // The quick path: the new workspace, the unit over TCP/IP, the cable of input 3, the new
    // password, the standard program tested and saved with the page's tool bar, "Fertigstellen"
    // and the summary.
    void DriveAssistant(CVARDOAppAssistantDlg& dialog, Choice choice) {
        using namespace assistanttest;
        const std::string folder = artefacts.filename().string();
        StartQuickWorkspace(dialog, "Anlage Nord", workspaceFolder.Path().c_str());
        ChooseUnit(dialog, choice);
        if (::testing::Test::HasFatalFailure())
            return;
        PassChosenDevicePagesOverTcpIp(dialog, static_cast<std::uint16_t>(*port), kPassword);
        if (::testing::Test::HasFatalFailure())
            return;
        auto* temperature = dynamic_cast<CVARDOEditTempSensorPropPage*>(dialog.GetSheet().GetActivePage());
        ASSERT_NE(temperature, nullptr);
        afxwin::testing::SaveScreenshot(dialog.m_hWnd, folder + "/assistant-temperature");
        ChooseInCell(dialog, *temperature, 3, 3, "10");
        EndEdit(*temperature, 3, 4, "0.50");
        ASSERT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));
        Click(dialog, IDC_VARDO_ASSISTANT_APPLY);
        EXPECT_FALSE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY)) << "the offsets were applied";
        for (const char* page :
             {"CVARDOEditADConverterPropPage", "CVARDOEditCounterPropPage", "CVARDOEditPasswordPropPage"}) {
            Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
            ASSERT_EQ(ClassOf(dialog.GetSheet().GetActivePage()), page);
        }
        Click(*dialog.GetSheet().GetActivePage(), IDC_VARDO_NEW_PASSWORD_CHECK);
        Type(dialog, IDC_VARDO_NEW_PASSWORD, kPassword);
        Type(dialog, IDC_VARDO_NEW_PASSWORD_REPEAT, kPassword);
        Click(dialog, IDC_VARDO_ASSISTANT_APPLY);
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        ASSERT_EQ(ClassOf(dialog.GetSheet().GetActivePage()), "CVARDOEditEmailTargetsPropPage");
        EXPECT_EQ(TextOf(dialog.GetSheet().GetActivePage(), IDC_VARDO_EMAIL_SERVER), "mail.anlage.de")
            << "the unit's mail server by its host name";
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        ASSERT_EQ(ClassOf(dialog.GetSheet().GetActivePage()), "CVARDOEditProgrammingPropPage");
        CPropertyPage& programming = *dialog.GetSheet().GetActivePage();
        afxwin::testing::SaveScreenshot(dialog.m_hWnd, folder + "/assistant-programming");
        e2e::PressToolButton(programming, e2e::kTestProgramsTip);
        ExpectMessage(responder, "Programme im Ger\xE4t speichern", IDOK);
        e2e::PressToolButton(programming, e2e::kSaveProgramsTip);
        responder.ExpectDriven(ModalKind::Dialog, [folder](HWND summary) {
            auto* shown = dynamic_cast<CVARDOAssistantCompleteDlg*>(CWnd::FromHandlePermanent(summary));
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->m_strEntryCount, std::to_string(kUnitEntries).c_str());
            afxwin::testing::SaveScreenshot(summary, folder + "/assistant-summary");
            assistanttest::Click(*shown, IDOK);
        });
        Click(dialog, IDOK);
    }

    // A click on the project tree's item of the workspace's one device, the items above opened.
    void SelectDeviceInTree() {
        ASSERT_TRUE(program.ClickDeviceInProjectTree()) << "no device in the project tree";
    }

    // "Verbindung herstellen / beenden" on the device chosen in the tree, the chooser confirmed;
    // the unit logged in with the password.
    void Connect() {
        SelectDeviceInTree();
        ASSERT_FALSE(HasFatalFailure());
        responder.ExpectDriven(ModalKind::Dialog,
                               [](HWND chooser) { assistanttest::Click(*CWnd::FromHandle(chooser), IDOK); });
        Choose(kConnection);
        ASSERT_TRUE(Until([&] { return Doc().IsDeviceConnected() == TRUE; })) << "not connected";
        EXPECT_EQ(Doc().GetRightOfAccess(), kAdminRight);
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

    // On the program in front, "Messung": its analog input A1 renamed through its element sheet,
    // opened with a double click; the state A4, "Pumpe", deleted with the key.
    void EditTheProgram() {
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
        QTest::mouseClick(Sheet(), Qt::LeftButton, Qt::NoModifier, CellPoint(3, 0));
        assistanttest::ExpectMessage(responder, "Soll die Anweisung", IDOK);
        QTest::keyClick(Sheet(), Qt::Key_Delete);
        ASSERT_TRUE(Until([&] { return Programs().CountEntries() == kUnitEntries - 1; })) << Programs().CountEntries();
        afxwin::testing::SaveScreenshot(Frame().m_hWnd, artefacts.filename().string() + "/program-view-edited");
    }

    // The next file dialog takes `path` and is confirmed.
    void ChooseFile(const std::filesystem::path& path) {
        responder.ExpectDriven(ModalKind::FileDialog,
                               [path](HWND shown) { EXPECT_TRUE(afxwin::testing::ChooseFile(shown, path.string())); });
    }

    // The print dialog answered with its file printer writing `pdf`.
    void PrintTo(const std::filesystem::path& pdf) {
        responder.ExpectDriven(
            ModalKind::Dialog,
            [pdf](HWND dialog) {
                auto* qt = afxwin::testing::WidgetOf(dialog)->findChild<QPrintDialog*>();
                ASSERT_NE(qt, nullptr);
                auto* printers = qt->findChild<QComboBox*>("printers");
                auto* file = qt->findChild<QLineEdit*>("filename");
                auto* buttons = qt->findChild<QDialogButtonBox*>();
                ASSERT_TRUE(printers != nullptr && file != nullptr && buttons != nullptr);
                printers->setCurrentIndex(printers->count() - 1);
                file->setText(QString::fromStdString(pdf.string()));
                buttons->button(QDialogButtonBox::Ok)->click();
            },
            "Drucken");
    }
    // "Automatische Dokumentation ..." with every part, saved under `name` typed into the file
    // dialog's name field as the user types it.
    void Document(const std::filesystem::path& folder, const std::string& name) {
        responder.ExpectDriven(
            ModalKind::Dialog, [](HWND h) { assistanttest::Click(*CWnd::FromHandle(h), IDOK); },
            "Automatische Dokumentation");
        responder.ExpectDriven(ModalKind::FileDialog, [folder, name](HWND h) {
            auto* files = afxwin::testing::WidgetOf(h)->findChild<QFileDialog*>();
            auto* edit = afxwin::testing::WidgetOf(h)->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(files != nullptr && edit != nullptr);
            files->setDirectory(QString::fromStdString(folder.string()));
            edit->selectAll();
            QTest::keyClicks(edit, QString::fromStdString(name));
            QTest::keyClick(edit, Qt::Key_Return);
        });
        Choose(kAutoDocumentation);
    }
    // A click on the frame's tab that reads `text`.
    void ClickTab(const QString& text) {
        for (QTabBar* bar : afxwin::testing::WidgetOf(Frame().m_hWnd)->findChildren<QTabBar*>())
            for (int index = 0; index < bar->count(); ++index)
                if (bar->tabText(index).trimmed() == text && bar->isVisible()) {
                    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
                    Settle();
                    return;
                }
        ADD_FAILURE() << "no tab " << text.toStdString();
    }
    // The window's title as the user reads it.
    std::string Title() {
        CString title;
        Frame().GetWindowText(title);
        return title.GetString();
    }
    // The texts of the "Datei" menu's recent-workspace list, top down.
    std::vector<std::string> RecentWorkspaceTexts() {
        std::vector<std::string> texts;
        for (QAction* popup : e2e::MenuBarOf(&Frame())->actions())
            if (popup->menu() != nullptr && e2e::Readable(popup->text().toStdString()) == kRecentWorkspaces[0]) {
                emit popup->menu()->aboutToShow();
                for (QAction* entry : popup->menu()->actions())
                    if (entry->menu() != nullptr &&
                        e2e::Readable(entry->text().toStdString()) == kRecentWorkspaces[1]) {
                        emit entry->menu()->aboutToShow();
                        for (QAction* workspace : entry->menu()->actions())
                            texts.push_back(e2e::Readable(workspace->text().toStdString()));
                    }
            }
        return texts;
    }

    // The entry of the "Datei" menu's recent-workspace list that names `path`; empty when none.
    Steps RecentWorkspace(const std::filesystem::path& path) {
        Steps steps = kRecentWorkspaces;
        for (QAction* popup : e2e::MenuBarOf(&Frame())->actions())
            if (popup->menu() != nullptr && e2e::Readable(popup->text().toStdString()) == steps[0]) {
                emit popup->menu()->aboutToShow();
                for (QAction* entry : popup->menu()->actions())
                    if (entry->menu() != nullptr && e2e::Readable(entry->text().toStdString()) == steps[1]) {
                        emit entry->menu()->aboutToShow();
                        for (QAction* workspace : entry->menu()->actions()) {
                            const std::string text = e2e::Readable(workspace->text().toStdString());
                            if (text.find(path.filename().string()) != std::string::npos) {
                                steps.push_back(text);
                                return steps;
                            }
                        }
                    }
            }
        return {};
    }

    void RunFlow(Choice choice);

    // The unit's Modbus and S-Bus entries come with their value definitions, whose units have
    // codes above 127.
    void ExpectValueDefinitions() {
        const auto* modbus = dynamic_cast<const CVARDOModBusInstruction*>(Instruction("13"));
        ASSERT_NE(modbus, nullptr);
        ASSERT_EQ(modbus->GetValueConfigCount(), 2);
        EXPECT_EQ(modbus->getValueConfigWithIndex("1")->GetName(), "Vorlauf");
        EXPECT_EQ(modbus->getValueConfigWithIndex("2")->GetUnit(), "%");
        const auto* sbus = dynamic_cast<const CVARDOSBusInstructionConfig*>(Instruction("15"));
        ASSERT_NE(sbus, nullptr);
        ASSERT_EQ(sbus->GetCountValues(), 2);
        EXPECT_EQ(sbus->getValueConfigWithIndex(0)->GetName(), "Vorlauf");
        EXPECT_EQ(sbus->getValueConfigWithIndex(1)->GetUnit(), "%");
        // The M-Bus meter's network variable is named from its entry's values.
        const CVARDOManagerView::Device device = View().GetConnectedTroviBox();
        ASSERT_NE(device->GetNetworkVariableCollection(), nullptr);
        const CVARDONetworkVariable* meter = device->GetNetworkVariableCollection()->GetVariableWithId("14401");
        ASSERT_NE(meter, nullptr);
        EXPECT_EQ(meter->GetName(), "Warmwasser_1");
        EXPECT_EQ(meter->GetParentName(), "Warmwasser");
    }
    const CVARDOInstruction* Instruction(const char* tableId) {
        const CVARDOWorkTableEntry* entry = Programs().getEntryWithTableId(tableId);
        return entry != nullptr ? entry->GetInstruction() : nullptr;
    }

    e2e::E2eProgram program;
    std::filesystem::path artefacts;
    std::unique_ptr<simtest::DevicesimProcess> unit;
    std::optional<unsigned> port;
    std::string printed;
    apptest::TempFolder workspaceFolder{"whole-program-flow"};
    afxwin::testing::ModalResponder responder;
};

void WholeProgramFlow::RunFlow(Choice choice) {
    ASSERT_TRUE(StartUnit(choice)) << "devicesim printed no port";
    // 1. The start shows the assistant; the frame opens the workspace it wrote.
    ASSERT_TRUE(program.StartWithAssistant(
        responder, [&](CVARDOAppAssistantDlg& assistant) { DriveAssistant(assistant, choice); }, kDeadlineMs))
        << program.StartLines();
    EXPECT_EQ(program.StartLines().find("ERROR"), std::string::npos) << program.StartLines();
    if (HasFailure()) {
        ADD_FAILURE() << program.StartLines();
        return;
    }
    ASSERT_NE(Doc().GetWorkSpace(), nullptr) << program.StartLines();
    const std::filesystem::path written(program.app.GetWorkspaceFileName().GetString());
    ASSERT_TRUE(std::filesystem::exists(written)) << written;
    std::filesystem::copy_file(written, artefacts / "assistant.tbq");

    // 2. Connected through the menu bar, logged in with the new password.
    Connect();
    ASSERT_FALSE(HasFatalFailure());

    // 3. The read-out: the unit's programs as the assistant sent them, a tab each.
    Choose(kReadAll);
    ASSERT_TRUE(Until([&] {
        const CVARDOManagerView::Device readOut = View().GetConnectedTroviBox();
        return readOut.get() != nullptr && readOut->IsReadComplete() && Programs().CountEntries() == kUnitEntries;
    })) << Programs().CountEntries();
    ASSERT_EQ(Programs().GetProgramCount(), kUnitPrograms);
    ExpectValueDefinitions();
    afxwin::testing::SaveScreenshot(Frame().m_hWnd, artefacts.filename().string() + "/program-view-read");
    const std::string fileName = written.filename().string();
    EXPECT_EQ(Title().substr(Title().size() - std::min(Title().size(), fileName.size())), fileName)
        << "the title names the workspace file: " << Title();

    // The network variables the read-out brought, on their tab.
    ClickTab("Netzwerkvariablen");
    CVARDONetworkVariableFormView* variables = Frame().GetNetworkVariableFormView();
    ASSERT_NE(variables, nullptr);
    // Shown as the tab comes to the front: the read-out brought them.
    EXPECT_GT(variables->GetList().GetItemCount(), 0) << "no network variable shown";
    afxwin::testing::SaveScreenshot(Frame().m_hWnd, artefacts.filename().string() + "/network-variables");
    ClickTab("Programmierung");

    // The sheet in front printed through "Datei" > "Drucken...".
    PrintTo(artefacts / "sheet.pdf");
    Choose(kPrint);
    ASSERT_TRUE(Until([&] { return std::filesystem::exists(artefacts / "sheet.pdf"); }));
    EXPECT_GT(std::filesystem::file_size(artefacts / "sheet.pdf"), 0u);

    // 4. A1 renamed, D8 deleted.
    EditTheProgram();
    ASSERT_FALSE(HasFatalFailure());

    // 5. Tested and saved in the unit.
    const std::string edited = programsxml::ProgramsXml(Programs());
    Choose(kTestPrograms);
    assistanttest::ExpectMessage(responder, "Programme im Ger\xE4t speichern", IDOK);
    Choose(kSavePrograms);

    // 6. Read back: the same programs; exported as a program file.
    Choose(kReadPrograms);
    ASSERT_TRUE(Until([&] { return Programs().CountEntries() == kUnitEntries - 1; })) << Programs().CountEntries();
    EXPECT_EQ(programsxml::FirstDifference(edited, programsxml::ProgramsXml(Programs())), "");
    ChooseFile(artefacts / "programs-read.qvt");
    Choose(kExportPrograms);
    ASSERT_TRUE(std::filesystem::exists(artefacts / "programs-read.qvt"));

    // The unit documented under "Alle Dateien (*.*)": the name typed is the file's whole name.
    std::filesystem::remove(artefacts / "anlage");
    Document(artefacts, "anlage");
    ASSERT_TRUE(Until([&] { return std::filesystem::exists(artefacts / "anlage"); }));
    EXPECT_FALSE(std::filesystem::exists(artefacts / "anlage.*"));
    ASSERT_TRUE(Until([&] { return Programs().CountEntries() == kUnitEntries - 1; })) << Programs().CountEntries();

    // 7. Saved, closed, reopened from the recent-file list, saved under another name.
    // "Arbeitsbereich speichern" stays off while nothing in the workspace changed.
    Choose(kSaveAll);
    std::filesystem::copy_file(written, artefacts / "workspace.tbq");
    const Steps recent = RecentWorkspace(written);
    ASSERT_FALSE(recent.empty()) << written << " is not in the recent list";
    assistanttest::ExpectMessage(responder, "den aktuellen Arbeitsbereich", IDOK);
    assistanttest::ExpectMessage(responder, "Verbindung zum Ger\xE4t wurde beendet", IDOK);
    Choose(kCloseWorkspace);
    EXPECT_EQ(Doc().GetWorkSpace(), nullptr);
    // The closed workspace's programs leave the sheet with it.
    EXPECT_EQ(Programs().GetProgramCount(), 0);
    EXPECT_EQ(View().GetFolderTabCtrl()->GetItemCount(), 0);
    EXPECT_EQ(Title().find(fileName), std::string::npos) << Title();
    Choose(recent);
    ASSERT_NE(Doc().GetWorkSpace(), nullptr);
    ChooseFile(artefacts / "reopened.tbq");
    Choose(kSaveWorkspaceAs);
    // The recent list is newest first.
    const std::vector<std::string> recentTexts = RecentWorkspaceTexts();
    ASSERT_GE(recentTexts.size(), 2u);
    EXPECT_NE(recentTexts[0].find("reopened.tbq"), std::string::npos) << recentTexts[0];
    EXPECT_NE(recentTexts[1].find(fileName), std::string::npos) << recentTexts[1];
    const std::string savedWorkspace = WorkspaceElement(artefacts / "workspace.tbq");
    const std::string reopenedWorkspace = WorkspaceElement(artefacts / "reopened.tbq");
    EXPECT_NE(savedWorkspace.find("<NETWORK_VARIABLE "), std::string::npos) << "the unit's network variables are saved";
    EXPECT_EQ(reopenedWorkspace.find("<NETWORK_VARIABLE "), std::string::npos) << "and not read back";
    EXPECT_EQ(programsxml::FirstDifference(WithoutNetworkVariables(savedWorkspace), reopenedWorkspace), "");
    for (const char* file : {"assistant.tbq", "workspace.tbq", "reopened.tbq", "programs-read.qvt"})
        EXPECT_TRUE(modeltest::XmllintAccepts((artefacts / file).string())) << file;

    // 8. The close ended the connection: connected again from the reopened workspace, whose
    // stored password still logs in, then disconnected and ended with "Beenden".
    EXPECT_NE(Doc().IsDeviceConnected(), TRUE);
    // The sheet holds none of the unit's programs now: ending the connection asks nothing.
    Connect();
    ASSERT_FALSE(HasFatalFailure());
    Choose(kConnection);
    EXPECT_TRUE(Until([&] { return Doc().IsDeviceConnected() != TRUE; }));
    // The end comes once the disconnect's exchange is over, as the user sees it finish.
    EXPECT_TRUE(Until([&] { return !Doc().GetSession().IsBusy(); }));
    const HWND frame = Frame().m_hWnd;
    Choose(kExit);
    EXPECT_FALSE(::IsWindow(frame));
    std::string lines;
    EXPECT_EQ(program.End(lines), 0);
    EXPECT_EQ(lines.find("ERROR"), std::string::npos) << lines;

    // 9. On the wire: the edited table written, made permanent after it, read back after that;
    // what was read is what the program file holds.
    const std::vector<LoggedRequest> requests = StopUnit();
    const std::vector<sim::Bytes> tables = WrittenTables(requests);
    ASSERT_GE(tables.size(), 2u) << "the assistant's table and the edited one";
    const std::filesystem::path tableFile = artefacts / "device-table.bin";
    std::ofstream(tableFile, std::ios::binary)
        .write(reinterpret_cast<const char*>(tables.back().data()), static_cast<std::streamsize>(tables.back().size()));
    const std::map<long, TableEntry> saved = ReadTable(tableFile);
    ASSERT_EQ(saved.size(), static_cast<std::size_t>(kUnitEntries - 1));
    const std::string renamedName(apptest::G("Vorlauf Süd").GetString());
    const auto renamed =
        std::find_if(saved.begin(), saved.end(), [&](const auto& item) { return item.second.name == renamedName; });
    ASSERT_NE(renamed, saved.end());
    EXPECT_EQ(renamed->second.address, "3");
    EXPECT_TRUE(std::none_of(saved.begin(), saved.end(), [](const auto& item) { return item.second.name == "Pumpe"; }));
    EXPECT_EQ(ReadProgramFile(artefacts / "programs-read.qvt"), saved);
    std::size_t lastWrite = std::string::npos;
    for (std::size_t at = 0; at < requests.size(); ++at)
        if (requests[at].code == kWriteWhole || requests[at].code == kWritePart)
            lastWrite = at;
    const std::size_t permanent = FindCode(requests, {kMakePermanent}, lastWrite);
    ASSERT_NE(permanent, std::string::npos) << "the edited table was not made permanent";
    EXPECT_NE(FindCode(requests, {kReadPart, kReadWhole}, permanent), std::string::npos) << "not read back";

    // Neither in clear nor, in the request log, as the bytes of a payload.
    const std::string password(kPassword);
    const std::string hexed = assistanttest::Hex(sim::Bytes(password.begin(), password.end()));
    for (const auto& file : std::filesystem::directory_iterator(artefacts)) {
        const std::string text = ReadAll(file.path());
        EXPECT_EQ(text.find(password), std::string::npos) << file.path();
        EXPECT_EQ(text.find(hexed), std::string::npos) << file.path();
    }
}

TEST_F(WholeProgramFlow, FromTheAssistantToTheReopenedWorkspace) {
    RunFlow(Choice::Searched);
}

// The same with the unit's name and address typed on the search page, no search made.
TEST_F(WholeProgramFlow, WithTheUnitTypedByHand) {
    RunFlow(Choice::TypedByHand);
}

} // namespace
