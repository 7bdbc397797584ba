// The devices below a router (element SUBNETWORK of the router), keyed by device ID in
// case-sensitive text order; each entry holds one reference to its device. The parent ID is the
// router's ID: written as PARENTID and given to the devices read.
#pragma once

#include "app/core/NYXAutoRelease.h"

#include "afx/CString.h"
#include "zukcommon/CXmlHandler.h"

#include <map>

class CVARDOTroviBox;

class CVARDOSubTroviboxCollection : public zuk::CXmlHandler {
public:
    CVARDOSubTroviboxCollection();
    ~CVARDOSubTroviboxCollection() override;

    bool Initialize();
    void SetParentId(const CString& id) { m_parentId = id; }

    // DEVICE_ROUTER and TROVIBOX create a device under the element's ID; anything else is skipped.
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    bool streamElement(std::ostream& stream, std::string tag, int indent) const override;

    bool RemoveAllDevices();
    // Stores the device under `id`; an entry under the same ID is replaced.
    void SetDevice(const CString& id, const NYXAutoRelease<CVARDOTroviBox>& device);
    int GetCountDevices() const { return static_cast<int>(m_devices.size()); }
    // Exact key.
    NYXAutoRelease<CVARDOTroviBox> GetDeviceWithId(const CString& id) const;
    bool RemoveDeviceWithId(const CString& id);
    // MAC address and network ID compared without regard to case, first in key order.
    NYXAutoRelease<CVARDOTroviBox> GetDeviceWithMac(const CString& mac) const;
    NYXAutoRelease<CVARDOTroviBox> GetDeviceWithNetworkId(const CString& networkId) const;
    // Every device of that MAC address, at every depth below.
    bool RemoveDeviceWithMac(const CString& mac);
    // `visit` with every entry in key order (an entry's holder may be empty).
    template <class Visit> void ForEachDevice(Visit&& visit) const {
        for (const auto& entry : m_devices)
            visit(entry.second);
    }

private:
    struct TextOrder {
        bool operator()(const CString& a, const CString& b) const { return a.Compare(b) < 0; }
    };
    using Devices = std::map<CString, NYXAutoRelease<CVARDOTroviBox>, TextOrder>;

    template <class Match> NYXAutoRelease<CVARDOTroviBox> FirstDevice(Match&& match) const;

    Devices m_devices;
    CString m_parentId;
};
