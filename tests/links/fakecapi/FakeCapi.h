// A CAPI 2.0 driver for tests: a shared library with the entry points of the system's CAPI
// library that plays the exchange and the far end of one controller. Tests link it for the
// control functions below and name it in the registry store so the ISDN library loads it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fakecapi {

struct Options {
    bool installed = true;
    unsigned registerError = 0; // non-zero: capi20_register fails with it
    unsigned controllers = 1;
    unsigned bChannels = 2;
    unsigned connectConfInfo = 0;    // Info of CONNECT_CONF for a dialled call (>= 0x100 refuses)
    unsigned refuseNextConnects = 0; // how many of the next dialled calls get connectConfInfo
    unsigned listenConfInfo = 0;
    bool farEndHangsUpAfterReply = false;
    unsigned answerDelayMs = 0;     // the far end takes this long to answer a dialled call
    unsigned withheldDataConfs = 0; // how many of the next DATA_B3_REQs get no DATA_B3_CONF (the
                                    // far end still receives their bytes)
};

// What the driver received: one put message.
struct Message {
    std::uint8_t command = 0;
    std::uint8_t subcommand = 0;
    std::uint16_t number = 0;
    std::uint32_t address = 0;
    std::vector<std::uint8_t> bytes; // the whole message
    std::vector<std::uint8_t> data;  // DATA_B3_REQ: the B-channel bytes
    std::uint16_t Word(std::size_t offset) const;
    std::uint32_t Dword(std::size_t offset) const;
};

// Bytes the far end received in one data block -> bytes it sends back (empty: none).
using FarEnd = std::function<std::vector<std::uint8_t>(const std::vector<std::uint8_t>&)>;

// Starts over: no application, no calls, nothing recorded.
void Reset(const Options& options = Options());
void SetFarEnd(FarEnd farEnd);

// The exchange offers an incoming call; result: its PLCI.
std::uint32_t IncomingCall(const std::string& calledNumber, const std::string& callingNumber);
// The far end sends bytes on the data connection of `plci` (0: the call of the last dial), in
// blocks of at most 2048 bytes.
void FarEndSends(const std::vector<std::uint8_t>& bytes, std::uint32_t plci = 0);
// The far end clears the B3 link of `plci` (0: the call of the last dial); clearing the call is
// then the application's part.
void FarEndHangsUp(std::uint32_t plci = 0);

std::vector<Message> Received();
// The put messages of one command and subcommand, in order.
std::vector<Message> Received(std::uint8_t command, std::uint8_t subcommand);
// Messages queued for the application and not fetched yet.
std::size_t Pending();
int Registrations(); // applications registered and not released

} // namespace fakecapi
