// The automation object of one grid column (ITroviColumn): its data type and column type, value
// range, option list, format, unit, colours and visibility, and the one place where cell texts
// become typed values and back and where two cell texts of the column are compared. The list
// view makes it, holds one reference and lets it go when the column is deleted; from then on a
// host's reference keeps only its memory, and every member answers E_UNEXPECTED.
#pragma once

#include "afx/CString.h"
#include "afx/CStringArray.h"
#include "com/DispatchTable.h"
#include "controls/grid/CTroviAutomationObject.h"
#include "controls/grid/TroviListX_i.h"

#include <span>

class ITroviListView;

class CTroviColumn final : public CTroviAutomationObject<CTroviColumn, ITroviColumn> {
public:
    // One reference, the view's. A negative width makes a hidden column.
    CTroviColumn(ITroviListView* owner, const CString& headerText, long position, long dataType, long columnType,
                 long width);

    // The grid lets the column go: nothing of the grid is touched any more.
    void Detach() { m_pOwner = nullptr; }
    bool IsDetached() const { return m_pOwner == nullptr; }

    // Cell text to value by data type; always succeeds (unknown types give VT_ERROR).
    BOOL TextToValue(const CString& text, VARIANT& value) const;
    // Value to cell text by data type, the unit appended; FALSE when the value does not convert.
    BOOL ValueToText(const VARIANT& value, CString& text) const;
    // Any value through VT_BSTR.
    static BOOL ValueToString(const VARIANT& value, CString& text);
    // -1, 0, 1: the order of two cell texts of this column.
    int CompareTexts(const CString& a, const CString& b) const;
    // The engine's column format for this column's kinds.
    UINT GetHeaderFormat() const;
    CString AppendUnit(const CString& text) const;
    CString StripUnit(const CString& text) const;
    // Fills a combo box with the option list.
    void FillComboBox(HWND combo) const;
    void SetReadOnly(BOOL readOnly) { m_bReadOnly = readOnly; }

    // The column's layout in the module's profile under `section`.
    void StoreProfile(const CString& section);
    void RestoreProfile(const CString& section);
    void ResetSettings();

    long GetPosition() const { return m_nPosition; }
    // The view renumbers its columns when one is inserted or removed before this one.
    void SetPosition(long position) { m_nPosition = position; }
    const VARIANT& MinValue() const { return m_vMinValue; }
    const VARIANT& MaxValue() const { return m_vMaxValue; }
    long GetDecimalPlaces() const { return m_nDecimalPlaces; }
    long GetMinListWidth() const { return m_nMinListWidth; }
    long GetDataType() const { return m_nDataType; }
    bool IsBoolColumn() const { return m_nDataType == DataType_Bool; }
    bool IsRequiredColumn() const { return (m_nColumnType & ColumnType_Required) != 0; }
    long GetColumnType() const { return m_nColumnType; }
    const CString& GetHeaderText() const { return m_strHeaderText; }
    const CString& GetUnit() const { return m_strUnit; }
    long GetBkColor() const { return m_nBkColor; }
    long GetTextColor() const { return m_nTextColor; }
    // The maximum text length of a BStr column (0: none).
    long GetMaxTextLength() const;
    // FALSE also when the engine shows the column with width 0.
    BOOL IsVisible();
    // The engine's width, kept.
    long GetWidth();
    void SetWidth(long width);
    void SetVisible(BOOL visible);
    BOOL IsReadOnly();

private:
    friend class CTroviAutomationObject<CTroviColumn, ITroviColumn>;
    ~CTroviColumn();

    static std::span<const com::DispatchEntry> DispatchTable();
    // The range and format of the data type, as at creation.
    void ResetTypeSettings();
    // The format of R4 and R8 columns from the decimal places; other types keep theirs.
    void RebuildFormat();
    void ApplyColor(UINT mask, long color);

    HRESULT GetWidthProperty(VARIANT*, VARIANT* result);
    HRESULT PutWidthProperty(VARIANT* args);
    HRESULT GetComboList(VARIANT*, VARIANT* result);
    HRESULT PutComboList(VARIANT* args);
    HRESULT GetMinValue(VARIANT*, VARIANT* result);
    HRESULT PutMinValue(VARIANT* args);
    HRESULT GetMaxValue(VARIANT*, VARIANT* result);
    HRESULT PutMaxValue(VARIANT* args);
    HRESULT GetFormatString(VARIANT*, VARIANT* result);
    HRESULT PutFormatString(VARIANT* args);
    HRESULT GetPositionProperty(VARIANT*, VARIANT* result);
    HRESULT PutBkColor(VARIANT* args);
    HRESULT GetBkColorProperty(VARIANT*, VARIANT* result);
    HRESULT PutTextColor(VARIANT* args);
    HRESULT GetTextColorProperty(VARIANT*, VARIANT* result);
    HRESULT GetColumnId(VARIANT*, VARIANT* result);
    HRESULT PutColumnId(VARIANT* args);
    HRESULT GetHeaderTextProperty(VARIANT*, VARIANT* result);
    HRESULT PutHeaderText(VARIANT* args);
    HRESULT GetUnitProperty(VARIANT*, VARIANT* result);
    HRESULT PutUnit(VARIANT* args);
    HRESULT GetVisibleProperty(VARIANT*, VARIANT* result);
    HRESULT PutVisibleProperty(VARIANT* args);
    HRESULT IsResizableMethod(VARIANT*, VARIANT* result);
    HRESULT IsDataTypeMethod(VARIANT* args, VARIANT* result);
    HRESULT IsColumnTypeMethod(VARIANT* args, VARIANT* result);
    HRESULT IsRequiredMethod(VARIANT*, VARIANT* result);
    HRESULT IsReadOnlyMethod(VARIANT*, VARIANT* result);

    long m_nPosition;
    long m_nDecimalPlaces = 2;
    long m_nDataType;
    long m_nColumnType;
    long m_nWidth;
    long m_nDefaultWidth;
    BOOL m_bDefaultVisible;
    CString m_strFormat;
    CString m_strColumnId;
    CString m_strHeaderText;
    CString m_strUnit;
    VARIANT m_vMinValue;
    VARIANT m_vMaxValue;
    BOOL m_bReadOnly = FALSE;
    long m_nBkColor = NoColor;
    long m_nTextColor = NoColor;
    long m_nMinListWidth = -1;
    BOOL m_bVisible;
    ITroviListView* m_pOwner;
    CStringArray m_options;
};
