/*
 * Performs the Modbus TCP read for the test dialog: it copies the table entry's instruction into a
 * COM request object, hands that to the connection and returns the collected data. Steps that
 * yield no object end in a null result.
 */
#include "app/ui/dialogs/buses/CVARDOModBusTCPTestDlg.h"

#include "app/model/instructions/CVARDOModBusTCPInstruction.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "com/_com_error.h"

BEGIN_MESSAGE_MAP(CVARDOModBusTCPTestDlg, CVARDOModBusTestDlg)
ON_BN_CLICKED(IDC_VARDO_MODBUS_TEST_HEXFRAME, OnButtonCopy)
END_MESSAGE_MAP()

CVARDOModBusTCPTestDlg::CVARDOModBusTCPTestDlg(CWnd* pParent)
    : CVARDOModBusTestDlg(pParent, "CVARDOModBusTCPTestDlg", "VARDOModBusTCPTestDlg") {}

CComPtr<IModBusDataCollection> CVARDOModBusTCPTestDlg::ReadCollection(IVardoConnection& connection,
                                                                      const CString& where) {
    // A missing entry, an entry without an instruction and an instruction of another type all end
    // as null here and share one log message.
    auto* instruction =
        m_pEntry != nullptr ? dynamic_cast<CVARDOModBusTCPInstruction*>(m_pEntry->GetInstruction()) : nullptr;
    if (instruction == nullptr) {
        LogStep(where, "invalidd working table entry");
        return nullptr;
    }
    CComPtr<IModbusTCPInstruction> server = CreateInstruction<IModbusTCPInstruction>(
        CLSID_ModbusTCPInstruction, where, "Failed to create ModBus instruction interface");
    if (!server)
        return nullptr;
    instruction->CreateAndFillWorkingTableEntry(server);
    // Cleared only once the request is ready, so an earlier failure leaves the previous results
    // visible.
    m_list.DeleteAllItems();
    CComPtr<IModBusDataCollection> collection;
    com::ThrowIfFailed(connection.ReadModBusTCP(server, EntryAddress(), &collection));
    // A call can succeed and still deliver no collection, so the pointer is tested apart from the
    // result code.
    if (!collection)
        LogStep(where, "Failed to get ModBus data collection");
    return collection;
}

void CVARDOModBusTCPTestDlg::OnButtonCopy() {
    CopyHexFrame("OnButtonCopy");
}
