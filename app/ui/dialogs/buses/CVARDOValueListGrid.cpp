#include "app/ui/dialogs/buses/CVARDOValueListGrid.h"

#include "app/ui/framework/IVARDODocument.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CTroviListXColumn.h"
#include "app/ui/framework/CVARDOColumnShares.h"
#include "app/ui/framework/CVARDOGridColumns.h"
#include "app/ui/framework/CVARDOMessageDlg.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "com/CComPtr.h"
#include "zukcommon/CStringUtility.h"

namespace {

// The width the columns take their shares of.
int ValueListGridWidth(CTroviListX& grid) {
    CRect rect;
    grid.GetWindowRect(&rect);
    return rect.Width();
}

} // namespace

bool CVARDOValueListGrid::InsertColumns(CTroviListX& grid, std::span<const Column> columns, long shares,
                                        bool lastTakesRest, const char* where) {
    std::vector<CVARDOColumnShares::Column> parts;
    for (const Column& spec : columns)
        parts.push_back({spec.title, static_cast<int>(spec.share)});
    const std::vector<int> widths =
        CVARDOColumnShares::Widths(parts, static_cast<int>(shares), ValueListGridWidth(grid), lastTakesRest);
    for (long position = 0; position < static_cast<long>(columns.size()); ++position) {
        const Column& spec = columns[position];
        const CString title = vardo::LoadText(spec.title);
        CTroviListXColumn column(grid.InsertColumn(title, position, widths[position], spec.dataType, spec.columnType));
        if (!column.IsValid()) {
            vardo::LogFailure(CString(where) + " - Failed to create column: " + title);
            return false;
        }
        if (spec.choices != nullptr)
            column.SetComboList(*spec.choices);
    }
    return true;
}

void CVARDOValueListGrid::ResizeColumns(CTroviListX& grid, std::span<const long> columnShares, long shares) {
    const long count = static_cast<long>(columnShares.size());
    if (grid.GetColumnCount() != count)
        return;
    const int width = ValueListGridWidth(grid);
    for (long position = 0; position < count; ++position) {
        CTroviListXColumn column(grid.GetColumn(position));
        if (column.IsValid())
            column.SetWidth(
                CVARDOColumnShares::Width(static_cast<int>(columnShares[position]), static_cast<int>(shares), width));
    }
}

void CVARDOValueListGrid::SetLanguage(CTroviListX& grid, IVARDOApplication* app, const char* where) {
    try {
        grid.SetLocaleID(CVARDOGridColumns::Locale(app));
    } catch (...) {
        vardo::LogFailure(CString(where) + " - unknown exception caught by TroviListX SetLocaleID");
    }
}

bool CVARDOValueListGrid::ReadUnitNames(IVARDODocument* doc, CStringArray& names, const char* where) {
    names.RemoveAll();
    if (doc == nullptr) {
        vardo::LogFailure(CString(where) + " - Invalid document");
        return false;
    }
    CComPtr<IVardo> vardo = doc->getVardo();
    if (!vardo) {
        vardo::LogFailure(CString(where) + " - Failed to get vardo");
        return false;
    }
    if (!ListNames(*vardo, &IVardo::GetAllVardoUnits, names)) {
        vardo::LogFailure(CString(where) + " - Failed to get all units");
        return false;
    }
    return true;
}

bool CVARDOValueListGrid::ListNames(IVardo& vardo, HRESULT (IVardo::*list)(VARIANT*, SAFEARRAY**),
                                    CStringArray& names) {
    names.RemoveAll();
    VARIANT texts;
    VariantInit(&texts);
    SAFEARRAY* codes = nullptr;
    if (FAILED((vardo.*list)(&texts, &codes)))
        return false;
    zuk::CStringUtility::CStringArrayFromVariant(names, texts);
    VariantClear(&texts);
    if (codes != nullptr)
        SafeArrayDestroy(codes);
    return true;
}

BOOL CVARDOValueListGrid::Ask(CWnd* owner, const CString& shown, UINT okText, UINT cancelText) {
    CVARDOMessageDlg message(owner);
    message.m_strText = shown;
    message.m_bShowOk = okText != 0 ? TRUE : FALSE;
    if (okText != 0)
        message.m_strOkText = vardo::LoadText(okText);
    message.m_strCancelText = vardo::LoadText(cancelText);
    return message.DoModal() == IDOK ? TRUE : FALSE;
}

BOOL CVARDOValueListGrid::Ask(CWnd* owner, UINT text, UINT okText, UINT cancelText) {
    return Ask(owner, vardo::LoadText(text), okText, cancelText);
}

void CVARDOValueListGrid::Tell(CWnd* owner, UINT text) {
    IVARDOProgramView::ShowNotice(vardo::LoadText(text), owner);
}

BOOL CVARDOValueListGrid::AskDelete(CWnd* owner) {
    return Ask(owner, IDS_VARDO_DELETE_SELECTED_QUESTION, IDS_VARDO_YES, IDS_VARDO_NO);
}

bool CVARDOValueListGrid::DeleteDeclined(CWnd* owner, BOOL* result) {
    if (AskDelete(owner))
        return false;
    *result = TRUE;
    return true;
}

CString CVARDOValueListGrid::NewName(int number) {
    CString name;
    name.Format("%s_%i", vardo::LoadText(IDS_VARDO_UNNAMED).GetString(), number);
    return name;
}

CString CVARDOValueListGrid::RowId(const CTroviListXRow& row, const CString& where) {
    if (!row.IsValid()) {
        vardo::LogFailure(where + " - Failed to get row");
        return CString();
    }
    const CString id = row.GetRowId();
    if (id.IsEmpty())
        vardo::LogFailure(where + " - Empty row ID");
    return id;
}

void CVARDOValueListGrid::Refuse(BOOL* result, const CString& failure) {
    vardo::LogFailure(failure);
    *result = FALSE;
}
