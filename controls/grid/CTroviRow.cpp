/*
 * Serves a row's properties to automation callers by translating between VARIANTs and the cells
 * that the list view stores. The row keeps only its ids and its item number; cell text, check
 * state and colours are fetched from the view by that number on each call, so the number must be
 * current. Calls arrive through the dispatch table, whose handlers unpack the arguments and pass
 * them to the typed methods. Column objects supply the data type, the conversions and the fallback
 * colours.
 */
#include "controls/grid/CTroviRow.h"

#include "afx/AfxResource.h"
#include "com/Bstr.h"
#include "com/ModuleLock.h"
#include "controls/grid/CTroviColumn.h"
#include "controls/grid/CellText.h"
#include "controls/grid/DispatchResults.h"
#include "controls/grid/ITroviListView.h"

namespace {

using trovi::LongResult;
using trovi::TextArgument;
using trovi::TextResult;

// The engine's alignment of a cell for a column type, 0 when it names none.
int Alignment(long columnType) {
    // The order decides when several bits are set: left wins over right, and right over centre.
    if (columnType & ColumnType_Left)
        return 1;
    if (columnType & ColumnType_Right)
        return 4;
    if (columnType & ColumnType_Center)
        return 2;
    return 0;
}

} // namespace

CTroviRow::CTroviRow(ITroviListView* owner, long uniqueNumber) : m_pOwner(owner), m_nUniqueNumber(uniqueNumber) {
    // Paired with the destructor, so the lock lasts as long as the object, even when a caller
    // still holds a reference after Detach.
    com::ModuleLock::Lock();
}

CTroviRow::~CTroviRow() {
    com::ModuleLock::Unlock();
}

std::span<const com::DispatchEntry> CTroviRow::DispatchTable() {
    using R = CTroviRow;
    // Static, because the returned span only points at the entries. For an indexed property the
    // listed argument becomes args[0] and a newly assigned value follows as args[1]; RowId has no
    // index, so its value is args[0].
    static constexpr com::DispatchEntry entries[] = {
        com::DispatchProperty<R, &R::GetPosition, nullptr>(DISPID_TROVIROW_POSITION, VT_I4, {}, "Position"),
        com::DispatchProperty<R, &R::GetRowIdProperty, &R::PutRowId>(DISPID_TROVIROW_ROWID, VT_BSTR, {}, "RowId"),
        com::DispatchProperty<R, &R::GetValueProperty, &R::PutValue>(DISPID_TROVIROW_VALUE, VT_VARIANT, {VT_I4},
                                                                     "Value"),
        com::DispatchProperty<R, &R::GetBkColor, &R::PutBkColor>(DISPID_TROVIROW_BKCOLOR, VT_I4, {VT_I4}, "BkColor"),
        com::DispatchProperty<R, &R::GetTextColor, &R::PutTextColor>(DISPID_TROVIROW_TEXTCOLOR, VT_I4, {VT_I4},
                                                                     "TextColor"),
        com::DispatchProperty<R, &R::GetMemId, &R::PutMemId>(DISPID_TROVIROW_MEMID, VT_BSTR, {VT_I4}, "MemId"),
        com::DispatchMethod<&R::SetValueExMethod>(DISPID_TROVIROW_SETVALUEEX, VT_EMPTY, {VT_I4, VT_VARIANT, VT_I4}, 0,
                                                  "SetValueEx"),
    };
    return entries;
}

CTroviColumn* CTroviRow::Column(long column) const {
    // Rejects -1 too, so the "every column" value has to be resolved before a lookup, as SetColor
    // does.
    if (m_pOwner == nullptr || column < 0 || column >= m_pOwner->GetColumnCount())
        return nullptr;
    return m_pOwner->GetColumn(static_cast<int>(column));
}

void CTroviRow::GetValue(long column, VARIANT& value) {
    // Initialises without clearing, so the caller must pass a VARIANT that owns nothing.
    VariantInit(&value);
    CTroviColumn* owner = Column(column);
    if (owner == nullptr) {
        value.vt = VT_ERROR;
        value.scode = DISP_E_BADVARTYPE;
        return;
    }
    TroviCellItem cell;
    // A Bool cell lives in its check state, not its text, so the mask must select the matching
    // member.
    cell.mask = owner->GetDataType() == DataType_Bool ? TroviCellItem::Check : TroviCellItem::Text;
    m_pOwner->GetItem(static_cast<int>(m_nItem), static_cast<int>(column), cell);
    // The unit is the cell's dress, not its value: a text column read and written back
    // (Refresh) must not carry it twice.
    const CString text =
        owner->GetDataType() == DataType_Bool ? CString(cell.check ? "true" : "false") : owner->StripUnit(cell.text);
    owner->TextToValue(text, value);
}

void CTroviRow::SetValueEx(long column, const VARIANT& value, long columnType) {
    CTroviColumn* owner = Column(column);
    if (owner == nullptr)
        return;
    CString text;
    // Conversion comes before any change, so a failure leaves column width, alignment and cell
    // alike untouched.
    if (!owner->ValueToText(value, text))
        return;
    TroviCellItem cell;
    if (owner->GetDataType() == DataType_Bool) {
        cell.mask = TroviCellItem::Check;
        // Any converted text other than "true", in whatever case, clears the check.
        cell.check = text.CompareNoCase("true") == 0 ? 1 : 0;
    } else {
        // The limit applies to BStr columns only, and 0 or less means none. With a limit of 3,
        // "abcde" is stored as "abc".
        const long maxLength = owner->GetDataType() == DataType_BStr ? owner->GetMaxTextLength() : 0;
        if (maxLength > 0 && text.GetLength() > maxLength)
            text = text.Left(static_cast<int>(maxLength));
        cell.mask = TroviCellItem::Text;
        cell.text = text;
    }
    // Auto-width follows the column's own type, not the columnType argument, which affects this
    // cell's alignment alone. The text measured is the already shortened one.
    if ((owner->GetColumnType() & ColumnType_Autowidth) && owner->IsVisible())
        m_pOwner->FitColumnToText(static_cast<int>(column), text);
    // Without an alignment bit the mask omits Align, so the write does not name the alignment.
    if (const int align = Alignment(columnType); align != 0) {
        cell.mask |= TroviCellItem::Align;
        cell.align = align;
    }
    m_pOwner->SetItem(static_cast<int>(m_nItem), static_cast<int>(column), cell);
}

CString CTroviRow::GetCellText(long column) {
    CTroviColumn* owner = Column(column);
    if (owner == nullptr)
        return CString();
    TroviCellItem cell;
    const bool check = owner->GetDataType() == DataType_Bool;
    cell.mask = check ? TroviCellItem::Check : TroviCellItem::Text;
    m_pOwner->GetItem(static_cast<int>(m_nItem), static_cast<int>(column), cell);
    if (check)
        return cell.check ? "1" : "0";
    const bool real = owner->GetDataType() == DataType_R4 || owner->GetDataType() == DataType_R8;
    // Unlike GetValue, this keeps the unit in the text. Only R4 and R8 cells are changed, for
    // example "3.5" to "3,5"; points in other columns' texts stay.
    return real ? grid::DecimalComma(cell.text) : cell.text;
}

void CTroviRow::SetColor(long column, long color, bool background) {
    // For -1 the range is 0 to count - 1; with no columns that is 0 to -1 and the loop does not
    // run.
    const long first = column == -1 ? 0 : column;
    const long last = column == -1 ? m_pOwner->GetColumnCount() - 1 : column;
    for (long i = first; i <= last; ++i) {
        CTroviColumn* owner = Column(i);
        if (owner == nullptr)
            return;
        const long own = background ? owner->GetBkColor() : owner->GetTextColor();
        TroviCellItem cell;
        cell.mask = background ? TroviCellItem::BkColor : TroviCellItem::TextColor;
        // Table indexes lie 4 above palette indexes. Colour 5 gives 9; colour -1 with a column
        // colour of 2 gives 6; if both are negative, -1 selects the engine's default.
        const int index = color >= 0 ? static_cast<int>(color) + 4 : (own >= 0 ? static_cast<int>(own) + 4 : -1);
        // Both members get the index, but the mask lets only one count.
        cell.bkColor = cell.textColor = index;
        m_pOwner->SetItem(static_cast<int>(m_nItem), static_cast<int>(i), cell);
    }
}

long CTroviRow::GetColor(long column, bool background) {
    if (Column(column) == nullptr)
        return -1;
    TroviCellItem cell;
    cell.mask = background ? TroviCellItem::BkColor : TroviCellItem::TextColor;
    m_pOwner->GetItem(static_cast<int>(m_nItem), static_cast<int>(column), cell);
    // Undoes the offset: 9 gives 5, while the default -1 gives -5 and is reported as -1. A cell
    // that took its column's colour therefore reports that colour, not -1.
    const int index = (background ? cell.bkColor : cell.textColor) - 4;
    return index < 0 ? -1 : index;
}

CString* CTroviRow::MemId(long position) {
    if (position < 0)
        return nullptr;
    // Reading grows the list as well: asking for position 3 of an empty list adds four empty
    // texts. The returned pointer is into the array, so use it before the list can grow again.
    while (m_memIds.GetSize() <= position)
        m_memIds.Add(CString());
    return &m_memIds[position];
}

HRESULT CTroviRow::GetPosition(VARIANT*, VARIANT* result) {
    // Asks the view each time, because a row's engine item and its display row are separate
    // numbers.
    return LongResult(m_pOwner->GetRowFromItem(static_cast<int>(m_nItem)), result);
}

HRESULT CTroviRow::GetRowIdProperty(VARIANT*, VARIANT* result) {
    return TextResult(m_strRowId, result);
}

HRESULT CTroviRow::PutRowId(VARIANT* args) {
    m_strRowId = TextArgument(args[0]);
    return S_OK;
}

HRESULT CTroviRow::GetValueProperty(VARIANT* args, VARIANT* result) {
    // A bad column still returns S_OK; the error is carried inside the VARIANT.
    GetValue(args[0].lVal, *result);
    return S_OK;
}

HRESULT CTroviRow::PutValue(VARIANT* args) {
    // Passes the column's own type, so a plain assignment also applies the column's alignment,
    // whereas SetValueEx lets the caller choose one. An unknown column is ignored with S_OK.
    if (CTroviColumn* owner = Column(args[0].lVal); owner != nullptr)
        SetValueEx(args[0].lVal, args[1], owner->GetColumnType());
    return S_OK;
}

HRESULT CTroviRow::GetBkColor(VARIANT* args, VARIANT* result) {
    return LongResult(GetColor(args[0].lVal, true), result);
}

HRESULT CTroviRow::PutBkColor(VARIANT* args) {
    SetColor(args[0].lVal, args[1].lVal, true);
    return S_OK;
}

HRESULT CTroviRow::GetTextColor(VARIANT* args, VARIANT* result) {
    return LongResult(GetColor(args[0].lVal, false), result);
}

HRESULT CTroviRow::PutTextColor(VARIANT* args) {
    SetColor(args[0].lVal, args[1].lVal, false);
    return S_OK;
}

HRESULT CTroviRow::GetMemId(VARIANT* args, VARIANT* result) {
    CString* text = MemId(args[0].lVal);
    // Only a negative position fails; an id that was never set reads as empty text.
    return text == nullptr ? E_INVALIDARG : TextResult(*text, result);
}

HRESULT CTroviRow::PutMemId(VARIANT* args) {
    CString* text = MemId(args[0].lVal);
    if (text == nullptr)
        return E_INVALIDARG;
    *text = TextArgument(args[1]);
    return S_OK;
}

HRESULT CTroviRow::SetValueExMethod(VARIANT* args, VARIANT*) {
    SetValueEx(args[0].lVal, args[1], args[2].lVal);
    return S_OK;
}
