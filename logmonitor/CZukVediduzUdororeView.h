// The monitor's view: a read-only rich edit without word wrap, in one font and colour, that
// takes the document's pending lines over at every update and inserts them at the top, keeping
// its text within the buffer size. A selection freezes it until the selection is gone.
#pragma once

#include "afxwin/docview/CRichEditView.h"
#include "afxwin/gdi/GdiTypes.h"

#include <atomic>

class CZukVediduzUdororeDoc;

class CZukVediduzUdororeView : public CRichEditView {
    DECLARE_DYNCREATE(CZukVediduzUdororeView)
public:
    // The font the view shows its text in, as the profile keeps it.
    struct FontSettings {
        CString face = "arial";
        int size = 10; // points
        COLORREF color = RGB(0, 0, 128);
        int italic = 0;
        int bold = 0;
    };
    static FontSettings NormalFont();
    // The settings a font dialog's choice gives, on a screen of `pixelsPerInch`.
    static FontSettings FromChosenFont(const LOGFONT& font, COLORREF color, int pixelsPerInch);
    // The rich edit's character height for `points` on that screen, in twips.
    static LONG TwipsOf(int points, int pixelsPerInch);

    CZukVediduzUdororeDoc* GetDocument() const;
    const FontSettings& Font() const { return m_font; }

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnInitialUpdate() override;

protected:
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

    void OnDestroy();
    void OnCopyAll();
    void OnEditCopy();
    void OnFileSave();
    void OnFileSaveAs();
    void OnChooseFont();
    void OnNormalFont();
    void OnLevelChanged();
    void OnShowSwitch(UINT nID);
    void OnUpdateShowSwitch(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    void ApplyFont();
    int PixelsPerInch();
    CString WholeText();
    void CopyToClipboard(const CString& text);
    std::atomic<int>* SwitchOf(UINT nID) const;

    FontSettings m_font;
};
