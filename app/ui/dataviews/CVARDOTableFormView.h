// The measured-data table of the right-hand tab pane: one folder tab per program of the device
// last read, and for the shown program a time and a value column per channel with data, one row
// per sample index. It can instead show a single channel picked in the data tree. The channels
// belong to the device model, which a read-out or a removal may replace at any time: the table
// keeps their IDs only and finds each channel again through the workspace whenever it needs it.
// Escape on the read animation stops the running read (ReadStop).
#pragma once

#include "afx/COleDateTime.h"
#include "afx/CString.h"
#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CDateTimeCtrl.h"
#include "afxwin/controls/CImageList.h"
#include "afxwin/controls/CStatic.h"
#include "app/core/NYXAutoRelease.h"
#include "app/ui/controls/CClrButton.h"
#include "app/ui/controls/CVARDOFolderTabCtrl.h"
#include "app/ui/views/CVARDOFormView.h"
#include "app/ui/framework/IVARDOReadStop.h"

#include <atomic>
#include <map>
#include <memory>
#include <vector>

class CVARDOChannel;
class CVARDOExportFormatDlg;
class CVARDOExportText;
class CVARDOListCtrl;
class CVARDOTroviBox;

class CVARDOTableFormView : public CVARDOFormView, public IVARDOReadStop {
    DECLARE_DYNCREATE(CVARDOTableFormView)
public:
    CVARDOTableFormView();
    ~CVARDOTableFormView() override;

    // Asks for the start time and reads; TRUE when the user confirmed.
    virtual BOOL ReadDataFromDataTree();
    // Reads the connected device's measured data from the start time and shows its first
    // program; TRUE also when the read was stopped.
    virtual BOOL ReadData();
    // Sets the stop flag of the running read, which ends at its next check; 1, or 0 after an
    // exception (logged).
    int ReadStop() override;
    // Empties the table and resets the buttons; the folder tabs stay.
    virtual BOOL Remove();
    // Deletes every row and column and forgets the shown channels.
    virtual void RemoveAllData();
    // Shows the single channel with this ID.
    virtual void AddChannel(const CString& channelId);
    // The texts of a newly loaded language library; FALSE, with nothing changed, when one lacks.
    virtual BOOL UpdateAllPages(HINSTANCE hInstance);
    BOOL ViewProgramWithId(const CString& programId);
    BOOL InitTabCtrl();
    BOOL InitListCtrlWithProgramWithId(const CString& programId);
    BOOL FillListCtrlWithValues();
    void SetColumnProperties();
    void CheckButtonsStatus();
    BOOL CreateTable();

    BOOL IsReadStopped() const { return m_bReadStop; }
    CVARDOListCtrl* GetTable() const { return m_pTable.get(); }
    CVARDOFolderTabCtrl& GetFolderTabs() { return m_tabs; }
    const COleDateTime& GetStartTime() const { return m_StartTime; }
    // The IDs of the channels of the shown program that hold no data, in their order.
    const std::vector<CString>& GetChannelsWithoutData() const { return m_noData; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;
    void OnDraw(CDC*) override {}

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnSetFocus(CWnd* pOldWnd);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnDestroy();
    void OnButtonRead();
    void OnButtonCopy();
    void OnButtonSave();
    void OnButtonRemove();
    void OnButtonNoData();
    void OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnGetCellText(NMHDR* pNMHDR, LRESULT* pResult);
    void OnSelectedProgram(NMHDR* pNMHDR, LRESULT* pResult);
    void OnCloseUpStartTime(NMHDR* pNMHDR, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

    // Set from the read animation's Escape, cleared before each read; the flash read checks it.
    // An atomic word: the animation's Escape may come from another thread than the read's.
    std::atomic<BOOL> m_bReadStop{FALSE};

private:
    // The channel with the ID, found again in the model; null once the model has dropped it.
    CVARDOChannel* FindChannel(const CString& channelId) const;
    CString CellText(int row, int column) const;
    void InsertColumn(int column, const CString& heading, int width, BOOL& inserted);
    void SetNoDataButton(bool enabled);
    void PlaceIntoPlaceholder(CWnd& window, UINT placeholder);
    void Arrange();
    // The rows, then the shown channels, channel by channel, with waiting messages handled
    // between; a channel no longer in the model leaves the view. The cells are asked as shown.
    BOOL FillRows();
    BOOL FillColumns();
    // Save ("Speichern") and copy ("Kopieren"): one procedure, told the destination.
    void Export(bool toFile);
    // The chosen lines into the text; false (logged) when a shown channel has left the model.
    bool WriteExport(CVARDOExportText& text, const CVARDOExportFormatDlg& format, const char* where);
    CString DateTimeHeading() const;

    CButton m_btnRead;
    CButton m_btnCopy;
    CButton m_btnSave;
    CButton m_btnRemove;
    CClrButton m_btnNoData;
    COleDateTime m_StartTime;
    CDateTimeCtrl m_startTime;
    CStatic m_tabsPlace;
    CStatic m_listPlace;
    CVARDOFolderTabCtrl m_tabs;
    std::unique_ptr<CVARDOListCtrl> m_pTable;
    CImageList m_headerImages;
    NYXAutoRelease<CVARDOTroviBox> m_device;
    int m_nRowCount = 0;
    CString m_strDeviceId;
    // Value column → channel ID.
    std::map<int, CString> m_columns;
    std::vector<CString> m_noData;
};
