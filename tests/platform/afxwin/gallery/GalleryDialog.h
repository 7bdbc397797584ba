// The gallery's dialog: built from template IDD_GALLERY, it records the notifications that
// reach its handlers through the message map.
#pragma once

#include "afxwin/window/CWnd.h"

#include <string>
#include <vector>

class GalleryDialog : public CWnd {
public:
    BOOL Create(CWnd* parent);
    std::vector<std::string> events;

protected:
    void OnPush();
    void OnCheck();
    void OnRadio(UINT id);
    void OnEditChange();
    void OnComboChange();
    void OnOK();

    DECLARE_MESSAGE_MAP()
};
