#include "app/ui/dialogs/bustests/CVARDOSBusTestDlg.h"
#include "app/core/CVARDOVariant.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDOSBusInstructionConfig.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/core/CVARDOComValues.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"

#include <array>
#include <cstdlib>

namespace {

constexpr double kSBusTestThousandths = 1000.0;
// At creation the last column takes the rest; a resize gives it 4/12 too, so that the list
// scrolls by a twelfth.
constexpr int kSBusTestShares = 12;
constexpr std::array<CVARDOBusTestDlg::ListColumn, 4> kSBusTestColumns = {{
    {IDS_VARDO_NUMBER, LVCFMT_RIGHT, 2},
    {IDS_VARDO_COLUMN_NAME, LVCFMT_LEFT, 4},
    {IDS_VARDO_COLUMN_VALUE, LVCFMT_RIGHT, 3},
    {IDS_VARDO_COLUMN_UNIT, LVCFMT_LEFT, 4},
}};

// A signed 16-bit number of thousandths as the server holds offsets and factors.
double SBusTestThousandths(const CComVariant& value) {
    CComVariant number;
    return SUCCEEDED(number.ChangeType(VT_I2, &value)) ? number.iVal / kSBusTestThousandths : 0.0;
}

} // namespace

BEGIN_MESSAGE_MAP(CVARDOSBusTestDlg, CVARDOBusTestDlg)
ON_WM_CREATE()
ON_WM_SIZE()
ON_BN_CLICKED(IDC_VARDO_SBUS_TEST_START, OnButtonStart)
END_MESSAGE_MAP()

CVARDOSBusTestDlg::CVARDOSBusTestDlg(CWnd* pParent)
    : CVARDOBusTestDlg(IDD, pParent, "CVARDOSBusTestDlg", "VARDOSBusTestDlg") {}

void CVARDOSBusTestDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBusTestDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_SBUS_TEST_PLACE, m_listPlace);
}

BOOL CVARDOSBusTestDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOSBusTestDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOBusTestDlg::OnInitDialog();
        if (PlaceReportList(m_listPlace))
            InsertColumns(kSBusTestColumns, kSBusTestShares);
        AddAnchor(IDCANCEL, AnchorBottomRight);
        AddAnchor(IDC_VARDO_SBUS_TEST_START, AnchorBottomRight);
        AnchorReportList(IDC_VARDO_SBUS_TEST_PLACE);
        return TRUE;
    });
}

void CVARDOSBusTestDlg::OnSize(UINT nType, int cx, int cy) {
    SizeList("CVARDOSBusTestDlg::OnSize", m_list, nType, cx, cy,
             [&] { ResizeColumns(kSBusTestColumns, kSBusTestShares); });
}

// The time is shown before the read.
void CVARDOSBusTestDlg::OnButtonStart() {
    vardo::Guarded("CVARDOSBusTestDlg::OnButtonStart", [&] {
        TakeReadTime();
        SetDlgItemText(IDC_VARDO_SBUS_TEST_TIME, m_strReadTime);
        SetDlgItemText(IDC_VARDO_SBUS_TEST_STATUS,
                       vardo::LoadText(Initialize() ? IDS_VARDO_NO_ERRORS : IDS_VARDO_ERROR));
    });
}

bool CVARDOSBusTestDlg::Initialize() {
    static constexpr const char* kWhere = "CVARDOSBusTestDlg::Initialize";
    return vardo::Guarded(kWhere, false, [&] {
        SetDlgItemText(IDC_VARDO_SBUS_TEST_STATUS, "");
        CComPtr<IVardoConnection> connection = TakeConnection(kWhere);
        if (!connection)
            return false;
        CComPtr<ISBusInstruction> server = CreateInstruction<ISBusInstruction>(
            CLSID_SBusInstruction, kWhere, "Failed to create SBus instruction interface");
        if (!server)
            return false;
        auto* instruction = InstructionAs<CVARDOSBusInstructionConfig>();
        for (const int field : {IDC_VARDO_SBUS_TEST_ADDRESS, IDC_VARDO_SBUS_TEST_COMMAND, IDC_VARDO_SBUS_TEST_COUNT})
            SetDlgItemText(field, "");
        if (instruction == nullptr || !instruction->UpdateInterface(server, true)) {
            LogStep(kWhere, "Failed to put SBus data");
            return false;
        }
        const CComVariant address(static_cast<INT>(std::atol(m_pEntry->GetAddress())));
        CComPtr<ISBusDataCollection> collection;
        com::ThrowIfFailed(connection->ReadSBus(server, address, &collection));
        if (!collection) {
            LogStep(kWhere, "Failed to get SBus data collection");
            return false;
        }
        FillListCtrlWithValues(*server, collection, *connection);
        SetDlgItemText(IDC_VARDO_SBUS_TEST_ADDRESS, instruction->GetPcdAdr());
        SetDlgItemText(IDC_VARDO_SBUS_TEST_COMMAND, instruction->GetPcdCmd());
        SetDlgItemText(IDC_VARDO_SBUS_TEST_COUNT, instruction->GetDataCnt());
        return true;
    });
}

void CVARDOSBusTestDlg::FillListCtrlWithValues(ISBusInstruction& server, ISBusDataCollection* collection,
                                               IVardoConnection& connection) {
    vardo::Guarded("CVARDOSBusTestDlg::FillListCtrlWithValues", [&] {
        m_list.DeleteAllItems();
        if (collection == nullptr)
            return;
        CComVariant count;
        com::ThrowIfFailed(collection->get_DataCount(&count));
        const long values = CVARDOComValues::Number(count);
        for (long i = 0; i < values; ++i) {
            const CComVariant at(static_cast<INT>(i));
            CComVariant raw, unitCode, offset, factor;
            CComBSTR unit, name;
            com::ThrowIfFailed(collection->get_GetSBusDataAt(at, &raw));
            com::ThrowIfFailed(server.get_m_UnitAt(at, &unitCode));
            com::ThrowIfFailed(connection.GetUnit(CVARDOVariant().FromUnitCode(unitCode), &unit));
            com::ThrowIfFailed(server.get_m_OffsetAt(at, &offset));
            com::ThrowIfFailed(server.get_m_FactorAt(at, &factor));
            com::ThrowIfFailed(server.get_m_NameAt(at, &name));
            const double v = static_cast<double>(CVARDOComValues::Number(raw));
            const CString number = vardo::DecimalText(static_cast<int>(i + 1));
            CString value;
            value.Format("%.6f", (v + SBusTestThousandths(offset)) * SBusTestThousandths(factor));
            const int row = m_list.AddItem(static_cast<int>(i), number, "VALUE", number);
            m_list.SetItemText(row, 1, CVARDOComValues::Text(name));
            m_list.SetItemText(row, 2, value);
            m_list.SetItemText(row, 3, CVARDOComValues::Text(unit));
        }
    });
}
