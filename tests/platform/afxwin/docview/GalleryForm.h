// A form view of the gallery, from its dialog template.
#pragma once

#include "afxwin/docview/CFormView.h"

class GalleryForm : public CFormView {
    DECLARE_DYNCREATE(GalleryForm)
public:
    GalleryForm();
};
