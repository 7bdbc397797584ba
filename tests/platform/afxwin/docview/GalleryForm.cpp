/*
 * Connects the form's name field with m_strName; pDX decides which way the text moves.
 */
#include "GalleryForm.h"

#include "DocGalleryResource.h"
#include "afxwin/dialogs/CDataExchange.h"

IMPLEMENT_DYNCREATE(GalleryForm, CFormView)

GalleryForm::GalleryForm() : CFormView(IDD_GALLERY_FORM) {}

void GalleryForm::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_FORM_NAME, m_strName);
}
