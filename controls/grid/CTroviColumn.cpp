/*
 * Holds the settings of one grid column and converts its cells between display text and VARIANT
 * values. The data type drives most of this: it picks the limits and number format, the VARIANT
 * type a text becomes, how a value is printed and how two texts sort. Width, visibility, colours
 * and header text are passed on to the owning list view under the column's position. Width and
 * visibility also work without an owner, from the stored values. Automation clients reach the same
 * state through the dispatch table, whose property methods close the code.
 */
#include "controls/grid/CTroviColumn.h"

#include "afxwin/docview/CWinApp.h"
#include "afxwin/controls/ControlCodes.h"
#include "afxwin/window/CWnd.h"
#include "afx/AfxResource.h"
#include "com/Bstr.h"
#include "com/ModuleLock.h"
#include "com/SafeArray.h"
#include "controls/grid/CellText.h"
#include "controls/grid/DispatchResults.h"
#include "controls/grid/ITroviListView.h"
#include "zukcommon/CDateTime.h"
#include "zukcommon/Log.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <string_view>

namespace {

using trovi::BoolResult;
using trovi::TextArgument;
using trovi::TextResult;

// A fixed locale makes dates parse and print alike whatever the user's regional settings are.
constexpr LCID kGerman = 1031;
// A date that cannot occur: what a date or time text that does not parse reads as.
constexpr double kNoDate = -700000.0;
// Two numbers closer than this, relative to the larger, sort as equal.
constexpr double kRelativeTolerance = 100 * DBL_EPSILON;
constexpr char kRequiredPlaceholder[] = "<!>";

VARIANT LongVariant(long value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = value;
    return v;
}

VARIANT DoubleVariant(double value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_R8;
    v.dblVal = value;
    return v;
}

// The tolerance grows with the larger number, at about 2.2e-14 of it: 1000000 and
// 1000000.000000001 differ by 1e-9, less than the allowed 2.2e-8, and count as equal. Two zeros
// are equal, but zero never equals another number, since the tolerance is then a tiny share of
// that number.
bool NearlyEqual(double a, double b) {
    return std::fabs(a - b) <= kRelativeTolerance * std::max(std::fabs(a), std::fabs(b));
}

template <class T> int Order(T a, T b) {
    return a == b ? 0 : (a < b ? -1 : 1);
}

// Reads only the time for a time column and only the date otherwise. On failure the output is left
// untouched, so the caller chooses what stands in for it.
bool ParseDate(const CString& text, long dataType, double& value) {
    zuk::CDateTime parsed;
    const DWORD part = dataType == DataType_Time ? zuk::CDateTime::TimeValueOnly : zuk::CDateTime::DateValueOnly;
    if (!parsed.ParseDateTime(text, part, kGerman))
        return false;
    value = parsed.GetDATE();
    return true;
}

// An integer as "%d" writes it, without the formatter: whole lists are filled this way.
CString DecimalText(long value) {
    // Room for the longest 64-bit number, 20 characters with its sign. to_chars writes no
    // terminator, which is why the length goes to CString.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return CString(digits, static_cast<int>(end - digits));
}

// A real number in a "%.<n>f" format, as printf writes it, without the formatter: the
// columns' own formats have this form, and whole lists are filled through it. Other formats
// (the host may set any) go through CString::Format.
CString RealText(const CString& format, double value) {
    const std::string_view spec(format.GetString(), static_cast<std::size_t>(format.GetLength()));
    int precision = -1;
    // Lets through one or two characters between "%." and the final f: "%.2f" yields "2" and
    // "%.10f" yields "10". Both must be read completely as a number, otherwise the precision stays
    // -1 and the general formatter takes over, as it does for infinities and NaN.
    if (spec.size() >= 4 && spec.size() <= 5 && spec.starts_with("%.") && spec.back() == 'f' && std::isfinite(value)) {
        const auto digits = spec.substr(2, spec.size() - 3);
        const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), precision);
        if (parsed.ec != std::errc() || parsed.ptr != digits.data() + digits.size())
            precision = -1;
    }
    if (precision < 0 || precision > 40) {
        CString text;
        text.Format(format, value);
        return text;
    }
    // The size depends on the limit of 40 decimals above: the largest double has 309 digits before
    // the point, and with sign, point and 40 decimals needs 351 of the 356 characters. Raising the
    // limit means enlarging the buffer.
    char buffer[DBL_MAX_10_EXP + 48];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision).ptr;
    return CString(buffer, static_cast<int>(end - buffer));
}

} // namespace

// A negative width describes a column that starts hidden and carries its default width in the
// absolute value: -80 gives a default width of 80 with both visibility flags off.
CTroviColumn::CTroviColumn(ITroviListView* owner, const CString& headerText, long position, long dataType,
                           long columnType, long width)
    : m_nPosition(position), m_nDataType(dataType), m_nColumnType(columnType), m_nWidth(width),
      m_nDefaultWidth(width < 0 ? -width : width), m_bDefaultVisible(width >= 0), m_strHeaderText(headerText),
      m_bVisible(width >= 0), m_pOwner(owner) {
    // Both limits must be valid VARIANTs before ResetTypeSettings runs, because it starts by
    // clearing them.
    VariantInit(&m_vMinValue);
    VariantInit(&m_vMaxValue);
    ResetTypeSettings();
    // Paired with the Unlock in the destructor, so the module counts as in use for as long as a
    // column object exists.
    com::ModuleLock::Lock();
}

CTroviColumn::~CTroviColumn() {
    VariantClear(&m_vMinValue);
    VariantClear(&m_vMaxValue);
    com::ModuleLock::Unlock();
}

std::span<const com::DispatchEntry> CTroviColumn::DispatchTable() {
    using C = CTroviColumn;
    // Static, so the returned span stays valid after the call. The entries for DataType and
    // DecimalPlace also name a method that brings the dependent settings up to date after the
    // field changes. Position has no put method and is read-only for clients.
    static constexpr com::DispatchEntry entries[] = {
        com::DispatchField<C, &C::m_nDataType, &C::ResetTypeSettings>(DISPID_TROVICOLUMN_DATATYPE, VT_I4, "DataType"),
        com::DispatchField<C, &C::m_nColumnType, nullptr>(DISPID_TROVICOLUMN_COLUMNTYPE, VT_I4, "ColumnType"),
        com::DispatchProperty<C, &C::GetWidthProperty, &C::PutWidthProperty>(DISPID_TROVICOLUMN_WIDTH, VT_I4, {},
                                                                             "Width"),
        com::DispatchProperty<C, &C::GetComboList, &C::PutComboList>(DISPID_TROVICOLUMN_COMBOLIST, VT_VARIANT, {},
                                                                     "ComboList"),
        com::DispatchProperty<C, &C::GetMinValue, &C::PutMinValue>(DISPID_TROVICOLUMN_MINVALUE, VT_VARIANT, {},
                                                                   "MinValue"),
        com::DispatchProperty<C, &C::GetMaxValue, &C::PutMaxValue>(DISPID_TROVICOLUMN_MAXVALUE, VT_VARIANT, {},
                                                                   "MaxValue"),
        com::DispatchProperty<C, &C::GetFormatString, &C::PutFormatString>(DISPID_TROVICOLUMN_FORMATSTRING, VT_BSTR, {},
                                                                           "FormatString"),
        com::DispatchProperty<C, &C::GetPositionProperty, nullptr>(DISPID_TROVICOLUMN_POSITION, VT_I4, {}, "Position"),
        com::DispatchField<C, &C::m_nDecimalPlaces, &C::RebuildFormat>(DISPID_TROVICOLUMN_DECIMALPLACE, VT_I4,
                                                                       "DecimalPlace"),
        com::DispatchProperty<C, &C::GetBkColorProperty, &C::PutBkColor>(DISPID_TROVICOLUMN_BKCOLOR, VT_I4, {},
                                                                         "BkColor"),
        com::DispatchProperty<C, &C::GetTextColorProperty, &C::PutTextColor>(DISPID_TROVICOLUMN_TEXTCOLOR, VT_I4, {},
                                                                             "TextColor"),
        com::DispatchProperty<C, &C::GetColumnId, &C::PutColumnId>(DISPID_TROVICOLUMN_COLUMNID, VT_BSTR, {},
                                                                   "ColumnId"),
        com::DispatchProperty<C, &C::GetHeaderTextProperty, &C::PutHeaderText>(DISPID_TROVICOLUMN_HEADERTEXT, VT_BSTR,
                                                                               {}, "HeaderText"),
        com::DispatchField<C, &C::m_nMinListWidth, nullptr>(DISPID_TROVICOLUMN_MINLISTWIDTH, VT_I4, "MinListWidth"),
        com::DispatchProperty<C, &C::GetVisibleProperty, &C::PutVisibleProperty>(DISPID_TROVICOLUMN_VISIBLE, VT_BOOL,
                                                                                 {}, "Visible"),
        com::DispatchMethod<&C::IsResizableMethod>(DISPID_TROVICOLUMN_ISRESIZABLE, VT_BOOL, {}, 0, "IsResizable"),
        com::DispatchMethod<&C::IsDataTypeMethod>(DISPID_TROVICOLUMN_ISDATATYPE, VT_BOOL, {VT_I4}, 0, "IsDataType"),
        com::DispatchMethod<&C::IsColumnTypeMethod>(DISPID_TROVICOLUMN_ISCOLUMNTYPE, VT_BOOL, {VT_I4}, 0,
                                                    "IsColumnType"),
        com::DispatchMethod<&C::IsRequiredMethod>(DISPID_TROVICOLUMN_ISREQUIRED, VT_BOOL, {}, 0, "IsRequired"),
        com::DispatchMethod<&C::IsReadOnlyMethod>(DISPID_TROVICOLUMN_ISREADONLY, VT_BOOL, {}, 0, "IsReadOnly"),
        com::DispatchProperty<C, &C::GetUnitProperty, &C::PutUnit>(DISPID_TROVICOLUMN_UNIT, VT_BSTR, {}, "Unit"),
    };
    return entries;
}

// Puts the limits and format back to the defaults of the current data type. Since it also goes
// with a change of DataType, limits and a format the host set earlier are lost then, and the host
// has to set the type first.
void CTroviColumn::ResetTypeSettings() {
    struct Range {
        long dataType;
        double min;
        double max;
        bool real;
    };
    // Integer limits are kept as doubles too, so one table serves both kinds. Each of them is
    // exact in a double, and the later cast to long loses nothing.
    static constexpr Range kRanges[] = {
        {DataType_I2, -32768, 32767, false},
        {DataType_I4, -2147483648.0, 2147483647, false},
        {DataType_Number, 0, 2147483647, false},
        {DataType_R4, -3.4028234663852886e38, 3.4028234663852886e38, true},
        {DataType_R8, -1.7976931348623157e308, 1.7976931348623157e308, true},
    };
    // The host may have stored a string or another value that owns memory, which a plain
    // assignment would leak.
    VariantClear(&m_vMinValue);
    VariantClear(&m_vMaxValue);
    // Types without an entry in the table, such as texts and dates, keep 0 for both limits.
    m_vMinValue = LongVariant(0);
    m_vMaxValue = LongVariant(0);
    for (const Range& range : kRanges) {
        if (range.dataType != m_nDataType)
            continue;
        m_vMinValue = range.real ? DoubleVariant(range.min) : LongVariant(static_cast<long>(range.min));
        m_vMaxValue = range.real ? DoubleVariant(range.max) : LongVariant(static_cast<long>(range.max));
    }
    // RebuildFormat writes a format for the two real types only, so without this the other types
    // would keep the format of the previous type.
    m_strFormat.Empty();
    RebuildFormat();
}

// The doubled percent sign gives a literal one: 2 decimal places make "%.2f", the form RealText
// handles without the formatter. This replaces a format set by the host.
void CTroviColumn::RebuildFormat() {
    if (m_nDataType == DataType_R4 || m_nDataType == DataType_R8)
        m_strFormat.Format("%%.%df", m_nDecimalPlaces);
}

// Parses a cell text into the VARIANT type of the column. It returns TRUE in every case, so a
// caller must look at the value itself to recognise a text that did not parse. The output is
// initialised without being cleared, so it must not own anything on entry; afterwards the caller
// owns it, including the string of the text types. The column's minimum and maximum are not
// applied here.
BOOL CTroviColumn::TextToValue(const CString& givenText, VARIANT& value) const {
    VariantInit(&value);
    // In a required column the placeholder stands for a cell not yet filled in and reads as empty.
    // In other columns the same characters are ordinary text.
    const CString text =
        (m_nColumnType & ColumnType_Required) && givenText == kRequiredPlaceholder ? CString() : givenText;
    switch (m_nDataType) {
    case DataType_Empty:
        value.vt = VT_EMPTY;
        break;
    case DataType_I2:
        value.vt = VT_I2;
        value.iVal = static_cast<SHORT>(grid::LeadingInteger(text));
        break;
    case DataType_I4:
    case DataType_Number:
        value.vt = VT_I4;
        value.lVal = grid::LeadingInteger(text);
        break;
    case DataType_R4:
        // A decimal comma reads as R8's does: "2,5" is 2.5, as the editor accepts it.
        value.vt = VT_R4;
        value.fltVal = static_cast<float>(grid::LeadingNumber(grid::DecimalPoint(text)));
        break;
    case DataType_R8:
        value.vt = VT_R8;
        value.dblVal = grid::LeadingNumber(grid::DecimalPoint(text));
        break;
    case DataType_Date:
    case DataType_Time:
        value.vt = VT_DATE;
        if (!ParseDate(text, m_nDataType, value.date))
            value.date = kNoDate;
        break;
    case DataType_BStr:
    case DataType_Option:
    case DataType_StrictOption:
        value.vt = VT_BSTR;
        value.bstrVal = com::BstrFromCp1252(static_cast<LPCSTR>(text));
        break;
    case DataType_Bool:
        value.vt = VT_BOOL;
        value.boolVal = text.CompareNoCase("true") == 0 ? 1 : 0;
        break;
    case DataType_Cy:
        // Currency as the cell shows it: a number with decimal point or comma.
        value.vt = VT_CY;
        // VT_CY counts ten-thousandths: "12,34" becomes 12.34 and is stored as 123400. Rounding
        // absorbs the small binary error of the multiplication, where truncating could lose a
        // unit.
        value.cyVal.int64 = std::llround(grid::LeadingNumber(grid::DecimalPoint(text)) * 10000.0);
        break;
    case DataType_UI1:
        value.vt = VT_UI1;
        // The byte is the code of the first character and not a parsed number: "7" gives 55.
        // ValueToText prints it back as a character.
        value.bVal = text.IsEmpty() ? 0 : static_cast<BYTE>(text[0]);
        break;
    default:
        value.vt = VT_ERROR;
        value.scode = DISP_E_BADVARTYPE;
        break;
    }
    return TRUE;
}

// Brings the value to the column's own type first, so a cell looks the same whatever VARIANT type
// it was given as. When the conversion fails or the data type is unknown it returns FALSE and
// leaves the caller's text as it was.
BOOL CTroviColumn::ValueToText(const VARIANT& given, CString& text) const {
    VARIANT value;
    VariantInit(&value);
    // Frees the converted copy on every way out, including the early returns.
    struct Cleared {
        VARIANT& v;
        ~Cleared() { VariantClear(&v); }
    } cleared{value};
    auto convert = [&](VARTYPE type) { return SUCCEEDED(VariantChangeType(&value, &given, 0, type)); };
    switch (m_nDataType) {
    case DataType_I2:
        if (!convert(VT_I2))
            return FALSE;
        text = DecimalText(value.iVal);
        break;
    case DataType_I4:
    case DataType_Number:
        if (!convert(VT_I4))
            return FALSE;
        text = DecimalText(value.lVal);
        break;
    case DataType_R4:
        if (!convert(VT_R4))
            return FALSE;
        text = RealText(m_strFormat, static_cast<double>(value.fltVal));
        break;
    case DataType_R8:
        if (!convert(VT_R8))
            return FALSE;
        text = RealText(m_strFormat, value.dblVal);
        break;
    case DataType_Date:
    case DataType_Time:
        if (!convert(VT_DATE))
            return FALSE;
        text = zuk::CDateTime(value.date)
                   .Format(kGerman, m_nDataType == DataType_Time ? zuk::CDateTime::TimeValueOnly
                                                                 : zuk::CDateTime::DateValueOnly);
        break;
    case DataType_Bool:
        if (!convert(VT_BOOL))
            return FALSE;
        text = value.boolVal == 0 ? "false" : "true";
        break;
    case DataType_UI1:
        if (!convert(VT_UI1))
            return FALSE;
        text.Format("%c", static_cast<int>(value.bVal));
        break;
    case DataType_BStr:
    case DataType_Option:
    case DataType_StrictOption:
        if (!ValueToString(given, text))
            return FALSE;
        break;
    case DataType_Cy:
        if (!convert(VT_CY))
            return FALSE;
        // The inverse of the currency case in TextToValue: 123400 prints as 12.3400, always with
        // four decimals.
        text.Format("%.4f", static_cast<double>(value.cyVal.int64) / 10000.0);
        break;
    case DataType_Empty:
        break;
    default:
        return FALSE;
    }
    text = AppendUnit(text);
    return TRUE;
}

// Lets OLE turn the value into a string and brings that to code page 1252. On failure the text is
// not touched; on success the temporary string is freed once it has been copied.
BOOL CTroviColumn::ValueToString(const VARIANT& value, CString& text) {
    VARIANT converted;
    VariantInit(&converted);
    if (FAILED(VariantChangeType(&converted, &value, 0, VT_BSTR)))
        return FALSE;
    text = com::Cp1252FromBstr(converted.bstrVal).c_str();
    VariantClear(&converted);
    return TRUE;
}

// Sorts by what the texts mean: in an integer column "9" comes before "10", while as plain text
// "10" would come first. The result is -1, 0 or 1.
int CTroviColumn::CompareTexts(const CString& a, const CString& b) const {
    switch (m_nDataType) {
    case DataType_I2:
    case DataType_I4:
    case DataType_Number:
        return Order(grid::LeadingInteger(a), grid::LeadingInteger(b));
    case DataType_R4:
    case DataType_R8: {
        const double x = grid::LeadingNumber(a);
        const double y = grid::LeadingNumber(b);
        return NearlyEqual(x, y) ? 0 : (x < y ? -1 : 1);
    }
    case DataType_Date:
    case DataType_Time: {
        double x = 0;
        double y = 0;
        // Both texts have to parse. If either does not, for instance because the cell is empty,
        // the pair is compared as plain text below.
        if (ParseDate(a, m_nDataType, x) && ParseDate(b, m_nDataType, y))
            return NearlyEqual(x, y) ? 0 : (x < y ? -1 : 1);
        break;
    }
    case DataType_Bool:
        // Upper and lower case do not matter here, and "false" sorts before "true" by its first
        // letter.
        return Order(a.CompareNoCase(b), 0);
    default:
        break;
    }
    return Order(a.Compare(b), 0);
}

// Translates the column's flags into the list view's format bits. The tests are independent, so
// several bits can be set together; the check box bit alone follows from the data type instead of
// the column type.
UINT CTroviColumn::GetHeaderFormat() const {
    using V = ITroviListView;
    UINT format = V::Format_HeaderText | V::Format_NoDragOff;
    if (m_nColumnType & ColumnType_Right)
        format |= V::Format_Right;
    if (m_nColumnType & ColumnType_Center)
        format |= V::Format_Center;
    if (m_nColumnType & ColumnType_Button)
        format |= V::Format_CellButton;
    if (m_nDataType == DataType_Bool)
        format |= V::Format_ReserveCheck;
    if (m_nColumnType & ColumnType_Autowidth)
        format |= V::Format_AutoWidth;
    if (m_nColumnType & ColumnType_Fixedwidth)
        format |= V::Format_FixedWidth;
    return format;
}

// An empty cell stays empty instead of showing a bare unit. With the unit "kg", "5" becomes "5
// kg", which StripUnit turns back.
CString CTroviColumn::AppendUnit(const CString& text) const {
    if (text.IsEmpty() || m_strUnit.IsEmpty())
        return text;
    return text + " " + m_strUnit;
}

CString CTroviColumn::StripUnit(const CString& text) const {
    if (m_strUnit.IsEmpty() || text.GetLength() < m_strUnit.GetLength() + 1)
        return text;
    // The search starts at the blank before a trailing unit, so the same letters further forward
    // are not taken for it. For "5 kg" and "kg" it starts at 4 - 2 - 1 = 1 and finds 2; cutting at
    // 2 - 1 removes the blank as well and leaves "5".
    const int found = text.Find(m_strUnit, text.GetLength() - m_strUnit.GetLength() - 1);
    return found > 0 ? text.Left(found - 1) : text;
}

// Empties the combo box first, so one that is used again does not keep the options of another
// column.
void CTroviColumn::FillComboBox(HWND combo) const {
    ::SendMessage(combo, CB_RESETCONTENT, 0, 0);
    for (INT_PTR i = 0; i < m_options.GetSize(); ++i)
        ::SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(m_options[i])));
}

// Takes the column's maximum as a length. A maximum that does not fit a long gives 0, as does the
// default of a text column; the default of an R8 column, about 1.8e308, is such a case.
long CTroviColumn::GetMaxTextLength() const {
    VARIANT length;
    VariantInit(&length);
    if (FAILED(VariantChangeType(&length, &m_vMaxValue, 0, VT_I4)))
        return 0;
    return length.lVal;
}

// Not a plain getter: it fetches the current width from the grid and stores it, so changes made
// there are picked up. Without an owner it answers the last width known.
long CTroviColumn::GetWidth() {
    if (m_pOwner != nullptr)
        m_nWidth = m_pOwner->GetSubItemWidth(m_nPosition);
    return m_nWidth;
}

void CTroviColumn::SetWidth(long width) {
    m_nWidth = width;
    if (m_pOwner != nullptr)
        m_pOwner->SetSubItemWidth(m_nPosition, width);
}

// A column of width 0 counts as hidden even while its flag says visible.
BOOL CTroviColumn::IsVisible() {
    return GetWidth() == 0 ? FALSE : m_bVisible;
}

void CTroviColumn::SetVisible(BOOL visible) {
    m_bVisible = visible ? TRUE : FALSE;
    if (m_pOwner == nullptr)
        return;
    if (!m_bVisible) {
        m_pOwner->HideSubItem(m_nPosition);
        return;
    }
    // Shows the column at its own position, so a place it had been moved to is not kept.
    m_pOwner->ShowSubItem(m_nPosition, m_nPosition);
    // With width 0 the column would still count as hidden in IsVisible, so it gets a small width.
    if (GetWidth() == 0)
        SetWidth(10);
}

// Besides the flag and the column type, being hidden or having no width makes a column read-only,
// so what cannot be seen cannot be edited.
BOOL CTroviColumn::IsReadOnly() {
    return m_bReadOnly || (m_nColumnType & ColumnType_Readonly) || !m_bVisible || GetWidth() == 0;
}

// Sets the colour on the rows that exist now; rows added later are not reached from here. A colour
// of 0 or more is passed on increased by 4, so 0 becomes 4, and a negative one becomes -1. Both
// colour fields get the number, and the mask tells which of them applies.
void CTroviColumn::ApplyColor(UINT mask, long color) {
    TroviCellItem cell;
    cell.mask = mask;
    cell.bkColor = cell.textColor = color >= 0 ? static_cast<int>(color) + 4 : -1;
    for (int item = 0, items = m_pOwner->GetItemCount(); item < items; ++item)
        m_pOwner->SetItem(item, m_nPosition, cell);
}

// The header text is the stem of the keys: a column headed "Price" writes "Price_visible", "Price"
// and "Price_pos". Columns stored in one section need different header texts to keep their
// settings apart.
void CTroviColumn::StoreProfile(const CString& section) {
    zuk::Guarded("CTroviColumn::StoreProfile - unexpected error", [&] {
        CWinApp* app = AfxGetApp();
        if (app == nullptr || m_pOwner == nullptr)
            return;
        const BOOL visible = IsVisible();
        app->WriteProfileInt(section, m_strHeaderText + "_visible", visible ? 1 : 0);
        app->WriteProfileInt(section, m_strHeaderText, GetWidth());
        // A hidden column has no place in the header, and -1 makes RestoreProfile skip the move.
        app->WriteProfileInt(section, m_strHeaderText + "_pos",
                             visible ? m_pOwner->GetColumnOfSubItem(m_nPosition) : -1);
    });
}

void CTroviColumn::RestoreProfile(const CString& section) {
    zuk::Guarded("CTroviColumn::RestoreProfile - unexpected error", [&] {
        CWinApp* app = AfxGetApp();
        if (app == nullptr || m_pOwner == nullptr)
            return;
        // The default of -1 marks a missing entry, so a setting that was never stored leaves the
        // column as it is. The position and width below use it the same way.
        const int visible = static_cast<int>(app->GetProfileInt(section, m_strHeaderText + "_visible", -1));
        if (visible > -1)
            SetVisible(visible);
        const int position = static_cast<int>(app->GetProfileInt(section, m_strHeaderText + "_pos", -1));
        if (position > -1 && IsVisible()) {
            // The column is taken out and put in again at the stored place. This comes after
            // SetVisible, which would put it back at its own position, and the width comes last
            // because SetVisible may have set a provisional one.
            m_pOwner->HideSubItem(m_nPosition);
            m_pOwner->ShowSubItem(m_nPosition, position);
        }
        const int width = static_cast<int>(app->GetProfileInt(section, m_strHeaderText, -1));
        if (width > -1 && IsVisible())
            SetWidth(width);
    });
}

void CTroviColumn::ResetSettings() {
    zuk::Guarded("CTroviColumn::ResetSettings - unexpected error", [&] {
        if (m_pOwner == nullptr)
            return;
        SetVisible(m_bDefaultVisible);
        if (m_bDefaultVisible) {
            // Hiding and showing again moves a column that was visible elsewhere back to its own
            // position.
            m_pOwner->HideSubItem(m_nPosition);
            m_pOwner->ShowSubItem(m_nPosition, m_nPosition);
        }
        SetWidth(m_nDefaultWidth);
    });
}

HRESULT CTroviColumn::GetWidthProperty(VARIANT*, VARIANT* result) {
    *result = LongVariant(GetWidth());
    return S_OK;
}

HRESULT CTroviColumn::PutWidthProperty(VARIANT* args) {
    SetWidth(args[0].lVal);
    return S_OK;
}

// Returns a zero-based array of string VARIANTs, empty when there are no options. The caller owns
// the array.
HRESULT CTroviColumn::GetComboList(VARIANT*, VARIANT* result) {
    SAFEARRAY* list = SafeArrayCreateVector(VT_VARIANT, 0, static_cast<ULONG>(m_options.GetSize()));
    if (list == nullptr)
        return E_OUTOFMEMORY;
    for (LONG i = 0; i < static_cast<LONG>(m_options.GetSize()); ++i) {
        VARIANT element;
        VariantInit(&element);
        TextResult(m_options[i], &element);
        // The array stores its own copy, so the local element is cleared on each pass.
        SafeArrayPutElement(list, &i, &element);
        VariantClear(&element);
    }
    result->vt = VT_ARRAY | VT_VARIANT;
    result->parray = list;
    return S_OK;
}

// Replaces the whole list. Anything but an array of strings or VARIANTs passed by value leaves the
// list empty and still succeeds, so a client can clear the options by passing an empty value.
HRESULT CTroviColumn::PutComboList(VARIANT* args) {
    m_options.RemoveAll();
    const VARIANT& value = args[0];
    if (!(value.vt & VT_ARRAY) || (value.vt & VT_BYREF) || value.parray == nullptr)
        return S_OK;
    const VARTYPE element = static_cast<VARTYPE>(value.vt & ~VT_ARRAY);
    if (element != VT_BSTR && element != VT_VARIANT)
        return S_OK;
    LONG lower = 0;
    // With these starting values the loop does not run if the bounds cannot be read.
    LONG upper = -1;
    SafeArrayGetLBound(value.parray, 1, &lower);
    SafeArrayGetUBound(value.parray, 1, &upper);
    for (LONG i = lower; i <= upper; ++i) {
        VARIANT item;
        VariantInit(&item);
        if (element == VT_BSTR) {
            BSTR text = nullptr;
            // SafeArrayGetElement hands out a copy of the string. Placing it in the item lets the
            // VariantClear below free both kinds of element alike.
            if (SUCCEEDED(SafeArrayGetElement(value.parray, &i, &text))) {
                item.vt = VT_BSTR;
                item.bstrVal = text;
            }
        } else {
            SafeArrayGetElement(value.parray, &i, &item);
        }
        CString text;
        // Empty elements and those with no string form are left out, so the list can be shorter
        // than the array. Numbers are taken in as their text.
        if (item.vt != VT_EMPTY && ValueToString(item, text))
            m_options.Add(text);
        VariantClear(&item);
    }
    return S_OK;
}

HRESULT CTroviColumn::GetMinValue(VARIANT*, VARIANT* result) {
    return VariantCopy(result, &m_vMinValue);
}

// Keeps the value in the type the client passed; VariantCopy frees the previous one.
HRESULT CTroviColumn::PutMinValue(VARIANT* args) {
    return VariantCopy(&m_vMinValue, &args[0]);
}

HRESULT CTroviColumn::GetMaxValue(VARIANT*, VARIANT* result) {
    return VariantCopy(result, &m_vMaxValue);
}

HRESULT CTroviColumn::PutMaxValue(VARIANT* args) {
    return VariantCopy(&m_vMaxValue, &args[0]);
}

HRESULT CTroviColumn::GetFormatString(VARIANT*, VARIANT* result) {
    return TextResult(m_strFormat, result);
}

// Holds until the data type or the number of decimal places changes. Only the real types print
// through it.
HRESULT CTroviColumn::PutFormatString(VARIANT* args) {
    m_strFormat = TextArgument(args[0]);
    return S_OK;
}

HRESULT CTroviColumn::GetPositionProperty(VARIANT*, VARIANT* result) {
    *result = LongVariant(m_nPosition);
    return S_OK;
}

HRESULT CTroviColumn::GetBkColorProperty(VARIANT*, VARIANT* result) {
    *result = LongVariant(m_nBkColor);
    return S_OK;
}

HRESULT CTroviColumn::PutBkColor(VARIANT* args) {
    // Kept as given for reading back; the adjusted number goes to the cells only.
    m_nBkColor = args[0].lVal;
    ApplyColor(TroviCellItem::BkColor, m_nBkColor);
    return S_OK;
}

HRESULT CTroviColumn::GetTextColorProperty(VARIANT*, VARIANT* result) {
    *result = LongVariant(m_nTextColor);
    return S_OK;
}

HRESULT CTroviColumn::PutTextColor(VARIANT* args) {
    m_nTextColor = args[0].lVal;
    ApplyColor(TroviCellItem::TextColor, m_nTextColor);
    return S_OK;
}

HRESULT CTroviColumn::GetColumnId(VARIANT*, VARIANT* result) {
    return TextResult(m_strColumnId, result);
}

HRESULT CTroviColumn::PutColumnId(VARIANT* args) {
    m_strColumnId = TextArgument(args[0]);
    return S_OK;
}

HRESULT CTroviColumn::GetHeaderTextProperty(VARIANT*, VARIANT* result) {
    return TextResult(m_strHeaderText, result);
}

HRESULT CTroviColumn::PutHeaderText(VARIANT* args) {
    // The text is also the stem of the profile keys, so settings stored under the old header are
    // not found under the new one.
    m_strHeaderText = TextArgument(args[0]);
    // The header item that shows this column, wherever it has been moved.
    m_pOwner->SetHeaderText(m_nPosition, m_strHeaderText);
    // Format and width are handed over again along with the text, so that the column keeps both.
    m_pOwner->SetSubItem(m_nPosition, GetHeaderFormat(), GetWidth(), m_strHeaderText);
    return S_OK;
}

HRESULT CTroviColumn::GetUnitProperty(VARIANT*, VARIANT* result) {
    return TextResult(m_strUnit, result);
}

// Cell texts already produced keep the old unit; the new one appears when ValueToText next runs
// for them.
HRESULT CTroviColumn::PutUnit(VARIANT* args) {
    m_strUnit = TextArgument(args[0]);
    return S_OK;
}

HRESULT CTroviColumn::GetVisibleProperty(VARIANT*, VARIANT* result) {
    return BoolResult(IsVisible(), result);
}

HRESULT CTroviColumn::PutVisibleProperty(VARIANT* args) {
    // Any value other than 0 shows the column, so a client that passes 1 for true gets the same
    // result as one that passes -1.
    SetVisible(args[0].boolVal != VARIANT_FALSE);
    return S_OK;
}

HRESULT CTroviColumn::IsResizableMethod(VARIANT*, VARIANT* result) {
    return BoolResult(!(m_nColumnType & ColumnType_Fixedwidth), result);
}

// A column has exactly one data type, so the number is compared whole and not as a bit mask.
HRESULT CTroviColumn::IsDataTypeMethod(VARIANT* args, VARIANT* result) {
    return BoolResult(m_nDataType == args[0].lVal, result);
}

// Column types are bits: one shared bit is enough for true, and an argument of 0 always gives
// false.
HRESULT CTroviColumn::IsColumnTypeMethod(VARIANT* args, VARIANT* result) {
    return BoolResult((m_nColumnType & args[0].lVal) != 0, result);
}

HRESULT CTroviColumn::IsRequiredMethod(VARIANT*, VARIANT* result) {
    return BoolResult((m_nColumnType & ColumnType_Required) != 0, result);
}

// Applies the full rule, so a hidden column answers true here even without the read-only type
// flag.
HRESULT CTroviColumn::IsReadOnlyMethod(VARIANT*, VARIANT* result) {
    return BoolResult(IsReadOnly(), result);
}
