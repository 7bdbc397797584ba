// Ids of the document gallery's resources; the class library's own ids come with the
// frame's codes.
#pragma once

#include "afxwin/docview/DocViewCodes.h"

#define IDR_MAINFRAME 128
#define ID_TEST_VIEW 32771
#define ID_TEST_DOC 32772
#define ID_TEST_APP 32773
#define ID_TEST_SHARED 32774
#define ID_TEST_UNHANDLED 32775
#define ID_ZOOM 32776
#define ID_INDICATOR_COUNT 32777
#define IDC_ZOOM_COMBO 1001
#define IDC_PROGRESS 1002
#define IDR_RECENT_POPUP 130
#define IDD_GALLERY_FORM 131
#define IDC_FORM_LABEL 1003
#define IDC_FORM_NAME 1004
#define IDC_FORM_APPLY 1005
