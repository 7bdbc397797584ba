#include "app/device/CVARDORouterExchange.h"

#include "app/core/NumberText.h"
#include "app/model/CVARDORouter.h"
#include "app/model/instructions/CVARDOModBusInstruction.h"
#include "com/_com_error.h"

#include <cstdlib>

namespace {

constexpr BYTE kSlaveBit = 0x01;
// The byte order sits in the high nibble of the slave byte.
constexpr BYTE kByteOrderBits = 0xF0;
// Each value type takes two bits: the read type bits 0 and 1, the write type bits 4 and 5.
constexpr BYTE kValueTypeBits = 0x33;

bool IsOneByte(const VARIANT& value) {
    return value.vt == VT_UI1;
}

BYTE SlaveByte(bool slave, int byteOrder, BYTE otherBits) {
    return static_cast<BYTE>((otherBits & ~(kSlaveBit | kByteOrderBits)) | (slave ? kSlaveBit : 0) |
                             ((byteOrder << 4) & kByteOrderBits));
}

} // namespace

bool CVARDORouterExchange::Read(Settings& settings) {
    CComVariant udpSlave, port, busSlave, speed, parity, tcpTypes, busTypes, result;
    com::ThrowIfFailed(
        m_connection.GetRouter(&udpSlave, &port, &busSlave, &speed, &parity, &tcpTypes, &busTypes, &result));
    if (!Accepted(result))
        return false;
    settings.udpByte = udpSlave.bVal;
    settings.port = port.lVal;
    settings.busByte = busSlave.bVal;
    settings.speed = speed.lVal;
    settings.parity = parity.bVal;
    settings.tcpTypes = tcpTypes;
    settings.busTypes = busTypes;
    return true;
}

bool CVARDORouterExchange::Write(const Settings& settings) {
    CComVariant result;
    com::ThrowIfFailed(m_connection.SetRouter(m_variant.FromByte(settings.udpByte), m_variant.FromLong(settings.port),
                                              m_variant.FromByte(settings.busByte), m_variant.FromLong(settings.speed),
                                              m_variant.FromByte(settings.parity), settings.tcpTypes, settings.busTypes,
                                              &result));
    return Accepted(result);
}

void CVARDORouterExchange::Store(const Settings& read, CVARDORouter& router) {
    router.SetUdpSlave((read.udpByte & kSlaveBit) != 0);
    router.SetRS485Slave((read.busByte & kSlaveBit) != 0);
    router.SetUDPByteOrder(read.udpByte >> 4);
    router.SetRS485ByteOrder(read.busByte >> 4);
    router.SetPort(vardo::DecimalText(static_cast<int>(read.port)));
    router.SetSpeed(vardo::DecimalText(static_cast<int>(read.speed)));
    router.SetParity(CVARDOModBusInstruction::GetParityText(static_cast<char>(read.parity)));
    if (IsOneByte(read.tcpTypes)) {
        router.SetTCPReadRegValType(read.tcpTypes.bVal & 0x03);
        router.SetTCPWriteRegValType((read.tcpTypes.bVal >> 4) & 0x03);
    }
    if (IsOneByte(read.busTypes)) {
        router.SetRS485ReadRegValType(read.busTypes.bVal & 0x03);
        router.SetRS485WriteRegValType((read.busTypes.bVal >> 4) & 0x03);
    }
}

CVARDORouterExchange::Settings CVARDORouterExchange::SettingsOf(const CVARDORouter& router) {
    Settings settings;
    settings.udpByte = Nibbles(router.IsUdpSlave() ? 1 : 0, router.GetUDPByteOrder());
    settings.port = std::atol(router.GetPort());
    settings.busByte = Nibbles(router.IsRS485Slave() ? 1 : 0, router.GetRS485ByteOrder());
    settings.speed = std::atol(router.GetSpeed());
    settings.parity = static_cast<BYTE>(CVARDOModBusInstruction::GetParityFromText(router.GetParity()));
    settings.tcpTypes = ValueTypes(router.GetTCPReadRegValType(), router.GetTCPWriteRegValType());
    settings.busTypes = ValueTypes(router.GetRS485ReadRegValType(), router.GetRS485WriteRegValType());
    return settings;
}

CVARDORouterExchange::Settings CVARDORouterExchange::SettingsOver(const CVARDORouter& router, const Settings& asRead) {
    Settings settings = SettingsOf(router);
    settings.udpByte = SlaveByte(router.IsUdpSlave(), router.GetUDPByteOrder(), asRead.udpByte);
    settings.busByte = SlaveByte(router.IsRS485Slave(), router.GetRS485ByteOrder(), asRead.busByte);
    const auto over = [](const CComVariant& fromRecord, const CComVariant& unit) {
        if (!IsOneByte(unit))
            return unit;
        return CComVariant(static_cast<BYTE>((unit.bVal & ~kValueTypeBits) | (fromRecord.bVal & kValueTypeBits)));
    };
    settings.tcpTypes = over(settings.tcpTypes, asRead.tcpTypes);
    settings.busTypes = over(settings.busTypes, asRead.busTypes);
    return settings;
}

BYTE CVARDORouterExchange::Nibbles(int low, int high) {
    return static_cast<BYTE>(low + 16 * high);
}

CComVariant CVARDORouterExchange::ValueTypes(int read, int write) {
    return CComVariant(Nibbles(read, write));
}
