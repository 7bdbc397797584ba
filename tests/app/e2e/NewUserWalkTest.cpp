// What a new user meets on the devicesim program's unit, each as the user meets it: the setup
// assistant's detailed path showing the unit's own values, the calibration and configuration tabs
// showing the same records as the assistant did.
#include "E2eProgram.h"
#include "OneDeviceWorkspace.h"
#include "UserHands.h"

#include "AssistantDrivers.h"
#include "DevicesimProcess.h"
#include "RequestLog.h"

#include "afxwin/controls/CComboBox.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/ui/Resource.h"
#include "app/ui/assistant/CVARDOAppAssistantDlg.h"
#include "app/ui/assistant/CVARDOAssistantDevicePage.h"
#include "app/ui/assistant/CVARDOEditTimePropPage.h"
#include "app/ui/controls/CVARDOBrowseEdit.h"
#include "app/ui/controls/CVARDOMultiCtrl.h"
#include "app/ui/controls/CVARDOBrowseEditButton.h"
#include "afxwin/controls/CListCtrl.h"
#include "app/ui/controls/CVARDOTroviEdit.h"
#include "app/ui/frame/CMainFrame.h"
#include "app/ui/pages/config/CVARDORouterControls.h"
#include "app/ui/pages/config/CVARDOTimePropPage.h"
#include "app/ui/shell/CVARDOManagerApp.h"
#include "win/Clock.h"
#include "SessionProgressWatch.h"
#include <QtCore/QTimer>
#include <chrono>
#include "afxwin/gdi/CClientDC.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/programview/CVARDOManagerView.h"
#include <QtWidgets/QMenu>
#include "afxwin/controls/CTreeCtrl.h"
#include "app/ui/trees/CVARDOProjectTreeView.h"
#include <QtWidgets/QAbstractItemView>

#include <QtTest/QTest>
#include <QtWidgets/QTabBar>

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace {

using afxwin::ModalKind;
using namespace assistanttest;

constexpr const char* kPassword = "Geheim-7";
constexpr const char* kUnitName = "trv-sim";
constexpr int kDeadlineMs = 60000;

std::string Row(CVARDOAssistantDevicePage& page, int row) {
    std::string text;
    for (int column = 0; column < page.m_listCtrl.GetHeaderCtrl()->GetItemCount(); ++column)
        text += std::string(page.m_listCtrl.GetItemText(row, column).GetString()) + " | ";
    return text;
}

std::string WindowText(CWnd* window) {
    if (window == nullptr)
        return "(none)";
    CString text;
    window->GetWindowText(text);
    return text.GetString();
}

// The entry a drop-down list shows.
std::string ComboText(CWnd* window) {
    auto* combo = window != nullptr ? dynamic_cast<CComboBox*>(CWnd::FromHandlePermanent(window->m_hWnd)) : nullptr;
    if (combo == nullptr)
        return "(no list)";
    CString text;
    if (combo->GetCurSel() >= 0)
        combo->GetLBText(combo->GetCurSel(), text);
    return text.GetString();
}

class NewUserWalk : public ::testing::Test {
protected:
    // The installer's PC stands in Berlin, as the unit does.
    void SetUp() override {
        win::Clock::SetScale(20.0);
        const char* zone = std::getenv("TZ");
        m_zone = zone != nullptr ? std::optional<std::string>(zone) : std::nullopt;
        ::setenv("TZ", "Europe/Berlin", 1);
        ::tzset();
    }
    void TearDown() override {
        win::Clock::SetScale(1.0);
        if (m_zone)
            ::setenv("TZ", m_zone->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

    // `search`: where it answers the device search.
    bool StartUnit(std::vector<std::string> search = {"--search-address", PointSearchesAtOwnAddress()}) {
        std::vector<std::string> options{"--port", "0", "--password", kPassword};
        options.insert(options.end(), search.begin(), search.end());
        unit = std::make_unique<simtest::DevicesimProcess>(options);
        port = unit->ReadPort();
        for (std::optional<std::string> line = unit->ReadLine(); line; line = unit->ReadLine(500)) {
        }
        return port.has_value();
    }

    // The search with the name field's "..." button, then the unit's row clicked.
    void SearchTheUnit(CVARDOAppAssistantDlg& dialog) {
        CPropertyPage& page = *dialog.GetSheet().GetActivePage();
        CWnd* item = page.GetDlgItem(IDC_VARDO_FIND_DEVICE_NAME);
        auto* name =
            item != nullptr ? dynamic_cast<CVARDOMultiCtrl*>(CWnd::FromHandlePermanent(item->m_hWnd)) : nullptr;
        ASSERT_NE(name, nullptr);
        ASSERT_NE(name->GetBrowseEdit(), nullptr);
        QTest::mouseClick(afxwin::testing::WidgetOf(name->GetBrowseEdit()->GetButton()->m_hWnd), Qt::LeftButton);
        auto& list = dynamic_cast<CListCtrl&>(*page.GetDlgItem(IDC_VARDO_FIND_DEVICE_LIST));
        const CString shown = CString(" ") + kUnitName;
        int row = -1;
        ASSERT_TRUE(afxwin::testing::RunUntil(
            [&] {
                for (int at = 0; at < list.GetItemCount() && row < 0; ++at)
                    row = list.GetItemText(at, 1) == shown ? at : -1;
                return row >= 0;
            },
            kDeadlineMs))
            << "the search did not find " << kUnitName;
        ClickListRow(list, row);
    }

    // "Ausführlich", a new workspace, its project and building: the device search page.
    void ToTheSearchPage(CVARDOAppAssistantDlg& dialog) {
        StartNewWorkspace(dialog, "Anlage Nord", folder.Path().c_str());
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        Type(dialog, IDC_VARDO_PROJECT_NAME, "Projekt Nord");
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        Type(dialog, IDC_VARDO_BUILDING_NAME, "Haus A");
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        ASSERT_EQ(ClassOf(dialog.GetSheet().GetActivePage()), "CVARDODeviceFindPropPage");
    }
    // The detailed path to the device search page, the unit found by the search, over TCP/IP to
    // the temperature page.
    void ToTheUnitsPages(CVARDOAppAssistantDlg& dialog) {
        ToTheSearchPage(dialog);
        ASSERT_FALSE(HasFatalFailure());
        SearchTheUnit(dialog);
        ASSERT_FALSE(HasFatalFailure());
        PassChosenDevicePagesOverTcpIp(dialog, static_cast<std::uint16_t>(*port), kPassword);
    }

    CMainFrame& Frame() { return *program.Frame(); }
    CVARDOManagerDoc& Doc() { return *program.app.GetDocument(); }
    bool Until(const std::function<bool()>& condition) { return afxwin::testing::RunUntil(condition, kDeadlineMs); }

    // After the read-out, the configuration's tab `tab` (UTF-8) and its visible control `id`;
    // null when either is missing.
    CWnd* OnConfigurationTab(const char* tab, int id) {
        ConnectAndReadOut();
        if (HasFatalFailure())
            return nullptr;
        ClickTab("Konfiguration");
        ClickTab(tab);
        return FindVisible(id);
    }

    // The detailed assistant on the unit up to `pageClass`: `look` sees the page as the unit's
    // record fills it, then the user types `typed` into `id` and applies it, until `written` holds.
    void ChangeOnAssistantPage(const char* pageClass, const std::function<void(CPropertyPage&)>& look, int id,
                               const char* typed, const std::function<bool()>& written) {
        OnAssistantPage(pageClass, [&](CVARDOAppAssistantDlg& dialog, CPropertyPage& page) {
            look(page);
            EXPECT_FALSE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY)) << "nothing changed yet on " << pageClass;
            Type(dialog, id, typed);
            ASSERT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));
            Click(dialog, IDC_VARDO_ASSISTANT_APPLY);
            EXPECT_TRUE(Until(written));
        });
    }

    // The detailed assistant on the unit up to `pageClass`, where `use` sees or drives the page;
    // then on to the end.
    void OnAssistantPage(const char* pageClass,
                         const std::function<void(CVARDOAppAssistantDlg&, CPropertyPage&)>& use) {
        ASSERT_TRUE(program.StartWithAssistant(
            responder,
            [&](CVARDOAppAssistantDlg& dialog) {
                ToTheUnitsPages(dialog);
                ASSERT_FALSE(HasFatalFailure());
                NextUntil(dialog, pageClass);
                use(dialog, *dialog.GetSheet().GetActivePage());
                Finish(dialog);
            },
            kDeadlineMs))
            << program.StartLines();
    }

    // A click on the tab that reads `text` (UTF-8), in whichever tab bar of the frame shows it.
    void ClickTab(const std::string& text) {
        for (QTabBar* bar : afxwin::testing::WidgetOf(Frame().m_hWnd)->findChildren<QTabBar*>())
            for (int tab = 0; tab < bar->count(); ++tab)
                if (bar->isVisible() && bar->tabText(tab).toStdString().find(text) != std::string::npos) {
                    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tab).center());
                    EXPECT_TRUE(afxwin::testing::RunPosted()) << "the tab's page came up";
                    return;
                }
        std::string tabs;
        for (QTabBar* bar : afxwin::testing::WidgetOf(Frame().m_hWnd)->findChildren<QTabBar*>())
            for (int tab = 0; tab < bar->count(); ++tab)
                tabs += bar->tabText(tab).toStdString() + (bar->isVisible() ? "+" : "-") + ", ";
        ADD_FAILURE() << "no tab " << text << " among " << tabs;
    }
    // The visible control `id` anywhere in the frame.
    CWnd* FindVisible(int id) {
        CWnd* found = nullptr;
        std::function<void(CWnd*)> walk = [&](CWnd* window) {
            for (CWnd* child = window->GetWindow(GW_CHILD); child != nullptr && found == nullptr;
                 child = child->GetWindow(GW_HWNDNEXT)) {
                if (child->GetDlgCtrlID() == id && child->IsWindowVisible())
                    found = child;
                else
                    walk(child);
            }
        };
        walk(&Frame());
        return found;
    }
    // The device chosen in the project tree, connected through the menu bar and read out.
    void ConnectAndReadOut() {
        if (!program.app.GetProjectTreeView()->IsDeviceRouterSelected())
            SelectDeviceInTree();
        responder.ExpectDriven(ModalKind::Dialog, [](HWND chooser) { Click(*CWnd::FromHandle(chooser), IDOK); });
        e2e::ChooseItem(&Frame(), e2e::kConnectionItem);
        ASSERT_TRUE(Until([&] { return Doc().IsDeviceConnected() == TRUE; })) << "not connected";
        e2e::ChooseItem(&Frame(), e2e::kReadAllItem);
        ASSERT_TRUE(e2e::CommandsRan());
    }
    void SelectDeviceInTree(const char* name = nullptr) {
        ASSERT_TRUE(program.ClickDeviceInProjectTree(name)) << "no device in the project tree";
    }

    std::optional<std::string> m_zone;
    // From the programming page: "Fertigstellen" and the summary's OK.
    void Finish(CVARDOAppAssistantDlg& dialog) {
        NextUntil(dialog, "CVARDOEditProgrammingPropPage", true);
        responder.ExpectDriven(ModalKind::Dialog,
                               [](HWND summary) { ::SendMessage(summary, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0); });
        Click(dialog, IDOK);
    }
    // The program with the unit's workspace from the assistant, connected and read out.
    void StartConnectedAndReadOut() {
        ASSERT_TRUE(StartUnit());
        ASSERT_TRUE(program.StartWithAssistant(
            responder,
            [&](CVARDOAppAssistantDlg& dialog) {
                ToTheUnitsPages(dialog);
                ASSERT_FALSE(HasFatalFailure());
                Finish(dialog);
            },
            kDeadlineMs))
            << program.StartLines();
        ConnectAndReadOut();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(Until([&] { return Programs().CountEntries() > 0; }));
    }

    CVARDOManagerView& View() { return *Frame().GetProgramsView(); }
    CVARDOWorkTableCollection& Programs() { return *View().GetWorkTableCollection(); }
    QWidget* Sheet() { return afxwin::testing::ClientWidgetOf(View().m_hWnd); }
    // The middle of a cell of the sheet in front, on the view's client area.
    QPoint CellPoint(int column, int row) {
        View().CalculateTableItem();
        CPoint point = View().GetCellRect(column + 8 * row).CenterPoint();
        CClientDC dc(&View());
        View().OnPrepareDC(&dc, nullptr);
        dc.LPtoDP(&point);
        return QPoint(point.x, point.y);
    }
    void Key(QWidget* where, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        where->setFocus();
        QTest::keyClick(where, key, modifiers);
        ASSERT_TRUE(e2e::CommandsRan());
    }
    bool ShownEnabled(const e2e::MenuSteps& steps) {
        QAction* item = e2e::OpenItem(&Frame(), steps);
        EXPECT_NE(item, nullptr) << steps.back();
        return item != nullptr && item->isEnabled();
    }

    e2e::E2eProgram program{apptest::ScopedConfigHome::SystemTimeZones};
    std::unique_ptr<simtest::DevicesimProcess> unit;
    std::optional<unsigned> port;
    apptest::TempFolder folder{"new-user-walk"};
    afxwin::testing::ModalResponder responder;
};

// The unit's counter and A/D inputs, as their unit codes name them (codes 1 to 8 and 1, 1, 2 ...).
const std::vector<std::string> kCounterUnits = {"D,M,Y", "Wh", "Wh", "Wh", "kWh", "kWh", "kWh", "MWh"};
const std::vector<std::string> kADUnits = {"D,M,Y", "D,M,Y", "Wh", "Wh", "Wh", "Wh", "Wh", "Wh"};
constexpr int kCounterUnitColumn = 6;
constexpr int kADUnitColumn = 6;
constexpr int kCalibrationUnitIds[] = {IDC_VARDO_CNT_UNIT1, IDC_VARDO_CNT_UNIT2, IDC_VARDO_CNT_UNIT3,
                                       IDC_VARDO_CNT_UNIT4, IDC_VARDO_CNT_UNIT5, IDC_VARDO_CNT_UNIT6,
                                       IDC_VARDO_CNT_UNIT7, IDC_VARDO_CNT_UNIT8};

std::vector<std::string> Column(CVARDOAssistantDevicePage& page, int column) {
    std::vector<std::string> cells;
    for (int row = 0; row < page.m_listCtrl.GetItemCount(); ++row)
        cells.push_back(page.m_listCtrl.GetItemText(row, column).GetString());
    return cells;
}

// The unit label that stands right of `field` on its line ("[MB]").
std::string UnitLabelBeside(CWnd* field) {
    if (field == nullptr)
        return "(no field)";
    CRect place;
    field->GetWindowRect(&place);
    std::string label = "(no label)";
    int nearest = INT_MAX;
    for (CWnd* other = field->GetParent()->GetWindow(GW_CHILD); other != nullptr;
         other = other->GetWindow(GW_HWNDNEXT)) {
        CRect at;
        other->GetWindowRect(&at);
        if (other != field && at.left >= place.right && at.top < place.bottom && at.bottom > place.top &&
            at.left - place.right < nearest) {
            nearest = at.left - place.right;
            label = WindowText(other);
        }
    }
    return label;
}

// The detailed path shows what the unit holds: its mail server's host name, no zero dates for
// the corrections it never told, the installer's own zone where the unit keeps its minutes, its
// error outputs; and a page only read has nothing to apply.
TEST_F(NewUserWalk, TheDetailedAssistantShowsTheUnitsOwnValues) {
    ASSERT_TRUE(StartUnit());
    program.StartWithAssistant(
        responder,
        [&](CVARDOAppAssistantDlg& dialog) {
            ToTheUnitsPages(dialog);
            ASSERT_FALSE(HasFatalFailure());
            NextUntil(dialog, "CVARDOEditEmailTargetsPropPage");
            CPropertyPage* mail = dialog.GetSheet().GetActivePage();
            EXPECT_EQ(TextOf(mail, IDC_VARDO_EMAIL_SERVER), "mail.anlage.de");
            EXPECT_FALSE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY)) << "nothing changed on the e-mail page";

            NextUntil(dialog, "CVARDOEditTimePropPage");
            CPropertyPage* time = dialog.GetSheet().GetActivePage();
            for (int id : {IDC_VARDO_ASSISTANT_TIME_LAST_CORRECTION, IDC_VARDO_ASSISTANT_TIME_LAST_SET})
                EXPECT_EQ(TextOf(time, id), "") << id;
            EXPECT_EQ(ComboText(time->GetDlgItem(IDC_VARDO_TIME_ZONE)), TextOf(time, IDC_VARDO_TIME_PC_ZONE))
                << "the unit keeps the minutes of the PC's zone";
            EXPECT_NE(TextOf(time, IDC_VARDO_TIME_PC_ZONE), "");
            EXPECT_NE(TextOf(time, IDC_VARDO_ASSISTANT_TIME_DEVICE).find("2026"), std::string::npos)
                << TextOf(time, IDC_VARDO_ASSISTANT_TIME_DEVICE);
            EXPECT_FALSE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY)) << "nothing changed on the time page";
            afxwin::testing::SaveScreenshot(dialog.m_hWnd, "new-user-walk/assistant-time");

            NextUntil(dialog, "CVARDOEditErrorStatePropPage");
            CPropertyPage* errors = dialog.GetSheet().GetActivePage();
            EXPECT_EQ(TextOf(errors, IDC_VARDO_ERR_DURATION1), "60");
            EXPECT_EQ(TextOf(errors, IDC_VARDO_ERR_DURATION2), "0");
            int ticked = 0;
            for (int id = IDC_VARDO_ERR_HARDWARE1; id <= IDC_VARDO_ERR_WARNING2; ++id)
                ticked += errors->IsDlgButtonChecked(id) == BST_CHECKED;
            EXPECT_GT(ticked, 0) << "the unit's fault classes";
            EXPECT_FALSE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY)) << "nothing changed on the error page";
            afxwin::testing::SaveScreenshot(dialog.m_hWnd, "new-user-walk/assistant-errors");
            responder.ExpectDriven(ModalKind::Dialog,
                                   [](HWND shown) { ::SendMessage(shown, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0); });
            Click(dialog, IDCANCEL);
        },
        kDeadlineMs);
    EXPECT_EQ(program.StartLines().find("ERROR"), std::string::npos) << program.StartLines();
}

// The assistant and the calibration and configuration tabs show the same records of the same
// unit alike: the counter and A/D units as the unit's codes name them, tariff and synchron
// inputs included, and the memory card's size in one unit.
TEST_F(NewUserWalk, TheAssistantAndTheTabsShowTheSameUnits) {
    ASSERT_TRUE(StartUnit());
    std::vector<std::string> assistantCounters, assistantAD;
    std::string assistantCard;
    ASSERT_TRUE(program.StartWithAssistant(
        responder,
        [&](CVARDOAppAssistantDlg& dialog) {
            ToTheUnitsPages(dialog);
            ASSERT_FALSE(HasFatalFailure());
            // The information page comes before the temperature page: back to it and on again.
            Click(dialog, IDC_VARDO_ASSISTANT_BACK);
            assistantCard = UnitLabelBeside(dialog.GetSheet().GetActivePage()->GetDlgItem(IDC_VARDO_INFO_CARD_SIZE));
            NextUntil(dialog, "CVARDOEditADConverterPropPage");
            assistantAD =
                Column(dynamic_cast<CVARDOAssistantDevicePage&>(*dialog.GetSheet().GetActivePage()), kADUnitColumn);
            NextUntil(dialog, "CVARDOEditCounterPropPage");
            auto& counters = dynamic_cast<CVARDOAssistantDevicePage&>(*dialog.GetSheet().GetActivePage());
            assistantCounters = Column(counters, kCounterUnitColumn);
            EXPECT_EQ(counters.m_listCtrl.GetItemText(1, 3), "Tarif");
            EXPECT_EQ(counters.m_listCtrl.GetItemText(7, 3), "Synchron");
            EXPECT_FALSE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY)) << "a page only read has nothing to apply";
            afxwin::testing::SaveScreenshot(dialog.m_hWnd, "new-user-walk/assistant-counters");
            Finish(dialog);
        },
        kDeadlineMs))
        << program.StartLines();
    EXPECT_EQ(assistantCounters, kCounterUnits);
    EXPECT_EQ(assistantAD, kADUnits);
    EXPECT_EQ(assistantCard, "[MB]");

    ConnectAndReadOut();
    ASSERT_FALSE(HasFatalFailure());
    ClickTab("Kalibrierung");
    const auto shownUnits = [&] {
        std::vector<std::string> units;
        for (int id : kCalibrationUnitIds)
            units.push_back(ComboText(FindVisible(id)));
        return units;
    };
    ClickTab("AD Wandler");
    EXPECT_EQ(shownUnits(), assistantAD);
    ClickTab("Z\xC3\xA4hler");
    EXPECT_EQ(shownUnits(), assistantCounters);
    afxwin::testing::SaveScreenshot(Frame().m_hWnd, "new-user-walk/calibration-counters");
    ClickTab("Konfiguration");
    ClickTab("Info");
    EXPECT_EQ(WindowText(FindVisible(IDC_VARDO_INFO_CARD_SIZE)), "20.5");
    EXPECT_EQ(UnitLabelBeside(FindVisible(IDC_VARDO_INFO_CARD_SIZE)), assistantCard);
}

// What a router page shows of each field of the record its template holds, by control id (a box
// "x" or "-"): every field the pages bind, so that a field added to both is compared too.
using RouterShown = std::map<int, std::string>;

RouterShown RouterShownOn(CWnd& page) {
    RouterShown shown;
    for (const CVARDORouterControls::Field& field : CVARDORouterControls::All()) {
        CWnd* control = page.GetDlgItem(field.id);
        if (control == nullptr)
            continue;
        const bool box = std::holds_alternative<CVARDORouterControls::Flag>(field.value);
        shown[field.id] =
            box ? control->SendMessage(BM_GETCHECK, 0, 0) == BST_CHECKED ? "x" : "-" : WindowText(control);
    }
    return shown;
}

// Of what `page` shows, the fields `other` shows too.
RouterShown SharedWith(const RouterShown& page, const RouterShown& other) {
    RouterShown shared;
    for (const auto& [id, text] : page)
        if (other.count(id) != 0)
            shared[id] = text;
    return shared;
}

// The payloads of the requests of `code` that the unit was sent, in hex, oldest first.
std::vector<std::string> Writes(const std::string& log, int code) {
    const std::string prefix = std::to_string(code) + "\t";
    std::vector<std::string> payloads;
    std::istringstream lines(ReadFile(log));
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(prefix, 0) == 0)
            payloads.push_back(line.substr(prefix.size()));
    return payloads;
}

std::vector<std::string> RouterWrites(const std::string& log) {
    constexpr int kSetRouterCode = 129;
    return Writes(log, kSetRouterCode);
}

// Both router pages show the unit's record alike, and what each sends is the record the unit
// holds with the user's change and nothing else: the byte orders and value types neither page's
// user touched go back as the unit gave them, from either page.
TEST_F(NewUserWalk, TheAssistantAndTheConfigurationShowAndWriteTheSameRouter) {
    const std::string log = folder.Path() + "/requests.tsv";
    ASSERT_TRUE(StartUnit({"--search-address", PointSearchesAtOwnAddress(), "--request-log", log}));
    // The unit's record: network slave with byte order 3 on port 5020, no bus slave with byte
    // order 2 at 19200 and parity E, the value types 21h and 12h.
    const auto unitRecord = [](int port) {
        return sim::Hex({0x31, static_cast<std::uint8_t>(port & 0xFF), static_cast<std::uint8_t>(port >> 8), 0x20, 0x08,
                         0x01, 0x21, 0x12});
    };
    RouterShown inAssistant{};
    ChangeOnAssistantPage(
        "CVARDOEditRouterPropPage", [&](CPropertyPage& page) { inAssistant = RouterShownOn(page); },
        IDC_VARDO_ROUTER_PORT, "5021", [&] { return RouterWrites(log).size() == 1; });
    ASSERT_FALSE(HasFatalFailure());
    const RouterShown unitsOwn{{IDC_VARDO_ROUTER_UDP_SLAVE, "x"},
                               {IDC_VARDO_ROUTER_PORT, "5020"},
                               {IDC_VARDO_ROUTER_RS485_SLAVE, "-"},
                               {IDC_VARDO_ROUTER_BAUD, "19200"},
                               {IDC_VARDO_ROUTER_PARITY, "Even[E]"}};
    EXPECT_EQ(SharedWith(inAssistant, unitsOwn), unitsOwn);
    ASSERT_EQ(RouterWrites(log), std::vector<std::string>{unitRecord(5021)});

    CWnd* port = OnConfigurationTab("Router", IDC_VARDO_ROUTER_PORT);
    ASSERT_NE(port, nullptr);
    CWnd& page = *port->GetParent();
    const RouterShown inConfiguration = RouterShownOn(page);
    RouterShown expected = inAssistant;
    expected[IDC_VARDO_ROUTER_PORT] = "5021";
    EXPECT_EQ(SharedWith(inConfiguration, inAssistant), expected) << "every field both pages show";
    // The byte orders "2143", "4321", "1234", "3412"; the value types "WORD", "FLOAT", "DWORD".
    const auto entry = [&](int id) { return page.SendDlgItemMessage(id, CB_GETCURSEL, 0, 0); };
    EXPECT_EQ(entry(IDC_VARDO_ROUTER_UDP_BYTE_ORDER), 3);
    EXPECT_EQ(entry(IDC_VARDO_ROUTER_RS485_BYTE_ORDER), 2);
    EXPECT_EQ(entry(IDC_VARDO_ROUTER_TCP_READ_TYPE), 1);
    EXPECT_EQ(entry(IDC_VARDO_ROUTER_RS485_READ_TYPE), 2);
    EXPECT_EQ(entry(IDC_VARDO_ROUTER_RS485_WRITE_TYPE), 1);
    afxwin::testing::SaveScreenshot(Frame().m_hWnd, "new-user-walk/configuration-router");

    const std::size_t before = RouterWrites(log).size();
    Click(page, IDC_VARDO_ROUTER_APPLY);
    ASSERT_TRUE(Until([&] { return RouterWrites(log).size() == before + 1; })) << "the page sends what it shows";
    EXPECT_EQ(RouterWrites(log).back(), unitRecord(5021)) << "nothing changed: the unit's own record";
    port->SetWindowText("5020");
    Click(page, IDC_VARDO_ROUTER_APPLY);
    ASSERT_TRUE(Until([&] { return RouterWrites(log).size() == before + 2; }));
    EXPECT_EQ(RouterWrites(log).back(), unitRecord(5020)) << "the port changed as on the assistant's page";
}

// What an error state page shows: the two durations, then whether each fault box is ticked.
std::vector<std::string> ErrorStateShownOn(const std::function<CWnd*(int)>& control) {
    std::vector<std::string> shown{WindowText(control(IDC_VARDO_ERR_DURATION1)),
                                   WindowText(control(IDC_VARDO_ERR_DURATION2))};
    for (int id : {IDC_VARDO_ERR_HARDWARE1, IDC_VARDO_ERR_HARDWARE2, IDC_VARDO_ERR_COMMON1, IDC_VARDO_ERR_COMMON2,
                   IDC_VARDO_ERR_DEVICE1, IDC_VARDO_ERR_DEVICE2, IDC_VARDO_ERR_WARNING1, IDC_VARDO_ERR_WARNING2,
                   IDC_VARDO_ERR_SIGNAL1, IDC_VARDO_ERR_SIGNAL2}) {
        CWnd* box = control(id);
        shown.push_back(box == nullptr ? "(none)" : box->SendMessage(BM_GETCHECK, 0, 0) == BST_CHECKED ? "x" : "-");
    }
    return shown;
}

// The error state goes as the outputs alone or, on a newer unit, as the whole error behaviour.
std::vector<std::string> ErrorStateWrites(const std::string& log) {
    constexpr int kSetOutputsCode = 418;
    constexpr int kSetBehaviourCode = 442;
    std::vector<std::string> writes = Writes(log, kSetOutputsCode);
    const std::vector<std::string> behaviours = Writes(log, kSetBehaviourCode);
    writes.insert(writes.end(), behaviours.begin(), behaviours.end());
    return writes;
}

// Both error state pages show the unit's record alike, and a duration changed on either page
// sends the same bytes.
TEST_F(NewUserWalk, TheAssistantAndTheConfigurationShowAndWriteTheSameErrorState) {
    const std::string log = folder.Path() + "/requests.tsv";
    ASSERT_TRUE(StartUnit({"--search-address", PointSearchesAtOwnAddress(), "--request-log", log}));
    std::vector<std::string> inAssistant;
    ChangeOnAssistantPage(
        "CVARDOEditErrorStatePropPage",
        [&](CPropertyPage& page) { inAssistant = ErrorStateShownOn([&](int id) { return page.GetDlgItem(id); }); },
        IDC_VARDO_ERR_DURATION1, "300", [&] { return ErrorStateWrites(log).size() == 1; });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(ErrorStateWrites(log).size(), 1u);
    const std::string fromAssistant = ErrorStateWrites(log)[0];
    ASSERT_GE(inAssistant.size(), 2u);
    ASSERT_NE(inAssistant[0], "300") << "the walk needs a duration the unit does not hold";

    CWnd* duration = OnConfigurationTab("Status", IDC_VARDO_ERR_DURATION1);
    ASSERT_NE(duration, nullptr);
    CWnd& page = *duration->GetParent();
    std::vector<std::string> expected = inAssistant;
    expected[0] = "300";
    EXPECT_EQ(ErrorStateShownOn([&](int id) { return FindVisible(id); }), expected);
    afxwin::testing::SaveScreenshot(Frame().m_hWnd, "new-user-walk/configuration-error-state");

    duration->SetWindowText(inAssistant[0].c_str());
    Click(page, IDC_VARDO_ERR_APPLY);
    ASSERT_TRUE(Until([&] { return ErrorStateWrites(log).size() == 2; })) << "the page sends the change";
    EXPECT_NE(ErrorStateWrites(log).back(), fromAssistant);
    duration->SetWindowText("300");
    Click(page, IDC_VARDO_ERR_APPLY);
    ASSERT_TRUE(Until([&] { return ErrorStateWrites(log).size() == 3; }));
    EXPECT_EQ(ErrorStateWrites(log).back(), fromAssistant) << "the duration changed as on the assistant's page";
}

// Both modem pages show the unit's baud rate and PIN alike, and a PIN changed on either page sends
// the same line record.
TEST_F(NewUserWalk, TheAssistantAndTheConfigurationShowAndWriteTheSameModemLine) {
    constexpr int kSetLineCode = 410;
    const std::string log = folder.Path() + "/requests.tsv";
    ASSERT_TRUE(StartUnit({"--search-address", PointSearchesAtOwnAddress(), "--request-log", log}));
    const auto shownOn = [](const std::function<CWnd*(int)>& control) {
        return std::vector<std::string>{ComboText(control(IDC_VARDO_MODEM_BAUD)),
                                        WindowText(control(IDC_VARDO_MODEM_PIN))};
    };
    std::vector<std::string> inAssistant;
    ChangeOnAssistantPage(
        "CVARDOEditModemPropPage",
        [&](CPropertyPage& page) { inAssistant = shownOn([&](int id) { return page.GetDlgItem(id); }); },
        IDC_VARDO_MODEM_PIN, "0815", [&] { return Writes(log, kSetLineCode).size() == 1; });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Writes(log, kSetLineCode).size(), 1u);
    const std::string fromAssistant = Writes(log, kSetLineCode)[0];
    ASSERT_EQ(inAssistant.size(), 2u);
    ASSERT_NE(inAssistant[1], "0815") << "the walk needs a PIN the unit does not hold";

    CWnd* pin = OnConfigurationTab("Modem", IDC_VARDO_MODEM_PIN);
    ASSERT_NE(pin, nullptr);
    CWnd& page = *pin->GetParent();
    EXPECT_EQ(shownOn([&](int id) { return FindVisible(id); }), (std::vector<std::string>{inAssistant[0], "0815"}));
    afxwin::testing::SaveScreenshot(Frame().m_hWnd, "new-user-walk/configuration-modem");

    // The log keeps no PIN: what each write left in the unit shows through the page's "Einlesen".
    const auto readBack = [&] {
        pin->SetWindowText("");
        Click(page, IDC_VARDO_MODEM_READ);
        return shownOn([&](int id) { return FindVisible(id); });
    };
    pin->SetWindowText(inAssistant[1].c_str());
    Click(page, IDC_VARDO_MODEM_APPLY);
    ASSERT_TRUE(Until([&] { return Writes(log, kSetLineCode).size() == 2; })) << "the page sends the change";
    EXPECT_EQ(readBack(), inAssistant);
    pin->SetWindowText("0815");
    Click(page, IDC_VARDO_MODEM_APPLY);
    ASSERT_TRUE(Until([&] { return Writes(log, kSetLineCode).size() == 3; }));
    EXPECT_EQ(Writes(log, kSetLineCode).back(), fromAssistant) << "the same length of record";
    EXPECT_EQ(readBack(), (std::vector<std::string>{inAssistant[0], "0815"}))
        << "the PIN changed as on the assistant's page";
}

// What a time page shows: the zone, whether summer time is ticked, then the servers' addresses.
std::vector<std::string> TimeShown(CWnd& page, CListCtrl& servers, int addressColumn) {
    std::vector<std::string> shown{
        ComboText(page.GetDlgItem(IDC_VARDO_TIME_ZONE)),
        page.SendDlgItemMessage(IDC_VARDO_TIME_SUMMER, BM_GETCHECK, 0, 0) == BST_CHECKED ? "x" : "-"};
    for (int row = 0; row < servers.GetItemCount(); ++row)
        shown.push_back(servers.GetItemText(row, addressColumn).GetString());
    return shown;
}

// Both time pages show the unit's zone, summer time and servers alike; summer time switched off
// in the assistant is what the configuration shows, and applied there unchanged it sends the same
// record again; switched on there, only the switches' byte differs.
TEST_F(NewUserWalk, TheAssistantAndTheConfigurationShowAndWriteTheSameTime) {
    constexpr int kSetTimeServersCode = 415;
    const std::string log = folder.Path() + "/requests.tsv";
    ASSERT_TRUE(StartUnit({"--search-address", PointSearchesAtOwnAddress(), "--request-log", log}));
    const auto written = [&] { return Writes(log, kSetTimeServersCode); };
    std::vector<std::string> inAssistant;
    OnAssistantPage("CVARDOEditTimePropPage", [&](CVARDOAppAssistantDlg& dialog, CPropertyPage& page) {
        inAssistant = TimeShown(page, dynamic_cast<CVARDOAssistantDevicePage&>(page).m_listCtrl,
                                CVARDOEditTimePropPage::kAddress);
        EXPECT_FALSE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY)) << "nothing changed yet";
        Click(page, IDC_VARDO_TIME_SUMMER);
        ASSERT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));
        Click(dialog, IDC_VARDO_ASSISTANT_APPLY);
        EXPECT_TRUE(Until([&] { return written().size() == 1; }));
    });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(written().size(), 1u);
    const std::string fromAssistant = written()[0];
    ASSERT_GE(inAssistant.size(), 5u);
    EXPECT_EQ(inAssistant[1], "x") << "the unit keeps summer time";
    EXPECT_EQ((std::vector<std::string>(inAssistant.begin() + 2, inAssistant.begin() + 5)),
              (std::vector<std::string>{"ntp1.anlage.de", "ntp2.anlage.de", "ntp3.anlage.de"}));

    CWnd* zone = OnConfigurationTab("Uhrzeit", IDC_VARDO_TIME_ZONE);
    ASSERT_NE(zone, nullptr);
    auto* page = dynamic_cast<CVARDOTimePropPage*>(CWnd::FromHandlePermanent(zone->GetParent()->m_hWnd));
    ASSERT_NE(page, nullptr);
    std::vector<std::string> expected = inAssistant;
    expected[1] = "-";
    EXPECT_EQ(TimeShown(*page, page->GetServerList(), CVARDOTimePropPage::kAddressColumn), expected);
    afxwin::testing::SaveScreenshot(Frame().m_hWnd, "new-user-walk/configuration-time");

    Click(*page, IDC_VARDO_TIME_APPLY);
    ASSERT_TRUE(Until([&] { return written().size() == 2; })) << "the page sends what it shows";
    EXPECT_EQ(written().back(), fromAssistant) << "nothing changed: the record the assistant wrote";
    Click(*page, IDC_VARDO_TIME_SUMMER);
    Click(*page, IDC_VARDO_TIME_APPLY);
    ASSERT_TRUE(Until([&] { return written().size() == 3; }));
    const std::string withSummer = written().back();
    ASSERT_EQ(withSummer.size(), fromAssistant.size());
    EXPECT_NE(withSummer.substr(0, 2), fromAssistant.substr(0, 2)) << "the switches' byte";
    EXPECT_EQ(withSummer.substr(2), fromAssistant.substr(2)) << "zone, its byte and the servers as they were";
}

// The assistant's status page and the calibration's state page show the unit's eight input
// states alike, whether the calibration took them from the read-out's list, from its "Einlesen"
// or from one input's own read.
TEST_F(NewUserWalk, TheAssistantAndTheCalibrationShowTheSameInputStates) {
    constexpr int kStateValueColumn = 3;
    constexpr int kStateIds[] = {IDC_VARDO_STATE_VALUE1, IDC_VARDO_STATE_VALUE2, IDC_VARDO_STATE_VALUE3,
                                 IDC_VARDO_STATE_VALUE4, IDC_VARDO_STATE_VALUE5, IDC_VARDO_STATE_VALUE6,
                                 IDC_VARDO_STATE_VALUE7, IDC_VARDO_STATE_VALUE8};
    ASSERT_TRUE(StartUnit());
    std::vector<std::string> inAssistant;
    OnAssistantPage("CVARDOEditStatusPropPage", [&](CVARDOAppAssistantDlg&, CPropertyPage& page) {
        inAssistant = Column(dynamic_cast<CVARDOAssistantDevicePage&>(page), kStateValueColumn);
    });
    // The unit's inputs alternate off and on.
    ASSERT_EQ(inAssistant, (std::vector<std::string>{"0", "1", "0", "1", "0", "1", "0", "1"}));

    ConnectAndReadOut();
    ASSERT_FALSE(HasFatalFailure());
    ClickTab("Kalibrierung");
    ClickTab("Status");
    const auto shown = [&] {
        std::vector<std::string> states;
        for (int id : kStateIds)
            states.push_back(WindowText(FindVisible(id)));
        return states;
    };
    EXPECT_EQ(shown(), inAssistant) << "from the read-out";
    afxwin::testing::SaveScreenshot(Frame().m_hWnd, "new-user-walk/calibration-states");
    CWnd* readAll = FindVisible(IDC_VARDO_STATE_READ_ALL);
    ASSERT_NE(readAll, nullptr);
    CWnd& page = *readAll->GetParent();
    for (int id : kStateIds)
        FindVisible(id)->SetWindowText("");
    Click(page, IDC_VARDO_STATE_READ_ALL);
    EXPECT_TRUE(Until([&] { return shown() == inAssistant; })) << "from \"Einlesen\"";
    FindVisible(IDC_VARDO_STATE_VALUE2)->SetWindowText("");
    Click(page, IDC_VARDO_STATE_READ2);
    EXPECT_TRUE(Until([&] { return shown() == inAssistant; })) << "from input 1's own read";
}

// Both e-mail pages show the unit's receivers, server, log-in, sender and language alike, and a
// receiver changed on either page leaves the same record in the unit.
TEST_F(NewUserWalk, TheAssistantAndTheConfigurationShowAndWriteTheSameEmailTargets) {
    constexpr int kSetShortCode = 123;
    constexpr int kSetLongCode = 445;
    const std::string log = folder.Path() + "/requests.tsv";
    ASSERT_TRUE(StartUnit({"--search-address", PointSearchesAtOwnAddress(), "--request-log", log}));
    const auto writes = [&] { return Writes(log, kSetShortCode).size() + Writes(log, kSetLongCode).size(); };
    const auto shownOn = [](const std::function<CWnd*(int)>& control) {
        std::vector<std::string> shown;
        for (int id : {IDC_VARDO_EMAIL_TO1, IDC_VARDO_EMAIL_TO2, IDC_VARDO_EMAIL_TO3, IDC_VARDO_EMAIL_SERVER,
                       IDC_VARDO_EMAIL_LOGIN, IDC_VARDO_EMAIL_FROM})
            shown.push_back(WindowText(control(id)));
        shown.push_back(ComboText(control(IDC_VARDO_EMAIL_LANGUAGE)));
        return shown;
    };
    constexpr const char* kTyped = "bereitschaft@example.org";
    std::vector<std::string> inAssistant;
    ChangeOnAssistantPage(
        "CVARDOEditEmailTargetsPropPage",
        [&](CPropertyPage& page) { inAssistant = shownOn([&](int id) { return page.GetDlgItem(id); }); },
        IDC_VARDO_EMAIL_TO1, kTyped, [&] { return writes() == 1; });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(writes(), 1u);
    ASSERT_EQ(inAssistant.size(), 7u);
    ASSERT_NE(inAssistant[0], kTyped);

    CWnd* to1 = OnConfigurationTab("E-Mail", IDC_VARDO_EMAIL_TO1);
    ASSERT_NE(to1, nullptr);
    CWnd& page = *to1->GetParent();
    std::vector<std::string> changed = inAssistant;
    changed[0] = kTyped;
    EXPECT_EQ(shownOn([&](int id) { return FindVisible(id); }), changed);
    afxwin::testing::SaveScreenshot(Frame().m_hWnd, "new-user-walk/configuration-email");

    // The log keeps no e-mail record (it holds the password): what each write left in the unit
    // shows through the page's "Einlesen".
    const auto readBack = [&] {
        to1->SetWindowText("");
        Click(page, IDC_VARDO_EMAIL_READ);
        return shownOn([&](int id) { return FindVisible(id); });
    };
    to1->SetWindowText(inAssistant[0].c_str());
    Click(page, IDC_VARDO_EMAIL_APPLY);
    ASSERT_TRUE(Until([&] { return writes() == 2; })) << "the page sends the change";
    EXPECT_EQ(readBack(), inAssistant);
    to1->SetWindowText(kTyped);
    Click(page, IDC_VARDO_EMAIL_APPLY);
    ASSERT_TRUE(Until([&] { return writes() == 3; }));
    EXPECT_EQ(readBack(), changed) << "the receiver changed as on the assistant's page";
}

// An input record's page of the assistant and its tab of the calibration: the user types `typed`
// into the first input's `column` on the assistant's page and applies it (answering `asks`
// questions with OK), then, after the read-out, applies the tab without a change (answering its
// questions with `tabAnswers`). The record goes by `codes`.
struct InputPages {
    const char* assistantPage;
    int column;
    const char* typed;
    int asks;
    const char* tab;
    int applyId;
    std::vector<int> tabAnswers;
    std::vector<int> codes;
    // The first bytes of the last code's payload from the assistant, in hex; none to check.
    const char* leading;
};

class NewUserWalkWrites : public NewUserWalk {
protected:
    // Both pages send the same record: the assistant the unit's record with the user's change,
    // the tab, where the user changed nothing, the record the unit then holds.
    void ExpectBothWriteTheSame(const InputPages& pages) {
        const std::string log = folder.Path() + "/requests.tsv";
        ASSERT_TRUE(StartUnit({"--search-address", PointSearchesAtOwnAddress(), "--request-log", log}));
        const auto answer = [](int button) {
            return [button](HWND shown) { ::SendMessage(shown, WM_COMMAND, MAKELONG(button, BN_CLICKED), 0); };
        };
        const int last = pages.codes.back();
        ASSERT_TRUE(program.StartWithAssistant(
            responder,
            [&](CVARDOAppAssistantDlg& dialog) {
                ToTheUnitsPages(dialog);
                ASSERT_FALSE(HasFatalFailure());
                NextUntil(dialog, pages.assistantPage);
                auto& page = dynamic_cast<CVARDOAssistantDevicePage&>(*dialog.GetSheet().GetActivePage());
                EndEdit(page, 0, pages.column, pages.typed);
                ASSERT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));
                for (int question = 0; question < pages.asks; ++question)
                    responder.ExpectDriven(ModalKind::Dialog, answer(IDOK));
                Click(dialog, IDC_VARDO_ASSISTANT_APPLY);
                EXPECT_TRUE(Until([&] { return Writes(log, last).size() == 1; }));
                Finish(dialog);
            },
            kDeadlineMs))
            << program.StartLines();
        std::vector<std::string> fromAssistant;
        for (int code : pages.codes) {
            const std::vector<std::string> sent = Writes(log, code);
            ASSERT_EQ(sent.size(), 1u) << code;
            fromAssistant.push_back(sent[0]);
        }
        if (pages.leading != nullptr)
            EXPECT_EQ(fromAssistant.back().substr(0, std::strlen(pages.leading)), pages.leading);

        ConnectAndReadOut();
        ASSERT_FALSE(HasFatalFailure());
        ClickTab("Kalibrierung");
        ClickTab(pages.tab);
        CWnd* apply = FindVisible(pages.applyId);
        ASSERT_NE(apply, nullptr);
        for (int button : pages.tabAnswers)
            responder.ExpectDriven(ModalKind::Dialog, answer(button));
        Click(*apply->GetParent(), pages.applyId);
        ASSERT_TRUE(Until([&] { return Writes(log, last).size() == 2; })) << "the tab sends what it shows";
        for (std::size_t at = 0; at < pages.codes.size(); ++at)
            EXPECT_EQ(Writes(log, pages.codes[at]).back(), fromAssistant[at]) << pages.codes[at];
    }
};

// A factor typed with more places than the unit keeps goes rounded to six from both pages; the
// tab asks to apply and then whether to restart the unit.
TEST_F(NewUserWalkWrites, TheAssistantAndTheCalibrationWriteTheSameCounterRecord) {
    ExpectBothWriteTheSame({"CVARDOEditCounterPropPage",
                            5,
                            "2.5000004",
                            1,
                            "Z\xC3\xA4hler",
                            IDC_VARDO_CNT_APPLY,
                            {IDOK, IDCANCEL},
                            {401},
                            "00002040"});
}

// The settings and the conversions, a slope typed with more places than the unit keeps.
TEST_F(NewUserWalkWrites, TheAssistantAndTheCalibrationWriteTheSameAnalogRecord) {
    ExpectBothWriteTheSame({"CVARDOEditADConverterPropPage",
                            8,
                            "2.5000004",
                            1,
                            "AD Wandler",
                            IDC_VARDO_AD_APPLY,
                            {IDOK},
                            {405, 407},
                            nullptr});
}

// The cable offsets; the assistant's page asks nothing.
TEST_F(NewUserWalkWrites, TheAssistantAndTheCalibrationWriteTheSameTemperatureRecord) {
    ExpectBothWriteTheSame(
        {"CVARDOEditTempSensorPropPage", 5, "-0.5", 0, "Temperatur", IDC_VARDO_TEMP_APPLY, {IDOK}, {406}, "000000bf"});
}

// A workspace of one building with two units over TCP/IP on loopback, as the user keeps it.
std::string TwoUnitWorkspace(const std::string& folder, unsigned portA, unsigned portB) {
    std::string units;
    const struct {
        const char* id;
        const char* name;
        unsigned port;
    } unitsOf[] = {{"use-walk-a", "Anlage A", portA}, {"use-walk-b", "Anlage B", portB}};
    for (const auto& unit : unitsOf)
        units += std::string("\t\t\t\t<DEVICE_ROUTER ID = \"") + unit.id + "\" TYPE = \"DEVICE_ROUTER\">\n" +
                 "\t\t\t\t\t<NAME>" + unit.name + "</NAME>\n" +
                 "\t\t\t\t\t<PARENTID>use-walk-building</PARENTID>\n\t\t\t\t\t<PARENTTYPE>BUILDING</PARENTTYPE>\n" +
                 "\t\t\t\t\t<CONNECTION TYPE = \"TCP_IP\">\n\t\t\t\t\t\t<IP>127.0.0.1</IP>\n" + "\t\t\t\t\t\t<PORT>" +
                 std::to_string(unit.port) + "</PORT>\n\t\t\t\t\t</CONNECTION>\n" + "\t\t\t\t</DEVICE_ROUTER>\n";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Device_Manager>\n"
           "\t<WORKSPACE ID = \"use-walk-workspace\">\n\t\t<NAME>Zwei Anlagen</NAME>\n\t\t<PATH>" +
           folder +
           "</PATH>\n"
           "\t\t<PROJECT ID = \"use-walk-project\">\n\t\t\t<NAME>Nord</NAME>\n"
           "\t\t\t<PARENTID>use-walk-workspace</PARENTID>\n\t\t\t<PARENTTYPE>WORKSPACE</PARENTTYPE>\n"
           "\t\t\t<BUILDING ID = \"use-walk-building\">\n\t\t\t\t<NAME>Haus</NAME>\n"
           "\t\t\t\t<PARENTID>use-walk-project</PARENTID>\n\t\t\t\t<PARENTTYPE>PROJECT</PARENTTYPE>\n" +
           units + "\t\t\t</BUILDING>\n\t\t</PROJECT>\n\t</WORKSPACE>\n</Device_Manager>\n";
}

const e2e::MenuSteps kPaste = {"Bearbeiten", "Einf\xC3\xBCgen"};
const e2e::MenuSteps kTestPrograms = {"Ger\xC3\xA4t", "Programme testen"};
const e2e::MenuSteps kSavePrograms = {"Ger\xC3\xA4t", "Programme speichern"};

// A copy made with Ctrl+C goes in with Ctrl+V and with "Bearbeiten" > "Einfügen", also while the
// focus is in the project tree, where the program view's commands stay on; Ctrl+N opens what
// "Neu..." opens.
TEST_F(NewUserWalk, TheEditingKeysReachTheSheetWhereverTheFocusIs) {
    StartConnectedAndReadOut();
    ASSERT_FALSE(HasFatalFailure());
    const int entries = Programs().CountEntries();
    View().SendMessage(WM_HSCROLL, SB_LEFT, 0);
    View().SendMessage(WM_VSCROLL, SB_TOP, 0);
    QTest::mouseClick(Sheet(), Qt::LeftButton, Qt::NoModifier, CellPoint(0, 0));
    ASSERT_EQ(View().GetSelection().GetCount(), 1) << "the entry in the first cell";
    EXPECT_FALSE(ShownEnabled(kPaste)) << "nothing copied yet";
    Key(Sheet(), Qt::Key_C);
    EXPECT_TRUE(ShownEnabled(kPaste)) << "after Ctrl+C";
    Key(Sheet(), Qt::Key_V);
    EXPECT_TRUE(Until([&] { return Programs().CountEntries() == entries + 1; })) << Programs().CountEntries();

    // The focus in the project tree.
    QWidget* tree = afxwin::testing::ClientWidgetOf(program.app.GetProjectTreeView()->GetTreeCtrl().m_hWnd);
    tree->setFocus();
    QTest::mouseClick(tree, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(afxwin::testing::RunPosted()) << "what the click posted ran";
    ASSERT_TRUE(ShownEnabled(kPaste));
    e2e::ChooseItem(&Frame(), kPaste);
    EXPECT_TRUE(Until([&] { return Programs().CountEntries() == entries + 2; })) << Programs().CountEntries();
    afxwin::testing::SaveScreenshot(Frame().m_hWnd, "new-user-walk/pasted");
    ASSERT_TRUE(ShownEnabled(kTestPrograms));
    e2e::ChooseItem(&Frame(), kTestPrograms);
    EXPECT_TRUE(ShownEnabled(kSavePrograms)) << "once tested";

    // Ctrl+N on the sheet: the dialog of "Datei" > "Neu...".
    bool opened = false;
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        opened = true;
        ::SendMessage(shown, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
    });
    Key(Sheet(), Qt::Key_N);
    EXPECT_TRUE(opened);
}

// With the programs of a connected unit on the sheet, choosing the connection on another unit
// asks first whether they may go: "Nein" stays on the first unit with its programs, "Ja" connects
// the second.
TEST_F(NewUserWalk, AnotherUnitIsConnectedOnlyAfterTheQuestionAndAsAnswered) {
    simtest::DevicesimProcess first({"--port", "0", "--no-search"}), second({"--port", "0", "--no-search"});
    const std::optional<unsigned> portA = first.ReadPort(), portB = second.ReadPort();
    ASSERT_TRUE(portA && portB);
    const std::filesystem::path file = std::filesystem::path(folder.Path()) / "zwei-anlagen.tbq";
    std::ofstream(file) << TwoUnitWorkspace(folder.Path(), *portA, *portB);
    ASSERT_TRUE(program.Start(responder));
    responder.ExpectDriven(ModalKind::FileDialog,
                           [&](HWND shown) { EXPECT_TRUE(afxwin::testing::ChooseFile(shown, file.string())); });
    e2e::ChooseItem(&Frame(), {"Datei", "\xC3\x96"
                                        "ffnen..."});
    ASSERT_NE(Doc().GetWorkSpace(), nullptr) << "the workspace did not open";

    SelectDeviceInTree("Anlage A");
    ConnectAndReadOut();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Until([&] { return Programs().CountEntries() > 0; }));
    const int entries = Programs().CountEntries();
    const auto connectedUnit = [&] {
        const CVARDOManagerView::Device device = View().GetConnectedTroviBox();
        return device.get() != nullptr ? std::string(device->GetId().GetString()) : std::string();
    };

    SelectDeviceInTree("Anlage B");
    ExpectMessage(responder, "Geladene Programme zur", IDCANCEL);
    e2e::ChooseItem(&Frame(), e2e::kConnectionItem);
    EXPECT_EQ(Doc().IsDeviceConnected(), TRUE);
    EXPECT_EQ(connectedUnit(), "use-walk-a") << "\"Nein\" keeps the first unit";
    EXPECT_EQ(Programs().CountEntries(), entries) << "and its programs";

    ExpectMessage(responder, "Geladene Programme zur", IDOK);
    responder.ExpectDriven(ModalKind::Dialog, [](HWND chooser) { Click(*CWnd::FromHandle(chooser), IDOK); });
    e2e::ChooseItem(&Frame(), e2e::kConnectionItem);
    EXPECT_TRUE(Until([&] { return Doc().IsDeviceConnected() == TRUE && connectedUnit() == "use-walk-b"; }))
        << connectedUnit();
    EXPECT_EQ(Programs().CountEntries(), 0) << "the first unit's programs went";
}

// Closing the workspace ends the connection to a unit that answers to the last: the notice says
// the connection ended and tells no broken link, nor a cause found for one.
TEST_F(NewUserWalk, ClosingTheWorkspaceEndsTheConnectionWithoutBlamingTheUnit) {
    simtest::DevicesimProcess unit({"--port", "0", "--no-search"});
    const std::optional<unsigned> unitPort = unit.ReadPort();
    ASSERT_TRUE(unitPort);
    const std::string file = e2e::WriteOneDeviceWorkspace(folder.Path() + "/anlage.tbq", "Anlage", *unitPort);
    ASSERT_TRUE(program.Start(responder));
    responder.ExpectDriven(ModalKind::FileDialog,
                           [&](HWND shown) { EXPECT_TRUE(afxwin::testing::ChooseFile(shown, file)); });
    e2e::ChooseItem(&Frame(), {"Datei", "\xC3\x96"
                                        "ffnen..."});
    ASSERT_NE(Doc().GetWorkSpace(), nullptr) << "the workspace did not open";
    SelectDeviceInTree();
    responder.ExpectDriven(ModalKind::Dialog, [](HWND chooser) { Click(*CWnd::FromHandle(chooser), IDOK); });
    e2e::ChooseItem(&Frame(), e2e::kConnectionItem);
    ASSERT_TRUE(Until([&] { return Doc().IsDeviceConnected() == TRUE; })) << "not connected";

    ExpectMessage(responder, "Wollen Sie wirklich den aktuellen Arbeitsbereich", IDOK);
    if (Doc().GetWorkSpace()->IsModified())
        ExpectMessage(responder, "Wollen Sie alle", IDCANCEL);
    std::string notice;
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND box) {
        notice = TextOf(CWnd::FromHandle(box), IDC_VARDO_MESSAGE_TEXT);
        CWnd::FromHandle(box)->SendMessage(WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
    });
    e2e::ChooseItem(&Frame(), {"Datei", "Arbeitsbereich schlie\xC3\x9F"
                                        "en"});
    EXPECT_EQ(Doc().GetWorkSpace(), nullptr);
    EXPECT_FALSE(Doc().IsDeviceConnected());
    EXPECT_NE(notice.find("Die Verbindung zum Ger"), std::string::npos) << notice;
    EXPECT_EQ(notice.find("abgebrochen"), std::string::npos) << notice;
    EXPECT_EQ(notice.find("beantwortet"), std::string::npos) << notice;
}

// The device search waits seconds for answers that a unit not found never gives: its progress
// window's "Abbrechen" is there and ends the wait at once, with no message after it.
TEST_F(NewUserWalk, TheSearchStopsAtAbbrechen) {
    ASSERT_TRUE(StartUnit({"--no-search"}));
    win::Clock::SetScale(1.0);
    using Clock = std::chrono::steady_clock;
    std::optional<Clock::time_point> cancelledAt;
    bool cancelOffered = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (cancelledAt)
            return;
        if (const std::optional<bool> enabled = apptest::CancelShownSessionProgress()) {
            cancelOffered = *enabled;
            cancelledAt = Clock::now();
        }
    });
    Clock::time_point returnedAt;
    program.StartWithAssistant(
        responder,
        [&](CVARDOAppAssistantDlg& dialog) {
            ToTheSearchPage(dialog);
            ASSERT_FALSE(HasFatalFailure());
            CPropertyPage& page = *dialog.GetSheet().GetActivePage();
            auto* name = dynamic_cast<CVARDOMultiCtrl*>(
                CWnd::FromHandlePermanent(page.GetDlgItem(IDC_VARDO_FIND_DEVICE_NAME)->m_hWnd));
            ASSERT_NE(name, nullptr);
            watch.start(50);
            QTest::mouseClick(afxwin::testing::WidgetOf(name->GetBrowseEdit()->GetButton()->m_hWnd), Qt::LeftButton);
            returnedAt = Clock::now();
            watch.stop();
            ExpectMessage(responder, "Anwendungs-Assistent beenden", IDOK);
            Click(dialog, IDCANCEL);
        },
        kDeadlineMs);
    ASSERT_TRUE(cancelledAt.has_value()) << "the progress window never showed";
    EXPECT_TRUE(cancelOffered) << "\"Abbrechen\" was off";
    EXPECT_LT(returnedAt - *cancelledAt, std::chrono::milliseconds(1000)) << "the search went on after the stop";
    EXPECT_EQ(program.StartLines().find("ERROR"), std::string::npos) << program.StartLines();
}

} // namespace
