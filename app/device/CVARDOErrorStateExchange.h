// The unit's error signalling: the masks and durations of its two fault outputs, which every
// firmware reads and writes as one set, and from firmware 2407 on the error-message behaviour
// that carries them with the bus retries, the cycles until an error, the messages per day and
// the message targets. The configuration page, the assistant's page, the read-out and the
// document's transfer all talk to the unit about them here.
#pragma once

#include "app/device/CVARDORecordExchange.h"
#include "com/CComPtr.h"

#include <cstdint>

class CVARDOErrorState;

class CVARDOErrorStateExchange : public CVARDORecordExchange {
public:
    // The outputs as the unit sent them.
    struct Outputs {
        CComVariant mask1;
        CComVariant duration1;
        CComVariant mask2;
        CComVariant duration2;
    };

    using CVARDORecordExchange::CVARDORecordExchange;

    // False when the unit refused.
    bool ReadOutputs(Outputs& outputs);
    bool WriteOutputs(std::uint16_t mask1, unsigned long duration1, std::uint16_t mask2, unsigned long duration2);
    // Null when the unit gave none.
    CComPtr<INYXErrorMessageBehaviour> ReadBehaviour();
    bool WriteBehaviour(INYXErrorMessageBehaviour* behaviour);

    // The behaviour's retries, cycles until an error, messages per day and message targets
    // into the record; a group that is not an array of enough integers stays as it was.
    static void StoreBehaviourGroups(INYXErrorMessageBehaviour& behaviour, CVARDOErrorState& state);
};
