// The automation object of one grid row (ITroviRow): the host's row id and memory ids, and the
// row's cells read and written through its column objects' conversions. The list view makes it,
// numbers it with its engine item, holds one reference and lets it go when the row is deleted;
// from then on every member answers E_UNEXPECTED.
#pragma once

#include "afx/CString.h"
#include "afx/CStringArray.h"
#include "com/DispatchTable.h"
#include "controls/grid/CTroviAutomationObject.h"
#include "controls/grid/TroviListX_i.h"

#include <span>

class CTroviColumn;
class ITroviListView;

class CTroviRow final : public CTroviAutomationObject<CTroviRow, ITroviRow> {
public:
    // One reference, the view's; `uniqueNumber` from the view's running counter.
    CTroviRow(ITroviListView* owner, long uniqueNumber);

    // The grid lets the row go: nothing of the grid is touched any more.
    void Detach() { m_pOwner = nullptr; }
    bool IsDetached() const { return m_pOwner == nullptr; }

    void SetItemNumber(long item) { m_nItem = item; }
    long GetItemNumber() const { return m_nItem; }
    long GetUniqueNumber() const { return m_nUniqueNumber; }
    const CString& GetRowId() const { return m_strRowId; }

    // The cell's value by its column's data type (unit stripped); VT_ERROR DISP_E_BADVARTYPE
    // without such a column.
    void GetValue(long column, VARIANT& value);
    // Converts and writes the cell; a value that does not convert leaves it as it was.
    void SetValueEx(long column, const VARIANT& value, long columnType);
    // The cell as the clipboard takes it: Bool "1"/"0", numbers with decimal commas.
    CString GetCellText(long column);

private:
    friend class CTroviAutomationObject<CTroviRow, ITroviRow>;
    ~CTroviRow();

    static std::span<const com::DispatchEntry> DispatchTable();
    CTroviColumn* Column(long column) const;
    // The colour index of every column (-1) or one; a negative colour takes the column's own.
    void SetColor(long column, long color, bool background);
    long GetColor(long column, bool background);

    HRESULT GetPosition(VARIANT*, VARIANT* result);
    HRESULT GetRowIdProperty(VARIANT*, VARIANT* result);
    HRESULT PutRowId(VARIANT* args);
    HRESULT GetValueProperty(VARIANT* args, VARIANT* result);
    HRESULT PutValue(VARIANT* args);
    HRESULT GetBkColor(VARIANT* args, VARIANT* result);
    HRESULT PutBkColor(VARIANT* args);
    HRESULT GetTextColor(VARIANT* args, VARIANT* result);
    HRESULT PutTextColor(VARIANT* args);
    HRESULT GetMemId(VARIANT* args, VARIANT* result);
    HRESULT PutMemId(VARIANT* args);
    HRESULT SetValueExMethod(VARIANT* args, VARIANT*);
    // The memory id at `position`, the list grown to it; null for a negative position.
    CString* MemId(long position);

    ITroviListView* m_pOwner;
    CString m_strRowId;
    CStringArray m_memIds;
    long m_nItem = -1;
    long m_nUniqueNumber;
};
