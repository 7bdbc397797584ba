#include "app/model/instructions/CVARDOMbusSyncInstruction.h"

#include "app/core/Guard.h"
#include "app/records/CVARDOXml.h"
#include "app/model/instructions/CVARDOMBusPort.h"
#include "app/model/instructions/CVARDONumberReader.h"

#include "com/CComBSTR.h"
#include "com/CComVariant.h"

// In write order.
const CVARDOXmlField<CVARDOMbusSyncInstruction> CVARDOMbusSyncInstruction::kFields[6] = {
    {"A", kXmlMember<&CVARDOMbusSyncInstruction::m_a>},
    {"C", kXmlMember<&CVARDOMbusSyncInstruction::m_c>},
    {"CI", kXmlMember<&CVARDOMbusSyncInstruction::m_ci>},
    {"BAUD", kXmlMember<&CVARDOMbusSyncInstruction::m_baud>},
    {"PORT", kXmlMember<&CVARDOMbusSyncInstruction::m_port>},
    {"USERDATA", kXmlMember<&CVARDOMbusSyncInstruction::m_userData>},
};

namespace {

CComVariant SyncDecimal(const CString& text) {
    return CComVariant(static_cast<INT>(CVARDONumberReader::ToInt(text)));
}

// The server keeps the field's low byte.
CComVariant Hex(const CString& text) {
    return CComVariant(static_cast<INT>(CVARDONumberReader::ToHex(text)));
}

} // namespace

CVARDOMbusSyncInstruction::CVARDOMbusSyncInstruction() {
    Initialize();
}

bool CVARDOMbusSyncInstruction::Initialize() {
    return vardo::Guarded("CVARDOMbusSyncInstruction::Initialize", false, [&] {
        m_baud = "2400";
        m_a = "0";
        m_c = "0x00";
        m_ci = "0x00";
        m_userData = "";
        m_port = "DEF_DAFAULT";
        return true;
    });
}

bool CVARDOMbusSyncInstruction::UpdateAll() {
    return vardo::Guarded("CVARDOMbusSyncInstruction::UpdateAll", false, [&] {
        if (UpdatePort())
            return true;
        vardo::LogFailure("CVARDOMbusSyncInstruction::UpdateAll - Failed to update port");
        return false;
    });
}

bool CVARDOMbusSyncInstruction::UpdatePort() {
    return vardo::Guarded("CVARDOMbusSyncInstruction::UpdatePort", false, [&] {
        SetPort(CVARDOMBusPort::NameOf(GetPort()));
        return true;
    });
}

CVARDOInstruction* CVARDOMbusSyncInstruction::Clone() const {
    auto* clone = new CVARDOMbusSyncInstruction;
    clone->CopyFrom(*this);
    return clone;
}

void CVARDOMbusSyncInstruction::CopyFrom(const CVARDOMbusSyncInstruction& other) {
    if (&other == this)
        return;
    CopyBase(other);
    m_a = other.m_a;
    m_c = other.m_c;
    m_ci = other.m_ci;
    m_port = other.m_port;
    m_baud = other.m_baud;
    m_userData = other.m_userData;
}

bool CVARDOMbusSyncInstruction::WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) {
    return FillServerObject<IMBusSpecialInstruction>(
               entry, "CVARDOMbusSyncInstruction::WriteToWorkTable - Failed to get mbus sync interface",
               [&](IMBusSpecialInstruction* sync) {
                   com::ThrowIfFailed(sync->put_A_Field(SyncDecimal(GetA())));
                   com::ThrowIfFailed(sync->put_C_Field(Hex(GetC())));
                   com::ThrowIfFailed(sync->put_CI_Field(Hex(GetCI())));
                   com::ThrowIfFailed(sync->put_Baud(SyncDecimal(GetBaud())));
                   CComBSTR userData(GetUserData().GetString());
                   com::ThrowIfFailed(sync->put_UserData(userData));
                   if (firmwareVersion >= kPortFirmware)
                       com::ThrowIfFailed(sync->put_Port(CComVariant(CVARDOMBusPort::CodeOf(GetPort()))));
                   return true;
               }) &&
           CVARDOInstruction::WriteToWorkTable(entry, firmwareVersion);
}

zuk::CXmlHandler* CVARDOMbusSyncInstruction::startElementImpl(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOMbusSyncInstruction::startElement", zuk::gSwallowTagSet, [&] {
        // A numeric port read before the user data becomes its name.
        if (getString(event) == "USERDATA" && !UpdateAll()) {
            vardo::LogFailure("CVARDOMbusSyncInstruction::startElement - Failed to update all properties");
            return zuk::gSwallowTagSet;
        }
        return CVARDOXml::Child(kFields, event, *this);
    });
}

bool CVARDOMbusSyncInstruction::streamElementImpl(std::ostream& stream, std::string, int depth) const {
    return vardo::Guarded("CVARDOMbusSyncInstruction::streamElement", false,
                          [&] { return CVARDOXml::WriteChildren(stream, kFields, *this, depth + 1); });
}
