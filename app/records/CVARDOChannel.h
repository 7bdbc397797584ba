// One data point of a device as the program offers it to users and to its OPC server: a program
// entry's value, a network variable or a relay. It may hold sub-channels (the single values of a
// reading that delivers several) and the series read from the device's data memory; it owns
// both. It writes itself as a BrowseElement of the OPC server configuration and reads nothing.
#pragma once

#include "app/records/CVARDOData.h"
#include "app/records/CVARDOOwnedMap.h"
#include "app/records/CVARDOXml.h"

#include "win/WinTypes.h"
#include "zukcommon/CXmlBool.h"
#include "zukcommon/CXmlLong.h"

#include <memory>

class CVARDOChannel : public zuk::CXmlHandler {
public:
    // Kinds of channel; any other value writes an empty ElementType.
    enum Kind { STANDARD = 0, PROGRAM = 1, NETWORK = 2, RELAY = 3, UNSET = -1 };
    // RGB(255, 0, 0), the colour of a new channel's curve.
    static constexpr DWORD kRed = 0x000000FF;

    CVARDOChannel();
    ~CVARDOChannel() override;
    CVARDOChannel(const CVARDOChannel&) = delete;
    CVARDOChannel& operator=(const CVARDOChannel&) = delete;

    bool Initialize();
    bool SetNewUniqueId();

    // Every child is skipped.
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    // The BrowseElement lines at `indent`; the tag is not used.
    bool streamElement(std::ostream& stream, std::string tag, int indent) const override;

    // The channel takes ownership on success; a sub-channel under the same ID is replaced and
    // deleted.
    bool AddSubChannel(CVARDOChannel* channel);
    bool RemoveAllSubChannels();
    // Exact ID.
    bool RemoveSubChannelWithId(CString id);
    CVARDOChannel* GetSubChannelWithId(CString id) const;
    CVARDOChannel* GetSubChannelWithXYZPosition(const long& x, const long& y, const long& z) const;
    int GetCountSubChannels() const { return m_subChannels.GetCount(); }

    DWORD GetColor() const { return m_color; }
    void SetColor(DWORD color) { m_color = color; }
    CString GetId() const { return CVARDOXml::Text(m_id); }
    void SetId(CString text) { CVARDOXml::Store(m_id, text); }
    CString GetName() const { return CVARDOXml::Text(m_name); }
    void SetName(CString text) { CVARDOXml::Store(m_name, text); }
    CString GetUnit() const { return CVARDOXml::Text(m_unit); }
    void SetUnit(CString text) { CVARDOXml::Store(m_unit, text); }
    CString GetReadout() const { return CVARDOXml::Text(m_readout); }
    void SetReadout(CString text) { CVARDOXml::Store(m_readout, text); }
    CString GetAddress() const { return CVARDOXml::Text(m_address); }
    void SetAddress(CString text) { CVARDOXml::Store(m_address, text); }
    CString GetParentId() const { return CVARDOXml::Text(m_parentId); }
    void SetParentId(CString text) { CVARDOXml::Store(m_parentId, text); }
    CString GetProgramId() const { return GetParentId(); }
    void SetProgramId(CString text) { SetParentId(text); }
    CString GetParentName() const { return CVARDOXml::Text(m_parentName); }
    void SetParentName(CString text) { CVARDOXml::Store(m_parentName, text); }
    CString GetProgramName() const { return GetParentName(); }
    void SetProgramName(CString text) { SetParentName(text); }
    CString GetValue() const { return CVARDOXml::Text(m_value); }
    void SetValue(CString text) { CVARDOXml::Store(m_value, text); }
    CString GetType() const { return CVARDOXml::Text(m_type); }
    void SetType(CString text) { CVARDOXml::Store(m_type, text); }
    bool IsValueValid() const { return m_valueValid; }
    void SetValueValid(int valid) { m_valueValid = valid == 1; }
    bool IsValid() const { return IsValueValid(); }
    void SetValid(int valid) { SetValueValid(valid); }
    long GetXPosition() const { return m_x; }
    void SetXPosition(long x) { m_x = static_cast<std::int32_t>(x); }
    long GetYPosition() const { return m_y; }
    void SetYPosition(long y) { m_y = static_cast<std::int32_t>(y); }
    long GetZPosition() const { return m_z; }
    void SetZPosition(long z) { m_z = static_cast<std::int32_t>(z); }
    long GetAccessRights() const { return m_accessRights; }
    void SetAccessRights(long rights) { m_accessRights = static_cast<std::int32_t>(rights); }
    long GetScanRate() const { return m_scanRate; }
    void SetScanRate(long rate) { m_scanRate = static_cast<std::int32_t>(rate); }
    long GetPeriod() const { return m_period; }
    void SetPeriod(long period) { m_period = static_cast<std::int32_t>(period); }
    long GetSamplingRate() const { return m_samplingRate; }
    void SetSamplingRate(long rate) { m_samplingRate = static_cast<std::int32_t>(rate); }
    int GetChannelKind() const { return m_kind; }
    void SetChannelKind(int kind) { m_kind = kind; }
    // The channel owns the series; setting another does not delete the earlier one.
    CVARDOData* GetData() const { return m_data; }
    void SetData(CVARDOData* data) { m_data = data; }
    int GetEntryId() const { return m_entryId; }
    void SetEntryId(int id) { m_entryId = id; }

    bool IsAt(long x, long y, long z) const {
        return GetXPosition() == x && GetYPosition() == y && GetZPosition() == z;
    }

private:
    // The ElementName: the converted name, after the ID and "_" for a program's channel.
    CString ElementName() const;

    DWORD m_color = kRed;
    zuk::CXmlString m_id;
    zuk::CXmlString m_name;
    zuk::CXmlString m_unit;
    zuk::CXmlString m_readout;
    zuk::CXmlString m_address;
    zuk::CXmlString m_parentId;
    zuk::CXmlString m_parentName;
    zuk::CXmlString m_value;
    zuk::CXmlString m_type;
    zuk::CXmlBool m_valueValid;
    zuk::CXmlLong m_x;
    zuk::CXmlLong m_y;
    zuk::CXmlLong m_z;
    zuk::CXmlLong m_accessRights;
    zuk::CXmlLong m_scanRate;
    zuk::CXmlLong m_period;
    zuk::CXmlLong m_samplingRate;
    int m_kind = UNSET;
    CVARDOData* m_data = nullptr;
    int m_entryId = 0;
    CVARDOOwnedMap<CVARDOChannel> m_subChannels;
};
