// A building of a project: a postal address, whether its node is expanded in the tree views,
// and its devices (routers) in the order they were added, each pair holding one reference. The
// lookups and removals by ID reach one level into the routers' sub-device collections.
#pragma once

#include "app/core/NYXAutoRelease.h"
#include "app/model/CVARDOElement.h"
#include "app/records/CVARDOXml.h"

#include "zukcommon/CXmlBool.h"

#include <list>
#include <utility>

class CVARDOTroviBox;

class CVARDOBuilding : public CVARDOElement {
public:
    using Device = NYXAutoRelease<CVARDOTroviBox>;

    CVARDOBuilding() = default;
    ~CVARDOBuilding() override;

    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    bool streamElement(std::ostream& stream, std::string tag, int indent) const override;

    CString GetTown() const { return CVARDOXml::Text(m_town); }
    void SetTown(CString text) { CVARDOXml::Store(m_town, text); }
    CString GetStreet() const { return CVARDOXml::Text(m_street); }
    void SetStreet(CString text) { CVARDOXml::Store(m_street, text); }
    CString GetState() const { return CVARDOXml::Text(m_state); }
    void SetState(CString text) { CVARDOXml::Store(m_state, text); }
    CString GetPostcode() const { return CVARDOXml::Text(m_postcode); }
    void SetPostcode(CString text) { CVARDOXml::Store(m_postcode, text); }
    CString GetCountry() const { return CVARDOXml::Text(m_country); }
    void SetCountry(CString text) { CVARDOXml::Store(m_country, text); }
    bool IsExpanded() const { return m_expanded; }
    void SetExpanded(bool expanded) { m_expanded = expanded; }

    // False for an empty holder or an empty device ID; the same device may be added twice.
    bool AddDevice(const Device& device);
    Device GetDeviceWithPos(const int& pos) const;
    // The device's own ID without regard to case, else a device directly below it (exact ID).
    Device GetDeviceWithId(const CString& id) const;
    Device GetDeviceWithMac(const CString& mac) const;
    // The first device of that MAC address; devices below routers are not searched.
    bool RemoveTroviboxWithMac(const CString& mac);
    bool RemoveDeviceWithId(const CString& id);
    zuk::CXmlHandler* GetChannelWithId(const CString& id) const;
    bool RemoveAllDevices();
    // Devices whose type is "DEVICE_ROUTER" without regard to case.
    int GetCountDeviceRouter() const;
    // Whether it has one, stopping at the first.
    bool HasDeviceRouter() const;

private:
    using Entry = std::pair<CString, Device>;
    static const CVARDOXmlField<CVARDOBuilding> kFields[6];

    template <class Match> const Entry* FirstEntry(Match&& match) const;

    zuk::CXmlString m_town;
    zuk::CXmlString m_street;
    zuk::CXmlString m_state;
    zuk::CXmlString m_postcode;
    zuk::CXmlString m_country;
    zuk::CXmlBool m_expanded;
    std::list<Entry> m_devices;
};
