// The chart view of the right-hand tab pane: a row of buttons (view, copy, save, reset), the
// chart of the shown channels and, right of it, the list of those channels with their colours;
// a click in the list picks the channel whose values the chart reads out. Channels come from
// the data tree (its command or a drop). The view keeps channel IDs only; the chart finds each
// channel again through the workspace. What the rest of the program asks of it is virtual, so
// that tests put a recording view in its place.
#pragma once

#include "afx/CString.h"
#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CStatic.h"
#include "app/ui/dataviews/CVARDODropTargetContainer.h"
#include "app/ui/dataviews/CVARDOGraphicCtrl.h"
#include "app/ui/views/CVARDOFormView.h"

#include <memory>
#include <set>
#include <string>

class CBitmap;
class CPalette;
class CVARDOChannel;
class CVARDOListCtrl;

class CVARDOGraphicFormView : public CVARDOFormView {
    DECLARE_DYNCREATE(CVARDOGraphicFormView)
public:
    CVARDOGraphicFormView();
    ~CVARDOGraphicFormView() override;

    // The row's colours and the chart again after the channel's properties changed.
    virtual BOOL InvalidateChannel(const CString& channelId);
    // Shows the channel: a row in the list, a curve in the chart, and it becomes the read-out
    // channel. A channel of a type the chart never shows, or not in the workspace, is ignored.
    virtual void AddChannel(const CString& channelId);
    // Empties list and chart; the buttons are disabled.
    virtual BOOL Remove();
    // Sets *pAccepted to 1 when the channel can be dropped here: one of a shown type, with
    // samples, not shown yet; else 0.
    virtual void CheckObjectId(const CString& channelId, int* pAccepted);
    // The chart computed and drawn again at once.
    virtual void ViewGraphic();
    // Empties the view before new data is read.
    virtual BOOL RemoveForm();
    // The texts of a newly loaded language library; FALSE, with nothing changed, when one lacks.
    virtual BOOL UpdateAllPages(HINSTANCE hInstance);

    BOOL Initialize() override;
    // The four buttons enabled exactly while a channel is shown.
    void EnableButtons();
    CVARDOGraphicCtrl& GetChart() { return m_chart; }
    CVARDOListCtrl* GetChannelList() const { return m_pList.get(); }
    // The part of the client area that copy and save capture: below the buttons, full width.
    CRect GetCaptureRect();
    // The capture as one block: BITMAPINFOHEADER, colour table, rows bottom up; null on failure.
    HGLOBAL GetGraphicHandleDIB();
    static HGLOBAL DDBToDIB(CBitmap& bitmap, DWORD compression, CPalette* pPalette);
    // The block as a .bmp file, through a new file renamed over the target only when written
    // whole; FALSE, after a message naming the file, when it could not be.
    BOOL WriteDIB(const CString& path, HGLOBAL dib);
    // Writes `dib` to `path` and frees it.
    void SaveToBitmap(const CString& path, HGLOBAL dib);

protected:
    void OnDraw(CDC*) override {}
    void OnInitialUpdate() override;
    void DoDataExchange(CDataExchange* pDX) override;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnSetFocus(CWnd* pOldWnd);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnButtonView();
    void OnButtonCopy();
    void OnButtonSave();
    void OnButtonRemove();
    void OnClickChannel(NMHDR* pNMHDR, LRESULT* pResult);
    void OnRButtonClick(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    // The channel of the ID in its device, when it is one the chart may show; else null.
    CVARDOChannel* FindShowableChannel(const CString& channelId) const;
    BOOL CreateTable();
    void Arrange();
    // The height of the view button, which the layout and the capture start below.
    int ButtonHeight();
    void InitColumns();
    void RedrawChart();
    // The capture area copied into a bitmap compatible with the view.
    bool CaptureChart(CBitmap& bitmap);

    CButton m_btnView;
    CButton m_btnCopy;
    CButton m_btnSave;
    CButton m_btnRemove;
    CStatic m_frame;
    std::unique_ptr<CVARDOListCtrl> m_pList;
    CVARDOGraphicCtrl m_chart{this};
    CVARDODropTargetContainer m_dropTarget;
    // The IDs shown since the last emptying, compared as the list compares them.
    std::set<std::string> m_shown;
    bool m_bColumnsCreated = false;
};
