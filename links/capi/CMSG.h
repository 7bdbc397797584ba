// One CAPI 2.0 message in parameter form: the header and one member per parameter name of the
// standard. Struct parameters point to length-prefixed byte strings (a length byte, or 0xFF and a
// 16-bit length, then the bytes); a null pointer is an empty struct. The nested structs (B
// protocol, additional info) are composed from their members unless marked Default, which codes
// them as an empty struct.
#pragma once

#include "win/WinTypes.h"

#include <cstddef>

using CapiStruct = const BYTE*;

enum class CapiNested : BYTE { Compose = 0, Default = 1 };

namespace capi {

// Commands and subcommands of the messages the connection exchanges.
inline constexpr BYTE ALERT = 0x01;
inline constexpr BYTE CONNECT = 0x02;
inline constexpr BYTE CONNECT_ACTIVE = 0x03;
inline constexpr BYTE DISCONNECT = 0x04;
inline constexpr BYTE LISTEN = 0x05;
inline constexpr BYTE INFO = 0x08;
inline constexpr BYTE SELECT_B_PROTOCOL = 0x41;
inline constexpr BYTE FACILITY = 0x80;
inline constexpr BYTE CONNECT_B3 = 0x82;
inline constexpr BYTE CONNECT_B3_ACTIVE = 0x83;
inline constexpr BYTE DISCONNECT_B3 = 0x84;
inline constexpr BYTE DATA_B3 = 0x86;
inline constexpr BYTE RESET_B3 = 0x87;
inline constexpr BYTE CONNECT_B3_T90_ACTIVE = 0x88;
inline constexpr BYTE MANUFACTURER = 0xFF;

inline constexpr BYTE REQ = 0x80;
inline constexpr BYTE CONF = 0x81;
inline constexpr BYTE IND = 0x82;
inline constexpr BYTE RESP = 0x83;

// Size of every message buffer: the registered message buffer size.
inline constexpr std::size_t MessageBufferSize = 9216;
inline constexpr std::size_t HeaderSize = 8;

} // namespace capi

struct CMSG {
    // Header
    WORD ApplId;
    BYTE Command;
    BYTE Subcommand;
    WORD Messagenumber;
    DWORD adr; // controller, PLCI or NCCI

    // Parameters
    CapiNested AdditionalInfo;
    CapiStruct B1configuration;
    WORD B1protocol;
    CapiStruct B2configuration;
    WORD B2protocol;
    CapiStruct B3configuration;
    WORD B3protocol;
    CapiStruct BC;
    CapiStruct BChannelinformation;
    CapiNested BProtocol;
    CapiStruct CalledPartyNumber;
    CapiStruct CalledPartySubaddress;
    CapiStruct CallingPartyNumber;
    CapiStruct CallingPartySubaddress;
    DWORD CIPmask;
    DWORD CIPmask2;
    WORD CIPValue;
    DWORD Class;
    CapiStruct ConnectedNumber;
    CapiStruct ConnectedSubaddress;
    DWORD Data32;
    ULONGLONG Data64;
    WORD DataHandle;
    WORD DataLength;
    CapiStruct FacilityConfirmationParameter;
    CapiStruct Facilitydataarray;
    CapiStruct FacilityIndicationParameter;
    CapiStruct FacilityRequestParameter;
    CapiStruct FacilityResponseParameters;
    WORD FacilitySelector;
    WORD Flags;
    DWORD Function;
    CapiStruct Globalconfiguration;
    CapiStruct HLC;
    WORD Info;
    CapiStruct InfoElement;
    DWORD InfoMask;
    WORD InfoNumber;
    CapiStruct Keypadfacility;
    CapiStruct LLC;
    CapiStruct ManuData;
    DWORD ManuID;
    CapiStruct NCPI;
    WORD Reason;
    WORD Reason_B3;
    WORD Reject;
    CapiStruct Useruserdata;
    CapiStruct SendingComplete;
    // B-channel data of DATA_B3: coded as the 64-bit pointer of the message, 32-bit field 0.
    const BYTE* Data;

    // The message's bytes: what is encoded, or a copy of what was received (decoded structs
    // point into it).
    BYTE buffer[capi::MessageBufferSize];
};
