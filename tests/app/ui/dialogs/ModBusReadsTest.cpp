// The Modbus reads of the editors end to end, with the document connected to the simulated
// device whose Modbus master asks real libmodbus slaves: a TCP slave on loopback and an RTU slave
// behind a socat pseudo-terminal pair. The Modbus TCP test dialog runs from the sheet's test
// button; the accepted RTU entry goes into the server's instruction as a program transfer fills
// it and is read through the device.
#include "EditorHost.h"

#include "LogCapture.h"
#include "ModbusRtuSlave.h"
#include "ModbusSlave.h"
#include "ProgramHandlers.h"
#include "PtyPair.h"
#include "WorkingTableRecords.h"
#include "afxwin/gdi/Clipboard.h"
#include "afxwin/gdi/GlobalMemory.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/model/instructions/CVARDOModBusInstruction.h"
#include "app/model/instructions/CVARDOModBusTCPInstruction.h"
#include "app/model/instructions/CVARDOModBusValueConfig.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/buses/CVARDOModBusDlg.h"
#include "app/ui/dialogs/buses/CVARDOModBusTCPTestDlg.h"
#include "app/ui/pages/element/CVARDODrawObjectPropertySheet.h"

#include <QTest>

#include <cstring>
#include <string>
#include <vector>

namespace {

using editorhost::EditorHost;

// The number serves as the RTU slave's address and as the sub-address of the TCP entry. The editor
// fields are typed as the literal "17", so a change here must be made there too. In the copied
// frame it is the leading 11 (hex).
constexpr int kSlave = 17;
// Both slaves serve these same words. The four value types take 2 + 2 + 1 + 1 = 6 words, so a read
// has to ask for exactly six, starting at index 0, to fill every value.
const std::vector<std::uint16_t> kRegisters = {0x0001, 0x0002, 0x0FDB, 0x4049, 0xFFFE, 1234};
// The four values as computed by hand from the registers: the first register is the low word
// of the double word, 0x40490FDB is the float nearest pi, 0xFFFE as a signed word, 1234 × 10^-1.
const std::vector<std::string> kShownValues = {"131073.000000", "3.141593", "-2.000000", "123.400000"};
// The answer byte by byte: address 0x11, function 03, byte count 0C (12 = 6 words × 2), then the
// registers with the high byte first, so 1234 ends the frame as 04 D2. The text is compared
// exactly, including the blank after the last byte.
const char* const kHexFrame = "11 03 0C 00 01 00 02 0F DB 40 49 FF FE 04 D2 ";
// A six-word read that starts here is answered with exception 02. The first test also stores it as
// the entry's index, so a read that ignored the typed index would fail there.
constexpr int kFirstRefusedRegister = 16;

// Both fields are text because the setters take text. The factor is the exponent of a power of
// ten: "0" leaves the value as it is, "-1" turns 1234 into 123.4.
struct ValueRow {
    const char* type;
    const char* factor;
};
// The order fixes which registers each value takes: words 0 and 1, words 2 and 3, word 4, word 5.
// It has to stay in step with kShownValues.
const ValueRow kValueRows[] = {
    {"UNSIGNED_DWORD", "0"}, {"EN_VAL_32BIT_FLOAT", "0"}, {"SIGNED_WORD", "0"}, {"UNSIGNED_WORD", "-1"}};

// A template, because the TCP and the RTU instruction both take value configurations through a
// method of the same name. A failed assertion leaves this helper alone; the calling test runs on
// with the values added so far.
template <class Instruction> void AddValues(Instruction& instruction) {
    int position = 1;
    for (const ValueRow& row : kValueRows) {
        auto* config = new CVARDOModBusValueConfig();
        config->Initialize();
        // Indices count from 1 and come out as "1" to "4", the texts that the test dialog shows in
        // its first column.
        config->SetIndex(std::to_string(position++).c_str());
        config->SetType(row.type);
        config->SetName("NN");
        config->SetFactor(row.factor);
        ASSERT_TRUE(instruction.AddValueConfig(config));
    }
}

// Returns the clipboard's text, or a marker in angle brackets when the clipboard can't be opened
// or holds no text. The markers differ from every text the tests expect, so either case shows up
// as a failed comparison.
std::string PasteText() {
    if (!OpenClipboard(nullptr))
        return "<not opened>";
    HANDLE memory = GetClipboardData(CF_TEXT);
    const auto* bytes = static_cast<const char*>(GlobalLock(memory));
    // The block's size limits the search for the terminating zero, so text without one is not read
    // past its end. The bytes are copied before the block is unlocked and the clipboard closed, as
    // the handle stays the clipboard's.
    std::string text = bytes != nullptr ? std::string(bytes, strnlen(bytes, GlobalSize(memory))) : "<none>";
    GlobalUnlock(memory);
    CloseClipboard();
    return text;
}

// Gives the clipboard a known text before a click on the copy button. If that text is still there
// afterwards, the button copied nothing.
void PutText(const char* text) {
    // CF_TEXT ends with a zero byte, so "before" needs a block of 7 bytes.
    const SIZE_T size = std::strlen(text) + 1;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(block), text, size);
    GlobalUnlock(block);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    // From here on the clipboard owns the block, which is why it is not freed in this function.
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
}

// The control has to exist in the dialog, since the looked-up window is used without a check.
CString Text(HWND dialog, int id) {
    CString text;
    CWnd::FromHandle(::GetDlgItem(dialog, id))->GetWindowText(text);
    return text;
}

// Sends a mouse click through Qt to a point just inside the control's top left corner, so the
// control's own event handling runs instead of a command message sent straight to the dialog.
void Click(HWND window) {
    QTest::mouseClick(afxwin::testing::WidgetOf(window), Qt::LeftButton, {}, QPoint(4, 4));
}

void Click(HWND dialog, int id) {
    Click(::GetDlgItem(dialog, id));
}

// The permanent handle map yields the dialog object that the application created. A temporary CWnd
// wrapper would not survive the cast, and the result is dereferenced unchecked, so the handle must
// belong to an open test dialog.
CVARDOModBusTCPTestDlg& TestDialog(HWND dialog) {
    return *dynamic_cast<CVARDOModBusTCPTestDlg*>(CWnd::FromHandlePermanent(dialog));
}

// Collects one column from top to bottom; an empty list gives an empty vector. Column 0 holds the
// value's index and column 1 the value as shown.
std::vector<std::string> Rows(HWND dialog, int column) {
    CVARDOListCtrl& list = TestDialog(dialog).GetListCtrl();
    std::vector<std::string> rows;
    for (int row = 0; row < list.GetItemCount(); ++row)
        rows.emplace_back(list.GetItemText(row, column).GetString());
    return rows;
}

// The fixture puts two slaves behind the simulated device. The TCP slave is reached by the address
// and port stored in the entry, the RTU slave through the line registered in the device's state.
class ModBusReads : public EditorHost {
protected:
    // The connection, the server's table entry and WriteToWorkTable all get this one version, so
    // that they agree on it.
    static constexpr int kFirmware = 2024;

    // The order matters: the base prepares the host first, the pseudo-terminal pair must be
    // running before the slave opens its far end, and only then is the near end given to the
    // device.
    void SetUp() override {
        EditorHost::SetUp();
        ASSERT_TRUE(pair.Start());
        // The line settings have to match what the RTU editor stores when nobody touches its
        // serial fields: 9600 baud and even parity, which the RTU test checks on the accepted
        // entry.
        rtuSlave = std::make_unique<testsupport::ModbusRtuSlave>(pair.Far(), kSlave, testsupport::RtuLineSettings{9600, 'E', 1},
                                                                 kRegisters);
        ASSERT_TRUE(rtuSlave->Listening());
        // All three layers lead to the same near end, so the slave is found whichever of them the
        // device picks.
        device.WithState([this](sim::DeviceState& state) {
            for (std::uint8_t layer : {0, 1, 2})
                state.modbusLines[layer] = pair.Near();
        });
    }
    // The slave goes first, while the pseudo-terminal it listens on and the host still exist.
    void TearDown() override {
        rtuSlave.reset();
        EditorHost::TearDown();
    }

    // The entry is looked up again on each call. The id must name a Modbus TCP entry, because the
    // cast result is dereferenced without a check.
    CVARDOModBusTCPInstruction& Tcp(const char* tableId) {
        return *dynamic_cast<CVARDOModBusTCPInstruction*>(Stored(tableId)->GetInstruction());
    }
    // The TCP entry "30": holding registers of the loopback slave, sub-address 17, six words from
    // `first`, the four values.
    void AddTcpEntry(int first) {
        // The entry has to be added before Tcp() can find its instruction.
        AddEntry("DEF_MODBUSTCP", "30", "ModbusTcp");
        CVARDOModBusTCPInstruction& tcp = Tcp("30");
        tcp.SetIpAddress("127.0.0.1");
        // The port is taken from the running slave and not fixed, so it has to be read at run
        // time, here and in the expected record bytes.
        tcp.SetPort(tcpSlave.Port());
        tcp.SetSubAddress(kSlave);
        tcp.SetFunction(3);
        tcp.SetWordSize(6);
        tcp.SetParamIndex(first);
        AddValues(tcp);
    }
    CVARDOModBusInstruction& Rtu(const char* tableId) {
        return *dynamic_cast<CVARDOModBusInstruction*>(Stored(tableId)->GetInstruction());
    }
    // The sheet on the entry; `edit` runs on the page first, then `drive` with the test dialog
    // that the sheet's test button opens.
    void RunTestDialog(const char* tableId, const std::function<void(HWND)>& drive,
                       const std::function<void(CVARDOInputMainPropPage&)>& edit = {}) {
        // Returns after the sheet is closed. A page edit is therefore still unsaved while `drive`
        // runs, and is stored by the time the caller checks the entry.
        const bool accepted = Edit(Stored(tableId), [&](CVARDOInputMainPropPage& page) {
            if (edit)
                edit(page);
            // Registered before the click, since the test button opens a modal dialog and the
            // click does not come back until that dialog is closed. IDCANCEL after `drive` closes
            // it; otherwise the sheet's OK below would not be reached.
            responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND dialog) {
                drive(dialog);
                Click(dialog, IDCANCEL);
            });
            Click(sheet->GetDlgItem(IDC_VARDO_DRAW_OBJECT_TEST)->m_hWnd);
            sheet->PressButtonOK();
        });
        EXPECT_TRUE(accepted);
    }

    // Built with the fixture, so its port is known before a test adds the TCP entry. Among the
    // members, rtuSlave stands after pair and is thus destroyed before it.
    testsupport::ModbusSlave tcpSlave{kRegisters};
    sim::PtyPair pair;
    std::unique_ptr<testsupport::ModbusRtuSlave> rtuSlave;
};

// The request's port, sub-address, words and index are typed into the editor; the read goes out
// before the sheet is accepted.
TEST_F(ModBusReads, TcpTestListsTheSlavesValuesCopiesTheFrameAndKeepsTheFieldsWhenTheSlaveIsGone) {
    // The helper supplies the address and the four values. The next four lines then spoil port,
    // sub-address, word count and index, so a read built from the stored entry could not give the
    // expected answer.
    AddTcpEntry(0);
    Tcp("30").SetPort(502);
    Tcp("30").SetSubAddress(1);
    Tcp("30").SetWordSize(1);
    Tcp("30").SetParamIndex(kFirstRefusedRegister);
    ASSERT_TRUE(Connect());
    PutText("before");
    const auto typed = [&](CVARDOInputMainPropPage& page) {
        CWnd& editor = *page.GetEditorWindow();
        editor.GetDlgItem(IDC_VARDO_MODBUS_TCP_PORT)->SetWindowText(std::to_string(tcpSlave.Port()).c_str());
        editor.GetDlgItem(IDC_VARDO_MODBUS_SUBADDRESS)->SetWindowText("17");
        editor.GetDlgItem(IDC_VARDO_MODBUS_WORDSIZE)->SetWindowText("6");
        editor.GetDlgItem(IDC_VARDO_MODBUS_PARAMINDEX)->SetWindowText("0");
        EditorHost::Screenshot(sheet->m_hWnd, "CVARDOModBusTCPDlg-slave");
    };
    // The second argument runs with the test dialog open; `typed`, passed last, has filled the
    // editor by then.
    RunTestDialog("30", [&](HWND dialog) {
        EXPECT_TRUE(Rows(dialog, 0).empty());
        Click(dialog, IDC_VARDO_MODBUS_TEST_HEXFRAME);
        EXPECT_EQ(PasteText(), "before") << "without a read there is nothing to copy";

        // The first click on Start reads while the slave answers. List, fields and copied frame
        // all come from this one answer.
        Click(dialog, IDC_VARDO_MODBUS_TEST_START);
        EXPECT_EQ(Text(dialog, IDC_VARDO_MODBUS_TEST_STATUS), "Keine Fehler");
        EXPECT_EQ(Rows(dialog, 0), (std::vector<std::string>{"1", "2", "3", "4"}));
        EXPECT_EQ(Rows(dialog, 1), kShownValues);
        EXPECT_EQ(Text(dialog, IDC_VARDO_MODBUS_TEST_ADDRESS), "17");
        EXPECT_EQ(Text(dialog, IDC_VARDO_MODBUS_TEST_FUNCTION), "[0x03] Read Holding Registers");
        EXPECT_EQ(Text(dialog, IDC_VARDO_MODBUS_TEST_WORDS), "6");
        EXPECT_EQ(Text(dialog, IDC_VARDO_MODBUS_TEST_ERROR), "00");
        const CString time = Text(dialog, IDC_VARDO_MODBUS_TEST_TIME);
        // Date and time change with each run, so only the length (10 + 1 + 8) and the dot after
        // the day are checked.
        EXPECT_EQ(time.GetLength(), 19) << "DD.MM.YYYY HH:MM:SS: " << time.GetString();
        EXPECT_EQ(time.Mid(2, 1), ".");
        EXPECT_EQ(TestDialog(dialog).GetListCtrl().GetItemType(0), "VALUE");
        EditorHost::Screenshot(dialog, "CVARDOModBusTCPTestDlg-read");
        Click(dialog, IDC_VARDO_MODBUS_TEST_HEXFRAME);
        EXPECT_EQ(PasteText(), kHexFrame);

        // The slave goes away while the dialog stays open, so the second click meets a dialog that
        // already shows an answer. The log capture starts after the first read and covers just the
        // failing one.
        tcpSlave.Stop();
        testsupport::LogCapture log;
        Click(dialog, IDC_VARDO_MODBUS_TEST_START);
        EXPECT_EQ(Text(dialog, IDC_VARDO_MODBUS_TEST_STATUS), "Fehler");
        EXPECT_TRUE(log.Logged("CVARDOModBusTCPTestDlg::Initialize - Failed to get ModBus data collection"));
        // The list is emptied although the fields beside it stay; the two must not be expected to
        // behave alike after a failed read.
        EXPECT_TRUE(Rows(dialog, 0).empty());
        EXPECT_EQ(Text(dialog, IDC_VARDO_MODBUS_TEST_ADDRESS), "17") << "the earlier answer's fields stay";
        EXPECT_EQ(Text(dialog, IDC_VARDO_MODBUS_TEST_FUNCTION), "[0x03] Read Holding Registers");
        EXPECT_EQ(Text(dialog, IDC_VARDO_MODBUS_TEST_WORDS), "6");
        EXPECT_EQ(Text(dialog, IDC_VARDO_MODBUS_TEST_ERROR), "00");
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(dialog, IDC_VARDO_MODBUS_TEST_START)));
        EditorHost::Screenshot(dialog, "CVARDOModBusTCPTestDlg-gone");
        // A fresh text is needed because the clipboard still holds the frame of the first read,
        // which would look the same as a wrongly repeated copy.
        PutText("after");
        Click(dialog, IDC_VARDO_MODBUS_TEST_HEXFRAME);
        EXPECT_EQ(PasteText(), "after") << "a failed read keeps no answer to copy";
    }, typed);
    // The frames with code 63 are picked out from everything the device was sent. Each click on
    // Start leaves one, including the click whose slave was gone.
    std::vector<sim::SimFrame> reads;
    for (const sim::SimFrame& frame : device.Requests())
        if (frame.code == 63)
            reads.push_back(frame);
    ASSERT_EQ(reads.size(), 2u);
    ASSERT_GE(reads[0].payload.size(), 2u);
    // The first two payload bytes form a 16-bit number, low byte first. The shift binds tighter
    // than the or, so bytes 05 00 would give 5.
    EXPECT_EQ(reads[0].payload[0] | reads[0].payload[1] << 8, 0) << "an entry address that is no number sends 0";
    // OK on the sheet has replaced the stored 502 with the typed port.
    EXPECT_EQ(Tcp("30").GetPort(), tcpSlave.Port());
}

TEST_F(ModBusReads, TcpTestShowsTheExceptionCodeOfARefusedRegister) {
    // No page edit is passed in this test, so the index of the refused register comes from the
    // stored entry.
    AddTcpEntry(kFirstRefusedRegister);
    ASSERT_TRUE(Connect());
    RunTestDialog("30", [&](HWND dialog) {
        Click(dialog, IDC_VARDO_MODBUS_TEST_START);
        EXPECT_EQ(Text(dialog, IDC_VARDO_MODBUS_TEST_ERROR), "02") << "illegal data address";
        EXPECT_EQ(Text(dialog, IDC_VARDO_MODBUS_TEST_STATUS), "Keine Fehler") << "an exception answer is an answer";
        EXPECT_EQ(Text(dialog, IDC_VARDO_MODBUS_TEST_ADDRESS), "17");
        // An exception answer repeats the function with its top bit set, 0x03 | 0x80 = 0x83, and
        // that is the number the dialog looks up.
        EXPECT_EQ(Text(dialog, IDC_VARDO_MODBUS_TEST_FUNCTION), "") << "0x83 has no display text";
        EXPECT_TRUE(Rows(dialog, 0).empty());
        EditorHost::Screenshot(dialog, "CVARDOModBusTCPTestDlg-refused");
    });
}

// Opened without a connected device, as no page would open it: Start only disables itself.
TEST_F(ModBusReads, TcpTestWithoutAConnectedDeviceReadsNothing) {
    AddTcpEntry(0);
    // The dialog takes its entry from m_pEntry, which must be set before DoModal. Connect() is
    // left out on purpose.
    CVARDOModBusTCPTestDlg test(programView);
    test.m_pEntry = Stored("30");
    // The count is compared before and after rather than with zero, so requests from the setup do
    // not matter.
    const std::size_t requests = device.Requests().size();
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND dialog) {
        testsupport::LogCapture log;
        Click(dialog, IDC_VARDO_MODBUS_TEST_START);
        EXPECT_TRUE(log.Logged("CVARDOModBusTCPTestDlg::OnButtonStart - Invalid connection"));
        // Unlike after a failed read, Start stays off here, and the dialog has to be closed with
        // Cancel.
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(dialog, IDC_VARDO_MODBUS_TEST_START)));
        EXPECT_EQ(Text(dialog, IDC_VARDO_MODBUS_TEST_STATUS), "");
        EXPECT_EQ(Text(dialog, IDC_VARDO_MODBUS_TEST_TIME), "");
        Click(dialog, IDCANCEL);
    });
    test.DoModal();
    EXPECT_EQ(device.Requests().size(), requests);
}

TEST_F(ModBusReads, TheAcceptedRtuEntryReadsTheSlaveBehindTheSerialLine) {
    AddEntry("DEF_READ_MODBUS", "31", "ModbusRtu");
    AddValues(Rtu("31"));
    ASSERT_TRUE(Connect());
    CComPtr<IVardoConnection> connection = doc.GetConnection();
    ASSERT_TRUE(connection);
    ASSERT_EQ(connection->put_FirmVer(CComVariant(kFirmware)), S_OK);
    // Only address, word count and index are typed. Baud rate, parity and function, checked below,
    // are what the editor stores by itself.
    ASSERT_TRUE(Edit(Stored("31"), [&](CVARDOInputMainPropPage& page) {
        CVARDOModBusDlg& editor = EditorOf<CVARDOModBusDlg>(page);
        editor.GetDlgItem(IDC_VARDO_MODBUS_ADDRESS)->SetWindowText("17");
        editor.GetDlgItem(IDC_VARDO_MODBUS_WORDSIZE)->SetWindowText("6");
        editor.GetDlgItem(IDC_VARDO_MODBUS_PARAMINDEX)->SetWindowText("0");
        EditorHost::Screenshot(sheet->m_hWnd, "CVARDOModBusDlg-serial");
        sheet->PressButtonOK();
    }));
    CVARDOModBusInstruction& kept = Rtu("31");
    EXPECT_EQ(kept.GetBaud(), "9600");
    EXPECT_EQ(kept.GetParity(), "Even[E]");
    EXPECT_EQ(kept.GetFunction(), "[0x03] Read Holding Registers");

    // The server's table entry gets its type and firmware version first; WriteToWorkTable then
    // fills it from the accepted instruction, and the filled instruction is fetched for the read.
    CComPtr<IWorkingTableEntry> entry;
    ASSERT_EQ(entry.CoCreateInstance(CLSID_WorkingTableEntry), S_OK);
    CComVariant valid;
    ASSERT_EQ(entry->SetType(VIT_READMODBUS, &valid), S_OK);
    ASSERT_EQ(entry->put_FirmwareVersion(CComVariant(kFirmware)), S_OK);
    // A plain pointer without a reference of its own; `entry` keeps the object alive.
    IWorkingTableEntry* raw = entry;
    ASSERT_TRUE(kept.WriteToWorkTable(raw, kFirmware));
    CComPtr<IUnknown> object;
    ASSERT_EQ(entry->get_Instruction(&object), S_OK);
    // The query leaves the pointer null if the object has no such interface, hence the check
    // before the read.
    CComQIPtr<IModBusInstruction> instruction(object);
    ASSERT_TRUE(instruction);
    CComPtr<IModBusDataCollection> collection;
    ASSERT_EQ(connection->ReadModBus(instruction, CComVariant(5), &collection), S_OK);
    ASSERT_TRUE(collection);
    CComVariant count;
    collection->get_DataCount(&count);
    ASSERT_EQ(count.lVal, 4);
    // The collection counts from 0 while the configurations count from 1, so item 0 is the value
    // with index "1".
    for (int i = 0; i < count.lVal; ++i) {
        CComVariant value, isValid;
        collection->GetModBusDataAt(CComVariant(i), &value, &isValid);
        CString shown;
        // Six decimals give the same text as the dialog's list, so one table of expected values
        // serves both paths.
        shown.Format("%.6f", value.dblVal);
        EXPECT_EQ(std::string(shown.GetString()), kShownValues[static_cast<std::size_t>(i)]) << i;
    }
    CComVariant address;
    collection->get_DeviceAddress(&address);
    EXPECT_EQ(address.lVal, kSlave);
}

// What the editors stored reaches the device with the program, at the record offsets the device
// reads: the TCP record's packed header and the RTU record, each followed by the descriptors.
TEST_F(ModBusReads, TheTransferredProgramCarriesTheEditedModbusRecords) {
    AddTcpEntry(0);
    AddEntry("DEF_READ_MODBUS", "31", "ModbusRtu");
    AddValues(Rtu("31"));
    ASSERT_TRUE(Connect());
    const struct {
        const char* tableId;
        int words;
    } edits[] = {{"30", IDC_VARDO_MODBUS_WORDSIZE}, {"31", IDC_VARDO_MODBUS_WORDSIZE}};
    // Both editors share the control ids used here, which lets one loop edit both entries. Just
    // the RTU editor gets an address; the TCP entry keeps the sub-address from AddTcpEntry.
    for (const auto& e : edits)
        ASSERT_TRUE(Edit(Stored(e.tableId), [&](CVARDOInputMainPropPage& page) {
            page.SetAddress("5"); // the data point that the hysteresis needs
            CWnd& editor = *page.GetEditorWindow();
            editor.GetDlgItem(e.words)->SetWindowText("6");
            // 4660 is 0x1234. Its two bytes differ, so a swapped byte order shows in the record.
            editor.GetDlgItem(IDC_VARDO_MODBUS_PARAMINDEX)->SetWindowText("4660");
            // Stored in thousandths: 1.5 becomes 1500 = 0x05DC, written as DC 05.
            editor.GetDlgItem(IDC_VARDO_MODBUS_HYSTERESIS)->SetWindowText("1.5");
            // The comparison with a std::string compares the characters; two const char pointers
            // would be compared by address.
            if (e.tableId == std::string("31"))
                editor.GetDlgItem(IDC_VARDO_MODBUS_ADDRESS)->SetWindowText("17");
            sheet->PressButtonOK();
        }));
    // The pre-commands are read after the edits, so the expected bytes follow whatever the editors
    // stored.
    const int preTcp = Tcp("30").GetPreCommand();
    const int preRtu = Rtu("31").GetPreCommand();
    programView->UpdateAllPrograms();
    ASSERT_TRUE(programView->TestAllProgramsInDevice());
    sim::Bytes table;
    // A copy of the record is taken inside the call, so the comparisons below need no further
    // access to the device's state.
    device.WithState([&](sim::DeviceState& state) { table = state.records[sim::kWorkingTableRecord]; });

    constexpr std::uint8_t kTcpKind = 12;
    constexpr std::uint8_t kRtuKind = 11;
    // Both records end in the same four bytes because AddValues gave both entries the same rows.
    const sim::Bytes descriptors = {0xCF, 0xEF, 0x6F, 0x8E};
    // Split into two bytes below: a port of 5020 = 0x139C would appear as 9C 13.
    const int port = tcpSlave.Port();
    // Version, 127.0.0.1 low byte first, the port low byte first, not inverted, sub-address 17,
    // function 3, index 0x1234 and six words high byte first, data format 2 in byte order 0,
    // hysteresis 1500 low byte first, the pre-command, two reserved bytes, four values.
    sim::Bytes tcp = {1, 1, 0, 0, 127, static_cast<std::uint8_t>(port), static_cast<std::uint8_t>(port >> 8), 0,
                      kSlave, 3, 0x12, 0x34, 0, 6, 0x02, 0xDC, 0x05, static_cast<std::uint8_t>(preTcp), 0, 0, 4};
    tcp.insert(tcp.end(), descriptors.begin(), descriptors.end());
    // 9600 / 300, even parity on the first interface, address 17, function 3, index 0x1234 high
    // byte first, six words, hysteresis 1500 low byte first, the pre-command as the character of
    // its digit (the program sends it so), four values.
    sim::Bytes rtu = {32, 0x01, kSlave, 3, 0x12, 0x34, 6, 0xDC, 0x05, static_cast<std::uint8_t>('0' + preRtu), 4};
    rtu.insert(rtu.end(), descriptors.begin(), descriptors.end());
    const struct {
        std::uint8_t kind;
        const char* name;
        // A reference, so both vectors must be complete, descriptors included, before this table
        // is used.
        const sim::Bytes& expected;
    } records[] = {{kTcpKind, "ModbusTcp", tcp}, {kRtuKind, "ModbusRtu", rtu}};
    for (const auto& r : records) {
        SCOPED_TRACE(r.name);
        const std::map<std::string, sim::Bytes> found = editorhost::EntryRecordsOfKind(table, r.kind);
        ASSERT_EQ(found.count(r.name), 1u);
        const sim::Bytes& record = found.at(r.name);
        // Only the leading bytes are compared, as a record may be longer than the part described
        // here. The size check has to come first, or the end iterator below could lie outside the
        // record.
        ASSERT_GE(record.size(), r.expected.size());
        EXPECT_EQ(sim::Bytes(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(r.expected.size())),
                  r.expected);
    }
}

} // namespace
