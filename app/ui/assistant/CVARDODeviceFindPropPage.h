// The assistant's device search page (template 496, "Suchen"): the name control's button
// searches the local network for devices, the list shows every answer, and the row the user
// picks becomes the assistant's device. In the quick path a name and an address typed by hand
// stand for a device. "Weiter >" appends the device page; a building's device with the chosen
// MAC address takes the place of the found one, and the device joins a picked building only at
// the assistant's finish.
#pragma once

#include "afxwin/controls/CStatic.h"
#include "app/ui/assistant/CVARDOAssistantStepPage.h"
#include "app/ui/controls/CVARDOIPAddressCtrl.h"
#include "app/ui/controls/CVARDOListCtrl.h"
#include "app/ui/controls/CVARDOMultiCtrl.h"
#include "app/ui/framework/CVARDOColumnShares.h"

#include <map>

class CVARDODeviceFindPropPage : public CVARDOAssistantStepPage {
    DECLARE_DYNCREATE(CVARDODeviceFindPropPage)
public:
    CVARDODeviceFindPropPage();

    BOOL CheckPageData();
    BOOL GetChangedStatus() override;
    BOOL ApplyPageProperty();
    void OnUpdateEditField();
    BOOL FindDevices();

    std::map<CString, NYXAutoRelease<CVARDOTroviBox>> m_foundDevices;
    CString m_strAppliedName;
    // The device this page put into the assistant's building, empty when none.
    CString m_strAddedDeviceId;
    CString m_strAppliedAddress;
    CVARDOListCtrl m_deviceList;
    // What the list's headings and values need, kept from one resize to the next.
    CVARDOColumnShares m_columnShares;
    CStatic m_listPlace;
    CVARDOMultiCtrl m_name;
    CVARDOIPAddressCtrl m_address;

    // Column weights of the list, out of 55.
    static constexpr int kWeights[] = {5, 10, 10, 10, 10, 10};
    static constexpr int kWeightSum = 55;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    BOOL Initialize();
    BOOL AddAnchors();
    void InitListCtrl();
    void ResizeListCtrl();
    void FillListCtrl();
    BOOL AddDevice(const NYXAutoRelease<CVARDOTroviBox>& device);
    BOOL SelectDevice();
    BOOL DeselectAllDevices();
    BOOL RemoveAllDevices();
    void OnButtonDeviceName();
    void OnSelChangeDeviceName();
    void OnChangeEditName();
    void OnChangeEditIPAddress();
    void OnClickDeviceList(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDblClkDeviceList(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    // A device of the answer at `index` into the table and the list; false ends the search.
    bool TakeAnswer(IDeviceList& list, int index);
    void OnListClick(NMHDR* pNMHDR, LRESULT* pResult);
    // Shows the chosen device's name and active IP and hands the device to the assistant.
    bool ShowChosenDevice(const NYXAutoRelease<CVARDOTroviBox>& device);
    // The detailed path: a building's device with the chosen MAC address replaces the found one.
    void PlaceChosenDeviceInBuilding();
    void WithdrawAddedDevice();
    // The typed name and address as a device of its own (quick path, no row chosen).
    BOOL ChooseTypedDevice();
    bool AppendDevicePage();
    // Drops the connection and the pages after this one when the device page shows another device.
    bool CutChainForOtherDevice();
};
