// What the global and the network variable views share: the interval box and the four buttons
// in a row at the top, the list below with a row per variable found again by its row ID, the
// cyclic refresh on a window timer that keeps the program view's idle disconnection off while
// it succeeds, the progress of a refresh in the status bar, the reset, the language switch and
// the save and copy of the list's rows. A derived view says what differs in its table of
// differences (ids, columns, timer, texts) and reads and shows its own variables.
#pragma once

#include "afx/CString.h"
#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CComboBox.h"
#include "afxwin/controls/CImageList.h"
#include "app/core/NYXAutoRelease.h"
#include "app/ui/controls/CVARDOListCtrl.h"
#include "app/ui/views/CVARDOFormView.h"
#include "app/ui/controls/CVARDOProgressBar.h"

#include <vector>

class CVARDOExportText;
class CVARDOTroviBox;
class IVARDODataTreeRefill;

class CVARDOVariableFormView : public CVARDOFormView {
    DECLARE_DYNAMIC(CVARDOVariableFormView)
public:
    struct Column {
        UINT title;
        int weight;
    };
    // What differs between the two views.
    struct Traits {
        const char* className;
        // What the view lists, in its failure lines: "global" or "network".
        const char* kind;
        UINT readButton, copyButton, saveButton, removeButton;
        UINT_PTR timer;
        UINT progressTitle;
        const Column* columns;
        int columnCount;
        int weightTotal;
        // The list columns that an export writes, with their titles, and the value among them.
        const int* exportColumns;
        const UINT* exportTitles;
        int exportCount;
        int valueColumn;
    };

    ~CVARDOVariableFormView() override;

    // One read of all values: the first fills the list, later ones rewrite its rows.
    virtual int ReadData();
    // Ends the refresh and empties the view.
    virtual int Remove();
    int Initialize() override;
    int CreateTable();
    void InitListCtrl();
    void ResizeListCtrl();
    int EmptyForm();
    int UpdateVariableData();
    // The program view ends the cyclic reading through these two: the timer stopped (the idle
    // check resumed), then the values cleared and the refresh controls disabled.
    virtual bool StopValueTimer();
    virtual bool RemoveValueTimer();
    void RemoveAllData();
    // The texts of a newly loaded language library; 0, with nothing changed, when one lacks.
    int UpdateAllPages(HINSTANCE hInstance);

    CVARDOListCtrl& GetList() { return m_list; }
    CVARDOProgressBar& GetProgressBar() { return m_progress; }
    bool IsRefreshRunning() const { return m_bRefreshRunning; }
    bool IsListFilled() const { return m_bListFilled; }

protected:
    CVARDOVariableFormView(UINT nIDTemplate, const Traits& traits);

    // 0 only when the reading cannot go on; the network view reads the device here.
    virtual int ReadVariable();
    virtual void FillListCtrlWithValues() = 0;
    virtual void UpdateListCtrlWithValues() = 0;
    // The device's collection, on focus; false when the device has none.
    virtual bool TakeCollection() = 0;
    virtual bool HasCollection() const = 0;
    // On focus with an empty list: what a view shows of the collection without asking the unit.
    virtual void ShowWhatWasRead() {}
    // Tells the data tree to show the device's variables again from the model.
    virtual BOOL UpdateDataTree(IVARDODataTreeRefill& tree) = 0;

    // The shared end of a full fill: buttons by rows, the data tree, the list-filled flag.
    void FinishFill(const char* noTreeFailure, const char* treeFailure);
    // Shows the refresh's progress for `count` variables (made when it has no window).
    void StartProgress(int count);
    void StepProgress(int index, int count);
    void EnableExport(BOOL enable, bool withInterval);
    CString Where(const char* operation) const;

    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;
    void OnDraw(CDC*) override {}
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnSetFocus(CWnd* pOldWnd);
    void OnTimer(UINT_PTR nIDEvent);
    void OnDestroy();
    void OnButtonRead();
    void OnButtonCopy();
    void OnButtonSave();
    void OnButtonRemove();
    void OnSelChangeComboUpdate();

    DECLARE_MESSAGE_MAP()

    const Traits& m_traits;
    std::vector<CString> m_intervals;
    NYXAutoRelease<CVARDOTroviBox> m_device;
    // The device whose collection the view shows: a read while disconnected shows the model that
    // was read last, so that device stays alive after the holder above lets it go.
    NYXAutoRelease<CVARDOTroviBox> m_collectionOwner;
    CVARDOListCtrl m_list;
    CVARDOProgressBar m_progress;
    IVARDODataTreeRefill* m_pDataTreeView = nullptr;
    bool m_bRefreshRunning = false;
    bool m_bListFilled = false;
    bool m_bColumnsBuilt = false;

private:
    // Save and copy: one procedure, told the destination.
    void Export(bool toFile);
    void WriteExport(CVARDOExportText& text, const CString& separator, int precision, bool comma, bool all);
    void KillRefreshTimer();
    void Arrange();

    CComboBox m_interval;
    CButton m_btnRead;
    CButton m_btnCopy;
    CButton m_btnSave;
    CButton m_btnRemove;
    CImageList m_headerImages;
};
