// A property page of a control: a page of a property sheet whose fields are exchanged with the
// properties of the controls it edits, by property name. Its DoDataExchange pairs, field by
// field, a DDP_ call (the property) with the DDX_ call (the control window), and ends with
// DDP_PostProcessing:
//
//     DDP_Check(pDX, IDC_EDITROW, m_bEditRow, "EditRow");
//     DDX_Check(pDX, IDC_EDITROW, m_bEditRow);
//     DDP_PostProcessing(pDX);
//
// Loading, the DDP_ calls read the first control's properties into the fields; saving, they note
// the fields, which DDP_PostProcessing writes to every control's properties.
#pragma once

#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/dialogs/CPropertyPage.h"
#include "com/CComPtr.h"
#include "com/Dispatch.h"

#include <vector>

class COlePropertyPage : public CPropertyPage {
    DECLARE_DYNAMIC(COlePropertyPage)
public:
    COlePropertyPage(UINT idDlg, UINT idCaption);

    // The controls the page edits; each is held with a reference.
    void SetObjects(ULONG count, LPDISPATCH* objects);
    // The page's controls (no references added).
    LPDISPATCH* GetObjectArray(ULONG* count);

    // The property `name` of the first control as `type` (VT_BOOL: BOOL, VT_I4: LONG); FALSE
    // when there is no control or it does not have the property.
    BOOL ReadProperty(LPCSTR name, VARTYPE type, void* value);
    // Notes that `name` is to be written from the field at `value` (see DDP_PostProcessing).
    void NoteProperty(LPCSTR name, VARTYPE type, const void* value);
    // Writes the noted fields to every control; the notes are then gone.
    void WriteNotedProperties();

private:
    struct Noted {
        CString name;
        VARTYPE type;
        const void* value;
    };

    std::vector<CComPtr<IDispatch>> m_objects;
    std::vector<IDispatch*> m_objectArray;
    std::vector<Noted> m_noted;
};

void DDP_Check(CDataExchange* pDX, int nCtrlID, BOOL& member, LPCSTR pszPropName);
// The index of the checked button of a radio group as the property's number.
void DDP_Radio(CDataExchange* pDX, int nCtrlID, int& member, LPCSTR pszPropName);
void DDP_PostProcessing(CDataExchange* pDX);
