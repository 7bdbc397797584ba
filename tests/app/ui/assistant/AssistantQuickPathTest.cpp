// The assistant's device pages in the real assistant, against the device simulator through the
// real device server: the quick path from "Schnell" to "Fertigstellen" with the simulator's
// request log and the written workspace as the oracles, and the refusals of the device.
#include "AssistantFixture.h"

#include "afxwin/controls/CComboBox.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/model/CVARDOCalibrationCollection.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOCounter.h"
#include "app/model/CVARDOEmailTargets.h"
#include "app/model/CVARDOPassword.h"
#include "app/model/CVARDOTempSensor.h"
#include "com/CComBSTR.h"
#include "app/ui/Resource.h"
#include "app/ui/assistant/CVARDOAssistantCompleteDlg.h"
#include "app/ui/assistant/CVARDOEditADConverterPropPage.h"
#include "app/ui/assistant/CVARDOEditCounterPropPage.h"
#include "app/ui/assistant/CVARDOEditEmailTargetsPropPage.h"
#include "app/ui/assistant/CVARDOEditPasswordPropPage.h"
#include "app/ui/assistant/CVARDOEditProgrammingPropPage.h"
#include "app/ui/assistant/CVARDOEditTempSensorPropPage.h"
#include "app/ui/dialogs/programs/CVARDOSelectedInputsPropertyDlg.h"
#include "app/ui/pages/element/CVARDODrawObjectPropertySheet.h"
#include "app/ui/pages/element/CVARDOInputMainPropPage.h"
#include "app/ui/controls/CVARDOInPlaceCombo.h"
#include "app/ui/controls/CVARDOInPlaceEdit.h"
#include "ApiCoreHandlers.h"
#include "LittleEndian.h"
#include "RequestLog.h"
#include "app/model/CVARDOADConverter.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/model/CVARDOProgramming.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "afxwin/window/CCmdUI.h"
#include "zukcommon/CXmlTreeBuilder.h"
#include "ProgramHandlers.h"
#include "zukcommon/CVariantUtilities.h"
#include "com/CComVariant.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

namespace assistanttest {
namespace {

using afxwin::ModalKind;

// V2.5.17 is the firmware the tests below call 2517, the digits without the points. It lies above
// both limits they deal with: 1400 for the message addresses and 1412 for the priorities.
constexpr const char* kQuickFirmware = "TB3;V2.5.17;Hersteller;4711;RF;SP";
constexpr const char* kLinkPassword = "Zugang-1";
constexpr const char* kNewPassword = "Geheim-7";

// memcpy, since a float inside a payload need not be aligned; the bytes are taken in the host's
// own order. Where four bytes from `offset` on would run past the end, the result is 0: in a
// record of 32 bytes, 28 is the last offset that is read.
float FloatAt(const sim::Bytes& bytes, std::size_t offset) {
    float value = 0;
    if (offset + sizeof value <= bytes.size())
        std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// Turns the base's device into an installed unit and gives the tests their tools.
// WalkToTemperature and WalkOnTo bring the assistant to the page under test, Refuse and Accept
// switch the device's answers, and Sent and IndexOf read its request log. The usual pattern is to
// take the log's size as a mark, act, and look at the requests from the mark on, so that earlier
// traffic does not count.
class AssistantQuickPath : public AssistantTest {
protected:
    void SetUp() override {
        AssistantTest::SetUp();
        // These two texts overwrite the ones that the base's SetUp has just stored, so they have
        // to come after it.
        sim::SetTextRecord(device, sim::kFirmwareRecord, kQuickFirmware);
        sim::SetTextRecord(device, sim::kAdminPassword, "");
        // The pages turn unit texts into codes by the document's table, which therefore has to be
        // filled before the assistant runs.
        ASSERT_TRUE(doc.ReadAllVardoUnits());
        device.WithState(&FillInstalledUnit);
    }

    static CPropertyPage* Active(CVARDOAppAssistantDlg& assistant) { return assistant.GetSheet().GetActivePage(); }
    static std::string Caption(CWnd& window) {
        CString text;
        window.GetWindowText(text);
        return std::string(text);
    }
    // The page wanted must already be the active one. If another is showing, its class name goes
    // into the failure message.
    template <class Page> static Page& ActiveAs(CVARDOAppAssistantDlg& assistant) {
        auto* page = dynamic_cast<Page*>(Active(assistant));
        EXPECT_NE(page, nullptr) << ClassOf(Active(assistant));
        return *page;
    }
    void Shoot(CVARDOAppAssistantDlg& assistant, const std::string& name) {
        afxwin::testing::SaveScreenshot(assistant.m_hWnd, name);
    }

    // From "Schnell" over the new workspace, search, device, TCP/IP and information pages to the
    // temperature page.
    void WalkToTemperature(CVARDOAppAssistantDlg& assistant) {
        StartQuickWorkspace(assistant, "Schnellweg", Folder("quick-path-workspace").c_str());
        PassDevicePagesOverTcpIp(assistant, device.Port(), kLinkPassword);
    }

    // A real click on an edit cell, the text typed into the edit it opens, and Enter.
    static void TypeInCell(CVARDOAppAssistantDlg& assistant, CVARDOAssistantDevicePage& page, int row, int column,
                           const char* text) {
        // Qt gives the keyboard focus to a widget of the active window, so the assistant is made
        // active before the click opens the edit.
        if (QWidget* window = afxwin::testing::WidgetOf(assistant.m_hWnd)) {
            window->activateWindow();
            QApplication::setActiveWindow(window);
        }
        auto* view = dynamic_cast<QAbstractItemView*>(afxwin::testing::WidgetOf(page.m_listCtrl.GetSafeHwnd()));
        ASSERT_NE(view, nullptr);
        // A column beyond the list's right edge is scrolled to first, as the user scrolls to it.
        view->scrollTo(view->model()->index(row, column));
        // visualRect gives the cell's rectangle in coordinates of the viewport, so the click has
        // to go to the viewport and not to the view around it.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view->visualRect(view->model()->index(row, column)).center());
        CVARDOInPlaceEdit* edit = CVARDOInPlaceEdit::GetInstance();
        // A window behind the shared edit object shows that the click really opened it.
        ASSERT_TRUE(::IsWindow(edit->m_hWnd));
        auto* line = qobject_cast<QLineEdit*>(afxwin::testing::WidgetOf(edit->m_hWnd));
        ASSERT_NE(line, nullptr);
        // The first key then replaces the old value; without the selection the typed text would be
        // added to it.
        line->selectAll();
        QTest::keyClicks(line, text);
        QTest::keyClick(line, Qt::Key_Return);
        // The table may take the text over after the key has been handled, so messages run until
        // the cell shows it or the time is up. In the second case the caller's own check of the
        // cell fails.
        afxwin::testing::RunUntil([&] { return page.m_listCtrl.GetItemText(row, column) == text; }, 2000);
    }
    // The entries of the combo a real click on the cell opens; the combo is closed again.
    static std::vector<std::string> ChoicesInCell(CVARDOAppAssistantDlg& assistant, CVARDOAssistantDevicePage& page,
                                                  int row, int column) {
        std::vector<std::string> entries;
        if (QWidget* window = afxwin::testing::WidgetOf(assistant.m_hWnd)) {
            window->activateWindow();
            QApplication::setActiveWindow(window);
        }
        auto* view = dynamic_cast<QAbstractItemView*>(afxwin::testing::WidgetOf(page.m_listCtrl.GetSafeHwnd()));
        if (view == nullptr)
            return entries;
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view->visualRect(view->model()->index(row, column)).center());
        CVARDOInPlaceCombo* combo = CVARDOInPlaceCombo::GetInstance();
        auto* box =
            ::IsWindow(combo->m_hWnd) ? qobject_cast<QComboBox*>(afxwin::testing::WidgetOf(combo->m_hWnd)) : nullptr;
        // A click that opened no combo gives an empty list. The function returns a value and
        // cannot use ASSERT, so the caller's comparison reports the failure.
        if (box == nullptr)
            return entries;
        for (int index = 0; index < box->count(); ++index)
            entries.push_back(box->itemText(index).toStdString());
        QTest::keyClick(box, Qt::Key_Escape);
        // Escape closes the combo without a choice, and the wait keeps the next click from meeting
        // a combo that is still open. IsWindow is asked first, so `box` is not touched once the
        // window behind it has gone.
        afxwin::testing::RunUntil([&] { return !::IsWindow(combo->m_hWnd) || !box->isVisible(); }, 2000);
        return entries;
    }
    // "Weiter >" from the temperature page to the page of class `name`.
    void WalkOnTo(CVARDOAppAssistantDlg& assistant, const std::string& name) {
        // NextUntil is called without `unlockNext`, so a page on the way that keeps "Weiter >" off
        // is a failure here, unlike in the base's WalkTo.
        WalkToTemperature(assistant);
        NextUntil(assistant, name);
    }
    // The device refuses the command until Accept puts back the handler that takes it.
    void Refuse(std::uint16_t code) {
        // Answers with result 0 and leaves the record in the state as it was, so the device keeps
        // its old values.
        device.SetHandler(code, [](const sim::SimFrame&, sim::DeviceState&) -> std::optional<sim::SimReply> {
            return sim::SimReply{0, {}};
        });
    }
    void Accept(std::uint16_t code) {
        // The admin password is taken by one of the core handlers, so these are installed again.
        // For another code it is enough to store the payload as the record and to answer with 1.
        if (code == sim::kAdminPassword) {
            sim::InstallApiCoreHandlers(device);
            return;
        }
        device.SetHandler(code, [](const sim::SimFrame& request, sim::DeviceState& state) {
            state.records[request.code] = request.payload;
            return std::optional<sim::SimReply>(sim::SimReply{1, {}});
        });
    }
    // The requests of one code since `from`.
    std::vector<sim::Bytes> Sent(std::uint16_t code, std::size_t from = 0) const {
        // The payloads come in the order in which they were sent. `from` is an index into the log;
        // without it the requests made on the way to the page count too.
        std::vector<sim::Bytes> payloads;
        const std::vector<sim::SimFrame> requests = device.Requests();
        for (std::size_t index = from; index < requests.size(); ++index)
            if (requests[index].code == code)
                payloads.push_back(requests[index].payload);
        return payloads;
    }
    // The index in the request log of the first request of `code` since `from`; -1 for none.
    std::ptrdiff_t IndexOf(std::uint16_t code, std::size_t from = 0) const {
        // The index counts from the start of the log, not from `from`, so two results can be
        // compared to tell which request came first, and a result can be used to fetch the request
        // itself.
        const std::vector<sim::SimFrame> requests = device.Requests();
        for (std::size_t index = from; index < requests.size(); ++index)
            if (requests[index].code == code)
                return static_cast<std::ptrdiff_t>(index);
        return -1;
    }
    // Whether the page's update handler enables the command, as the tool bar's pass asks it.
    static bool CommandEnabled(CCmdTarget& page, UINT id) {
        // DoUpdate routes the state object to the page's update handler, which sets the flag read
        // below. TRUE disables a command that has no handler, so a missing handler reads as off.
        CCmdUI state;
        state.m_nID = id;
        state.DoUpdate(&page, TRUE);
        return state.m_bEnabled != FALSE;
    }
    // The standard program in the table and in the model: eight inputs of each of the four
    // types, row by row from cell 0.
    static void ExpectStandardProgram(CVARDOEditProgrammingPropPage& page) {
        // The row gives the type by row / 8 and the input by row % 8. Row 18 is therefore
        // "Zähler_2" with address 2, and as the sheet is eight cells wide, it lies at x = 2, y =
        // 2, which is 2 + 8 * 2 = 18 again.
        const char* const prefixes[] = {"Temperaturf\xFChler", "AD-Wandler", "Z\xE4hler", "Status"};
        ASSERT_EQ(page.m_listCtrl.GetItemCount(), 32);
        for (int row = 0; row < 32; ++row) {
            const std::string name = std::string(prefixes[row / 8]) + "_" + std::to_string(row % 8);
            EXPECT_EQ(page.m_listCtrl.GetItemText(row, 2), name.c_str()) << row;
            EXPECT_EQ(page.m_listCtrl.GetItemText(row, 5), std::to_string(row % 8).c_str()) << row;
            const CVARDOWorkTableEntry* entry = page.m_pWorkTableCollection->getEntryWithId(page.m_listCtrl.GetItemID(row));
            ASSERT_NE(entry, nullptr) << row;
            EXPECT_EQ(entry->GetXPosition() + 8 * entry->GetYPosition(), row);
            // Device pages count from 0 and program positions from 1, so the program at position 1
            // has its entries on page 0.
            EXPECT_EQ(entry->GetZPosition(), 0);
        }
    }
    // The page takes these numbers as WM_COMMAND; its tool bar uses the same numbers for its
    // buttons.
    static constexpr UINT kNewProgramCommand = 32811;
    static constexpr UINT kRemoveProgramCommand = 32832;
    static constexpr UINT kRemoveAllProgramsCommand = 32842;
    static constexpr UINT kTestProgramsCommand = 32822;
    static constexpr UINT kSaveProgramsCommand = 32821;
};

// One walk through the twelve pages. The settings pages follow one pattern: check what was read,
// edit, mark the log, apply, compare the bytes that were sent, and go on. After the finish the
// written file is read back, so that each value can be compared a second time as stored.
TEST_F(AssistantQuickPath, FromSchnellToFertigstellenThroughTheDevicePages) {
    // Unlike a path from Folder, this one does not carry the test's name. It is emptied first, so
    // the log and the workspace found there afterwards come from this run.
    const std::string folder = (std::filesystem::path(ZUK_ARTEFACT_DIR) / "assistant-quick-path").string();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    CVARDOAppAssistantDlg assistant(nullptr);
    CString written;
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        WalkToTemperature(dialog);
        // A fatal failure in a helper does not stop its caller. Without this return the steps
        // below would go on with whatever page happens to be active.
        if (::testing::Test::HasFatalFailure())
            return;
        // Temperature page: input 7 has no sensor; 10 m of 0.50 mm² cable on input 3.
        auto& temperature = ActiveAs<CVARDOEditTempSensorPropPage>(dialog);
        EXPECT_EQ(Caption(dialog), "Anwendungs-Assistent - Schritt 7 von 12");
        CVARDOAssistantCtrl& temps = temperature.m_listCtrl;
        ASSERT_EQ(temps.GetItemCount(), 8);
        EXPECT_EQ(temps.GetItemText(7, 0), "Eingang 7");
        EXPECT_EQ(temps.GetItemText(7, 2), "Inaktiv");
        EXPECT_EQ(temps.GetItemText(7, 8), "Schlecht");
        EXPECT_EQ(temps.GetItemText(0, 2), "Aktiv");
        EXPECT_EQ(temps.GetItemText(0, 6), "21.50");
        EXPECT_EQ(temps.GetItemText(0, 8), "Gut");
        EXPECT_FALSE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));
        ChooseInCell(dialog, temperature, 3, 3, "10");
        EXPECT_EQ(temps.GetItemText(3, 3), "10");
        EndEdit(temperature, 3, 4, "0.50");
        // The page computes column 5 from the length and the cross-section, so the edit of column
        // 4 has changed it as well. This computed value is what goes to the device.
        EXPECT_EQ(temps.GetItemText(3, 5), "-0.201");
        EXPECT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));
        Shoot(dialog, "CVARDOEditTempSensorPropPage-quick");
        // The log's length before the click: the requests from this index on belong to this apply.
        std::size_t mark = device.Requests().size();
        Click(dialog, IDC_VARDO_ASSISTANT_APPLY);
        const std::vector<sim::Bytes> offsets = Sent(406, mark);
        ASSERT_EQ(offsets.size(), 1u);
        // One record carries all eight offsets as floats of four bytes: input 3 lies at byte 12.
        // The untouched inputs travel along and have to go out as 0.
        for (int input = 0; input < 8; ++input)
            EXPECT_NEAR(FloatAt(offsets[0], 4 * input), input == 3 ? -0.201f : 0.0f, 1e-6) << input;
        EXPECT_FALSE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);

        // Analogue input page: current on input 2, the calculator on input 0.
        auto& analogue = ActiveAs<CVARDOEditADConverterPropPage>(dialog);
        EXPECT_EQ(Caption(dialog), "Anwendungs-Assistent - Schritt 8 von 12");
        CVARDOAssistantCtrl& inputs = analogue.m_listCtrl;
        ASSERT_EQ(inputs.GetItemCount(), 8);
        EXPECT_EQ(inputs.GetItemText(2, 3), "Spannung");
        EXPECT_EQ(inputs.GetItemText(2, 5), "0...10V");
        // The range has to fit the type, so the page itself puts "0...20mA" in place of "0...10V"
        // when the type changes to "Strom".
        EndEdit(analogue, 2, 3, "Strom");
        EXPECT_EQ(inputs.GetItemText(2, 5), "0...20mA");
        responder.ExpectDriven(ModalKind::Dialog, [](HWND calculator) {
            CWnd* dlg = CWnd::FromHandle(calculator);
            EXPECT_EQ(TextOf(dlg, IDC_VARDO_AD_MEASURE_TO), "10");
            dlg->SendMessage(WM_COMMAND, MAKELONG(IDC_VARDO_AD_CALCULATE, BN_CLICKED), 0);
            EXPECT_EQ(TextOf(dlg, IDC_VARDO_AD_SLOPE), "0.100000");
            dlg->SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
        });
        PressCell(analogue, 0, 4);
        // The confirmed calculator fills two cells of the row, the offset in column 7 and the
        // factor in column 8. Both go to the device with the conversions below.
        EXPECT_EQ(inputs.GetItemText(0, 7), "0.000000");
        EXPECT_EQ(inputs.GetItemText(0, 8), "0.100000");
        Shoot(dialog, "CVARDOEditADConverterPropPage-quick");
        mark = device.Requests().size();
        // The first apply is answered with Cancel and must send nothing while the change stays;
        // the second is answered with OK. The mark stands before both, so the single request found
        // afterwards belongs to the second.
        ExpectMessage("Messbereiche", IDCANCEL);
        Click(dialog, IDC_VARDO_ASSISTANT_APPLY);
        EXPECT_TRUE(Sent(405, mark).empty());
        EXPECT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));
        ExpectMessage("Messbereiche", IDOK);
        Click(dialog, IDC_VARDO_ASSISTANT_APPLY);
        const std::vector<sim::Bytes> settings = Sent(405, mark);
        const std::vector<sim::Bytes> conversions = Sent(407, mark);
        ASSERT_EQ(settings.size(), 1u);
        ASSERT_EQ(conversions.size(), 1u);
        // Four bytes for each of the eight inputs: reference, gain, mode and unit. Input 2 starts
        // at byte 8, its mode is byte 10, and 1 means 0 to 20 mA there.
        ASSERT_EQ(settings[0].size(), 32u);
        EXPECT_EQ(settings[0][8 + 2], 1) << "input 2 measures 0 to 20 mA";
        // Offset and factor lie side by side as two floats, so input 0 takes bytes 0 to 3 and 4 to
        // 7.
        EXPECT_NEAR(FloatAt(conversions[0], 0), 0.0f, 1e-6);
        EXPECT_NEAR(FloatAt(conversions[0], 4), 0.1f, 1e-6);
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);

        // Counter page: a tariff on input 1 and the electricity calculator.
        auto& counters = ActiveAs<CVARDOEditCounterPropPage>(dialog);
        EXPECT_EQ(Caption(dialog), "Anwendungs-Assistent - Schritt 9 von 12");
        CVARDOAssistantCtrl& counts = counters.m_listCtrl;
        ASSERT_EQ(counts.GetItemCount(), 8);
        EXPECT_EQ(counts.GetItemText(1, 6), "l");
        // A tariff counts electricity, so the choice of the type also turns the unit from "l" into
        // "kWh".
        EndEdit(counters, 1, 3, "Tarif");
        EXPECT_EQ(counts.GetItemText(1, 6), "kWh");
        responder.ExpectDriven(ModalKind::Dialog, [](HWND calculator) {
            CWnd* dlg = CWnd::FromHandle(calculator);
            dlg->GetDlgItem(IDC_VARDO_CURRENT_PULSES)->SetWindowText("75");
            dlg->SendMessage(WM_COMMAND, MAKELONG(IDC_VARDO_CURRENT_CALCULATE, BN_CLICKED), 0);
            dlg->SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
        });
        PressCell(counters, 1, 4);
        // 75 pulses for one kWh make one pulse worth 1 / 75 = 0.013333 kWh.
        EXPECT_EQ(counts.GetItemText(1, 5), "0.013333");
        Shoot(dialog, "CVARDOEditCounterPropPage-quick");
        mark = device.Requests().size();
        ExpectMessage("Tarife", IDOK);
        Click(dialog, IDC_VARDO_ASSISTANT_APPLY);
        const std::vector<sim::Bytes> factors = Sent(401, mark);
        ASSERT_EQ(factors.size(), 1u);
        // Eight factors as floats fill bytes 0 to 31, eight unit codes bytes 32 to 39, and one
        // closing byte stands at 40. Input 1 therefore has its factor at byte 4 and its unit at
        // byte 33.
        ASSERT_EQ(factors[0].size(), 41u);
        EXPECT_NEAR(FloatAt(factors[0], 4), 0.013333f, 1e-6);
        const auto kWh = static_cast<std::uint8_t>(doc.GetUnitCodeFromString("kWh"));
        // An unknown unit goes out as the character '0', so this makes sure that "kWh" was found
        // in the table before its code is compared with the record.
        EXPECT_NE(kWh, '0');
        EXPECT_EQ(factors[0][32 + 1], kWh);
        EXPECT_EQ(factors[0][40], 0x03);
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);

        // Password page: the new device password, twice.
        auto& password = ActiveAs<CVARDOEditPasswordPropPage>(dialog);
        EXPECT_EQ(Caption(dialog), "Anwendungs-Assistent - Schritt 10 von 12");
        // The two edits stay off until their box is ticked, so the tick has to come before the
        // typing.
        Click(password, IDC_VARDO_NEW_PASSWORD_CHECK);
        EXPECT_TRUE(Enabled(password, IDC_VARDO_NEW_PASSWORD));
        Type(dialog, IDC_VARDO_NEW_PASSWORD, kNewPassword);
        Type(dialog, IDC_VARDO_NEW_PASSWORD_REPEAT, kNewPassword);
        EXPECT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));
        Shoot(dialog, "CVARDOEditPasswordPropPage-quick");
        Click(dialog, IDC_VARDO_ASSISTANT_APPLY);
        // Looks into the device's own state, so it checks what arrived and not what the page
        // believes it sent. The record holds the characters alone, without a closing zero.
        device.WithState([](sim::DeviceState& state) {
            EXPECT_EQ(std::string(state.records[sim::kAdminPassword].begin(), state.records[sim::kAdminPassword].end()),
                      kNewPassword);
        });
        EXPECT_EQ(dialog.GetDevice()->GetConfigurationCollection()->GetPassword()->GetPassword(), kNewPassword);
        // The echoes of the assistant's watch still pass on this connection.
        dialog.SendMessage(WM_TIMER, 0, 0);
        dialog.SendMessage(WM_TIMER, 0, 0);
        EXPECT_NE(dialog.GetConnection(), nullptr);
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);

        // E-mail page: a new first target; the rest goes back as the device gave it.
        auto& email = ActiveAs<CVARDOEditEmailTargetsPropPage>(dialog);
        EXPECT_EQ(Caption(dialog), "Anwendungs-Assistent - Schritt 11 von 12");
        EXPECT_EQ(TextOf(&email, IDC_VARDO_EMAIL_TO1), "alt@example.org");
        Type(dialog, IDC_VARDO_EMAIL_TO1, "wartung@example.org");
        EXPECT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));
        Shoot(dialog, "CVARDOEditEmailTargetsPropPage-quick");
        mark = device.Requests().size();
        Click(dialog, IDC_VARDO_ASSISTANT_APPLY);
        const std::vector<sim::Bytes> mail = Sent(445, mark);
        ASSERT_EQ(mail.size(), 1u);
        // The whole record is compared and not just the new address, so a server or a password
        // that came back altered would show. As hex text a difference can be read in the failure
        // message.
        EXPECT_EQ(Hex(mail[0]), Hex(EmailRecord("wartung@example.org", "192.0.2.25", kMailPassword)));
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        ASSERT_EQ(ClassOf(Active(dialog)), "CVARDOEditProgrammingPropPage");
        EXPECT_EQ(dialog.GetSheet().GetPageCount(), 12);

        // Programming page: the device has no programs, so the standard program stands.
        auto& programming = ActiveAs<CVARDOEditProgrammingPropPage>(dialog);
        EXPECT_EQ(Caption(dialog), "Anwendungs-Assistent - Schritt 12 von 12");
        ASSERT_EQ(programming.m_programTabs.GetItemCount(), 1);
        EXPECT_EQ(programming.m_programTabs.GetItemText(0), "Programm 1");
        ExpectStandardProgram(programming);
        // Saving is open after a test transfer has gone through. Until then the programs in the
        // table are not the ones the device runs.
        EXPECT_FALSE(CommandEnabled(programming, kSaveProgramsCommand));
        Shoot(dialog, "CVARDOEditProgrammingPropPage-quick");
        mark = device.Requests().size();
        programming.SendMessage(WM_COMMAND, kTestProgramsCommand);
        const std::ptrdiff_t namesAt = IndexOf(414, mark);
        const std::ptrdiff_t tableAt = IndexOf(18, mark);
        // ASSERT, because the value is used as an index below, and -1 turned into an unsigned
        // number would point far beyond the log.
        ASSERT_GE(namesAt, 0);
        EXPECT_GT(tableAt, namesAt) << "the table follows the names";
        const sim::Bytes names = device.Requests()[static_cast<std::size_t>(namesAt)].payload;
        EXPECT_NE(std::string(names.begin(), names.end()).find("Programm 1"), std::string::npos);
        EXPECT_TRUE(CommandEnabled(programming, kSaveProgramsCommand));
        EXPECT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));
        ExpectMessage("Programme im Ger\xE4t speichern", IDOK);
        programming.SendMessage(WM_COMMAND, kSaveProgramsCommand);
        // The confirmed save is one request of code 17. It carries on from the table the test
        // transfer has already put into the device.
        EXPECT_EQ(Sent(17, mark).size(), 1u);

        responder.ExpectDriven(ModalKind::Dialog, [&](HWND summary) {
            auto* shown = dynamic_cast<CVARDOAssistantCompleteDlg*>(CWnd::FromHandlePermanent(summary));
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->m_listCtrl.GetItemCount(), 12);
            // The programs the page made are what the assistant finishes with.
            EXPECT_EQ(shown->m_strProgramCount, "1");
            EXPECT_EQ(shown->m_strEntryCount, "32");
            shown->SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
        });
        Click(dialog, IDOK);
    });
    // Read after Run: the object outlives its dialog, and a failed write would have left the path
    // empty.
    written = assistant.m_strWorkSpacePath;
    // The ID is kept as the key by which the same device is found again in the workspace that is
    // read back from the file.
    const CString chosen = assistant.GetDevice().get() != nullptr ? assistant.GetDevice()->GetId() : CString();
    // Dropped before the log is written, so that the log no longer grows through the assistant's
    // connection.
    assistant.DropConnection();
    sim::WriteRequestLog(folder + "/requests.tsv", device.Requests());
    ASSERT_FALSE(written.IsEmpty());
    std::filesystem::copy_file(std::string(written), folder + "/workspace.tbq",
                               std::filesystem::copy_options::overwrite_existing);
    // The file as the program's document reads it.
    zuk::CXmlTreeBuilder reader(&doc, "1.0");
    ASSERT_TRUE(reader.ReadDataFile((folder + "/workspace.tbq").c_str(), true));
    // From here on the values come from the document's workspace, which was built from the file,
    // and not from the one the assistant still holds.
    ASSERT_NE(doc.GetWorkSpace(), nullptr);
    const NYXAutoRelease<CVARDOTroviBox> stored = doc.GetWorkSpace()->GetDeviceWithId(chosen);
    ASSERT_NE(stored.get(), nullptr);
    CVARDOCalibrationCollection& calibration = *stored->GetCalibrationCollection();
    EXPECT_NEAR(calibration.GetTempSensor()->GetInputCableOffset(3), -0.201, 1e-9);
    EXPECT_EQ(calibration.GetADConverter()->GetInputType(2), "CURRENT");
    EXPECT_EQ(calibration.GetADConverter()->GetInputRange(2), "0...20mA");
    // A float holds 0.1 with an error of about 1.5e-9. The tolerance of 1e-9 therefore also shows
    // that the workspace keeps the factor more precisely than the record sent to the device.
    EXPECT_NEAR(calibration.GetADConverter()->GetInputFactor(0), 0.1, 1e-9);
    EXPECT_EQ(calibration.GetCounter()->GetInputUnit(1), "kWh");
    EXPECT_NEAR(calibration.GetCounter()->GetInputFactor(1), 0.013333, 1e-9);
    EXPECT_TRUE(calibration.GetCounter()->IsInput1TypeTariff());
    EXPECT_EQ(stored->GetConfigurationCollection()->GetEmailTargets()->GetEmailTo1(), "wartung@example.org");
    EXPECT_EQ(stored->GetConfigurationCollection()->GetPassword()->GetPassword(), kNewPassword);
    // Both passwords were part of this run: one was set on its page, the other came with the
    // e-mail record. Neither may appear as plain text in the workspace or in the request log.
    for (const std::string& path : {folder + "/workspace.tbq", folder + "/requests.tsv"}) {
        const std::string text = ReadFile(path);
        EXPECT_EQ(text.find(kNewPassword), std::string::npos) << path;
        EXPECT_EQ(text.find(kMailPassword), std::string::npos) << path;
    }
}

// The quick path's pages with their device's inputs, maximised: every heading has its room (the
// detailed path's pages are checked alike).
TEST_F(AssistantQuickPath, EveryPagesHeadingsFitInTheMaximisedAssistant) {
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        // The size is set before the walk, so that the pages are laid out in the large window when
        // they appear.
        dialog.MoveWindow(0, 0, 1900, 1000);
        StartQuickWorkspace(dialog, "Schnellweg", Folder("quick-path-headings").c_str());
        const std::vector<std::string> measured =
            CheckHeadingsToProgramming(dialog, [&] { PassDevicePagesOverTcpIp(dialog, device.Port(), kLinkPassword); });
        // A page whose list showed no headings is missing from `measured`. Without this check the
        // test would pass even if nothing had been measured.
        for (const char* page :
             {"CVARDOEditTempSensorPropPage", "CVARDOEditADConverterPropPage", "CVARDOEditCounterPropPage"})
            EXPECT_NE(std::find(measured.begin(), measured.end(), page), measured.end()) << page;
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
}

// Each settings page edited, the device refusing what it is sent: the record keeps its values,
// "Übernehmen" stays on and the summary shows "Fehler"; once the device takes the values again,
// the summary's "Übernehmen" applies them all.
TEST_F(AssistantQuickPath, ARefusedApplyKeepsTheRecordAndTheSummaryAppliesAgain) {
    // In the order of the pages: temperature offsets, analogue settings, counters, password,
    // e-mail. 407, the conversions of the analogue page, is left out on purpose of the check
    // below: the device would take them, but they must not be sent once the settings were refused.
    const std::uint16_t refused[] = {406, 405, 401, sim::kAdminPassword, 445};
    for (std::uint16_t code : refused)
        Refuse(code);
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        WalkToTemperature(dialog);
        if (::testing::Test::HasFatalFailure())
            return;
        // The holder keeps the device alive for as long as `model` is used, whatever the assistant
        // does with its own reference.
        const NYXAutoRelease<CVARDOTroviBox> held = dialog.GetDevice();
        CVARDOTroviBox& model = *held.get();
        auto& temperature = ActiveAs<CVARDOEditTempSensorPropPage>(dialog);
        // Column 5 can be edited directly, without going through length and cross-section.
        EndEdit(temperature, 3, 5, "-0.500");
        Click(dialog, IDC_VARDO_ASSISTANT_APPLY);
        // The record takes a value over after the device has accepted it, so it still says 0.0
        // while the cell shows -0.500.
        EXPECT_EQ(model.GetCalibrationCollection()->GetTempSensor()->GetInputCableOffset(3), 0.0);
        EXPECT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));
        // An edit that was not applied does not hold the installer on the page; it waits there
        // until the summary offers it again.
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);

        auto& analogue = ActiveAs<CVARDOEditADConverterPropPage>(dialog);
        EndEdit(analogue, 2, 3, "Strom");
        EndEdit(analogue, 2, 8, "2.5");
        ExpectMessage("Messbereiche", IDOK);
        Click(dialog, IDC_VARDO_ASSISTANT_APPLY);
        // Type and range both stay as read, although the row already shows the current input.
        EXPECT_EQ(model.GetCalibrationCollection()->GetADConverter()->GetInputType(2), "VOLTAGE");
        EXPECT_EQ(model.GetCalibrationCollection()->GetADConverter()->GetInputRange(2), "0...10V");
        EXPECT_TRUE(Sent(407).empty()) << "no conversions after refused settings";
        EXPECT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);

        auto& counters = ActiveAs<CVARDOEditCounterPropPage>(dialog);
        EndEdit(counters, 5, 3, "Tarif");
        ExpectMessage("Tarife", IDOK);
        Click(dialog, IDC_VARDO_ASSISTANT_APPLY);
        EXPECT_FALSE(model.GetCalibrationCollection()->GetCounter()->IsInput5TypeTariff());
        // The unit is checked along with the type, because the choice of "Tarif" had changed both
        // in the row.
        EXPECT_EQ(model.GetCalibrationCollection()->GetCounter()->GetInputUnit(5), "l");
        EXPECT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);

        auto& password = ActiveAs<CVARDOEditPasswordPropPage>(dialog);
        Click(password, IDC_VARDO_NEW_PASSWORD_CHECK);
        Type(dialog, IDC_VARDO_NEW_PASSWORD, kNewPassword);
        Type(dialog, IDC_VARDO_NEW_PASSWORD_REPEAT, kNewPassword);
        Click(dialog, IDC_VARDO_ASSISTANT_APPLY);
        // SetUp gave the device an empty admin password, and a refused one must not replace it in
        // the record.
        EXPECT_EQ(model.GetConfigurationCollection()->GetPassword()->GetPassword(), "");
        EXPECT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);

        // Called for its check alone: the typing below goes to whatever page is active.
        ActiveAs<CVARDOEditEmailTargetsPropPage>(dialog);
        Type(dialog, IDC_VARDO_EMAIL_TO1, "wartung@example.org");
        Click(dialog, IDC_VARDO_ASSISTANT_APPLY);
        EXPECT_EQ(model.GetConfigurationCollection()->GetEmailTargets()->GetEmailTo1(), "alt@example.org");
        EXPECT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        ASSERT_EQ(ClassOf(Active(dialog)), "CVARDOEditProgrammingPropPage");

        responder.ExpectDriven(ModalKind::Dialog, [&](HWND summary) {
            auto* shown = dynamic_cast<CVARDOAssistantCompleteDlg*>(CWnd::FromHandlePermanent(summary));
            ASSERT_NE(shown, nullptr);
            ASSERT_EQ(shown->m_listCtrl.GetItemCount(), 12);
            // Rows count from 0, so 6 to 10 are the steps 7 to 11: temperature, analogue inputs,
            // counters, password and e-mail.
            for (int row = 6; row <= 10; ++row)
                EXPECT_EQ(shown->m_listCtrl.GetItemText(row, 2), "Ver\xE4ndert") << row;
            // "Übernehmen" takes the rows in their order and meets the questions of the analogue
            // page and of the counter page again, so the answers are queued in that order.
            ExpectMessage("Messbereiche", IDOK);
            ExpectMessage("Tarife", IDOK);
            shown->SendMessage(WM_COMMAND, MAKELONG(IDC_VARDO_ASSISTANT_APPLY, BN_CLICKED), 0);
            for (int row = 6; row <= 10; ++row)
                EXPECT_EQ(shown->m_listCtrl.GetItemText(row, 2), "Fehler") << row;
            // The device is switched over while the summary is still open, so the second
            // "Übernehmen" works on the same waiting changes and turns "Fehler" into "OK".
            for (std::uint16_t code : refused)
                Accept(code);
            ExpectMessage("Messbereiche", IDOK);
            ExpectMessage("Tarife", IDOK);
            shown->SendMessage(WM_COMMAND, MAKELONG(IDC_VARDO_ASSISTANT_APPLY, BN_CLICKED), 0);
            for (int row = 6; row <= 10; ++row)
                EXPECT_EQ(shown->m_listCtrl.GetItemText(row, 2), "OK") << row;
            // Cancelling the summary does not take back what was applied; the checks after the
            // click find the new values in the record.
            shown->SendMessage(WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
        });
        Click(dialog, IDOK);
        EXPECT_DOUBLE_EQ(model.GetCalibrationCollection()->GetTempSensor()->GetInputCableOffset(3), -0.5);
        EXPECT_EQ(model.GetCalibrationCollection()->GetADConverter()->GetInputType(2), "CURRENT");
        EXPECT_DOUBLE_EQ(model.GetCalibrationCollection()->GetADConverter()->GetInputFactor(2), 2.5);
        EXPECT_TRUE(model.GetCalibrationCollection()->GetCounter()->IsInput5TypeTariff());
        EXPECT_EQ(model.GetConfigurationCollection()->GetPassword()->GetPassword(), kNewPassword);
        EXPECT_EQ(model.GetConfigurationCollection()->GetEmailTargets()->GetEmailTo1(), "wartung@example.org");
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
}

// The device's input settings as the analogue page shows them, a read the device refuses, and a
// unit the document's table lacks.
TEST_F(AssistantQuickPath, TheAnalogueInputsShowTheDevicesCodesAndABadRead) {
    device.WithState([](sim::DeviceState& state) {
        // Reference, gain, mode and unit per input: 0 to 10 V, 0 to 5 V, 0 to 1 V, 0 to 20 mA, 4 to 20 mA.
        state.records[405] = {0, 0, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 1, 1, 0, 0, 1, 2, 0};
        // The five groups above are 20 bytes. The zeros added for inputs 5 to 7 read as 0 to 10 V,
        // the same as the first group. Erasing the live value of input 5 makes the device refuse
        // its read.
        state.records[405].resize(32, 0);
        state.inputs.analog.erase(5);
    });
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        WalkOnTo(dialog, "CVARDOEditADConverterPropPage");
        if (::testing::Test::HasFatalFailure())
            return;
        auto& analogue = ActiveAs<CVARDOEditADConverterPropPage>(dialog);
        CVARDOAssistantCtrl& inputs = analogue.m_listCtrl;
        const char* shown[][2] = {{"Spannung", "0...10V"},
                                  {"Spannung", "0...5V"},
                                  {"Spannung", "0...1V"},
                                  {"Strom", "0...20mA"},
                                  {"Strom", "4...20mA"}};
        for (int row = 0; row < 5; ++row) {
            EXPECT_EQ(inputs.GetItemText(row, 3), shown[row][0]) << row;
            EXPECT_EQ(inputs.GetItemText(row, 5), shown[row][1]) << row;
        }
        // The record names the type "CURRENT" where the cell shows "Strom".
        EXPECT_EQ(analogue.m_pADConverter->GetInputType(3), "CURRENT");
        EXPECT_EQ(inputs.GetItemText(0, 11), "Gut");
        EXPECT_EQ(inputs.GetItemText(5, 11), "Schlecht");
        // Nothing has been read for this input yet, so the cell shows zero and the quality says
        // that it is no measured value.
        EXPECT_EQ(inputs.GetItemText(5, 9), "0.000");
        device.WithState([](sim::DeviceState& state) { state.inputs.analog[5] = 7.25f; });
        // A press on the button in column 0 reads this one input again, and the device has a value
        // for it now.
        PressCell(analogue, 5, 0);
        EXPECT_EQ(inputs.GetItemText(5, 9), "7.250");
        EXPECT_EQ(inputs.GetItemText(5, 11), "Gut");
        device.WithState([](sim::DeviceState& state) { state.inputs.analog.erase(5); });
        PressCell(analogue, 5, 0);
        EXPECT_EQ(inputs.GetItemText(5, 9), "7.250") << "a refused read keeps the last value";
        EXPECT_EQ(inputs.GetItemText(5, 11), "Schlecht");
        // The ranges offered follow the type: a current input gets the two in mA and none in
        // volts.
        EXPECT_EQ(ChoicesInCell(dialog, analogue, 3, 5), (std::vector<std::string>{"0...20mA", "4...20mA"}));
        // Reading values and looking through a combo are no changes, so the button is still off.
        // The factor typed next switches it on.
        EXPECT_FALSE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));
        TypeInCell(dialog, analogue, 1, 8, "0.5");
        EXPECT_EQ(inputs.GetItemText(1, 8), "0.5");
        EXPECT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));
        EndEdit(analogue, 0, 6, "Furlong");
        const std::size_t mark = device.Requests().size();
        ExpectMessage("Messbereiche", IDOK);
        Click(dialog, IDC_VARDO_ASSISTANT_APPLY);
        const std::vector<sim::Bytes> settings = Sent(405, mark);
        ASSERT_EQ(settings.size(), 1u);
        // Byte 3 is the unit of input 0, and '0' is the character with code 48. In the next check
        // 4 * 4 + 2 = 18 is the mode of input 4, which was not edited and has to go back as it was
        // read.
        EXPECT_EQ(settings[0][3], '0') << "an unknown unit goes as 48";
        EXPECT_EQ(settings[0][4 * 4 + 2], 2) << "4 to 20 mA kept";
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
}

// The counter rows' types, the unit a type forces, and which calculator a unit opens.
TEST_F(AssistantQuickPath, TheCounterRowsOfferTheirTypesAndTheUnitsOpenTheirCalculators) {
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        WalkOnTo(dialog, "CVARDOEditCounterPropPage");
        if (::testing::Test::HasFatalFailure())
            return;
        auto& counters = ActiveAs<CVARDOEditCounterPropPage>(dialog);
        CVARDOAssistantCtrl& counts = counters.m_listCtrl;
        // These inputs offer nothing but the blank type. A tariff can be chosen on 3, as the other
        // tests do on 1 and 5, and "Synchron" on 7.
        for (int row : {0, 2, 4, 6})
            EXPECT_EQ(ChoicesInCell(dialog, counters, row, 3), (std::vector<std::string>{" "})) << row;
        EXPECT_EQ(ChoicesInCell(dialog, counters, 3, 3), (std::vector<std::string>{" ", "Tarif"}));
        ChooseInCell(dialog, counters, 3, 3, "Tarif");
        EXPECT_EQ(counts.GetItemText(3, 6), "kWh");
        // Once the type has fixed the unit, the unit's combo offers just that one, so a later pick
        // cannot separate the two.
        EXPECT_EQ(ChoicesInCell(dialog, counters, 3, 6), (std::vector<std::string>{"kWh"}));
        TypeInCell(dialog, counters, 5, 5, "0.25");
        EXPECT_EQ(counts.GetItemText(5, 5), "0.25");
        EXPECT_EQ(ChoicesInCell(dialog, counters, 7, 3), (std::vector<std::string>{" ", "Synchron"}));
        EndEdit(counters, 7, 3, "Synchron");
        EXPECT_EQ(counts.GetItemText(7, 6), "1");
        EXPECT_EQ(ChoicesInCell(dialog, counters, 7, 6), (std::vector<std::string>{"1"}));
        // The combos that were opened and closed above changed nothing; the types and the factor
        // that were set did.
        EXPECT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));

        // "l": the gas and water calculator; closed before it computed, the factor stays.
        responder.ExpectDriven(ModalKind::Dialog, [](HWND calculator) {
            EXPECT_NE(CWnd::FromHandle(calculator)->GetDlgItem(IDC_VARDO_WATER_GAS_PULSES), nullptr);
            CWnd::FromHandle(calculator)->SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
        });
        PressCell(counters, 0, 4);
        EXPECT_EQ(counts.GetItemText(0, 5), "1.000000");
        // "kWh": the electricity calculator, cancelled.
        EndEdit(counters, 2, 6, "kWh");
        // The calculator is told apart by a control that the other one does not have. Cancelling
        // it leaves the factor alone.
        responder.ExpectDriven(ModalKind::Dialog, [](HWND calculator) {
            EXPECT_NE(CWnd::FromHandle(calculator)->GetDlgItem(IDC_VARDO_CURRENT_PULSES), nullptr);
            CWnd::FromHandle(calculator)->SendMessage(WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
        });
        PressCell(counters, 2, 4);
        EXPECT_EQ(counts.GetItemText(2, 5), "1.000000");
        // Any other unit opens nothing.
        EndEdit(counters, 4, 6, "m^3");
        // No answer is queued here, since no dialog may open for this unit.
        PressCell(counters, 4, 4);
        EXPECT_EQ(counts.GetItemText(4, 5), "1.000000");
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
}

// Password and repetition compared exactly; an empty ticked pair asks before it switches the
// log-in off; leaving the page stores no password.
TEST_F(AssistantQuickPath, ThePasswordPageSendsOnlyMatchingPasswordsAndStoresNoneOnLeaving) {
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        WalkOnTo(dialog, "CVARDOEditPasswordPropPage");
        if (::testing::Test::HasFatalFailure())
            return;
        auto& password = ActiveAs<CVARDOEditPasswordPropPage>(dialog);
        CVARDOTroviBox& model = *dialog.GetDevice().get();
        EXPECT_FALSE(Enabled(password, IDC_VARDO_NEW_PASSWORD));
        EXPECT_FALSE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));
        Shoot(dialog, "CVARDOEditPasswordPropPage");
        // The tick by itself is a change already, because an empty password is a valid wish: it
        // switches the log-in off.
        Click(password, IDC_VARDO_NEW_PASSWORD_CHECK);
        EXPECT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));
        Type(dialog, IDC_VARDO_NEW_PASSWORD, kNewPassword);
        // Differs from the first entry in the case of one letter, which is enough to make the pair
        // unequal.
        Type(dialog, IDC_VARDO_NEW_PASSWORD_REPEAT, "geheim-7");
        const std::size_t mark = device.Requests().size();
        ExpectMessage("Kennwort ist ung\xFCltig", IDCANCEL);
        // Called directly for its result, which a click on the button would not give. The page
        // itself finds the mismatch, so nothing reaches the device.
        EXPECT_FALSE(password.ApplyPageProperty());
        EXPECT_TRUE(Sent(sim::kAdminPassword, mark).empty());
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        EXPECT_EQ(ClassOf(Active(dialog)), "CVARDOEditPasswordPropPage") << "the pair differs";

        // The device pair off, the guest pair ticked and empty: "Nein" sends nothing, "Ja" does.
        Click(password, IDC_VARDO_NEW_PASSWORD_CHECK);
        Click(password, IDC_VARDO_NEW_GUEST_PASSWORD_CHECK);
        // The responder stands for "Nein" with IDCANCEL and for "Ja" with IDOK.
        ExpectMessage("Gastanmeldung", IDCANCEL);
        EXPECT_FALSE(password.ApplyPageProperty());
        EXPECT_TRUE(Sent(sim::kGuestPassword, mark).empty());
        ExpectMessage("Gastanmeldung", IDOK);
        EXPECT_TRUE(password.ApplyPageProperty());
        // The mark is still the one from before the first attempt, so the single request also
        // shows that the declined question sent nothing.
        EXPECT_EQ(Sent(sim::kGuestPassword, mark).size(), 1u);
        // The finished apply has closed the guest pair again, so an empty password is not sent a
        // second time by accident.
        EXPECT_FALSE(Enabled(password, IDC_VARDO_NEW_GUEST_PASSWORD));

        // Typed but not applied: leaving the page keeps the records as the device has them.
        Type(dialog, IDC_VARDO_NEW_PASSWORD_REPEAT, kNewPassword);
        // The repetition now matches, and the page can be left. Sending and storing need
        // "Übernehmen", so neither the device nor the record gets the password.
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        EXPECT_EQ(ClassOf(Active(dialog)), "CVARDOEditEmailTargetsPropPage");
        EXPECT_EQ(model.GetConfigurationCollection()->GetPassword()->GetPassword(), "");
        EXPECT_TRUE(Sent(sim::kAdminPassword, mark).empty());
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
}

// A host name as the mail server travels back as the device gave it, unless a field of the
// address was changed; the mail password's letter case is a change.
TEST_F(AssistantQuickPath, TheMailServerTheInstallerLeftAloneGoesBackAsTheDeviceGaveIt) {
    // A name in place of the numeric address the installed unit has. The record has to be in the
    // device before the walk, as the page shows what it read.
    device.WithState([](sim::DeviceState& state) {
        state.records[445] = EmailRecord("alt@example.org", "mail.example.org", kMailPassword);
    });
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        WalkOnTo(dialog, "CVARDOEditEmailTargetsPropPage");
        if (::testing::Test::HasFatalFailure())
            return;
        auto& email = ActiveAs<CVARDOEditEmailTargetsPropPage>(dialog);
        EXPECT_FALSE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));
        Type(dialog, IDC_VARDO_EMAIL_PASSWORD, "mail-pw1");
        EXPECT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY)) << "the password's case is a change";
        // Typing the old value again takes the change back: the page compares its fields with the
        // record and does not merely note that something was typed.
        Type(dialog, IDC_VARDO_EMAIL_PASSWORD, kMailPassword);
        EXPECT_FALSE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));
        Type(dialog, IDC_VARDO_EMAIL_TO1, "ALT@example.org");
        EXPECT_FALSE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY)) << "an address's case is none";
        // A second target is a real change, and it makes the page send the whole record. The
        // server was not touched and must be found in it as a name.
        Type(dialog, IDC_VARDO_EMAIL_TO2, "zwei@example.org");
        const std::size_t mark = device.Requests().size();
        Click(dialog, IDC_VARDO_ASSISTANT_APPLY);
        std::vector<sim::Bytes> mail = Sent(445, mark);
        ASSERT_EQ(mail.size(), 1u);
        const std::string sent(mail[0].begin(), mail[0].end());
        EXPECT_NE(sent.find("mail.example.org"), std::string::npos);
        EXPECT_EQ(email.m_pEmailTargets->GetLoginServer(), "mail.example.org");
        EXPECT_EQ(email.m_pEmailTargets->GetEmailTo2(), "zwei@example.org");
        // After the apply the record equals the fields again, so nothing is waiting any more.
        EXPECT_FALSE(email.GetChangedStatus());
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
}

// The language list: another entry is a change, a lost selection changes nothing and cannot be
// applied, and the chosen entry reaches the device as its code (1 German, 0 English).
TEST_F(AssistantQuickPath, TheChosenLanguageIsAChangeAndReachesTheDeviceAsItsCode) {
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        WalkOnTo(dialog, "CVARDOEditEmailTargetsPropPage");
        if (::testing::Test::HasFatalFailure())
            return;
        auto& email = ActiveAs<CVARDOEditEmailTargetsPropPage>(dialog);
        // Setting the selection from code sends no notification, so the page has to be told.
        // Without the second call it would go on with the language it had.
        const auto choose = [&](int position) {
            email.m_comboLanguage.SetCurSel(position);
            SelectionChanged(dialog, IDC_VARDO_EMAIL_LANGUAGE);
        };
        // List and device count differently: position 1 is "Englisch" and goes out as code 0,
        // while German is code 1.
        EXPECT_EQ(email.m_comboLanguage.GetCurSel(), 0);
        choose(1);
        EXPECT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));
        // Back at the language the device gave, the page has no change left, as with the text
        // fields.
        choose(0);
        EXPECT_FALSE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));
        choose(1);
        choose(-1);
        EXPECT_EQ(email.m_strLanguage, "Englisch") << "no selection keeps the last choice";
        EXPECT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));

        const std::size_t mark = device.Requests().size();
        // The page refuses by itself: the change is waiting, but with no entry selected nothing is
        // sent. Choosing the entry again below makes the same apply possible.
        EXPECT_FALSE(email.ApplyPageProperty());
        EXPECT_TRUE(Sent(445, mark).empty());
        choose(1);
        Click(dialog, IDC_VARDO_ASSISTANT_APPLY);
        const std::vector<sim::Bytes> mail = Sent(445, mark);
        ASSERT_EQ(mail.size(), 1u);
        ASSERT_FALSE(mail[0].empty());
        EXPECT_EQ(mail[0][0], 0) << "English";
        EXPECT_EQ(email.m_pEmailTargets->GetLanguage(), "Englisch");
        EXPECT_FALSE(email.GetChangedStatus());
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
}

// Without a connection the temperature page sends nothing and says so; a counter the device does
// not read shows as bad and keeps its value.
TEST_F(AssistantQuickPath, AnApplyWithoutConnectionFailsAndABadCounterReadKeepsTheValue) {
    // Without a value for counter 6 the device refuses its read, which the second half of the test
    // relies on.
    device.WithState([](sim::DeviceState& state) { state.inputs.counters.erase(6); });
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        WalkToTemperature(dialog);
        if (::testing::Test::HasFatalFailure())
            return;
        auto& temperature = ActiveAs<CVARDOEditTempSensorPropPage>(dialog);
        EndEdit(temperature, 1, 5, "-0.300");
        // The second reference keeps the connection open while the page gives up its own. It is
        // handed back below, because the pages that follow need the device.
        const CComPtr<IVardoConnection> held = temperature.m_pConnection;
        temperature.m_pConnection.Release();
        const std::size_t mark = device.Requests().size();
        EXPECT_FALSE(temperature.ApplyPageProperty());
        EXPECT_TRUE(Sent(406, mark).empty());
        // A failed apply leaves the change waiting, so it can be repeated once there is a
        // connection.
        EXPECT_TRUE(temperature.GetChangedStatus());
        temperature.m_pConnection = held;
        // Two steps, over the analogue page to the counters. The temperature change stays
        // unapplied and does not block the way.
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        auto& counters = ActiveAs<CVARDOEditCounterPropPage>(dialog);
        EXPECT_EQ(counters.m_listCtrl.GetItemText(5, 9), "Gut");
        EXPECT_EQ(counters.m_listCtrl.GetItemText(6, 9), "Schlecht");
        device.WithState([](sim::DeviceState& state) { state.inputs.counters[6] = {250.5, 41}; });
        // This good read puts 250.5 into the cell and the record, so that the refused read after
        // it has a value to keep.
        PressCell(counters, 6, 0);
        EXPECT_EQ(counters.m_listCtrl.GetItemText(6, 7), "250.500");
        device.WithState([](sim::DeviceState& state) { state.inputs.counters.erase(6); });
        PressCell(counters, 6, 0);
        EXPECT_EQ(counters.m_listCtrl.GetItemText(6, 7), "250.500");
        EXPECT_EQ(counters.m_listCtrl.GetItemText(6, 9), "Schlecht");
        // The record is checked as well as the cell: a refused read must not overwrite the value
        // with zero in either place.
        EXPECT_DOUBLE_EQ(counters.m_pCounter->GetInputValue(6), 250.5);
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
}


// Programs are added up to 16; a removed program's successors move up, so a new one takes the
// next free position and no two programs share one.
TEST_F(AssistantQuickPath, ProgramsAreAddedUpToSixteenAndRemovalRenumbersThePositions) {
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        WalkOnTo(dialog, "CVARDOEditProgrammingPropPage");
        if (::testing::Test::HasFatalFailure())
            return;
        auto& page = ActiveAs<CVARDOEditProgrammingPropPage>(dialog);
        CVARDOFolderTabCtrl& tabs = page.m_programTabs;
        // Added to the standard program, the two new ones make three.
        page.SendMessage(WM_COMMAND, kNewProgramCommand);
        page.SendMessage(WM_COMMAND, kNewProgramCommand);
        ASSERT_EQ(tabs.GetItemCount(), 3);
        EXPECT_EQ(tabs.GetItemText(2), "Programm 3");
        EXPECT_EQ(page.m_listCtrl.GetItemCount(), 0) << "the new program is shown";
        // Program 2 removed, then one added.
        tabs.SetCurSel(1);
        // The ID is taken before the removal, because afterwards another program stands at tab 1.
        const CString second = tabs.GetItemProgramId(1);
        ExpectMessage("selektierte Programm l\xF6schen", IDOK);
        page.SendMessage(WM_COMMAND, kRemoveProgramCommand);
        EXPECT_EQ(page.m_pWorkTableCollection->GetProgramWithId(second), nullptr);
        page.SendMessage(WM_COMMAND, kNewProgramCommand);
        ASSERT_EQ(page.m_pWorkTableCollection->GetProgramCount(), 3);
        // A set drops duplicates, so two programs sharing a position would leave it with fewer
        // than three members.
        std::set<std::string> positions;
        for (int tab = 0; tab < tabs.GetItemCount(); ++tab) {
            const CVARDOWorkTable* program = page.m_pWorkTableCollection->GetProgramWithId(tabs.GetItemProgramId(tab));
            ASSERT_NE(program, nullptr) << tab;
            EXPECT_EQ(tabs.GetItemPosition(tab), program->GetPosition()) << tab;
            positions.insert(std::string(program->GetPosition()));
            // The flag collects the result over the entries, and returning true asks for the next
            // one. A program without entries keeps the initial true. For the program at position 3
            // the entries belong on page 2.
            bool onItsPage = true;
            program->ForEachEntry([&](const CVARDOWorkTableEntry& entry) {
                onItsPage = onItsPage && entry.GetZPosition() == std::atoi(program->GetPosition()) - 1;
                return true;
            });
            EXPECT_TRUE(onItsPage) << tab;
        }
        EXPECT_EQ(positions, (std::set<std::string>{"1", "2", "3"}));
        // Three programs exist, and the loop adds thirteen, for 3 up to 15. The command has to be
        // on before each addition.
        for (int added = 3; added < 16; ++added) {
            EXPECT_TRUE(CommandEnabled(page, kNewProgramCommand)) << added;
            page.SendMessage(WM_COMMAND, kNewProgramCommand);
        }
        EXPECT_EQ(tabs.GetItemCount(), 16);
        EXPECT_FALSE(CommandEnabled(page, kNewProgramCommand));
        // The request of the tab strip does not pass through the command's state, so the page has
        // to keep the limit of 16 in its handler too.
        NMFOLDERTAB request{};
        request.hdr.hwndFrom = tabs.m_hWnd;
        request.hdr.idFrom = IDC_VARDO_TABLE_FOLDER_TABS;
        request.hdr.code = CVARDOFolderTabCtrl::kNewProgram;
        page.SendMessage(WM_NOTIFY, IDC_VARDO_TABLE_FOLDER_TABS, reinterpret_cast<LPARAM>(&request));
        EXPECT_EQ(page.m_pWorkTableCollection->GetProgramCount(), 16) << "the tab request adds nothing at 16";
        // All removed: nothing left to remove, a program can be added again.
        ExpectMessage("alle Programme gel\xF6scht", IDOK);
        page.SendMessage(WM_COMMAND, kRemoveAllProgramsCommand);
        // Without a program the commands that need one go off, while adding stays possible.
        EXPECT_EQ(tabs.GetItemCount(), 0);
        EXPECT_FALSE(CommandEnabled(page, kRemoveProgramCommand));
        EXPECT_FALSE(CommandEnabled(page, kRemoveAllProgramsCommand));
        EXPECT_FALSE(CommandEnabled(page, kTestProgramsCommand));
        EXPECT_TRUE(CommandEnabled(page, kNewProgramCommand));
        // With no tab the page offers the standard entries; "Nein" gives an empty "Programm 1".
        ExpectMessage("Standard Anweisungen", IDCANCEL);
        page.SendMessage(WM_COMMAND, kNewProgramCommand);
        ASSERT_EQ(tabs.GetItemCount(), 1);
        EXPECT_EQ(tabs.GetItemText(0), "Programm 1");
        // The program itself exists, but declining the standard entries leaves it empty.
        EXPECT_EQ(page.m_pWorkTableCollection->CountEntries(), 0);
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
}

// The cells change the entry they show; a type's first unit comes with it. A read shows the
// value with "Gut"; a refused read keeps the old value and shows "Schlecht"; a type without a
// live read shows no value and no quality.
TEST_F(AssistantQuickPath, TheEntryCellsChangeTheEntryAndAReadTellsItsQuality) {
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        WalkOnTo(dialog, "CVARDOEditProgrammingPropPage");
        if (::testing::Test::HasFatalFailure())
            return;
        auto& page = ActiveAs<CVARDOEditProgrammingPropPage>(dialog);
        CVARDOAssistantCtrl& table = page.m_listCtrl;
        // Looks the entry up by the ID of the row at the time of the call, so it also fits after
        // the rows were filled anew.
        const auto entryOf = [&](int row) { return page.m_pWorkTableCollection->getEntryWithId(table.GetItemID(row)); };
        // The blanks around the name are cut before it is stored, and the cell is rewritten with
        // the stored form.
        EndEdit(page, 2, 2, "  Vorlauf  ");
        EXPECT_EQ(entryOf(2)->GetName(), "Vorlauf");
        EXPECT_EQ(table.GetItemText(2, 2), "Vorlauf");
        EndEdit(page, 2, 5, "5");
        EXPECT_EQ(entryOf(2)->GetAddress(), "5");
        PressCell(page, 2, 0);
        // Comparing four characters leaves open how many decimals the cell shows.
        EXPECT_EQ(table.GetItemText(2, 7).Left(4), "21.5");
        EXPECT_EQ(table.GetItemText(2, 9), "Gut");
        EXPECT_FALSE(table.GetItemText(2, 8).IsEmpty());
        // The device refuses the read: the value stays.
        Refuse(20);
        // The old text is kept so that the check compares with exactly what the cell showed,
        // whatever its format.
        const CString before = table.GetItemText(2, 7);
        PressCell(page, 2, 0);
        EXPECT_EQ(table.GetItemText(2, 7), before);
        EXPECT_EQ(table.GetItemText(2, 9), "Schlecht");
        // A real click on a row's box checks the entry; it stays checked over a change of tab.
        auto* view = dynamic_cast<QAbstractItemView*>(afxwin::testing::WidgetOf(table.GetSafeHwnd()));
        ASSERT_NE(view, nullptr);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view->visualRect(view->model()->index(1, 1)).center());
        EXPECT_EQ(table.GetCheckbox(1, 1), 1);
        CString from;
        // The marks are held apart from the table, by entry ID with the program's ID as the value.
        // That is why row 1 can get its mark back after the table was emptied for another program
        // and filled again.
        ASSERT_TRUE(page.m_checkedEntries.Lookup(table.GetItemID(1), from));
        EXPECT_EQ(from, page.m_programTabs.GetItemProgramId(0));
        page.SendMessage(WM_COMMAND, kNewProgramCommand);
        EXPECT_EQ(table.GetItemCount(), 0);
        page.m_programTabs.SetCurSel(0);
        // Changing the tab from code does not tell the page, so the strip's notification is sent
        // by hand. The page then fills the table with the program of the selected tab.
        NMFOLDERTAB selected{};
        selected.hdr.hwndFrom = page.m_programTabs.m_hWnd;
        selected.hdr.idFrom = IDC_VARDO_TABLE_FOLDER_TABS;
        selected.hdr.code = CVARDOFolderTabCtrl::kSelectionChanged;
        page.SendMessage(WM_NOTIFY, IDC_VARDO_TABLE_FOLDER_TABS, reinterpret_cast<LPARAM>(&selected));
        ASSERT_EQ(table.GetItemCount(), 32);
        EXPECT_EQ(table.GetCheckbox(1, 1), 1);
        EXPECT_EQ(table.GetCheckbox(2, 1), 0);
        // The first row becomes a type without a live read, chosen in the real combo; its unit
        // follows the type.
        const CString lastType = page.m_typeNames[page.m_typeNames.GetSize() - 1];
        // The combo shows a readable name while the entry stores the defined one, so the text is
        // translated before it is compared.
        const CString lastDefined = page.m_pApp->GetDefinedCommandTypeFromType(lastType);
        ChooseInCell(dialog, page, 0, 4, std::string(lastType).c_str());
        EXPECT_EQ(entryOf(0)->GetTypeName(), lastDefined);
        CStringArray units;
        // A type may have no units; the first one is compared where there is one.
        if (page.m_pView->GetUnitsForCommandType(lastDefined, units) && units.GetSize() > 0) {
            EXPECT_EQ(entryOf(0)->GetUnit(), units[0]);
        }
        // For a type without a live read the press leaves value and quality empty. "Schlecht"
        // would claim a read that failed.
        PressCell(page, 0, 0);
        EXPECT_EQ(table.GetItemText(0, 7), "");
        EXPECT_EQ(table.GetItemText(0, 9), "");
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
}

// The test sends the names and the table and enables the save; an edit after it disables the
// save again. A refused name transfer shows its message and sends no table; a declined save
// leaves the page unapplied.
TEST_F(AssistantQuickPath, TestAndSaveFollowTheProgramsAndTheDevicesAnswers) {
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        WalkOnTo(dialog, "CVARDOEditProgrammingPropPage");
        if (::testing::Test::HasFatalFailure())
            return;
        auto& page = ActiveAs<CVARDOEditProgrammingPropPage>(dialog);
        // Set in the model alone. The number makes the name record with priorities differ from the
        // one without, which the check for firmware 1411 further down builds on.
        page.m_pWorkTableCollection->GetProgramWithPosition("1")->SetPriority("7");
        std::size_t mark = device.Requests().size();
        page.SendMessage(WM_COMMAND, kTestProgramsCommand);
        ASSERT_TRUE(page.GetChangedStatus());
        // The table can go out under 18 or under 1018; the test accepts both forms.
        EXPECT_EQ(Sent(18, mark).size() + Sent(1018, mark).size() > 0, true);
        // On this page the changed status means that tested programs are waiting to be saved. An
        // edit ends it, because the device still runs the state from before the edit.
        EndEdit(page, 0, 2, "Aussen");
        EXPECT_FALSE(page.GetChangedStatus()) << "the edit is not what the device runs";
        EXPECT_FALSE(CommandEnabled(page, kSaveProgramsCommand));
        EXPECT_FALSE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));
        page.SendMessage(WM_COMMAND, kTestProgramsCommand);
        ASSERT_TRUE(page.GetChangedStatus());
        // A declined save sends nothing and is no apply.
        mark = device.Requests().size();
        ExpectMessage("Programme im Ger\xE4t speichern", IDCANCEL);
        EXPECT_FALSE(page.ApplyPageProperty());
        EXPECT_TRUE(Sent(17, mark).empty());
        // After a declined question the tested programs are still the ones in the device, so the
        // save can be repeated without another test.
        EXPECT_TRUE(page.GetChangedStatus());
        // A refused save.
        Refuse(17);
        ExpectMessage("Programme im Ger\xE4t speichern", IDOK);
        ExpectMessage("Programme aufs Ger\xE4t ist fehlgeschlagen", IDCANCEL);
        EXPECT_FALSE(page.ApplyPageProperty());
        // A refused save, unlike a declined one, takes the status away: the programs have to be
        // tested again before the next save.
        EXPECT_FALSE(page.GetChangedStatus());
        // Firmware below 1412: the names without priorities.
        page.m_nFirmwareNumber = 1411;
        mark = device.Requests().size();
        page.SendMessage(WM_COMMAND, kTestProgramsCommand);
        // Taken over the whole log, so its first element is the transfer made with firmware 2517
        // and priority 7. The list from the mark on holds the one made as 1411.
        const std::vector<sim::Bytes> withPriorities = Sent(414, 0);
        const std::vector<sim::Bytes> namesOnly = Sent(414, mark);
        ASSERT_EQ(namesOnly.size(), 1u);
        EXPECT_NE(Hex(namesOnly[0]), Hex(withPriorities.front())) << "the priority 7 goes only from 1412 on";
        // The device refuses the names: message 33600, no table.
        Refuse(414);
        mark = device.Requests().size();
        ExpectMessage("neuen Anweisungsliste ist fehlgeschlagen", IDCANCEL);
        page.SendMessage(WM_COMMAND, kTestProgramsCommand);
        EXPECT_FALSE(page.GetChangedStatus());
        // The names were tried once, and after their refusal the table is not sent in either form,
        // so the device does not get a table that lacks its names.
        EXPECT_EQ(Sent(414, mark).size(), 1u);
        EXPECT_TRUE(Sent(18, mark).empty());
        EXPECT_TRUE(Sent(1018, mark).empty());
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
}

// A guest's log-in of the document restricts the program commands; test and save, which go to
// the assistant's own connection, stay as the programs and the last test have them.
TEST_F(AssistantQuickPath, AGuestDocumentKeepsTestAndSaveButNotTheProgramCommands) {
    // The document's own unit, at which a guest logs in; the assistant reaches `device`.
    sim::DeviceSimulator guestUnit;
    sim::InstalledDevice guestHandlers = sim::InstallDeviceHandlers(guestUnit);
    sim::SetTextRecord(guestUnit, sim::kFirmwareRecord, "TB3;V2.5.17;Hersteller;4712;RF;SP");
    sim::SetTextRecord(guestUnit, sim::kAdminPassword, kAdminPassword);
    sim::SetTextRecord(guestUnit, sim::kGuestPassword, "Gast-1");
    ASSERT_TRUE(guestUnit.Start());
    ASSERT_EQ(doc.m_pVardo->IPConnect(CComBSTR("127.0.0.1"), CComVariant(static_cast<INT>(guestUnit.Port())),
                                      CComBSTR("Gast-1"), &doc.m_pConnection),
              S_OK);
    view.ConnectedUnit().m_nFirmwareVersion = 2517;
    // 1 is what the document reports for a guest. The assertion makes sure the test does not run
    // with full access, where the commands below would be on.
    ASSERT_EQ(doc.GetRightOfAccess(), 1);
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        WalkOnTo(dialog, "CVARDOEditProgrammingPropPage");
        if (::testing::Test::HasFatalFailure())
            return;
        auto& page = ActiveAs<CVARDOEditProgrammingPropPage>(dialog);
        EXPECT_FALSE(CommandEnabled(page, kNewProgramCommand));
        EXPECT_FALSE(CommandEnabled(page, kRemoveAllProgramsCommand));
        EXPECT_TRUE(CommandEnabled(page, kTestProgramsCommand));
        // Off because nothing was tested yet and not because of the guest: after the test transfer
        // below the same command is on.
        EXPECT_FALSE(CommandEnabled(page, kSaveProgramsCommand));
        page.SendMessage(WM_COMMAND, kTestProgramsCommand);
        ASSERT_TRUE(page.GetChangedStatus());
        EXPECT_TRUE(CommandEnabled(page, kSaveProgramsCommand));
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
    // The document lets go of its connection while the unit still answers; the unit is a local
    // object and ends with this test.
    doc.DisconnectFromDevice();
    guestUnit.Stop();
}

// "Neu Eintrag" fills the sheet up to its 104 cells and shows the new row; "L�schen" takes the
// checked entries out of the program.
TEST_F(AssistantQuickPath, NewEntriesStopAtTheSheetsCellsAndCheckedEntriesAreDeleted) {
    constexpr UINT kNewEntryCommand = 33368;
    constexpr UINT kCutEntryCommand = 33371;
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        WalkOnTo(dialog, "CVARDOEditProgrammingPropPage");
        if (::testing::Test::HasFatalFailure())
            return;
        auto& page = ActiveAs<CVARDOEditProgrammingPropPage>(dialog);
        CVARDOAssistantCtrl& table = page.m_listCtrl;
        const CVARDOWorkTable& program = *page.m_pWorkTableCollection->GetProgramWithPosition("1");
        EXPECT_FALSE(CommandEnabled(page, kCutEntryCommand));
        page.SendMessage(WM_COMMAND, kNewEntryCommand);
        ASSERT_EQ(table.GetItemCount(), 33);
        EXPECT_EQ(table.GetItemText(32, 2), "NN");
        const CVARDOWorkTableEntry* added = page.m_pWorkTableCollection->getEntryWithId(table.GetItemID(32));
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->GetTypeName(), "DEF_UNDEFINED");
        // The standard program fills cells 0 to 31, so the first free one is 32, at x = 0, y = 4.
        EXPECT_EQ(added->GetXPosition() + 8 * added->GetYPosition(), 32);
        EXPECT_EQ(added->GetAddress(), "0");
        // The sheet has 8 columns and 13 rows, 104 cells. The bound of 110 ends the loop if the
        // command should stay on beyond them.
        while (CommandEnabled(page, kNewEntryCommand) && table.GetItemCount() < 110)
            page.SendMessage(WM_COMMAND, kNewEntryCommand);
        EXPECT_EQ(table.GetItemCount(), 104);
        EXPECT_EQ(program.GetEntryCount(), 104);
        auto* view = dynamic_cast<QAbstractItemView*>(afxwin::testing::WidgetOf(table.GetSafeHwnd()));
        ASSERT_NE(view, nullptr);
        // The scrolling may take effect after the command has returned, so messages run until the
        // last row, index 103, lies within the visible part.
        EXPECT_TRUE(afxwin::testing::RunUntil(
            [&] { return view->viewport()->rect().intersects(view->visualRect(view->model()->index(103, 2))); }, 2000))
            << "the list scrolls to the new row";
        // Three rows checked and deleted.
        for (int row : {0, 5, 40})
            table.SetCheckbox(row, 1, 1);
        // Taken before the deletion, since another entry moves into row 5 afterwards.
        const CString gone = table.GetItemID(5);
        // Setting the boxes from code changes the table alone. In this pass, which the modal loop
        // otherwise makes, the page takes the marks over into its own list, and the commands
        // follow from that.
        page.ContinueModal();
        EXPECT_EQ(page.m_checkedEntries.GetCount(), 3);
        EXPECT_TRUE(CommandEnabled(page, kCutEntryCommand));
        ExpectMessage("selektierte Anweisungen l\xF6schen", IDCANCEL);
        page.SendMessage(WM_COMMAND, kCutEntryCommand);
        EXPECT_EQ(program.GetEntryCount(), 104) << "Nein deletes nothing";
        ExpectMessage("selektierte Anweisungen l\xF6schen", IDOK);
        page.SendMessage(WM_COMMAND, kCutEntryCommand);
        // 104 entries less the three checked ones; the cells they free let the command for new
        // entries come on again.
        EXPECT_EQ(program.GetEntryCount(), 101);
        EXPECT_EQ(table.GetItemCount(), 101);
        EXPECT_EQ(page.m_pWorkTableCollection->getEntryWithId(gone), nullptr);
        EXPECT_EQ(page.m_checkedEntries.GetCount(), 0);
        EXPECT_TRUE(CommandEnabled(page, kNewEntryCommand));
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
}

// A working table scripted into the simulator through the server, for the page's reads.
class ScriptedTable {
public:
    // Creates the server's table set, which Add fills. Nothing reaches the device before Send. The
    // connection is held as a reference and has to outlive this object.
    explicit ScriptedTable(IVardoConnection& connection) : m_connection(connection) {
        EXPECT_EQ(m_set.CoCreateInstance(CLSID_WorkingTableSet, nullptr, CLSCTX_INPROC_SERVER), S_OK);
    }
    // A command of `type` on device page `z` at (x, y).
    void Add(int id, int z, long x, long y, int type = 3, const char* address = "0") {
        // Builds an entry of the program's own model and lets it fill the server's entry, so the
        // table has the form in which the program itself writes it. Add(70, 7, 7, 12) makes
        // "Eingang 70" on device page 7 in the last cell of the sheet.
        CVARDOWorkTableEntry entry(type);
        CString text;
        text.Format("%i", id);
        entry.SetId(text);
        text.Format("Eingang %i", id);
        entry.SetName(text);
        entry.SetXPosition(x);
        entry.SetYPosition(y);
        entry.SetZPosition(z);
        entry.SetLCDPosition(1);
        entry.SetAddress(address);
        entry.SetTypeCycle("DEF_MINUTES");
        entry.SetCycle("1");
        CComPtr<IWorkingTableEntry> server;
        ASSERT_EQ(m_set->Add(static_cast<WorkingTableType>(type), &server), S_OK);
        ASSERT_EQ(server->put_FirmwareVersion(CComVariant(kFirmware)), S_OK);
        ASSERT_TRUE(entry.FillWorkingTableEntry(server, kFirmware));
    }
    // The table and the page names into the device.
    void Send(const std::vector<std::pair<int, const char*>>& pages = {}) {
        CComVariant result;
        ASSERT_EQ(m_connection.SetWorkingTable(m_set, &result), S_OK);
        CStringArray names;
        // Names and priorities have 16 places, one for each device page. A page that is not in
        // `pages` goes out with an empty name.
        names.SetSize(16);
        zuk::CIntArray priorities;
        priorities.SetSize(16);
        for (const auto& [page, name] : pages)
            names[page] = name;
        CComVariant nameList;
        zuk::CVariantUtilities::VariantFromCStringArray(nameList, names);
        // The conversion creates the array and leaves it to this function, which releases it after
        // the call that reads it.
        SAFEARRAY* priorityList = nullptr;
        zuk::CVariantUtilities::SafeArrayFromCIntArray(&priorityList, priorities);
        CComVariant named;
        ASSERT_EQ(m_connection.SetWorkingTableNamesWithPriorities(&nameList, priorityList, &named), S_OK);
        SafeArrayDestroy(priorityList);
    }

private:
    static constexpr int kFirmware = 2517;
    IVardoConnection& m_connection;
    CComPtr<IWorkingTableSet> m_set;
};

// The program of each tab at its position, and every entry on its program's device page.
void ExpectTabsOnTheirPositions(CVARDOEditProgrammingPropPage& page) {
    CVARDOFolderTabCtrl& tabs = page.m_programTabs;
    ASSERT_EQ(tabs.GetItemCount(), page.m_pWorkTableCollection->GetProgramCount());
    for (int tab = 0; tab < tabs.GetItemCount(); ++tab) {
        const CVARDOWorkTable* program = page.m_pWorkTableCollection->GetProgramWithId(tabs.GetItemProgramId(tab));
        ASSERT_NE(program, nullptr) << tab;
        // Three countings have to agree: tabs and device pages start at 0, positions at 1. Tab 2
        // therefore shows the program at position 3, with its entries on page 2.
        EXPECT_EQ(std::atoi(program->GetPosition()), tab + 1);
        program->ForEachEntry([&](const CVARDOWorkTableEntry& entry) {
            EXPECT_EQ(entry.GetZPosition(), tab) << entry.GetName();
            return true;
        });
    }
}

// Command 32837 reads the device's pages into programs in the order of the pages, each entry on
// its program's page; the question comes first, and the programs go only with a complete read.
TEST_F(AssistantQuickPath, ReadingTheDeviceGivesOneProgramPerPageInThePagesOrder) {
    constexpr UINT kReadProgramsCommand = 32837;
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        WalkOnTo(dialog, "CVARDOEditProgrammingPropPage");
        if (::testing::Test::HasFatalFailure())
            return;
        auto& page = ActiveAs<CVARDOEditProgrammingPropPage>(dialog);
        EXPECT_TRUE(CommandEnabled(page, kReadProgramsCommand));
        // The script goes through the page's own connection, so it lands in the device from which
        // the page will read.
        ScriptedTable table(*page.m_pConnection);
        table.Add(10, 0, 0, 0);
        table.Add(30, 3, 2, 1);
        table.Add(31, 3, 2, 1); // the same cell: the first free one instead
        table.Add(70, 7, 7, 12);
        table.Send({{7, "Heizung"}});
        // Declined at first: the standard program must still stand complete, although the device
        // already holds another table.
        ExpectMessage("alle Programme gel\xF6scht", IDCANCEL);
        page.SendMessage(WM_COMMAND, kReadProgramsCommand);
        ExpectStandardProgram(page);
        const std::size_t before = device.Requests().size();
        ExpectMessage("alle Programme gel\xF6scht", IDOK);
        page.SendMessage(WM_COMMAND, kReadProgramsCommand);
        // The table may be read in parts under 1019 or whole under 19; one of the two has to
        // appear after the confirmed question.
        EXPECT_FALSE(Sent(1019, before).empty() && Sent(19, before).empty()) << "the table was read";
        // Device pages 0, 3 and 7 hold commands and become the positions 1, 2 and 3. The empty
        // pages between them leave no gap.
        ASSERT_EQ(page.m_programTabs.GetItemCount(), 3);
        ExpectTabsOnTheirPositions(page);
        EXPECT_EQ(page.m_programTabs.GetItemText(0), "Programm 16");
        EXPECT_EQ(page.m_programTabs.GetItemText(1), "Programm 16");
        EXPECT_EQ(page.m_programTabs.GetItemText(2), "Heizung");
        // Command 31 asks for the cell (2, 1), which 30 already has, and gets the first free one
        // of its own program, (0, 0). Command 10 has the same coordinates in another program,
        // which is no conflict.
        const struct {
            const char* id;
            int x;
            int y;
        } cells[] = {{"10", 0, 0}, {"30", 2, 1}, {"31", 0, 0}, {"70", 7, 12}};
        for (const auto& cell : cells) {
            // Searches by the number the command has in the device's table, which is not the ID
            // that getEntryWithId takes.
            const CVARDOWorkTableEntry* entry = page.m_pWorkTableCollection->getEntryWithTableId(cell.id);
            ASSERT_NE(entry, nullptr) << cell.id;
            EXPECT_EQ(entry->GetXPosition(), cell.x) << cell.id;
            EXPECT_EQ(entry->GetYPosition(), cell.y) << cell.id;
        }
        EXPECT_EQ(page.m_listCtrl.GetItemCount(), 1) << "the last program is shown";
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
}

// A page of more than 104 commands goes on in an overflow program with the page's name, at the
// counter's next position, so the next page keeps a program of its own; cells off the sheet
// take the first free one. Message addresses are rewritten from firmware 1400 on.
TEST_F(AssistantQuickPath, TheReadsOverflowAndOffSheetCellsAndMessageAddresses) {
    constexpr UINT kReadProgramsCommand = 32837;
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        WalkOnTo(dialog, "CVARDOEditProgrammingPropPage");
        if (::testing::Test::HasFatalFailure())
            return;
        auto& page = ActiveAs<CVARDOEditProgrammingPropPage>(dialog);
        ScriptedTable table(*page.m_pConnection);
        // 110 commands are six more than a sheet holds. From command 104 on the row wraps to 0
        // again, so these six ask for cells that are taken.
        for (int command = 0; command < 110; ++command)
            table.Add(100 + command, 5, command % 8, (command / 8) % 13);
        table.Add(20, 2, 0, 0);
        // The three cells lie off the sheet: column 9 of 8, row 13 where 12 is the last, and
        // column -1. Command 20 holds (0, 0), so they go to (1, 0), (2, 0) and (3, 0) in the order
        // in which they come.
        table.Add(21, 2, 9, 2);
        table.Add(22, 2, 3, 13);
        table.Add(23, 2, -1, 0);
        table.Add(24, 2, 5, 5, 121, "5");
        table.Send({{5, "Gross"}, {2, "Klein"}});
        ExpectMessage("alle Programme gel\xF6scht", IDOK);
        page.SendMessage(WM_COMMAND, kReadProgramsCommand);
        ASSERT_EQ(page.m_programTabs.GetItemCount(), 3);
        ExpectTabsOnTheirPositions(page);
        const struct {
            const char* name;
            int entries;
        } programs[] = {{"Klein", 5}, {"Gross", 6}, {"Gross", 104}};
        // Page 2 comes before page 5, so "Klein" is first. The 110 commands of page 5 are split
        // into 104 and 6, and the program with the six stands in front of the full one.
        for (int tab = 0; tab < 3; ++tab) {
            const CVARDOWorkTable* program = page.m_pWorkTableCollection->GetProgramWithId(page.m_programTabs.GetItemProgramId(tab));
            ASSERT_NE(program, nullptr);
            EXPECT_EQ(program->GetName(), programs[tab].name) << tab;
            EXPECT_EQ(program->GetEntryCount(), programs[tab].entries) << tab;
        }
        const struct {
            const char* id;
            int x;
            int y;
        } cells[] = {{"20", 0, 0}, {"21", 1, 0}, {"22", 2, 0}, {"23", 3, 0}};
        for (const auto& cell : cells) {
            const CVARDOWorkTableEntry* entry = page.m_pWorkTableCollection->getEntryWithTableId(cell.id);
            ASSERT_NE(entry, nullptr) << cell.id;
            EXPECT_EQ(entry->GetXPosition(), cell.x) << cell.id;
            EXPECT_EQ(entry->GetYPosition(), cell.y) << cell.id;
        }
        const CVARDOWorkTableEntry* message = page.m_pWorkTableCollection->getEntryWithTableId("24");
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->GetAddress(), "1,3") << "firmware 2517";
        // The page takes the firmware from this text. V1.3.99 counts as 1399, one below the limit,
        // so the second read leaves the address as the device has it.
        page.m_device->GetConfigurationCollection()->GetInfo()->SetInfoText4("V1.3.99");
        ExpectMessage("alle Programme gel\xF6scht", IDOK);
        page.SendMessage(WM_COMMAND, kReadProgramsCommand);
        // The second read has replaced the entries, so the pointer is fetched again and the old
        // one is no longer used.
        message = page.m_pWorkTableCollection->getEntryWithTableId("24");
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->GetAddress(), "5") << "firmware 1399";
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
}

// A read that the device cuts half way leaves the programs as they were; commands the read
// leaves out are counted to the installer.
TEST_F(AssistantQuickPath, ACutReadKeepsTheProgramsAndLeftOutCommandsAreCounted) {
    constexpr UINT kReadProgramsCommand = 32837;
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        WalkOnTo(dialog, "CVARDOEditProgrammingPropPage");
        if (::testing::Test::HasFatalFailure())
            return;
        auto& page = ActiveAs<CVARDOEditProgrammingPropPage>(dialog);
        ScriptedTable table(*page.m_pConnection);
        for (int command = 0; command < 100; ++command)
            table.Add(100 + command, 0, command % 8, command / 8);
        table.Send();
        // The first part of the table comes, every further part is refused.
        device.SetHandler(1019, [](const sim::SimFrame& request, sim::DeviceState& state) -> std::optional<sim::SimReply> {
            const sim::Bytes& whole = state.records[sim::kWorkingTableRecord];
            // The first two bytes of the request say where the wanted part starts. 0 gets the
            // first part, a larger value is refused. A table that fits into one part is refused as
            // a whole, since it could not be cut.
            const std::optional<std::uint16_t> from = sim::GetLe<std::uint16_t>(request.payload, 0);
            if (whole.size() <= sim::kTableReadPart || (from && *from > 0))
                return sim::SimReply{0, {}};
            return sim::SimReply{1, sim::Bytes(whole.begin(), whole.begin() + sim::kTableReadPart)};
        });
        // The read in one piece is refused as well; otherwise the page could still get the
        // complete table that way.
        device.SetHandler(19, [](const sim::SimFrame&, sim::DeviceState&) -> std::optional<sim::SimReply> {
            return sim::SimReply{0, {}};
        });
        ExpectMessage("alle Programme gel\xF6scht", IDOK);
        page.SendMessage(WM_COMMAND, kReadProgramsCommand);
        // The confirmed question alone removes nothing: the old programs go when the new ones are
        // complete, and this read was not.
        ExpectStandardProgram(page);
        EXPECT_EQ(page.m_pWorkTableCollection->GetProgramCount(), 1);
        EXPECT_EQ(page.m_programTabs.GetItemCount(), 1);
        EXPECT_FALSE(Sent(1019).empty()) << "the table was asked for in parts";
        // Puts the normal handlers back in place of the two that refused, so the next read runs
        // through.
        sim::InstallProgramHandlers(device);
        // Sixteen named pages: the last one's two commands beyond 104 find no program and no cell.
        ScriptedTable full(*page.m_pConnection);
        for (int command = 0; command < 106; ++command)
            full.Add(200 + command, 0, command % 8, (command / 8) % 13);
        // With 16 named pages the read makes 16 programs, the limit. No position is left for an
        // overflow program, so of the 106 commands on page 0 two find no place.
        std::vector<std::pair<int, const char*>> names;
        for (int named = 0; named < 16; ++named)
            names.emplace_back(named, "Seite");
        full.Send(names);
        ExpectMessage("alle Programme gel\xF6scht", IDOK);
        ExpectMessage("2 Anweisungen konnten nicht", IDCANCEL);
        page.SendMessage(WM_COMMAND, kReadProgramsCommand);
        EXPECT_EQ(page.m_pWorkTableCollection->GetProgramCount(), 16);
        // 106 less the two that were left out; the other fifteen programs exist by their name
        // alone.
        EXPECT_EQ(page.m_pWorkTableCollection->CountEntries(), 104);
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
}

// A request of the program tab strip, as the strip sends it to the page.
void SendTabRequest(CVARDOEditProgrammingPropPage& page, UINT code, int from = 0, int to = 0, const CString& id = {}) {
    // A move uses `nItem` and `nItem2` for the old and the new tab, a paste uses `strData` for the
    // program's ID. What a request does not need stays 0 or empty.
    NMFOLDERTAB request{};
    request.hdr.hwndFrom = page.m_programTabs.m_hWnd;
    request.hdr.idFrom = IDC_VARDO_TABLE_FOLDER_TABS;
    request.hdr.code = code;
    request.nItem = from;
    request.nItem2 = to;
    request.strData = id;
    page.SendMessage(WM_NOTIFY, IDC_VARDO_TABLE_FOLDER_TABS, reinterpret_cast<LPARAM>(&request));
}

// Copied entries are pasted as "Kopie von ..." clones for as long as they exist; the one checked
// entry moves up and down with its check mark; one checked row opens the element editor, two
// the dialog for several inputs.
TEST_F(AssistantQuickPath, EntriesAreCopiedPastedMovedAndShownInTheirEditors) {
    constexpr UINT kCutEntryCommand = 33371;
    constexpr UINT kCopyEntryCommand = 33372;
    constexpr UINT kPasteEntryCommand = 33373;
    constexpr UINT kEntryUpCommand = 33369;
    constexpr UINT kEntryDownCommand = 33370;
    constexpr UINT kEntryPropertyCommand = 32776;
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        WalkOnTo(dialog, "CVARDOEditProgrammingPropPage");
        if (::testing::Test::HasFatalFailure())
            return;
        auto& page = ActiveAs<CVARDOEditProgrammingPropPage>(dialog);
        CVARDOAssistantCtrl& table = page.m_listCtrl;
        // Sets the boxes and then lets the page make its pass, in which it notes the marks and
        // updates the tool bar. Without the pass the commands would still follow the former marks.
        auto check = [&](std::initializer_list<int> rows, int on) {
            for (int row : rows)
                table.SetCheckbox(row, 1, on);
            page.ContinueModal();
        };
        EXPECT_FALSE(CommandEnabled(page, kCopyEntryCommand));
        EXPECT_FALSE(CommandEnabled(page, kPasteEntryCommand));
        // The tool bar's buttons follow the page's handlers while the assistant is modal.
        ASSERT_NE(page.m_toolBar.GetSafeHwnd(), nullptr);
        EXPECT_EQ(page.m_toolBar.GetCount(), 19);
        EXPECT_TRUE(page.m_toolBar.IsButtonEnabled(32837));
        EXPECT_FALSE(page.m_toolBar.IsButtonEnabled(kCopyEntryCommand));
        EXPECT_FALSE(page.m_toolBar.IsButtonEnabled(32821)) << "nothing tested yet";
        check({0, 1, 2}, 1);
        EXPECT_TRUE(page.m_toolBar.IsButtonEnabled(kCopyEntryCommand));
        EXPECT_TRUE(page.m_toolBar.IsButtonEnabled(kEntryPropertyCommand));
        EXPECT_FALSE(page.m_toolBar.IsButtonEnabled(kEntryUpCommand)) << "three rows checked";
        page.SendMessage(WM_COMMAND, kCopyEntryCommand);
        EXPECT_EQ(page.m_entryClipboard.GetCount(), 3);
        // Leaves row 1 as the one checked entry, so the cut takes just this one of the three
        // copied.
        check({0, 2}, 0);
        ExpectMessage("selektierte Anweisungen l\xF6schen", IDOK);
        page.SendMessage(WM_COMMAND, kCutEntryCommand);
        ASSERT_EQ(table.GetItemCount(), 31);
        // The clipboard refers to entries that exist: of three copied ones two are left after the
        // cut.
        EXPECT_EQ(page.m_entryClipboard.GetCount(), 2) << "the deleted entry leaves the clipboard";
        EXPECT_TRUE(CommandEnabled(page, kPasteEntryCommand));
        page.SendMessage(WM_COMMAND, kPasteEntryCommand);
        page.SendMessage(WM_COMMAND, kPasteEntryCommand);
        // Two pastes of two entries each, added to the 31 rows. The first paste does not empty the
        // clipboard.
        ASSERT_EQ(table.GetItemCount(), 35);
        // A multiset, because the two clones of an entry have the same name; their order is left
        // open.
        std::multiset<std::string> copies;
        for (int row = 31; row < 35; ++row)
            copies.insert(std::string(table.GetItemText(row, 2)));
        EXPECT_EQ(copies, (std::multiset<std::string>{"Kopie von Temperaturf\xFChler_0", "Kopie von Temperaturf\xFChler_0",
                                                      "Kopie von Temperaturf\xFChler_2", "Kopie von Temperaturf\xFChler_2"}));
        const CVARDOWorkTable& program = *page.m_pWorkTableCollection->GetProgramWithPosition("1");
        EXPECT_EQ(program.GetEntryCount(), 35);
        // "Nach oben" swaps the cells of the checked entry and the one above; the mark goes along.
        check({5}, 1);
        EXPECT_FALSE(CommandEnabled(page, kEntryUpCommand) && CommandEnabled(page, kEntryDownCommand) &&
                     page.m_listCtrl.GetCheckedCount(1) != 1);
        const CString movedId = table.GetItemID(5);
        const CString otherId = table.GetItemID(4);
        // The pointers are kept over the move. It exchanges the coordinates of two existing
        // entries and creates none, so the same objects can be compared before and after.
        CVARDOWorkTableEntry* moved = page.m_pWorkTableCollection->getEntryWithId(movedId);
        CVARDOWorkTableEntry* other = page.m_pWorkTableCollection->getEntryWithId(otherId);
        ASSERT_NE(moved, nullptr);
        ASSERT_NE(other, nullptr);
        const long movedX = moved->GetXPosition(), movedY = moved->GetYPosition();
        const long otherX = other->GetXPosition(), otherY = other->GetYPosition();
        EXPECT_TRUE(CommandEnabled(page, kEntryUpCommand));
        page.SendMessage(WM_COMMAND, kEntryUpCommand);
        EXPECT_EQ(moved->GetXPosition(), otherX);
        EXPECT_EQ(moved->GetYPosition(), otherY);
        EXPECT_EQ(other->GetXPosition(), movedX);
        EXPECT_EQ(other->GetYPosition(), movedY);
        EXPECT_EQ(table.GetItemID(4), movedId);
        EXPECT_EQ(table.GetItemText(4, 0), "5") << "the rows keep their numbers";
        EXPECT_EQ(table.GetCheckbox(4, 1), 1);
        EXPECT_EQ(table.GetCheckbox(5, 1), 0);
        // The entry stands in row 4 after the first move, so four more bring it to row 0. This
        // works because the mark travels with the entry and keeps it the one the command acts on.
        for (int step = 0; step < 4; ++step)
            page.SendMessage(WM_COMMAND, kEntryUpCommand);
        EXPECT_EQ(table.GetItemID(0), movedId) << "repeated moves walk it to the top";
        EXPECT_FALSE(CommandEnabled(page, kEntryUpCommand)) << "the first row";
        EXPECT_TRUE(CommandEnabled(page, kEntryDownCommand));
        page.SendMessage(WM_COMMAND, kEntryDownCommand);
        EXPECT_EQ(table.GetItemID(1), movedId);
        check({1}, 0);
        // Row 34 is the last of the 35 rows. The moved entry was unmarked before, so that the
        // command is off for the last row and not for the number of marks.
        check({34}, 1);
        EXPECT_FALSE(CommandEnabled(page, kEntryDownCommand)) << "the last row";
        check({3}, 1);
        EXPECT_FALSE(CommandEnabled(page, kEntryUpCommand)) << "two rows";
        // Two checked rows: the dialog for several inputs.
        bool several = false;
        // The flag is set while the dialog is open and checked after it has closed, so a dialog of
        // another class and one that did not open at all both fail.
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
            several = dynamic_cast<CVARDOSelectedInputsPropertyDlg*>(CWnd::FromHandlePermanent(shown)) != nullptr;
            CWnd::FromHandle(shown)->SendMessage(WM_COMMAND, IDCANCEL);
        });
        page.SendMessage(WM_COMMAND, kEntryPropertyCommand);
        EXPECT_TRUE(several);
        // One checked row: the element editor; the name typed there comes back into the row.
        check({34}, 0);
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
            auto* sheet = dynamic_cast<CVARDODrawObjectPropertySheet*>(CWnd::FromHandlePermanent(shown));
            ASSERT_NE(sheet, nullptr);
            auto* element = dynamic_cast<CVARDOInputMainPropPage*>(sheet->GetActivePage());
            ASSERT_NE(element, nullptr);
            // The name is put into the control, but the confirmation is a real click, so the sheet
            // runs its own way of taking the value over.
            element->m_name.SetValueText("Vorlauf");
            QTest::mouseClick(afxwin::testing::WidgetOf(::GetDlgItem(shown, IDOK)), Qt::LeftButton);
            // If the sheet does not accept OK and stays open, it is cancelled. The modal loop then
            // ends, and the checks below report the failure instead of the test hanging.
            if (::IsWindow(shown) && ::IsWindowVisible(shown))
                QTest::mouseClick(afxwin::testing::WidgetOf(::GetDlgItem(shown, IDCANCEL)), Qt::LeftButton);
        });
        // The list's double click on the one checked row.
        table.SetItemState(3, LVIS_SELECTED, LVIS_SELECTED);
        NMHDR doubleClick{table.m_hWnd, static_cast<UINT_PTR>(IDC_VARDO_DEVICE_PAGE_LIST), static_cast<UINT>(NM_DBLCLK)};
        // Checked before and after the double click: this is the last page, and the double click
        // must not switch the button on.
        ASSERT_FALSE(Enabled(dialog, IDC_VARDO_ASSISTANT_NEXT)) << "the last page";
        page.SendMessage(WM_NOTIFY, IDC_VARDO_DEVICE_PAGE_LIST, reinterpret_cast<LPARAM>(&doubleClick));
        EXPECT_EQ(table.GetItemText(3, 2), "Vorlauf");
        EXPECT_FALSE(Enabled(dialog, IDC_VARDO_ASSISTANT_NEXT)) << "a double click has no page to move on to";
        const CVARDOWorkTableEntry* renamed = page.m_pWorkTableCollection->getEntryWithId(table.GetItemID(3));
        ASSERT_NE(renamed, nullptr);
        EXPECT_EQ(renamed->GetName(), "Vorlauf");
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
}

// The tab strip's copy and paste add "Kopie von ..." behind the last position with its own tab,
// up to 16 programs, after which a paste is refused with its message; a move renumbers.
TEST_F(AssistantQuickPath, ProgramsAreCopiedUpToSixteenAndMovedWithTheirPositions) {
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        WalkOnTo(dialog, "CVARDOEditProgrammingPropPage");
        if (::testing::Test::HasFatalFailure())
            return;
        auto& page = ActiveAs<CVARDOEditProgrammingPropPage>(dialog);
        CVARDOFolderTabCtrl& tabs = page.m_programTabs;
        const CString first = tabs.GetItemProgramId(0);
        SendTabRequest(page, CVARDOFolderTabCtrl::kCopyProgram);
        // Copying notes the program's ID and adds no program yet; the paste names the ID again in
        // its own request.
        EXPECT_EQ(tabs.GetCopiedProgramId(), first);
        SendTabRequest(page, CVARDOFolderTabCtrl::kPasteProgram, 0, 0, first);
        ASSERT_EQ(tabs.GetItemCount(), 2);
        EXPECT_EQ(tabs.GetItemText(1), "Kopie von Programm 1");
        EXPECT_EQ(tabs.GetCurSel(), 1);
        EXPECT_EQ(tabs.GetItemPosition(1), "2");
        EXPECT_EQ(page.m_listCtrl.GetItemCount(), 32);
        // The pasted entries must lie on page 1 of the device and not on page 0 of their
        // originals.
        ExpectTabsOnTheirPositions(page);
        const int pages = dialog.GetSheet().GetPageCount();
        EXPECT_TRUE(page.CheckPageData());
        EXPECT_EQ(dialog.GetSheet().GetPageCount(), pages) << "the last page appends none";
        // Move the copy in front: positions follow the tabs, the moved program is shown.
        const CString copy = tabs.GetItemProgramId(1);
        SendTabRequest(page, CVARDOFolderTabCtrl::kMoveProgram, 1, 0);
        EXPECT_EQ(tabs.GetItemProgramId(0), copy);
        EXPECT_EQ(page.m_pWorkTableCollection->GetProgramWithId(copy)->GetPosition(), "1");
        EXPECT_EQ(tabs.GetCurSel(), 0);
        ExpectTabsOnTheirPositions(page);
        // Two programs exist, and fourteen pastes bring them to 16. One copy is enough for all of
        // them, as a paste leaves the noted program in place.
        for (int programs = 2; programs < 16; ++programs)
            SendTabRequest(page, CVARDOFolderTabCtrl::kPasteProgram, 0, 0, first);
        ASSERT_EQ(page.m_pWorkTableCollection->GetProgramCount(), 16);
        ExpectTabsOnTheirPositions(page);
        ExpectMessage("bereits 16 Programme", IDCANCEL);
        SendTabRequest(page, CVARDOFolderTabCtrl::kPasteProgram, 0, 0, first);
        EXPECT_EQ(page.m_pWorkTableCollection->GetProgramCount(), 16) << "a 17th program is refused";
        EXPECT_EQ(tabs.GetItemCount(), 16);
        SendTabRequest(page, CVARDOFolderTabCtrl::kExportProgram, 0, 0, first);
        EXPECT_EQ(page.m_pWorkTableCollection->GetProgramCount(), 16) << "nothing is exported";
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
}

} // namespace
} // namespace assistanttest
