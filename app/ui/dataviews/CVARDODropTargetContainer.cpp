#include "app/ui/dataviews/CVARDODropTargetContainer.h"

#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/ui/views/IVARDOViewsFrame.h"
#include "app/ui/dataviews/CVARDOGraphicFormView.h"
#include "app/ui/views/CVARDOWorkSpaceView.h"

#include "afxwin/gdi/GlobalMemory.h"

#include <cstring>

CVARDODropTargetContainer::CVARDODropTargetContainer() {
    Initialize();
}

BOOL CVARDODropTargetContainer::Initialize() {
    return vardo::Guarded("CVARDODropTargetContainer::Initialize", FALSE, [&]() -> BOOL {
        m_bAccepted = FALSE;
        return vardo::Kept(m_pApp, IVARDOApplication::Running(), "CVARDODropTargetContainer::Initialize",
                           "Failed to get main application") &&
               vardo::Kept(m_pMainFrame, IVARDOViewsFrame::Of(m_pApp->MainFrame()),
                           "CVARDODropTargetContainer::Initialize", "Failed to get main frame");
    });
}

CString CVARDODropTargetContainer::ReadDraggedText(COleDataObject* pDataObject) {
    CString text;
    FORMATETC format{};
    pDataObject->BeginEnumFormats();
    while (pDataObject->GetNextFormat(&format)) {
        if (format.cfFormat != CF_TEXT || !pDataObject->IsDataAvailable(CF_TEXT))
            continue;
        FORMATETC wanted{CF_TEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
        HGLOBAL data = pDataObject->GetGlobalData(CF_TEXT, &wanted);
        if (data == nullptr)
            continue;
        if (const auto* bytes = static_cast<const char*>(::GlobalLock(data))) {
            // Only up to the end of the block, should it hold no terminating zero.
            const size_t size = ::GlobalSize(data);
            text = CString(bytes, static_cast<int>(strnlen(bytes, size)));
            ::GlobalUnlock(data);
        }
        ::GlobalFree(data);
    }
    return text;
}

DROPEFFECT CVARDODropTargetContainer::OnDragEnter(CWnd*, COleDataObject* pDataObject, DWORD, CPoint) {
    return vardo::Guarded("CVARDODropTargetContainer::OnDragEnter", DROPEFFECT(DROPEFFECT_NONE), [&]() -> DROPEFFECT {
        if (pDataObject == nullptr)
            return DROPEFFECT_NONE;
        m_strDragText = ReadDraggedText(pDataObject);
        if (m_strDragText.IsEmpty())
            return DROPEFFECT_NONE;
        CVARDOWorkSpaceView* workspace = m_pMainFrame != nullptr ? m_pMainFrame->GetWorkSpaceView() : nullptr;
        if (workspace == nullptr || workspace->GetTabWnd() == nullptr) {
            vardo::LogFailure("CVARDODropTargetContainer::OnDragEnter - Failed to get workspace view");
            return DROPEFFECT_NONE;
        }
        m_nDragSource = workspace->GetTabWnd()->GetActiveTabIndex();
        if (m_nDragSource == kDataTree) {
            if (Initialize()) {
                const int tab = m_pMainFrame->ActiveMainTab();
                CVARDOGraphicFormView* chart = m_pMainFrame->GetGraphicFormView();
                if (tab == IVARDOMainFrame::GraphicTab && chart != nullptr)
                    chart->CheckObjectId(m_strDragText, &m_bAccepted);
            }
        } else if (m_nDragSource == kNetworkTree) {
            if (m_pManagerView != nullptr && m_pManagerView->IsDeviceConnected()) {
                Initialize();
                m_pManagerView->CheckTroviBoxId(m_strDragText, &m_bAccepted);
            }
        }
        return DROPEFFECT_NONE; // the effect follows in OnDragOver
    });
}

DROPEFFECT CVARDODropTargetContainer::OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint point) {
    return m_rectDrop.PtInRect(point) && m_bAccepted ? DROPEFFECT_LINK : DROPEFFECT_NONE;
}

void CVARDODropTargetContainer::OnDragLeave(CWnd*) {
    Initialize();
}

BOOL CVARDODropTargetContainer::OnDrop(CWnd*, COleDataObject*, DROPEFFECT, CPoint point) {
    return vardo::Guarded("CVARDODropTargetContainer::OnDrop", FALSE, [&]() -> BOOL {
        if (m_rectDrop.PtInRect(point)) {
            if (m_nDragSource == kDataTree) {
                if (CVARDOGraphicFormView* chart =
                        m_pMainFrame != nullptr ? m_pMainFrame->GetGraphicFormView() : nullptr)
                    chart->AddChannel(m_strDragText);
            } else if (m_nDragSource == kNetworkTree && m_pManagerView != nullptr &&
                       m_pManagerView->IsDeviceConnected()) {
                m_pManagerView->AddDevice(m_strDragText);
            }
        }
        Initialize();
        return TRUE;
    });
}
