#include "app/ui/frame/CVARDOZoomComboBox.h"

#include "app/core/Guard.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/MainObjects.h"

#include <cstdlib>
#include <cstring>

namespace {

// Top to bottom; the frame selects "100%" at start.
constexpr const char* kZoomTexts[] = {"50%", "75%", "100%", "125%", "150%", "175%", "200%"};

} // namespace

BEGIN_MESSAGE_MAP(CVARDOZoomComboBox, CComboBox)
ON_WM_CREATE()
ON_CONTROL_REFLECT(CBN_SELCHANGE, OnSelchange)
END_MESSAGE_MAP()

BOOL CVARDOZoomComboBox::Initialize() {
    return vardo::Guarded("CVARDOZoomComboBox::Initialize", FALSE, [&]() -> BOOL {
        return vardo::FindMainObjects("CVARDOZoomComboBox", m_pApp, m_pDoc, m_pView);
    });
}

int CVARDOZoomComboBox::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return vardo::Guarded("CVARDOZoomComboBox::OnCreate", -1, [&]() -> int {
        if (CComboBox::OnCreate(lpCreateStruct) == -1)
            return -1;
        if (!CreateFont(m_nFontHeight, m_nFontWeight, m_strFaceName)) {
            vardo::LogFailure("CVARDOZoomComboBox::OnCreate - Failed to create font for combo box");
            return -1;
        }
        m_zoomTexts.RemoveAll();
        for (const char* text : kZoomTexts)
            m_zoomTexts.Add(text);
        for (int index = 0; index < m_zoomTexts.GetSize(); ++index)
            InsertZoomText(index, m_zoomTexts.GetAt(index));
        return 0;
    });
}

void CVARDOZoomComboBox::InsertZoomText(int index, const CString& text) {
    if (text.IsEmpty())
        return;
    const int existing = FindStringExact(-1, text);
    if (existing >= 0) {
        DeleteString(existing);
        if (existing < index)
            --index;
    }
    InsertString(index, text);
}

BOOL CVARDOZoomComboBox::CreateFont(int nHeight, int nWeight, const CString& faceName) {
    return vardo::Guarded("CVARDOZoomComboBox::CreateFont", FALSE, [&]() -> BOOL {
        LOGFONT logFont = {};
        logFont.lfHeight = nHeight;
        logFont.lfWeight = nWeight;
        std::strncpy(logFont.lfFaceName, faceName, LF_FACESIZE - 1);
        m_font.DeleteObject();
        if (!m_font.CreateFontIndirect(&logFont)) {
            vardo::LogFailure("CVARDOZoomComboBox::CreateFont - Failed to create font for zoom combo box");
            return FALSE;
        }
        SetFont(&m_font, TRUE);
        return TRUE;
    });
}

void CVARDOZoomComboBox::OnSelchange() {
    OnChangeZoom();
}

BOOL CVARDOZoomComboBox::OnChangeZoom() {
    return vardo::Guarded("CVARDOZoomComboBox::OnChangeZoom", FALSE, [&]() -> BOOL {
        if (m_pView == nullptr && !Initialize()) {
            vardo::LogFailure("CVARDOZoomComboBox::OnChangeZoom - Failed to initialize zoom combo box");
            return FALSE;
        }
        const int selection = GetCurSel();
        if (selection < 0 || selection >= GetCount() || selection >= m_zoomTexts.GetSize())
            return TRUE;
        const CString& text = m_zoomTexts.GetAt(selection);
        const int percent = text.Find('%');
        const CString number = percent >= 0 ? text.Left(percent) : CString();
        if (!number.IsEmpty())
            m_pView->OnZoom(std::atoi(number) * 10);
        return TRUE;
    });
}
