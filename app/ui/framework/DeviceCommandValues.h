// The values the frame's device commands turn into texts or back: the GSM network state's
// message, the wireless gateway's results, and the field-bus delays between the milliseconds the
// user edits and the device's 10 ms steps.
#pragma once

#include "afx/CString.h"

#include <optional>

namespace vardo::frame {

// The string of the GSM network state `state`, or 0 for a state without one ("Error").
unsigned GsmStateString(int state);

// The gateway's answer to a conversion or a data update: the string of `result`, or 0 for a
// result without one ("unknown error").
unsigned GatewayConversionString(int result);
unsigned GatewayUpdateString(int result);

// The string naming the link kind of a connection record's `TYPE` (TCP/IP, ISDN, modem, serial
// gateway), compared without regard to case; 0 for another kind.
unsigned ConnectionKindString(const CString& type);

// A field-bus delay as the device keeps it (the low byte counts 10 ms) in milliseconds.
int FieldDelayMilliseconds(int deviceValue);
// Milliseconds as the device's 10 ms steps, rounded down; none above 2550 ms, which the byte
// cannot hold (or below 0).
std::optional<int> FieldDelaySteps(int milliseconds);

} // namespace vardo::frame
