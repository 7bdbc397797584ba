#include "app/ui/controls/CVARDOAssistantCtrl.h"

#include "app/core/Guard.h"
#include "app/ui/controls/CVARDOInPlaceButton.h"
#include "app/ui/controls/CVARDOInPlaceCombo.h"
#include "app/ui/controls/CVARDOInPlaceEdit.h"
#include "app/ui/controls/CVARDOInPlaceIPAddressEdit.h"

BEGIN_MESSAGE_MAP(CVARDOAssistantCtrl, CListCtrl)
ON_NOTIFY_REFLECT(LVN_ENDLABELEDIT, OnEndLabelEdit)
ON_MESSAGE(kDeleteButtonMessage, OnDeleteButton)
END_MESSAGE_MAP()

void CVARDOAssistantCtrl::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult) {
    vardo::Guarded("CVARDOAssistantCtrl::OnEndLabelEdit", [&] {
        const LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
        if (item.pszText != nullptr)
            SetItemText(item.iItem, item.iSubItem, item.pszText);
        if (CWnd* parent = GetParent())
            parent->SendMessage(WMU_ASSISTANT_ENDEDIT, static_cast<WPARAM>(GetDlgCtrlID()),
                                reinterpret_cast<LPARAM>(pNMHDR));
    });
    *pResult = 0;
}

BOOL CVARDOAssistantCtrl::DeleteAllInstances() {
    return vardo::Guarded("CVARDOAssistantCtrl::DeleteAllInstances", FALSE, [&]() -> BOOL {
        CVARDOInPlaceCombo::DeleteInstance();
        CVARDOInPlaceEdit::DeleteInstance();
        CVARDOInPlaceIPAddressEdit::DeleteInstance();
        DeleteAllButtonInstances();
        return TRUE;
    });
}

BOOL CVARDOAssistantCtrl::DeleteAllButtonInstances() {
    // Posted, so that a button whose own click led here is deleted after its handling.
    return PostMessage(kDeleteButtonMessage);
}

LRESULT CVARDOAssistantCtrl::OnDeleteButton(WPARAM, LPARAM) {
    CVARDOInPlaceButton::DeleteInstance();
    return 0;
}

void CVARDOAssistantCtrl::OnItemRead(CPoint point) {
    vardo::Guarded("CVARDOAssistantCtrl::OnItemRead", [&] {
        DeleteAllInstances();
        LVHITTESTINFO hit{};
        hit.pt = point;
        SubItemHitTest(&hit);
        if (hit.iItem < 0 || hit.iSubItem < 0 || m_notifyWindow == nullptr)
            return;
        ItemReadNotification notification{};
        notification.hdr.hwndFrom = m_hWnd;
        notification.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
        notification.hdr.code = kButtonPressed;
        notification.row = hit.iItem;
        notification.column = hit.iSubItem;
        m_notifyWindow->SendMessage(WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID()),
                                    reinterpret_cast<LPARAM>(&notification));
    });
}
