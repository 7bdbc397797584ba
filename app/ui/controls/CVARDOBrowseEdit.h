// A typed edit box with a "..." button at its right end: the user types a value or presses the
// button to choose one. The composite passes its children's commands and notifications to its
// parent as its own.
#pragma once

#include "afxwin/window/CWnd.h"

#include <cstdint>

class CVARDOBrowseEditButton;
class CVARDOTroviEdit;

class CVARDOBrowseEdit : public CWnd {
public:
    enum { kEditId = 1, kButtonId = 2 };

    CVARDOBrowseEdit();
    ~CVARDOBrowseEdit() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    void SetTextLimit(int limit);
    BOOL SetTroviType(int type, int places);
    BOOL SetRange(std::int32_t minimum, std::int32_t maximum);
    BOOL SetRange(double minimum, double maximum);
    void EnableButton(BOOL enable);
    CVARDOTroviEdit* GetEdit() const { return m_edit; }
    CVARDOBrowseEditButton* GetButton() const { return m_button; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnEnable(BOOL bEnable);
    void OnSetFocus(CWnd* pOldWnd);

    DECLARE_MESSAGE_MAP()

private:
    CVARDOTroviEdit* m_edit;
    CVARDOBrowseEditButton* m_button;
};
