#include "devicecom/api/CDeviceList.h"

#include "devicecom/api/CDeviceInfo.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"

#include <algorithm>

using QXL_VARDO::LogLine;
using zuk::CMonitor;

STDMETHODIMP CDeviceList::get_Count(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write<std::int32_t>(pVal, static_cast<std::int32_t>(m_devices.size()));
    return S_OK;
}

STDMETHODIMP CDeviceList::GetDeviceAt(VARIANT pos, IDeviceInfo** pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = nullptr;
    const LONG index = pos.lVal;
    if (index < 0 || static_cast<std::size_t>(index) >= m_devices.size()) {
        LogLine(CMonitor::Error, "CDeviceList::GetDeviceAt - invalid index");
        return E_FAIL;
    }
    *pVal = m_devices[static_cast<std::size_t>(index)];
    (*pVal)->AddRef();
    return S_OK;
}

STDMETHODIMP CDeviceList::AddDevice(IDeviceInfo* pDevice, VARIANT* pResult) {
    if (pResult == nullptr)
        return E_POINTER;
    CVariantArg::Write<bool>(pResult, false);
    if (pDevice == nullptr)
        return S_OK;
    CDeviceInfo* device = CDeviceInfo::FromInterface(pDevice);
    if (device == nullptr)
        return E_INVALIDARG;
    try {
        for (const CComPtr<IDeviceInfo>& entry : m_devices) {
            CDeviceInfo* known = CDeviceInfo::FromInterface(entry);
            if (known->MacText() == device->MacText()) {
                LogLine(QXL_VARDO::CMonitor::Notice,
                        "CDeviceList::AddDevice - device with same MAC already exists - update existing");
                known->CopyFrom(*device);
                CVariantArg::Write<bool>(pResult, true);
                return S_OK;
            }
        }
        m_devices.emplace_back(pDevice);
        CVariantArg::Write<bool>(pResult, true);
    } catch (...) {
        LogLine(CMonitor::Error, "CDeviceList::AddDevice - exception");
    }
    return S_OK;
}

bool CDeviceList::HasRoomFor(const CDeviceInfo& device, std::size_t limit) const {
    return m_devices.size() < limit ||
           std::any_of(m_devices.begin(), m_devices.end(), [&device](const CComPtr<IDeviceInfo>& entry) {
               return CDeviceInfo::FromInterface(entry)->MacText() == device.MacText();
           });
}

STDMETHODIMP CDeviceList::ResetList(VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    m_devices.clear();
    CVariantArg::Write<bool>(bResult, true);
    return S_OK;
}
