/*
 * Shows the given items in a modeless window and passes the chosen item's code to the callback.
 * Choosing, losing the focus and cancelling hide the window without destroying it; that is left to
 * the destructor, so the owner decides how long the object lives.
 */
#include "app/ui/dialogs/instructions/NYXListBoxSel.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/ui/Resource.h"

NYXListBoxSel::NYXListBoxSel(const std::vector<CalcExMenuEntry>& items, int x, int y,
                             NYXAutoRelease<NYXListBoxSelDlgCallback> callback, CWnd* pParent)
    : CDialog(IDD, pParent), m_items(items), m_position(x, y), m_callback(callback) {
    // Creation runs OnInitDialog, which reads m_items and m_position, so both have to be
    // initialised before this call.
    Create(IDD, nullptr);
    ShowWindow(SW_SHOW);
}

NYXListBoxSel::~NYXListBoxSel() {
    if (m_hWnd != nullptr)
        DestroyWindow();
}

void NYXListBoxSel::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NYX_LISTBOXSEL_LIST, m_list);
}

BEGIN_MESSAGE_MAP(NYXListBoxSel, CDialog)
ON_LBN_DBLCLK(IDC_NYX_LISTBOXSEL_LIST, OnDblclkList)
ON_LBN_KILLFOCUS(IDC_NYX_LISTBOXSEL_LIST, OnKillfocusList)
END_MESSAGE_MAP()

BOOL NYXListBoxSel::OnInitDialog() {
    CDialog::OnInitDialog();
    vardo::Guarded("NYXListBoxSel::OnInitDialog", [&] {
        SetWindowPos(nullptr, m_position.x, m_position.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        for (const CalcExMenuEntry& item : m_items) {
            const int index = m_list.AddString(item.text);
            // The code travels with the item at the index AddString returned, so the choice
            // doesn't depend on the order in which the list shows its items.
            m_list.SetItemData(index, static_cast<DWORD_PTR>(item.code));
        }
        m_list.SetCurSel(0);
    });
    return TRUE;
}

void NYXListBoxSel::OnDblclkList() {
    vardo::Guarded("NYXListBoxSel::OnDblclkList", [&] {
        const int index = m_list.GetCurSel();
        // Hidden before the callback runs, so that the list is already gone when the callback
        // moves the focus elsewhere.
        ShowWindow(SW_HIDE);
        if (index >= 0 && m_callback.get() != nullptr)
            m_callback->OnSelected(static_cast<INT>(m_list.GetItemData(index)));
    });
}

void NYXListBoxSel::OnKillfocusList() {
    ShowWindow(SW_HIDE);
}

void NYXListBoxSel::OnCancel() {
    ShowWindow(SW_HIDE);
}
