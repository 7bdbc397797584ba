#include "app/ui/dialogs/bustests/CVARDOLonBusTestDlg.h"

#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/model/instructions/CVARDOLONBusInstruction.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/core/CVARDOComValues.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "controls/grid/TroviListX_i.h"

#include <array>
#include <cstdlib>

namespace {

constexpr long kLonTestInvalidText = 0;
constexpr long kLonTestInvalidBack = 0x77;
constexpr long kLonTestValueColumn = 2;
constexpr int kLonTestWidthMargin = 1;

constexpr std::array<CVARDOBusGridTestDlg::GridColumn, 4> kLonTestColumns = {{
    {IDS_VARDO_IO24_COLUMN_INPUT, DataType_BStr, ColumnType_Readonly | ColumnType_Fixedwidth},
    {IDS_VARDO_COLUMN_NAME, DataType_BStr, ColumnType_Readonly | ColumnType_Required},
    {IDS_VARDO_COLUMN_VALUE, DataType_BStr, ColumnType_Readonly | ColumnType_Required},
    {IDS_VARDO_COLUMN_UNIT, DataType_BStr, ColumnType_Readonly | ColumnType_Required},
}};

} // namespace

CVARDOLonBusTestDlg::CVARDOLonBusTestDlg(CWnd* pParent)
    : CVARDOBusGridTestDlg(IDD, pParent, "CVARDOLonBusTestDlg", "VARDOLonBusTestDlg", kLonTestColumns,
                           kLonTestWidthMargin) {}

bool CVARDOLonBusTestDlg::StopReading(const char* where, const char* text) {
    m_startButton.EnableWindow(FALSE);
    LogStep(where, text);
    return false;
}

CVARDOLONBusValueConfig* CVARDOLonBusTestDlg::ValueAt(const CVARDOLONBusInstruction& instruction, long position,
                                                      const char* where) {
    CVARDOLONBusValueConfig* value = instruction.GetValueConfigFromPosition(vardo::DecimalText(position));
    if (value == nullptr)
        LogStep(where, "Failed to get LON-Bus value config entry from position: " + vardo::DecimalText(position));
    return value;
}

bool CVARDOLonBusTestDlg::Initialize() {
    static constexpr const char* kWhere = "CVARDOLonBusTestDlg::Initialize";
    return vardo::Guarded(kWhere, false, [&] {
        m_statusField.SetWindowText("");
        if (m_pView == nullptr || !m_pView->IsDeviceConnected())
            return StopReading(kWhere, "Invalid connection");
        CComPtr<IVardoConnection> connection = m_pDoc != nullptr ? m_pDoc->GetConnection() : nullptr;
        if (!connection)
            return StopReading(kWhere, "Failed to get connection");
        CComPtr<ILONInstruction> server;
        if (FAILED(server.CoCreateInstance(CLSID_LONInstruction, nullptr, CLSCTX_SERVER)) || !server)
            return StopReading(kWhere, "Failed to create LON-Bus instruction interface");
        auto* instruction = InstructionAs<CVARDOLONBusInstruction>();
        if (instruction == nullptr)
            return StopReading(kWhere, "Failed to get LON-Bus instruction");
        if (!instruction->GetNeuronId().IsEmpty())
            com::ThrowIfFailed(server->put_NeuronID(CComBSTR(instruction->GetNeuronId())));
        const long count = instruction->GetValueConfigCount();
        com::ThrowIfFailed(server->put_ValueCount(CComVariant(static_cast<INT>(count))));
        CComPtr<IVardo> vardo = m_pDoc->getVardo();
        for (long position = 0; position < count; ++position) {
            CVARDOLONBusValueConfig* value = ValueAt(*instruction, position, kWhere);
            if (value == nullptr)
                return false;
            const BYTE index = static_cast<BYTE>(std::strtol(value->GetIndex(), nullptr, 10));
            CComVariant snvt;
            if (vardo)
                com::ThrowIfFailed(vardo->get_GetSNVTcode(CComBSTR(value->GetSnvtType()), &snvt));
            const BYTE snvtCode = static_cast<BYTE>(CVARDOComValues::Number(snvt, VT_UI1));
            CComVariant put;
            server->PutValue(CComVariant(static_cast<INT>(position)), CComVariant(index), CComVariant(snvtCode),
                             CComVariant(static_cast<BYTE>(0)), CComBSTR(value->GetName()), &put);
        }
        CComPtr<ILONDataCollection> collection;
        com::ThrowIfFailed(connection->TestLONInstruction(server, &collection));
        if (!collection)
            return StopReading(kWhere, "Failed to read LON-Bus data collection from device");
        if (!FillListCtrlWithValues(collection))
            return StopReading(kWhere, "Failed to fill list control with LON-Bus data collection");
        ShowNoErrors();
        return true;
    });
}

bool CVARDOLonBusTestDlg::FillListCtrlWithValues(ILONDataCollection* collection) {
    static constexpr const char* kWhere = "CVARDOLonBusTestDlg::FillListCtrlWithValues";
    return vardo::Guarded(kWhere, false, [&] {
        m_grid.DeleteAll();
        auto* instruction = InstructionAs<CVARDOLONBusInstruction>();
        if (instruction == nullptr) {
            LogStep(kWhere, "Failed to get LON-Bus instruction");
            return false;
        }
        if (collection == nullptr)
            return true;
        CComVariant count;
        com::ThrowIfFailed(collection->get_DataCount(&count));
        const long values = CVARDOComValues::Number(count);
        CComPtr<IVardo> vardo = m_pDoc != nullptr ? m_pDoc->getVardo() : nullptr;
        for (long i = 0; i < values; ++i) {
            CVARDOLONBusValueConfig* config = ValueAt(*instruction, i, kWhere);
            if (config == nullptr)
                return false;
            CComVariant value, unit, valid;
            com::ThrowIfFailed(collection->ValueAt(CComVariant(static_cast<INT>(i)), &value, &unit, &valid));
            CTroviListXRow row = AddInputRow(i);
            if (!row.IsValid())
                return false;
            CComVariant unitCode;
            const double shown = CVARDOComValues::Real(value);
            CComBSTR unitText;
            if (vardo && SUCCEEDED(unitCode.ChangeType(VT_UI1, &unit)))
                com::ThrowIfFailed(vardo->GetSNVTUnit(unitCode, &unitText));
            CString valueText;
            valueText.Format("%.6f", shown);
            row.SetValue(1, CComVariant(config->GetName().GetString()));
            row.SetValue(kLonTestValueColumn, CComVariant(valueText.GetString()));
            row.SetValue(3, CComVariant(CVARDOComValues::Text(unitText).GetString()));
            if (!CVARDOComValues::Flag(valid)) {
                row.SetTextColor(kLonTestValueColumn, kLonTestInvalidText);
                row.SetBkColor(kLonTestValueColumn, kLonTestInvalidBack);
            }
        }
        return true;
    });
}
