// A form view of the gallery, from its dialog template, with its name field exchanged.
#pragma once

#include "afx/CString.h"
#include "afxwin/docview/CFormView.h"

class GalleryForm : public CFormView {
    DECLARE_DYNCREATE(GalleryForm)
public:
    GalleryForm();
    CString m_strName = "Zentrale";

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
