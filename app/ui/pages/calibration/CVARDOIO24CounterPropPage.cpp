#include "app/ui/pages/calibration/CVARDOIO24CounterPropPage.h"
#include "app/core/CVARDOVariant.h"

#include "app/ui/framework/CVARDOGridColumns.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/CVARDOCalibrationCollection.h"
#include "app/model/CVARDOIO24CounterCollection.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CTroviListXColumn.h"
#include "app/ui/controls/CTroviListXRow.h"
#include "app/ui/framework/CVARDOMessageDlg.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/framework/PageActivation.h"
#include "app/ui/pages/calibration/CalibrationPageHelpers.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/ole/EventSinkMap.h"
#include "afxwin/window/WaitCursor.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "controls/grid/TroviListX_i.h"
#include "zukcommon/CVariantUtilities.h"

#include <cstdlib>

IMPLEMENT_DYNCREATE(CVARDOIO24CounterPropPage, CVARDOResizablePage)

BEGIN_MESSAGE_MAP(CVARDOIO24CounterPropPage, CVARDOBasePropPage)
ON_BN_CLICKED(IDC_VARDO_IO24_COUNTER_READ, OnButtonCountersValueRead)
ON_BN_CLICKED(IDC_VARDO_IO24_COUNTER_ZERO, OnButtonCountersToZero)
ON_BN_CLICKED(IDC_VARDO_IO24_COUNTER_UNITS, OnButtonAllEqualUnits)
ON_BN_CLICKED(IDC_VARDO_IO24_COUNTER_FACTORS, OnButtonAllEqualFactors)
ON_BN_CLICKED(IDC_VARDO_IO24_COUNTER_APPLY, OnButtonCounterFill)
ON_WM_SIZE()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CVARDOIO24CounterPropPage, CVARDOBasePropPage)
ON_EVENT(CVARDOIO24CounterPropPage, IDC_VARDO_IO24_COUNTER_LIST, DISPID_TROVILISTXEV_ITEMEDITEND, OnItemEditEnd,
         VTS_I4 VTS_I4 VTS_VARIANT VTS_PBOOL)
ON_EVENT(CVARDOIO24CounterPropPage, IDC_VARDO_IO24_COUNTER_LIST, DISPID_TROVILISTXEV_BUTTONPRESSED, OnButtonPressed,
         VTS_I4 VTS_I4 VTS_PBOOL)
END_EVENTSINK_MAP()

namespace {

enum IO24Column : long { kIO24InputColumn, kIO24FactorColumn, kIO24UnitColumn, kIO24ReadingColumn };
constexpr int kIO24CounterType = 199;
constexpr double kIO24SmallestFactor = 0.000001;
constexpr long kIO24Margin = 5;
constexpr long kIO24ButtonHeight = 25;
constexpr long kIO24ReadingButtons = ColumnType_Required | ColumnType_Button;

CString IO24Index(int index) {
    CString text;
    text.Format("%i", index);
    return text;
}

} // namespace

CVARDOIO24CounterPropPage::CVARDOIO24CounterPropPage()
    : CVARDOLoadingDevicePage(IDD_VARDO_IO24_COUNTER_PAGE, "CVARDOIO24CounterPropPage") {}

void CVARDOIO24CounterPropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDOBasePropPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_IO24_COUNTER_LIST, m_list);
}

BOOL CVARDOIO24CounterPropPage::OnInitDialog() {
    vardo::Guarded("CVARDOIO24CounterPropPage::OnInitDialog", [&] { CVARDOBasePropPage::OnInitDialog(); });
    // A grid that refuses its language is logged; the page works without it.
    vardo::Guarded("CVARDOIO24CounterPropPage::OnInitDialog", [&] {
        // The module has its 24 counters: no rows to add, remove or move.
        m_list.SetButtonBar(FALSE);
        if (m_pApp != nullptr)
            m_list.SetLocaleID(CVARDOGridColumns::Locale(m_pApp));
    });
    return TRUE;
}

BOOL CVARDOIO24CounterPropPage::UpdateActive() {
    return vardo::Guarded("CVARDOIO24CounterPropPage::UpdateActive", FALSE, [&]() -> BOOL {
        if (!vardo::DeviceToLoad(*this))
            return TRUE;
        if (m_device.get() == nullptr || m_pView->GetFirmwareNumber() < kVE24Firmware ||
            m_pView->GetVE24FirmwareNumber() <= 0) {
            EmptyPage();
            return TRUE;
        }
        CVARDOCalibrationCollection* calibration = m_device->GetCalibrationCollection();
        if (!vardo::Kept(m_pCounters, calibration != nullptr ? calibration->GetVE24CounterCollection() : nullptr,
                         "CVARDOIO24CounterPropPage::UpdateActive", "Failed to get ve24 counter collection"))
            return FALSE;
        if (!vardo::CheckedStep(Initialize(), "CVARDOIO24CounterPropPage::UpdateActive", "Failed to initialize dialog"))
            return FALSE;
        if (!vardo::CheckedStep(InitListCtrl(), "CVARDOIO24CounterPropPage::UpdateActive",
                                "Failed to initialize list control"))
            return FALSE;
        if (!vardo::CheckedStep(InitValues(), "CVARDOIO24CounterPropPage::UpdateActive", "Failed to initialize values"))
            return FALSE;
        if (!vardo::CheckedStep(FillListCtrl(), "CVARDOIO24CounterPropPage::UpdateActive",
                                "Failed to fill list control with entries"))
            return FALSE;
        EnableButtons(TRUE);
        return TRUE;
    });
}

void CVARDOIO24CounterPropPage::EnableButtons(BOOL enable) {
    EnableControls({IDC_VARDO_IO24_COUNTER_READ, IDC_VARDO_IO24_COUNTER_UNITS, IDC_VARDO_IO24_COUNTER_FACTORS},
                   enable);
    // A guest may look at the module's counters but neither zero them nor send factors, units
    // or readings.
    EnableControls({IDC_VARDO_IO24_COUNTER_ZERO, IDC_VARDO_IO24_COUNTER_APPLY}, enable && !IsGuestAccess());
}

BOOL CVARDOIO24CounterPropPage::EmptyPage() {
    return vardo::Guarded("CVARDOIO24CounterPropPage::EmptyPage", FALSE, [&]() -> BOOL {
        m_bInitialized = FALSE;
        if (m_hWnd == nullptr)
            return TRUE;
        m_list.DeleteAll();
        EnableButtons(FALSE);
        return TRUE;
    });
}

BOOL CVARDOIO24CounterPropPage::Initialize() {
    return vardo::Guarded("CVARDOIO24CounterPropPage::Initialize", FALSE, [&]() -> BOOL {
        m_bInitialized = FALSE;
        EnableButtons(TRUE);
        m_units.RemoveAll();
        if (m_device.get() == nullptr) {
            vardo::LogFailure("CVARDOIO24CounterPropPage::Initialize - Invalid connected device");
            return FALSE;
        }
        m_pConnection = m_pDoc != nullptr ? m_pDoc->GetConnection() : CComPtr<IVardoConnection>();
        return vardo::CalibrationUnitsForType(
                   m_pDoc, kIO24CounterType, m_units, "CVARDOIO24CounterPropPage::Initialize",
                   {"Invalid interface", "Invalid connection", "Failed to get array units from variant"})
                   ? TRUE
                   : FALSE;
    });
}

BOOL CVARDOIO24CounterPropPage::InitListCtrl() {
    return vardo::Guarded("CVARDOIO24CounterPropPage::InitListCtrl", FALSE, [&]() -> BOOL {
        if (!m_bColumnsCreated) {
            CRect rect;
            m_list.GetWindowRect(&rect);
            const long width = rect.Width() - 1;
            const long share = width * 3 / 15;
            const struct {
                UINT title;
                long width;
                long dataType;
                long columnType;
            } columns[] = {
                {IDS_VARDO_IO24_COLUMN_INPUT, share, DataType_BStr, ColumnType_Readonly | ColumnType_Fixedwidth},
                {IDS_VARDO_IO24_COLUMN_FACTOR, share, DataType_R8, ColumnType_Required},
                {IDS_VARDO_IO24_COLUMN_UNIT, share, DataType_StrictOption, ColumnType_Required},
                {IDS_VARDO_IO24_COLUMN_READING, width - 3 * share - 2 - 30, DataType_R8, kIO24ReadingButtons},
            };
            for (long position = 0; position < 4; ++position) {
                CTroviListXColumn column(m_list.InsertColumn(vardo::LoadText(columns[position].title), position,
                                                             columns[position].width, columns[position].dataType,
                                                             columns[position].columnType));
                if (!vardo::CheckedStep(column.IsValid(), "CVARDOIO24CounterPropPage::InitListCtrl",
                                        "Failed to create column"))
                    return FALSE;
            }
            CTroviListXColumn factor(m_list.GetColumn(kIO24FactorColumn));
            factor.SetDataType(DataType_R8);
            factor.SetMinValue(0.0);
            factor.SetMaxValue(32000.0);
            factor.SetDecimalPlace(6);
            CTroviListXColumn reading(m_list.GetColumn(kIO24ReadingColumn));
            reading.SetMinValue(0.0);
            reading.SetMaxValue(4294967295.0);
            m_bColumnsCreated = TRUE;
        }
        // The unit list and the reading buttons follow the connection of each load.
        CTroviListXColumn(m_list.GetColumn(kIO24UnitColumn)).SetComboList(m_units);
        CTroviListXColumn(m_list.GetColumn(kIO24ReadingColumn))
            .SetColumnType(IsGuestAccess() ? ColumnType_Required : kIO24ReadingButtons);
        return TRUE;
    });
}

BOOL CVARDOIO24CounterPropPage::InitValues() {
    return vardo::Guarded("CVARDOIO24CounterPropPage::InitValues", FALSE, [&]() -> BOOL {
        if (m_bInitialized)
            return TRUE;
        m_pCounterData = m_pDoc != nullptr ? m_pDoc->ReadAllVE24Counters() : CComPtr<IIO24CounterDataCollection>();
        if (!m_pCounterData)
            vardo::LogFailure("CVARDOIO24CounterPropPage::InitValues - Failed to read all ve24 counters");
        AllCounterFactorRead();
        if (!UpdateAllCountersWithValue())
            vardo::LogFailure("CVARDOIO24CounterPropPage::InitValues - Failed to update all ve24 counters");
        EnableButtons(TRUE);
        m_bInitialized = TRUE;
        return TRUE;
    });
}

void CVARDOIO24CounterPropPage::AllCounterFactorRead() {
    vardo::Guarded("CVARDOIO24CounterPropPage::AllCounterFactorRead", [&] {
        CComPtr<IIO24Connection> module;
        if (!m_pConnection ||
            FAILED(m_pConnection->QueryInterface(IID_IIO24Connection, reinterpret_cast<void**>(&module))) ||
            !module) {
            vardo::LogFailure("CVARDOIO24CounterPropPage::AllCounterFactorRead - Failed to get ve24 connection");
            return;
        }
        CComVariant factorList, unitList, result;
        if (FAILED(module->ReadVE24CounterFactors(&factorList, &unitList, &result)) || !m_variant.ToBool(result)) {
            vardo::LogFailure("CVARDOIO24CounterPropPage::AllCounterFactorRead - Failed to read all ve24 counter "
                              "factors and units");
            return;
        }
        zuk::CDoubleArray factors;
        zuk::DString units;
        if ((factorList.vt & VT_ARRAY) != 0)
            zuk::CVariantUtilities::CDoubleArrayFromSafeArray(factors, factorList.parray);
        if ((unitList.vt & VT_ARRAY) != 0)
            zuk::CVariantUtilities::DStringFromSafeArray(units, unitList.parray);
        if (units.laenge() != CVARDOIO24CounterCollection::kCount) {
            vardo::LogFailure("CVARDOIO24CounterPropPage::AllCounterFactorRead - invalid units array size");
            return;
        }
        if (factors.GetSize() != units.laenge()) {
            vardo::LogFailure(
                "CVARDOIO24CounterPropPage::AllCounterFactorRead - Invalid count factors oder conut units");
            return;
        }
        for (int i = 0; i < CVARDOIO24CounterCollection::kCount; ++i) {
            const double factor = factors[i] < kIO24SmallestFactor ? 1.0 : factors[i];
            CComBSTR unit;
            m_pConnection->GetUnit(CVARDOVariant().FromUnitCode(static_cast<BYTE>(units.getstr()[i])), &unit);
            if (CVARDOIO24Counter* counter = GetCounterAt(i)) {
                counter->SetFactor(factor);
                counter->SetUnit(CString(unit));
            }
        }
    });
}

BOOL CVARDOIO24CounterPropPage::UpdateAllCountersWithValue() {
    return vardo::Guarded("CVARDOIO24CounterPropPage::UpdateAllCountersWithValue", FALSE, [&]() -> BOOL {
        if (!m_pCounterData) {
            vardo::LogFailure("CVARDOIO24CounterPropPage::UpdateAllCountersWithValue - Invalid ve24 counters device "
                              "data collection");
            return FALSE;
        }
        if (m_pCounters == nullptr) {
            vardo::LogFailure(
                "CVARDOIO24CounterPropPage::UpdateAllCountersWithValue - Invalid ve24 counter collection");
            return FALSE;
        }
        for (int i = 0; i < m_pCounters->GetCount(); ++i) {
            CVARDOIO24Counter* counter = GetCounterAt(i);
            CComVariant value;
            if (counter != nullptr && SUCCEEDED(m_pCounterData->get_Value(CComVariant(i), &value)) &&
                SUCCEEDED(value.ChangeType(VT_R8)))
                counter->SetValue(value.dblVal);
        }
        return TRUE;
    });
}

CVARDOIO24Counter* CVARDOIO24CounterPropPage::GetCounterAt(int index) const {
    return m_pCounters != nullptr ? m_pCounters->GetVE24CounterWitIndex(IO24Index(index)) : nullptr;
}

BOOL CVARDOIO24CounterPropPage::FillListCtrl() {
    return vardo::Guarded("CVARDOIO24CounterPropPage::FillListCtrl", FALSE, [&]() -> BOOL {
        CWaitCursor wait;
        m_list.DeleteAll();
        if (m_pCounters == nullptr) {
            vardo::LogFailure("CVARDOIO24CounterPropPage::FillListCtrl - Invalid ve24 counter collection");
            return FALSE;
        }
        const CString input = vardo::LoadText(IDS_VARDO_IO24_COLUMN_INPUT);
        for (int i = 0; i < m_pCounters->GetCount(); ++i) {
            const CVARDOIO24Counter* counter = GetCounterAt(i);
            if (counter == nullptr)
                continue;
            CTroviListXRow row = CTroviListXRow::AppendTo(m_list);
            if (!vardo::CheckedStep(row.IsValid(), "CVARDOIO24CounterPropPage::FillListCtrl", "Failed to create item"))
                return FALSE;
            CString name;
            name.Format("%s %s", input.GetString(), counter->GetIndex().GetString());
            row.SetRowId(counter->GetId());
            row.SetValue(kIO24InputColumn, CComVariant(static_cast<LPCSTR>(name)));
            row.SetValue(kIO24FactorColumn, CComVariant(counter->GetFactor()));
            row.SetValue(kIO24UnitColumn, CComVariant(static_cast<LPCSTR>(counter->GetUnit())));
            row.SetValue(kIO24ReadingColumn, CComVariant(counter->GetValue()));
        }
        return TRUE;
    });
}

BOOL CVARDOIO24CounterPropPage::Confirmed(UINT text, const CString& filled) {
    CVARDOMessageDlg message;
    message.m_strText = filled.IsEmpty() ? vardo::LoadText(text) : filled;
    message.m_strOkText = vardo::LoadText(IVARDODocument::kTextYes);
    message.m_strCancelText = vardo::LoadText(IVARDODocument::kTextNo);
    return message.DoModal() == IDOK;
}

void CVARDOIO24CounterPropPage::OnButtonCountersValueRead() {
    vardo::Guarded("CVARDOIO24CounterPropPage::OnButtonCountersValueRead", [&] {
        CWaitCursor wait;
        m_bInitialized = FALSE;
        if (!UpdateActive())
            vardo::LogFailure("CVARDOIO24CounterPropPage::OnButtonCountersValueRead - Failed to update property page");
    });
}

void CVARDOIO24CounterPropPage::OnButtonCountersToZero() {
    vardo::Guarded("CVARDOIO24CounterPropPage::OnButtonCountersToZero", [&] {
        if (IsGuestAccess() || !Confirmed(IDS_VARDO_IO24_ZERO_QUESTION) || !Confirmed(IDS_VARDO_IO24_ZERO_WARNING))
            return;
        if (m_pDoc != nullptr && m_pDoc->AllVE24CountersToZero())
            OnButtonCountersValueRead();
        else
            vardo::LogFailure(
                "CVARDOIO24CounterPropPage::OnButtonCountersToZero - Failed to zero all ve24 device counters");
    });
}

template <class Copy> void CVARDOIO24CounterPropPage::CopyFromFirstCounter(Copy copy) {
    const CVARDOIO24Counter* first = GetCounterAt(0);
    if (first == nullptr)
        return;
    for (int i = 1; i < CVARDOIO24CounterCollection::kCount; ++i) {
        if (CVARDOIO24Counter* counter = GetCounterAt(i))
            copy(*first, *counter);
    }
    FillListCtrl();
}

void CVARDOIO24CounterPropPage::OnButtonAllEqualUnits() {
    vardo::Guarded("CVARDOIO24CounterPropPage::OnButtonAllEqualUnits", [&] {
        CopyFromFirstCounter([](const CVARDOIO24Counter& first, CVARDOIO24Counter& counter) {
            counter.SetUnit(first.GetUnit());
        });
    });
}

void CVARDOIO24CounterPropPage::OnButtonAllEqualFactors() {
    vardo::Guarded("CVARDOIO24CounterPropPage::OnButtonAllEqualFactors", [&] {
        CopyFromFirstCounter([](const CVARDOIO24Counter& first, CVARDOIO24Counter& counter) {
            counter.SetFactor(first.GetFactor());
        });
    });
}

void CVARDOIO24CounterPropPage::OnButtonCounterFill() {
    vardo::Guarded("CVARDOIO24CounterPropPage::OnButtonCounterFill", [&] {
        if (IsGuestAccess() || !Confirmed(IDS_VARDO_IO24_APPLY_QUESTION))
            return;
        if (m_pDoc == nullptr || !m_pDoc->SetForConnectedDeviceVE24CounterSettings(m_pCounters))
            vardo::LogFailure(
                "CVARDOIO24CounterPropPage::OnButtonCounterFill - Failed to set for connected device counter settings");
    });
}

void CVARDOIO24CounterPropPage::OnItemEditEnd(LONG row, LONG column, const VARIANT* value, BOOL* result) {
    vardo::Guarded("CVARDOIO24CounterPropPage::OnItemEditEnd", [&] {
        CVARDOIO24Counter* counter = GetCounterAt(row);
        if (counter == nullptr || value == nullptr) {
            vardo::LogFailure("CVARDOIO24CounterPropPage::OnItemEditEnd - Failed to get ve24 counter form position");
            *result = FALSE;
            return;
        }
        if (!CTroviListXRow(m_list.GetRow(row)).IsValid()) {
            vardo::LogFailure("CVARDOIO24CounterPropPage::OnItemEditEnd - Failed to get row");
            *result = FALSE;
            return;
        }
        CComVariant cell(*value);
        if (column == kIO24UnitColumn && SUCCEEDED(cell.ChangeType(VT_BSTR)))
            counter->SetUnit(CString(cell.bstrVal));
        else if ((column == kIO24FactorColumn || column == kIO24ReadingColumn) && SUCCEEDED(cell.ChangeType(VT_R8)))
            column == kIO24FactorColumn ? counter->SetFactor(cell.dblVal) : counter->SetValue(cell.dblVal);
    });
}

BOOL CVARDOIO24CounterPropPage::SetValueForItem(CString text, int index) {
    return vardo::Guarded("CVARDOIO24CounterPropPage::SetValueForItem", FALSE, [&]() -> BOOL {
        text.Trim();
        if (text.IsEmpty()) {
            vardo::LogFailure("CVARDOIO24CounterPropPage::SetValueForItem - Empty value");
            return FALSE;
        }
        CVARDOIO24Counter* counter = GetCounterAt(index);
        if (counter == nullptr) {
            vardo::LogFailure("CVARDOIO24CounterPropPage::SetValueForItem - Failed to get ve24 counter");
            return FALSE;
        }
        counter->SetValue(std::atof(text));
        return TRUE;
    });
}

void CVARDOIO24CounterPropPage::OnButtonPressed(LONG row, LONG, BOOL* result) {
    vardo::Guarded("CVARDOIO24CounterPropPage::OnButtonPressed", [&] {
        *result = FALSE;
        CTroviListXRow line(m_list.GetRow(row));
        if (!line.IsValid()) {
            vardo::LogFailure("CVARDOIO24CounterPropPage::OnButtonPressed - Failed to get row");
            return;
        }
        if (IsGuestAccess())
            return;
        CComVariant cell = line.GetCell(kIO24ReadingColumn);
        if (FAILED(cell.ChangeType(VT_R8)))
            return;
        double reading = cell.dblVal;
        CString text, question;
        text.Format("%f", reading);
        question.Format(vardo::LoadText(IDS_VARDO_CNT_WRITE_QUESTION), text.GetString(), IO24Index(row).GetString());
        if (!Confirmed(0, question))
            return;
        if (!SetValueForItem(text, row)) {
            vardo::LogFailure("CVARDOIO24CounterPropPage::OnButtonPressed - Failed to set value");
            return;
        }
        int channel = row;
        if (m_pDoc != nullptr && m_pDoc->SetVE24CounterValue(channel, reading))
            *result = TRUE;
        else
            vardo::LogFailure(
                "CVARDOIO24CounterPropPage::OnButtonPressed - Failed to set ve24 counter value in device");
    });
}

void CVARDOIO24CounterPropPage::OnSize(UINT nType, int cx, int cy) {
    CVARDOBasePropPage::OnSize(nType, cx, cy);
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0 || m_list.m_hWnd == nullptr)
        return;
    vardo::Guarded("CVARDOIO24CounterPropPage::OnSize", [&] { ResizeListCtrl(); });
}

void CVARDOIO24CounterPropPage::ResizeListCtrl() {
    CRect client;
    GetClientRect(&client);
    CRect grid(client.left + kIO24Margin, client.top + kIO24Margin,
               client.right > 385 ? client.right - 2 * kIO24Margin : 385,
               client.bottom - kIO24ButtonHeight - kIO24Margin);
    const long width = grid.Width() - 1;
    constexpr long kWeights[] = {3, 3, 3, 6};
    for (long position = 0; position < m_list.GetColumnCount() && position < 4; ++position) {
        const long columnWidth = width * kWeights[position] / 15 - (position == 3 ? 30 : 0);
        CTroviListXColumn(m_list.GetColumn(position)).SetWidth(columnWidth);
    }
    m_list.MoveWindow(grid);
    const long top = grid.bottom + kIO24Margin;
    long left = grid.left;
    const struct {
        int id;
        long width;
    } buttons[] = {{IDC_VARDO_IO24_COUNTER_READ, 80},
                   {IDC_VARDO_IO24_COUNTER_ZERO, 120},
                   {IDC_VARDO_IO24_COUNTER_UNITS, 160},
                   {IDC_VARDO_IO24_COUNTER_FACTORS, 160}};
    for (const auto& button : buttons) {
        if (CWnd* item = GetDlgItem(button.id))
            item->MoveWindow(CRect(left, top, left + button.width, top + kIO24ButtonHeight));
        left += button.width + kIO24Margin;
    }
    if (CWnd* apply = GetDlgItem(IDC_VARDO_IO24_COUNTER_APPLY))
        apply->MoveWindow(
            CRect(grid.right - kIO24Margin - 80, top, grid.right - kIO24Margin, top + kIO24ButtonHeight));
}
