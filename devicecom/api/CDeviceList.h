// The devices one search found, one entry per MAC address.
#pragma once

#include "com/CComCoClass.h"
#include "com/CComObjectRootEx.h"
#include "com/CComPtr.h"
#include "devicecom/typelib/VardoApiInterfaces.h"

#include <vector>

class CDeviceInfo;

class CDeviceList : public IDispatchImpl<IDeviceList, &IID_IDeviceList, &LIBID_VARDOINTERFACELib>,
                    public CComObjectRootEx<CComMultiThreadModel>,
                    public CComCoClass<CDeviceList, &CLSID_DeviceList> {
public:
    BEGIN_COM_MAP(CDeviceList)
    COM_INTERFACE_ENTRY(IDeviceList)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    STDMETHOD(get_Count)(VARIANT* pVal) override;
    STDMETHOD(GetDeviceAt)(VARIANT pos, IDeviceInfo** pVal) override;
    STDMETHOD(AddDevice)(IDeviceInfo* pDevice, VARIANT* pResult) override;
    STDMETHOD(ResetList)(VARIANT* bResult) override;

    // Whether AddDevice would keep the device within `limit` entries: its MAC is listed already
    // (the entry is updated), or there is room.
    bool HasRoomFor(const CDeviceInfo& device, std::size_t limit) const;

private:
    std::vector<CComPtr<IDeviceInfo>> m_devices;
};
