// The assistant's page of the device's two log-in passwords (template 510, "Kennwort"): a
// ticked pair of edits sends its new password to the device on apply, and the record keeps it,
// enciphered, once the device accepted it. The plain texts live only in the edits and the
// members; no stored password is ever shown.
#pragma once

#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CEdit.h"
#include "app/ui/assistant/CVARDOAssistantDevicePage.h"

class CVARDOGuestPassword;
class CVARDOPassword;

class CVARDOEditPasswordPropPage : public CVARDOAssistantDevicePage {
    DECLARE_DYNCREATE(CVARDOEditPasswordPropPage)
public:
    CVARDOEditPasswordPropPage();

    BOOL GetChangedStatus() override;
    BOOL ApplyPageProperty() override;

    CString m_strPassword;
    CString m_strPasswordRepeat;
    CString m_strGuestPassword;
    CString m_strGuestPasswordRepeat;
    CVARDOPassword* m_pPassword = nullptr;
    CVARDOGuestPassword* m_pGuestPassword = nullptr;
    CEdit m_editPassword;
    CEdit m_editPasswordRepeat;
    CEdit m_editGuestPassword;
    CEdit m_editGuestPasswordRepeat;
    CButton m_checkNewPassword;
    CButton m_checkNewGuestPassword;

protected:
    BOOL Initialize() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void AnchorControls() override;
    const char* InitializeFailureText() const override { return "Failed to initialise dialog"; }
    // Both pairs must match exactly before the page is left.
    bool PassesCheck() override;
    void OnChangeEditPassword();
    void OnChangeEditPasswordRepeat();
    void OnChangeEditGuestPassword();
    void OnChangeEditGuestPasswordRepeat();
    void OnCheckNewPassword();
    void OnCheckNewGuestPassword();
    DECLARE_MESSAGE_MAP()

private:
    // One pair of the apply: what it takes from the page and sends.
    struct Pair;
    // False when the pair was not applied (mismatch, a switch-off declined, a refusal).
    bool ApplyPair(const Pair& pair, bool& refused);
    void ReadEdits();
    void EnablePair(CButton& check, CEdit& first, CEdit& second);
};
