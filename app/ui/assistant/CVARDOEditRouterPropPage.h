// The assistant's page of the device's router settings (template 529, "Router"): whether the
// device is a Modbus slave on the network side with its port, and on its RS-485 bus with the
// bus speed, and the bus parity. The port and the speed count only while their box is ticked;
// unticked, the device's values stay and go back to it.
#pragma once

#include "afx/CStringArray.h"
#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CComboBox.h"
#include "app/device/CVARDORouterExchange.h"
#include "app/ui/assistant/CVARDOAssistantDevicePage.h"
#include "app/ui/controls/CVARDOTroviEdit.h"
#include "app/ui/pages/config/CVARDORouterControls.h"

#include <functional>

class CVARDORouter;

class CVARDOEditRouterPropPage : public CVARDOAssistantDevicePage {
    DECLARE_DYNCREATE(CVARDOEditRouterPropPage)
public:
    CVARDOEditRouterPropPage();

    BOOL GetChangedStatus() override;
    BOOL ApplyPageProperty() override;

    BOOL m_bUdpSlave = FALSE;
    CString m_strPort;
    BOOL m_bRS485Slave = FALSE;
    CString m_strSpeed;
    CStringArray m_speedNames;
    CVARDORouter* m_pRouter = nullptr;

    CButton m_checkUdpSlave;
    CVARDOTroviEdit m_editPort;
    CButton m_checkRS485Slave;
    CComboBox m_comboSpeed;

protected:
    BOOL Initialize() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    bool PassesCheck() override { return m_pRouter != nullptr; }
    void ClearLists() override;
    void OnCheckUdpSlave();
    void OnCheckRS485Slave();
    void OnSelchangeSpeed();
    void OnChangePort();
    DECLARE_MESSAGE_MAP()

private:
    // The settings as the device gave them, which the page's fields are laid over on apply.
    CVARDORouterExchange::Settings m_asRead;
    const CVARDORouterControls m_controls{*this};
    // The page's fields into `router`, the binding's with its own.
    void StoreFields(CVARDORouter& router) const;
    void ShowRecord();
    void SelectSpeed();
    // A slave box clicked, under `handler`'s guard: its state into `flag`, which enables the
    // control of its `value`, then `follow` and "Übernehmen" refreshed.
    void TakeSlaveBox(const char* handler, const CButton& box, BOOL& flag, CWnd& value,
                      const std::function<void()>& follow);
};
