// The property page "RSS-Feed" of the device configuration: one of the connected device's three
// feeds at a time, read from the device and written back, imported from and exported to a feed
// file, its request tried over a plain TCP connection with the reply shown and its tokens
// marked, and each token's current value from the device.
#pragma once

#include "app/ui/sidefiles/CNyx_RssFeedView.h"
#include "app/ui/framework/CTroviListX.h"
#include "app/ui/framework/CVARDOBasePropPage.h"

#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CComboBox.h"
#include "afxwin/ole/EventSinkMap.h"
#include "zukcommon/ExtendedDString.h"

class CNYX_RSSFeedConfig;

class CNYX_RSSFeedConfigPropPage : public CVARDOConfigBasePropPage {
    DECLARE_DYNAMIC(CNYX_RSSFeedConfigPropPage)
public:
    CNYX_RSSFeedConfigPropPage();

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    bool EmptyPage();
    // The connected device's state again: the device buttons follow the document's connection.
    BOOL ResetActive();
    // The hosting view asks before it leaves the page; the page keeps nothing to lose.
    bool IsPageChanged() const { return true; }

    // The test stops after this much text or this long in all, keeping what came.
    static constexpr long kMaxFetchBytes = 1024 * 1024;
    static constexpr DWORD kMaxFetchMs = 30000;

    const zuk::ExtendedDString& GetFetchedText() const { return m_strFetchedText; }
    CNyx_RssFeedView& GetTextPane() { return m_rssFeedView; }
    CTroviListX& GetGrid() { return m_troviList; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSize(UINT nType, int cx, int cy);
    void OnBnClickedButtonImport();
    void OnBnClickedButtonExport();
    void OnBnClickedButtonRead();
    void OnBnClickedOk();
    void OnBnClickedButtonTest();
    void OnEnKillfocusRequest();
    void OnCbnSelchangeFeed();
    void OnBnClickedHelp();
    void ButtonPressedTrovilistxRssconfig(LONG row, LONG column, BOOL* result);
    void OnGridRowEvent(LONG row, BOOL* result);
    void OnGridCellEditEnd(LONG row, LONG column, VARIANT* value, BOOL* result);
    void OnGridEvent();

    void EnableDeviceButtons(bool enable);
    void ReadValues();
    void SelectToken();
    void ResizePage();
    void ProcessMessageQue();

    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

    zuk::ExtendedDString m_strFetchedText;
    CNyx_RssFeedView m_rssFeedView;
    CTroviListX m_troviList;
    CButton m_btnImport;
    CButton m_btnExport;
    CButton m_btnRead;
    CButton m_btnApply;
    CString m_strFeedName;
    CComboBox m_cmbFeed;
    CButton m_chkFlash;
    long m_nMinuteCycle = 0;
    CString m_strRequest;
    CString m_strHost;

private:
    void EmptyGrid();
    // The chosen feed place (0..2), or -1 after telling the user it is none.
    int SelectedFeedPosition();
    // The feed's fields into the page and its tokens into the grid, numbered for `position`.
    // `where` names the handler in the log line of a row the grid does not give.
    void ShowFeed(const CNYX_RSSFeedConfig& feed, int position, const char* where);
    void MakeFeed(CNYX_RSSFeedConfig& feed);
    void ShowMessage(UINT stringId);
    // The row's cell of `column` as text; empty when it holds none.
    static CString CellText(IDispatch* row, long column);
    static void SetCell(IDispatch* row, long column, const VARIANT& value);
    static void SetCellColour(IDispatch* row, long column, long colour);
    // A new row at the end, or null.
    IDispatch* AddGridRow();
    bool m_bTesting = false;
};
