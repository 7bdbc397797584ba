// The methods of _DTroviListX that reach the list view: columns, rows, selection, scrolling,
// refresh and palettes. Each one gives its no-view answer while no list view is hosted.
#include "controls/grid/CTroviListXCtrl.h"

#include "com/Bstr.h"
#include "com/SafeArray.h"
#include "controls/grid/CTroviColumn.h"
#include "controls/grid/CTroviRow.h"
#include "controls/grid/DispatchResults.h"
#include "controls/grid/ITroviListView.h"
#include "zukcommon/Log.h"

namespace {

using trovi::BoolResult;
using trovi::LongResult;
using trovi::TextArgument;

// An object for the caller, with the caller's reference; null stays null.
HRESULT DispatchResult(IDispatch* object, VARIANT* result) {
    // A null object still goes out typed as VT_DISPATCH, so the host receives an object value that
    // is null rather than an empty VARIANT.
    result->vt = VT_DISPATCH;
    result->pdispVal = object;
    if (object != nullptr)
        object->AddRef();
    return S_OK;
}

// The elements of a one-dimensional array of VARIANTs, or false when `values` is none.
bool ArrayElements(const VARIANT& values, std::vector<VARIANT>& elements) {
    // An array can arrive wrapped in a VARIANT passed by reference, so one such level is followed
    // before the type is tested.
    const VARIANT& array = (values.vt & VT_BYREF) && values.vt == (VT_BYREF | VT_VARIANT) ? *values.pvarVal : values;
    if (array.vt != (VT_ARRAY | VT_VARIANT) || array.parray == nullptr || SafeArrayGetDim(array.parray) < 1)
        return false;
    LONG lower = 0;
    // The start values 0 and -1 describe an empty range: if the bounds cannot be read, the loop
    // takes nothing. An array without elements ends the same way, with true and an empty vector.
    LONG upper = -1;
    SafeArrayGetLBound(array.parray, 1, &lower);
    SafeArrayGetUBound(array.parray, 1, &upper);
    for (LONG i = lower; i <= upper; ++i) {
        VARIANT element;
        VariantInit(&element);
        // SafeArrayGetElement copies, so each element taken owns its string, array or object
        // reference. On a failure those already taken are cleared here; on success the caller must
        // clear them.
        if (FAILED(SafeArrayGetElement(array.parray, &i, &element))) {
            for (VARIANT& taken : elements)
                VariantClear(&taken);
            elements.clear();
            return false;
        }
        elements.push_back(element);
    }
    return true;
}

} // namespace

// The -1 tells a missing view from a grid without columns, which gives 0. Loops in this class that
// run up to this count, or up to GetRowCount, make no pass on -1.
long CTroviListXCtrl::GetColumnCount() const {
    ITroviListView* view = GetListView();
    return view != nullptr ? view->GetColumnCount() : -1;
}

long CTroviListXCtrl::GetRowCount() const {
    ITroviListView* view = GetListView();
    return view != nullptr ? view->GetItemCount() : -1;
}

HRESULT CTroviListXCtrl::GetColumnCountProperty(VARIANT*, VARIANT* result) {
    return LongResult(GetColumnCount(), result);
}

HRESULT CTroviListXCtrl::GetRowCountProperty(VARIANT*, VARIANT* result) {
    return LongResult(GetRowCount(), result);
}

// Without a view this count is 0, unlike the column and row counts, which then give -1.
HRESULT CTroviListXCtrl::GetSelectedRowCount(VARIANT*, VARIANT* result) {
    ITroviListView* view = GetListView();
    return LongResult(view != nullptr ? view->GetSelectedCount() : 0, result);
}

HRESULT CTroviListXCtrl::PutReadOnlyRefused(VARIANT*) {
    return SetNotSupported();
}

// Builds a VT_I4 array, lower bound 0, of the display rows selected. Without a view or a selection
// the result is left untouched, so no empty array is ever returned.
HRESULT CTroviListXCtrl::GetSelectedRows(VARIANT*, VARIANT* result) {
    ITroviListView* view = GetListView();
    if (view == nullptr)
        return S_OK;
    std::vector<LONG> rows;
    // The view walks the selection by engine item and each item is turned into its display row,
    // the reverse of what SelectRow does. The rows therefore come in item order, which need not be
    // ascending.
    for (int item = view->GetFirstSelectedItem(); item >= 0; item = view->GetNextSelectedItem(item))
        rows.push_back(view->GetRowFromItem(item));
    if (rows.empty())
        return S_OK;
    SAFEARRAY* array = SafeArrayCreateVector(VT_I4, 0, static_cast<ULONG>(rows.size()));
    if (array == nullptr)
        return E_OUTOFMEMORY;
    for (LONG i = 0; i < static_cast<LONG>(rows.size()); ++i)
        SafeArrayPutElement(array, &i, &rows[i]);
    // Ownership of the array passes to the result here, so it is not destroyed in this method.
    result->vt = VT_ARRAY | VT_I4;
    result->parray = array;
    return S_OK;
}

// Adds one row to the selection and scrolls it into view. It neither clears earlier selections nor
// checks the range: both callers clear the selection first and pass only rows from 0 to the row
// count less one.
void CTroviListXCtrl::SelectRow(int row) {
    // Hosts count display rows; the engine selects items, which differ once the grid is sorted.
    ITroviListView* view = GetListView();
    const int item = view->GetItemFromRow(row);
    view->EnsureVisible(item, TRUE);
    view->SelectItem(item, TRUE);
}

// Replaces the selection by one row or an array of rows. The old selection goes before the value
// is looked at, so a value of an unhandled type still empties it, but then the control is not
// marked modified.
HRESULT CTroviListXCtrl::PutSelectedRows(VARIANT* args) {
    ITroviListView* view = GetListView();
    if (view == nullptr)
        return S_OK;
    view->ClearSelection();
    const VARIANT& value = args[0];
    const long rows = GetRowCount();
    // Rows outside the grid are skipped without an error. With 10 rows, the array 2, 12, 5 selects
    // rows 2 and 5.
    auto select = [&](long row) {
        if (row >= 0 && row < rows)
            SelectRow(static_cast<int>(row));
    };
    switch (value.vt) {
    // An omitted value arrives as VT_ERROR: it selects nothing, so the put just clears the
    // selection and marks the control modified.
    case VT_ERROR:
        break;
    case VT_I4:
        select(value.lVal);
        break;
    case VT_I2:
        select(value.iVal);
        break;
    case VT_ARRAY | VT_I4: {
        LONG lower = 0;
        LONG upper = -1;
        SafeArrayGetLBound(value.parray, 1, &lower);
        SafeArrayGetUBound(value.parray, 1, &upper);
        for (LONG i = lower; i <= upper; ++i) {
            LONG row = -1;
            if (SUCCEEDED(SafeArrayGetElement(value.parray, &i, &row)))
                select(row);
        }
        break;
    }
    default:
        return S_OK;
    }
    SetModifiedFlag();
    return S_OK;
}

HRESULT CTroviListXCtrl::InvokeAddColumn(VARIANT* args, VARIANT* result) {
    ITroviListView* view = GetListView();
    if (view == nullptr)
        return DispatchResult(nullptr, result);
    // Adding is inserting at the current column count: with 3 columns the new one is asked for at
    // position 3, behind positions 0 to 2.
    return DispatchResult(
        view->InsertColumn(view->GetColumnCount(), TextArgument(args[0]), args[1].lVal, args[2].lVal, args[3].lVal),
        result);
}

HRESULT CTroviListXCtrl::InvokeInsertColumn(VARIANT* args, VARIANT* result) {
    ITroviListView* view = GetListView();
    if (view == nullptr)
        return DispatchResult(nullptr, result);
    // The host gives the header text first and the position second, while the view takes the
    // position first; hence args[1] before args[0].
    return DispatchResult(
        view->InsertColumn(args[1].lVal, TextArgument(args[0]), args[2].lVal, args[3].lVal, args[4].lVal), result);
}

// Inserts a row and, unless the values were omitted, fills it from an array with one element per
// column. The row is inserted before the values are checked, so a null answer does not mean that
// the grid is unchanged.
IDispatch* CTroviListXCtrl::InsertRowWithValues(long position, const VARIANT& values) {
    ITroviListView* view = GetListView();
    if (view == nullptr)
        return nullptr;
    CTroviRow* row = view->InsertRow(static_cast<int>(position), m_bSelectNewRow);
    if (row == nullptr)
        return nullptr;
    if (values.vt != VT_ERROR) {
        std::vector<VARIANT> elements;
        // A wrong array gives null; the empty row stays in the grid.
        if (!ArrayElements(values, elements))
            return nullptr;
        // The length must match exactly: in a grid of 3 columns, 2 or 4 elements write no cell and
        // give null.
        const bool fits = static_cast<long>(elements.size()) == view->GetColumnCount();
        if (fits) {
            for (std::size_t i = 0; i < elements.size(); ++i) {
                if (CTroviColumn* column = view->GetColumn(static_cast<int>(i)); column != nullptr)
                    row->SetValueEx(static_cast<long>(i), elements[i], column->GetColumnType());
            }
        }
        // The copies made by ArrayElements are released whether or not they were used, so this
        // must stay ahead of the early return.
        for (VARIANT& element : elements)
            VariantClear(&element);
        if (!fits)
            return nullptr;
    }
    // Reached only on success; the early returns above leave without renumbering.
    view->RenumberRows();
    return row;
}

// Appends a row. The second argument says whether the grid redraws and selects the new row;
// anything but a VT_BOOL, such as an omitted argument, counts as TRUE.
HRESULT CTroviListXCtrl::InvokeAddRow(VARIANT* args, VARIANT* result) {
    ITroviListView* view = GetListView();
    if (view == nullptr)
        return DispatchResult(nullptr, result);
    const VARIANT& flash = args[1];
    const BOOL redraw = flash.vt == VT_BOOL ? flash.boolVal != VARIANT_FALSE : TRUE;
    if (!redraw) {
        // InsertRowWithValues reads this member and hands it to the view. It is set back to TRUE
        // after the insertion, so a later InvokeInsertRow selects its row again.
        m_bSelectNewRow = FALSE;
        // Redrawing is suspended only once there are more rows than the view reports as visible.
        // It stays off when this method returns, which lets a host add many rows in a series; an
        // AddRow with redraw or a SetSelectedRow with a valid row turns it on again.
        if (GetRowCount() > view->GetVisibleRows(TRUE))
            view->SetEngineRedraw(FALSE);
    } else {
        view->SetEngineRedraw(TRUE);
    }
    IDispatch* row = InsertRowWithValues(GetRowCount(), args[0]);
    m_bSelectNewRow = TRUE;
    return DispatchResult(row, result);
}

HRESULT CTroviListXCtrl::InvokeInsertRow(VARIANT* args, VARIANT* result) {
    return DispatchResult(InsertRowWithValues(args[0].lVal, args[1]), result);
}

HRESULT CTroviListXCtrl::InvokeGetColumn(VARIANT* args, VARIANT* result) {
    ITroviListView* view = GetListView();
    const long position = args[0].lVal;
    // The test for the view comes first, since the count is asked of it. A position outside 0 to
    // count less one gives a null object, not an error.
    const bool inside = view != nullptr && position >= 0 && position < view->GetColumnCount();
    return DispatchResult(inside ? view->GetColumn(static_cast<int>(position)) : nullptr, result);
}

HRESULT CTroviListXCtrl::InvokeDeleteRow(VARIANT* args, VARIANT*) {
    if (ITroviListView* view = GetListView(); view != nullptr) {
        view->DeleteRow(static_cast<int>(args[0].lVal), TRUE);
        // Deleting shifts the rows behind the deleted one, so the view renumbers them afterwards.
        view->RenumberRows();
    }
    return S_OK;
}

HRESULT CTroviListXCtrl::InvokeDeleteColumn(VARIANT* args, VARIANT*) {
    if (ITroviListView* view = GetListView(); view != nullptr)
        view->DeleteColumn(static_cast<int>(args[0].lVal));
    return S_OK;
}

HRESULT CTroviListXCtrl::InvokeGetRow(VARIANT* args, VARIANT* result) {
    ITroviListView* view = GetListView();
    return DispatchResult(view != nullptr ? view->GetRow(static_cast<int>(args[0].lVal)) : nullptr, result);
}

HRESULT CTroviListXCtrl::InvokeDeleteAll(VARIANT*, VARIANT*) {
    if (ITroviListView* view = GetListView(); view != nullptr)
        view->DeleteAll();
    return S_OK;
}

HRESULT CTroviListXCtrl::InvokeSortColumn(VARIANT* args, VARIANT*) {
    ITroviListView* view = GetListView();
    const long column = args[0].lVal;
    // A column outside the grid is ignored and the call still succeeds.
    if (view != nullptr && column >= 0 && column < view->GetColumnCount())
        view->SortItems(static_cast<int>(column), args[1].boolVal != VARIANT_FALSE);
    return S_OK;
}

// Makes one row the whole selection. A row outside the grid, for example -1, clears the selection
// and answers FALSE; without a view the answer is TRUE.
HRESULT CTroviListXCtrl::InvokeSetSelectedRow(VARIANT* args, VARIANT* result) {
    ITroviListView* view = GetListView();
    if (view == nullptr) {
        SetModifiedFlag();
        return BoolResult(TRUE, result);
    }
    view->ClearSelection();
    const long row = args[0].lVal;
    if (row < 0 || row >= GetRowCount())
        return BoolResult(FALSE, result);
    SelectRow(static_cast<int>(row));
    // Turns redrawing on again in case an earlier InvokeAddRow suspended it.
    view->SetEngineRedraw(TRUE);
    SetModifiedFlag();
    return BoolResult(TRUE, result);
}

HRESULT CTroviListXCtrl::InvokeGetFocusedColumn(VARIANT*, VARIANT* result) {
    ITroviListView* view = GetListView();
    return DispatchResult(view != nullptr ? view->GetFocusedColumn() : nullptr, result);
}

HRESULT CTroviListXCtrl::InvokeSetFocusedColumn(VARIANT* args, VARIANT* result) {
    ITroviListView* view = GetListView();
    return BoolResult(view != nullptr && view->SetFocusedColumn(static_cast<int>(args[0].lVal)), result);
}

HRESULT CTroviListXCtrl::InvokeSetVScroll(VARIANT* args, VARIANT*) {
    if (ITroviListView* view = GetListView(); view != nullptr)
        view->ScrollTo(ITroviListView::Bar_Vertical, static_cast<int>(args[0].lVal));
    return S_OK;
}

HRESULT CTroviListXCtrl::InvokeSetHScroll(VARIANT* args, VARIANT*) {
    if (ITroviListView* view = GetListView(); view != nullptr)
        view->ScrollTo(ITroviListView::Bar_Horizontal, static_cast<int>(args[0].lVal));
    return S_OK;
}

HRESULT CTroviListXCtrl::InvokeGetRowWithId(VARIANT* args, VARIANT* result) {
    ITroviListView* view = GetListView();
    const CString id = TextArgument(args[0]);
    // Rows are searched from the top, so of several rows with the same id the one at the lowest
    // position is returned. The time taken grows with the row count.
    for (long row = 0, rows = GetRowCount(); view != nullptr && row < rows; ++row) {
        CTroviRow* candidate = view->GetRow(static_cast<int>(row));
        if (candidate != nullptr && candidate->GetRowId() == id)
            return DispatchResult(candidate, result);
    }
    return DispatchResult(nullptr, result);
}

HRESULT CTroviListXCtrl::InvokeExportExcel(VARIANT* args, VARIANT* result) {
    return BoolResult(ExportExcel(args[0].boolVal != VARIANT_FALSE, args[1].boolVal != VARIANT_FALSE,
                                  TextArgument(args[2]), TextArgument(args[3])),
                      result);
}

HRESULT CTroviListXCtrl::InvokeCopyToClipboard(VARIANT* args, VARIANT* result) {
    return BoolResult(CopyToClipboard(args[0].boolVal != VARIANT_FALSE), result);
}

HRESULT CTroviListXCtrl::InvokeStoreProfile(VARIANT* args, VARIANT*) {
    StoreProfile(TextArgument(args[0]));
    return S_OK;
}

HRESULT CTroviListXCtrl::InvokeRestoreProfile(VARIANT* args, VARIANT*) {
    RestoreProfile(TextArgument(args[0]));
    return S_OK;
}

HRESULT CTroviListXCtrl::InvokeRefresh(VARIANT*, VARIANT*) {
    Refresh();
    return S_OK;
}

// Reads each cell's value and writes it back with the type of its column, so the cells are set
// anew from their own contents. Cells whose row or column object is null are passed over.
void CTroviListXCtrl::Refresh() {
    zuk::Guarded("CTroviListXCtrl::Refresh - unexpected error", [&] {
        ITroviListView* view = GetListView();
        for (long column = 0, columns = GetColumnCount(); view != nullptr && column < columns; ++column) {
            for (long row = 0, rows = GetRowCount(); row < rows; ++row) {
                CTroviRow* object = view->GetRow(static_cast<int>(row));
                CTroviColumn* owner = view->GetColumn(static_cast<int>(column));
                if (object == nullptr || owner == nullptr)
                    continue;
                VARIANT value;
                object->GetValue(column, value);
                object->SetValueEx(column, value, owner->GetColumnType());
                VariantClear(&value);
            }
        }
    });
}

BOOL CTroviListXCtrl::LoadPalette(long palette) {
    return zuk::Guarded("CTroviListXCtrl::LoadPalette - unexpected error", FALSE, [&]() -> BOOL {
        // The palette number is kept before the view is asked, so it is remembered even when no
        // view is hosted.
        m_nPalette = palette;
        ITroviListView* view = GetListView();
        return view == nullptr ? TRUE : view->LoadPalette(palette);
    });
}

BOOL CTroviListXCtrl::ChangeColor(long position, long red, long green, long blue) {
    return zuk::Guarded("CTroviListXCtrl::ChangeColor - unexpected error", FALSE, [&]() -> BOOL {
        ITroviListView* view = GetListView();
        if (view == nullptr)
            return TRUE;
        // The channels are not limited: the value is the sum as the host gives it.
        const COLORREF colour = static_cast<COLORREF>(red + 256 * green + 65536 * blue);
        // Host positions start 4 below the view's colour indexes: position 0 sets the view's
        // colour 4. GetPaletteAt adds the same 4, so both must change together. Red 255, green 128
        // and blue 0 give 255 + 32768 = 33023.
        return view->SetColor(static_cast<int>(position) + 4, colour);
    });
}

long CTroviListXCtrl::GetPaletteAt(long index) {
    return zuk::Guarded("CTroviListXCtrl::GetPaletteAt - unexpected error", -1L, [&]() -> long {
        ITroviListView* view = GetListView();
        if (view == nullptr)
            return -1;
        COLORREF colour = 0;
        // An index outside 0 to 255, or a colour the view does not give, answers 0, which is also
        // the value of black; -1 stands for the missing view.
        if (index < 0 || index >= 256 || !view->GetColor(static_cast<int>(index) + 4, colour))
            return 0;
        return static_cast<long>(colour);
    });
}

HRESULT CTroviListXCtrl::InvokeLoadPalette(VARIANT* args, VARIANT* result) {
    return BoolResult(LoadPalette(args[0].lVal), result);
}

HRESULT CTroviListXCtrl::InvokeChangeColor(VARIANT* args, VARIANT* result) {
    return BoolResult(ChangeColor(args[0].lVal, args[1].lVal, args[2].lVal, args[3].lVal), result);
}

HRESULT CTroviListXCtrl::InvokeGetPaletteAt(VARIANT* args, VARIANT* result) {
    return LongResult(GetPaletteAt(args[0].lVal), result);
}

HRESULT CTroviListXCtrl::InvokeSetLocaleID(VARIANT* args, VARIANT*) {
    SetLocaleID(args[0].lVal);
    return S_OK;
}

HRESULT CTroviListXCtrl::InvokeAboutBox(VARIANT*, VARIANT*) {
    AboutBox();
    return S_OK;
}
