#include "app/ui/dialogs/bustests/CVARDOIO24CounterTestDlg.h"

#include "app/core/CVARDOComValues.h"
#include "app/ui/Resource.h"
#include "afxwin/window/WaitCursor.h"
#include "app/core/Guard.h"
#include "app/model/instructions/CVARDOIO24CounterInstruction.h"
#include "app/ui/framework/IVARDODocument.h"
#include "com/CComBSTR.h"
#include "com/CComPtr.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "controls/grid/TroviListX_i.h"
#include "devicecom/typelib/TypeLibrary.h"
#include "zukcommon/CVariantUtilities.h"
#include "zukcommon/DString.h"

#include <array>

namespace {

constexpr int kCounterTestInputs = 24;
constexpr int kCounterTestWidthMargin = 0;
constexpr int kCounterTestActive = 1;

constexpr std::array<CVARDOBusGridTestDlg::GridColumn, 3> kCounterTestColumns = {{
    {IDS_VARDO_IO24_COLUMN_INPUT, DataType_BStr, ColumnType_Readonly | ColumnType_Fixedwidth},
    {IDS_VARDO_COLUMN_VALUE, DataType_R8, ColumnType_Readonly | ColumnType_Required},
    {IDS_VARDO_COLUMN_UNIT, DataType_BStr, ColumnType_Readonly | ColumnType_Required},
}};

// A VARIANT that owns `array` of `type` and destroys it with itself.
CComVariant CounterTestArray(SAFEARRAY* array, VARTYPE type) {
    CComVariant held;
    held.vt = static_cast<VARTYPE>(VT_ARRAY | type);
    held.parray = array;
    return held;
}

} // namespace

BEGIN_MESSAGE_MAP(CVARDOIO24CounterTestDlg, CVARDOBusGridTestDlg)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CVARDOIO24CounterTestDlg::CVARDOIO24CounterTestDlg(CWnd* pParent)
    : CVARDOBusGridTestDlg(IDD, pParent, "CVARDOIO24CounterTestDlg", "VARDOIO24CounterTestDlg", kCounterTestColumns,
                           kCounterTestWidthMargin) {}

void CVARDOIO24CounterTestDlg::OnDestroy() {
    m_counterUnits.RemoveAll();
    CVARDOBusGridTestDlg::OnDestroy();
}

bool CVARDOIO24CounterTestDlg::Initialize() {
    static constexpr const char* kWhere = "CVARDOIO24CounterTestDlg::Initialize";
    return vardo::Guarded(kWhere, false, [&] {
        CWaitCursor wait;
        CComPtr<IIO24Connection> module = TakeIO24Connection(kWhere);
        if (!module)
            return false;
        CComPtr<IIO24CounterInstruction> server = CreateInstruction<IIO24CounterInstruction>(
            CLSID_VE24CounterInstruction, kWhere, "Failed to create ve24 counter instruction interface");
        if (!server)
            return false;
        auto* instruction =
            TakeInstructionAs<CVARDOIO24CounterInstruction>(kWhere, "Failed to get ve24 counter instruction");
        if (instruction == nullptr)
            return false;
        const CString names = instruction->getCountersNameAsCString();
        zuk::CIntArray active;
        instruction->getCountersActive(active);
        instruction->getCountersUnit(m_counterUnits);
        zuk::DString unitCodes;
        for (INT_PTR unit = 0; unit < m_counterUnits.GetSize(); ++unit)
            unitCodes << m_pDoc->GetUnitCodeFromString(m_counterUnits[unit]);
        SAFEARRAY* unitArray = nullptr;
        SAFEARRAY* activeArray = nullptr;
        const bool unitsBuilt = zuk::CVariantUtilities::SafeArrayFromDString(&unitArray, unitCodes);
        zuk::CVariantUtilities::SafeArrayFromCIntArray(&activeArray, active);
        const CComVariant units = CounterTestArray(unitArray, VT_UI1);
        const CComVariant flags = CounterTestArray(activeArray, VT_I4);
        if (!unitsBuilt || unitArray == nullptr) {
            LogStep(kWhere, "Failed to get safe array for units");
            return false;
        }
        if (unitArray->rgsabound[0].cElements != kCounterTestInputs) {
            LogStep(kWhere, "Invalid units array size (must be 24)");
            return false;
        }
        CComVariant set;
        com::ThrowIfFailed(server->SetActiveCounter(flags, units, CComBSTR(names), &set));
        if (!CVARDOComValues::Flag(set)) {
            LogStep(kWhere, "Failed to set ve24 counter instruction");
            return false;
        }
        CComPtr<IIO24CounterDataCollection> collection;
        com::ThrowIfFailed(module->ReadVE24Counters(server, &collection));
        if (!collection) {
            LogStep(kWhere, "Failed to read ve24 counter data collection from device");
            return false;
        }
        if (!FillListCtrlWithValues(collection)) {
            LogStep(kWhere, "Failed to fill list control with ve24 counter data collection");
            return false;
        }
        ShowNoErrors();
        return true;
    });
}

bool CVARDOIO24CounterTestDlg::FillListCtrlWithValues(IIO24CounterDataCollection* collection) {
    static constexpr const char* kWhere = "CVARDOIO24CounterTestDlg::FillListCtrlWithValues";
    return vardo::Guarded(kWhere, false, [&] {
        m_grid.DeleteAll();
        if (collection == nullptr)
            return true;
        CComVariant channels, listed;
        com::ThrowIfFailed(collection->GetChannelList(&channels, &listed));
        zuk::CIntArray active;
        if (!CVARDOComValues::Flag(listed) || (channels.vt & VT_ARRAY) == 0 || channels.parray == nullptr ||
            !zuk::CVariantUtilities::CIntArrayFromSafeArray(active, channels.parray)) {
            LogStep(kWhere, "Failed to get ve24 counter channel list");
            return false;
        }
        for (INT_PTR input = 0; input < active.GetSize(); ++input) {
            if (active[input] != kCounterTestActive)
                continue;
            CComVariant value;
            com::ThrowIfFailed(collection->get_Value(CComVariant(static_cast<INT>(input)), &value));
            CComVariant number;
            const double reading = SUCCEEDED(number.ChangeType(VT_R8, &value)) ? number.dblVal : 0.0;
            const CString unit = input < m_counterUnits.GetSize() ? m_counterUnits[input] : CString();
            if (!AddInputValueRow(static_cast<long>(input), CComVariant(reading), unit))
                return false;
        }
        return true;
    });
}
