// The start states of a device's two relays as last read from the device (true: on). Held in
// memory only: the record can write and read an element of its own, but no file holds it.
#pragma once

#include "app/records/CVARDOXmlRecord.h"

#include "zukcommon/CXmlBool.h"

class CVARDORelay : public CVARDOXmlRecord<CVARDORelay> {
public:
    CVARDORelay();

    // Both relays off.
    bool Initialize();

    // Store on only for 1.
    void SetRelay1(int state) { m_relay[0] = state == 1; }
    void SetRelay2(int state) { m_relay[1] = state == 1; }
    // Relay 0 or 1; false for any other index.
    bool GetRelay(const int& relay) const { return CVARDOXml::At(m_relay, relay, false); }
    bool GetStartState(const int& relay) const { return GetRelay(relay); }
    bool GetRelay1() const { return GetRelay(0); }
    bool GetRelay2() const { return GetRelay(1); }

private:
    friend class CVARDOXmlRecord<CVARDORelay>;
    static constexpr const char* kClassName = "CVARDORelay";
    static const CVARDOXmlField<CVARDORelay> kFields[2];

    zuk::CXmlBool m_relay[2];
};
