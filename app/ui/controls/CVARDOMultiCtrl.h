// One dialog control that shows a label and one value field whose kind is chosen at run time
// (static text, label button, typed edit with or without browse button, spin edit, drop list,
// combo, check box, date-time picker, rich edit). Dialogs place it as a static control and
// switch it with SetType and SetAttributes; a switch rebuilds the children and keeps the value.
// The children's notifications reach the parent as the control's own, under its id.
#pragma once

#include "afx/CStringArray.h"
#include "afx/CStringList.h"
#include "afxwin/controls/CStatic.h"

#include <cstdint>

class CButton;
class CDateTimeCtrl;
class CRichEditCtrl;
class CSpinButtonCtrl;
class CVARDOBrowseCombo;
class CVARDOBrowseEdit;
class CVARDOTroviEdit;

// The kinds of value field; callers pass the numbers.
enum {
    MCT_NONE = 0,
    MCT_STATIC = 1,
    MCT_STATICBTN = 2,
    MCT_EDIT = 3,
    MCT_UPDOWNEDIT = 4,
    MCT_DROPLIST = 5,
    MCT_COMBO = 6,
    MCT_CHECKBOX = 7,
    MCT_DATETIME = 8,
    MCT_RICHEDIT = 9
};

// Attribute bits.
enum {
    MCA_READONLY = 0x01,
    MCA_DISABLED = 0x02,
    MCA_NOCONTROLS = 0x04,
    MCA_NOLABEL = 0x08,
    MCA_BROWSE = 0x10,
    MCA_COMBOBUTTON = 0x20
};

class CVARDOMultiCtrl : public CStatic {
public:
    // Child ids.
    enum {
        kLabelId = 1,
        kLabelButtonId = 2,
        kStaticId = 3,
        kEditId = 4,
        kComboId = 5,
        kButtonId = 6,
        kDateTimeId = 7,
        kSpinId = 8,
        kRichEditId = 9
    };

    CVARDOMultiCtrl();
    ~CVARDOMultiCtrl() override;
    CVARDOMultiCtrl(const CVARDOMultiCtrl&) = delete;
    CVARDOMultiCtrl& operator=(const CVARDOMultiCtrl&) = delete;

    BOOL Create(LPCSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = 0xffff);
    BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, LPVOID lpParam = nullptr) override;
    void PreSubclassWindow() override;

    void SetType(UINT type, DWORD addStyles = 0, DWORD removeStyles = 0);
    UINT GetType() const { return m_type; }
    CString GetTypeName() const;
    void SetAttributes(DWORD attributes);
    DWORD GetAttributes() const { return m_attributes; }
    void ModifyAttributes(DWORD add, DWORD remove);
    void EnableControl(BOOL enable);

    void SetLabelText(LPCSTR text);
    void SetLabelWidth(int width);
    int GetLabelWidth(BOOL force);
    void SetButtonText(LPCSTR text);
    void EnableBrowseButton(BOOL enable);
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    void SetHelpString(LPCSTR text);
    CString GetHelpString() const { return m_helpText; }
    void SetStatusText(LPCSTR text);
    virtual CWnd* GetMainCtrl();
    void CalcBaseUnits(BOOL force);
    void PositionControls();
    BOOL CreateControls();

    // Values, check states and lists.
    void SetValueText(LPCSTR text);
    CString GetValueText();
    void GetValueText(CString& text);
    int GetValueText(LPSTR buffer, int size);
    int GetValueLength();
    void SetSelectValueText(LPCSTR text);
    BOOL IsValueChanged(LPCSTR text = nullptr);
    int GetCheckState(LPCSTR text);
    BOOL IsInStringList(const CStringList& list, LPCSTR text, BOOL exact);
    int AddListItem(LPCSTR text);
    int AddListItemWithData(LPCSTR text, LPCSTR data);
    int AddArrayItems(const CStringArray& items);
    int AddListItems(const CStringList& items);
    int GetCount();
    int GetCurSel();
    int SetCurSel(int index);
    int SelectString(int startAfter, LPCSTR text);
    void GetLBText(int index, CString& text);
    CString GetIDFromItem(int index);
    void GetIDFromItem(int index, CString*& data);
    BOOL DeleteAllComboItemsData();
    void ResetContent();
    void SetTextLimit(int limit);
    int GetEditSettings(int& start, int& end);
    void SetEditSettings(int start, int end, int lines);
    BOOL SetTroviType(int type, int places);
    BOOL SetRange(std::int32_t minimum, std::int32_t maximum);
    BOOL SetRange(double minimum, double maximum);

    // The children, for the owners that reach one directly.
    CVARDOBrowseCombo* GetCombo() const { return m_combo; }
    CVARDOTroviEdit* GetEdit() const { return m_edit; }
    CVARDOBrowseEdit* GetBrowseEdit() const { return m_browseEdit; }
    CButton* GetButton() const { return m_button; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    void OnEnable(BOOL bEnable);
    UINT OnGetDlgCode();
    BOOL OnToolTipText(NMHDR* pNMHDR, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

private:
    // The range of the number edit or of the browse edit, whichever the control holds.
    template <class Number> BOOL SetNumberRange(Number minimum, Number maximum);
    void Initialise();
    CString DisplayedLabel() const;
    int DluX(int x) const;
    int DluY(int y) const;
    DWORD Computed(DWORD defaultStyle) const;
    BOOL ValueChildEnabled() const;
    BOOL InputChildEnabled() const;
    BOOL IsComboType() const;
    int DefaultLabelWidth() const;
    void DestroyChildren();
    BOOL MakeLabel();
    BOOL MakeLabelButton();
    BOOL MakeStaticValue();
    BOOL MakeEdit();
    BOOL MakeBrowseEdit();
    BOOL MakeCombo(bool dropList);
    BOOL MakeBrowseButton(bool wanted);
    BOOL MakeCheckBox();
    BOOL MakeDateTime();
    BOOL MakeSpin();
    BOOL MakeRichEdit();
    BOOL MakeChildrenOfType();
    // An edit of the kind with the read-only attribute and the edits' extended style.
    template <class Edit> BOOL MakeEditOf(Edit*& child, DWORD defaultStyle, UINT id);

    DWORD m_attributes = 0;
    int m_labelWidth = -1;
    int m_textLimit = -1;
    CString m_labelText;
    CString m_valueText;
    CString m_helpText;
    CStringList m_checkedTexts;
    CStringList m_uncheckedTexts;
    CStringList m_indeterminateTexts;
    DWORD m_twoState = 1;
    CStatic* m_label = nullptr;
    CStatic* m_staticValue = nullptr;
    CButton* m_button = nullptr;
    CVARDOBrowseCombo* m_combo = nullptr;
    CVARDOTroviEdit* m_edit = nullptr;
    CButton* m_labelButton = nullptr;
    CVARDOBrowseEdit* m_browseEdit = nullptr;
    CDateTimeCtrl* m_dateTime = nullptr;
    CSpinButtonCtrl* m_spin = nullptr;
    CRichEditCtrl* m_richEdit = nullptr;
    UINT m_type = MCT_NONE;
    DWORD m_addStyles = 0;
    DWORD m_removeStyles = 0;
    DWORD m_creating = 0;

    // Shared by every instance: whichever measures first.
    static int s_baseUnitX;
    static int s_baseUnitY;
};
