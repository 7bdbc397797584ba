// The frame bytes of the M-Bus link layer that the frame, its log and the transceivers share:
// start bytes, control (C) and control-information (CI) codes and the selection address.
#pragma once

namespace mbus::code {

inline constexpr unsigned char kLongStart = 0x68;
inline constexpr unsigned char kSndNke = 0x40;
inline constexpr unsigned char kSndUd = 0x53;
inline constexpr unsigned char kReqUd2 = 0x5B;
inline constexpr unsigned char kCiSetData = 0x51;
inline constexpr unsigned char kCiSelect = 0x52;
// The primary address a meter answers at once selected by its secondary address.
inline constexpr unsigned char kAddressSelected = 253;

} // namespace mbus::code
