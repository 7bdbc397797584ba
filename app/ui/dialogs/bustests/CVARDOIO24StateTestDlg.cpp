#include "app/ui/dialogs/bustests/CVARDOIO24StateTestDlg.h"

#include "app/core/CVARDOComValues.h"
#include "app/ui/Resource.h"
#include "afxwin/window/WaitCursor.h"
#include "app/core/Guard.h"
#include "app/model/instructions/CVARDOIO24StateInstruction.h"
#include "com/CComPtr.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "controls/grid/TroviListX_i.h"
#include "zukcommon/CVariantUtilities.h"

#include <array>

namespace {

constexpr int kStateTestInputs = 24;
constexpr int kStateTestWidthMargin = 0;

constexpr std::array<CVARDOBusGridTestDlg::GridColumn, 3> kStateTestColumns = {{
    {IDS_VARDO_IO24_COLUMN_INPUT, DataType_BStr, ColumnType_Readonly | ColumnType_Fixedwidth},
    {IDS_VARDO_COLUMN_VALUE, DataType_I2, ColumnType_Readonly | ColumnType_Required},
    {IDS_VARDO_COLUMN_UNIT, DataType_BStr, ColumnType_Readonly | ColumnType_Required},
}};

} // namespace

CVARDOIO24StateTestDlg::CVARDOIO24StateTestDlg(CWnd* pParent)
    : CVARDOBusGridTestDlg(IDD, pParent, "CVARDOIO24StateTestDlg", "VARDOIO24StateTestDlg", kStateTestColumns,
                           kStateTestWidthMargin) {}

// The states read become the instruction's own: a saved workspace keeps them.
bool CVARDOIO24StateTestDlg::Initialize() {
    static constexpr const char* kWhere = "CVARDOIO24StateTestDlg::Initialize";
    return vardo::Guarded(kWhere, false, [&] {
        CWaitCursor wait;
        CComPtr<IIO24Connection> module = TakeIO24Connection(kWhere);
        if (!module)
            return false;
        m_pStateInstruction =
            TakeInstructionAs<CVARDOIO24StateInstruction>(kWhere, "Failed to get ve24 state instruction");
        if (m_pStateInstruction == nullptr)
            return false;
        CComVariant states, read;
        com::ThrowIfFailed(module->ReadVE24States(&states, &read));
        zuk::CIntArray values;
        if (!CVARDOComValues::Flag(read)) {
            LogStep(kWhere, "Failed to read ve24 states from device");
            return false;
        }
        if ((states.vt & VT_ARRAY) != 0 && states.parray != nullptr)
            zuk::CVariantUtilities::CIntArrayFromSafeArray(values, states.parray);
        m_pStateInstruction->setStatesValue(values);
        if (!FillListCtrlWithValues()) {
            LogStep(kWhere, "Failed to fill list control with ve24 state values");
            return false;
        }
        ShowNoErrors();
        return true;
    });
}

bool CVARDOIO24StateTestDlg::FillListCtrlWithValues() {
    return vardo::Guarded("CVARDOIO24StateTestDlg::FillListCtrlWithValues", false, [&] {
        m_grid.DeleteAll();
        if (m_pStateInstruction == nullptr)
            return true;
        for (int input = 0; input < kStateTestInputs; ++input) {
            const CVARDOIO24State* state = m_pStateInstruction->GetStateAt(input);
            if (state == nullptr)
                continue;
            if (!AddInputValueRow(input, CComVariant(static_cast<SHORT>(state->GetValue())), state->GetUnit()))
                return false;
        }
        return true;
    });
}
