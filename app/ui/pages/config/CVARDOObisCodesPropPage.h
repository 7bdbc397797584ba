// The page "OBIS-Kennzahlen" of the configuration sheet outside the first edition: the connected
// device's 32 OBIS code registers in a grid with the dictionary's description of each code,
// read on every activation, written back, and exchanged with OBIS code list files (.obc). The
// grid's content lives only in the control.
#pragma once

#include "afx/CString.h"
#include "afxwin/controls/CButton.h"
#include "afxwin/ole/EventSinkMap.h"
#include "app/ui/framework/CTroviListX.h"
#include "app/ui/framework/CVARDOBasePropPage.h"

#include <array>

class CStringArray;

class CVARDOObisCodesPropPage : public CVARDOConfigBasePropPage {
    DECLARE_DYNCREATE(CVARDOObisCodesPropPage)
public:
    static constexpr int kRegisters = 32;
    static constexpr int kMaxCodeLength = 10;

    // The three column widths for `available` pixels: weights 55, 90 and 200, the last column what
    // is left less `lastLess`, each raised to its minimum or else lowered to its maximum.
    static std::array<int, 3> ColumnWidths(int available, int lastLess = 0);
    // Where ResizePage puts the grid and the buttons in a client area of `client`.
    struct Layout {
        CRect grid;
        int buttonTop = 0;
        int writeLeft = 0, readLeft = 0, importLeft = 0, exportLeft = 0;
    };
    static Layout PageLayout(CSize client, int writeWidth, int readWidth, int importWidth);

    CVARDOObisCodesPropPage();

    virtual BOOL ResetActive();
    virtual BOOL EmptyPage();
    virtual BOOL UpdateEditField();
    CTroviListX& GetGrid() { return m_grid; }

    CButton m_read;
    CButton m_write;
    CTroviListX m_grid;
    CButton m_import;
    CButton m_export;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL Initialize();
    void EnableControls(BOOL bEnable);
    void OnButtonRead();
    void OnBnClickedButtonWriteDeviceObisCodes();
    void OnBnClickedButtonImportObisCodes();
    void OnBnClickedButtonExportObisCodes();
    void EntryDeleteListDeviceObisCodes(LONG row, BOOL* cancel);
    void ItemEditBeginListDeviceObisCodes(LONG row, LONG column, const VARIANT* value, BOOL* cancel);
    void ItemEditEndListDeviceObisCodes(LONG row, LONG column, const VARIANT* value, BOOL* cancel);
    CString GetLanguageCode();
    BOOL ResizePage();
    void MoveControl(CWnd& window, int x, int y);
    void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    void FillListCtrlWithValues();
    void AddCodeRow(int number, const CString& code);
    // The device's list as 32 texts; false, logged, for any other answer.
    bool ReadDeviceCodes(CStringArray& codes);
    void ShowFailure(const CString& text);
    void SetColumnWidths(int lastLess);
    CString ObisFilter() const;
    // The path chosen in the file dialog that opens in the folder last used; empty when cancelled.
    CString ChooseObisFile(BOOL open, DWORD flags);
    void RememberFolder(const CString& path);
    bool IsGridRow(LONG row);
};
