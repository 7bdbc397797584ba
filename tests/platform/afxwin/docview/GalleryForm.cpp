#include "GalleryForm.h"

#include "DocGalleryResource.h"

IMPLEMENT_DYNCREATE(GalleryForm, CFormView)

GalleryForm::GalleryForm() : CFormView(IDD_GALLERY_FORM) {}
