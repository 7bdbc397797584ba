#include "app/model/CVARDOConnection.h"

#include "app/core/Guard.h"

const CVARDOConnection::Field CVARDOConnection::kTcpIpFields[3] = {
    {"IP", kXmlMember<&CVARDOConnection::m_ip>},
    {"PORT", kXmlMember<&CVARDOConnection::m_port>},
    {"PASSWORD", kXmlMember<&CVARDOConnection::m_password>},
};
const CVARDOConnection::Field CVARDOConnection::kIsdnFields[2] = {
    {"TELEPHONE", kXmlMember<&CVARDOConnection::m_telephone>},
    {"PASSWORD", kXmlMember<&CVARDOConnection::m_password>},
};
const CVARDOConnection::Field CVARDOConnection::kModemFields[5] = {
    {"TELEPHONE", kXmlMember<&CVARDOConnection::m_telephone>},
    {"PASSWORD", kXmlMember<&CVARDOConnection::m_password>},
    {"COM", kXmlMember<&CVARDOConnection::m_com>},
    {"BAUD", kXmlMember<&CVARDOConnection::m_baud>},
    {"MODEMINIT", kXmlMember<&CVARDOConnection::m_modemInit>},
};
const CVARDOConnection::Field CVARDOConnection::kSerialFields[4] = {
    {"IP", kXmlMember<&CVARDOConnection::m_ip>},
    {"PORT", kXmlMember<&CVARDOConnection::m_port>},
    {"PASSWORD", kXmlMember<&CVARDOConnection::m_password>},
    {"TELEPHONE", kXmlMember<&CVARDOConnection::m_telephone>},
};
const CVARDOConnection::Field CVARDOConnection::kProxyFields[5] = {
    {"IP", kXmlMember<&CVARDOConnection::m_ip>},
    {"PORT", kXmlMember<&CVARDOConnection::m_port>},
    {"PASSWORD", kXmlMember<&CVARDOConnection::m_password>},
    {"USER", kXmlMember<&CVARDOConnection::m_user>},
    {"DEVICENUM", kXmlMember<&CVARDOConnection::m_deviceNum>},
};
const CVARDOConnection::Kind CVARDOConnection::kKinds[5] = {
    {"TCP_IP", kTcpIpFields},  {"ISDN", kIsdnFields},   {"MODEM", kModemFields},
    {"SERIAL", kSerialFields}, {"PROXY", kProxyFields},
};

CVARDOConnection::CVARDOConnection() {
    Initialize();
}

bool CVARDOConnection::Initialize() {
    return vardo::Guarded("CVARDOConnection::Initialize", false, [&] {
        m_cipher.Key();
        m_type = kDefaultType;
        return true;
    });
}

std::span<const CVARDOConnection::Field> CVARDOConnection::KindFields() const {
    for (const Kind& kind : kKinds) {
        if (m_type.CompareNoCase(kind.type) == 0)
            return kind.fields;
    }
    return {};
}

zuk::CXmlHandler* CVARDOConnection::startElement(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOConnection::startElement", zuk::gSwallowTagSet,
                          [&] { return CVARDOXml::Child(KindFields(), event, *this); });
}

bool CVARDOConnection::streamElement(std::ostream& stream, std::string tag, int indent) const {
    return vardo::Guarded("CVARDOConnection::streamElement", false, [&] {
        return CVARDOXml::WriteElement(stream, tag, indent, KindFields(), *this, {{"TYPE", m_type.GetString()}});
    });
}
