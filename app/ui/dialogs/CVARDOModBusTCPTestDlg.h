// "ModBus - Ausleseergebnis " (template 405) for a Modbus TCP program entry: "Start" runs the
// entry's instruction once through the connected device and shows the answering device's
// address, the function, the number of words, the Modbus exception code and one row per value;
// "Hex Frame" puts the raw answer on the clipboard. The element page opens it modally with the
// entry once the editor's checks passed.
#pragma once

#include "afxwin/controls/CStatic.h"
#include "app/ui/controls/CVARDOListCtrl.h"
#include "app/ui/framework/CVARDOResizableDlg.h"
#include "com/CComPtr.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "zukcommon/CDateTime.h"

class CVARDOModBusTCPTestDlg : public CVARDOResizableDlg {
public:
    enum { IDD = 405 };

    explicit CVARDOModBusTCPTestDlg(CWnd* pParent = nullptr);
    ~CVARDOModBusTCPTestDlg() override;

    CVARDOListCtrl& GetListCtrl() { return m_list; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    BOOL OnInitDialog() override;
    void OnSize(UINT nType, int cx, int cy);
    void OnButtonStart();
    void OnButtonCopy();
    DECLARE_MESSAGE_MAP()

private:
    bool Initialize();
    bool FillListCtrlWithValues(IModBusDataCollection* collection);
    bool InitValueListCtrl();
    bool ResizeValueListCtrl();
    // The list's window width less one, from which the column widths are taken.
    int ListWidth();

    zuk::CDateTime m_readTime;
    CString m_strReadTime;
    CComPtr<IModBusDataCollection> m_pCollection;
    CString m_strAddress;
    CString m_strWordCount;
    CString m_strFunction;
    CStatic m_listPlace;
    CVARDOListCtrl m_list;
};
