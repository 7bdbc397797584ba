// The start states of the unit's two relays (from firmware 2021 on), read and written as one
// set. The configuration page, the assistant's page and the read-out talk to the unit about
// them here.
#pragma once

#include "app/device/CVARDORecordExchange.h"

class CVARDORelay;

class CVARDORelayExchange : public CVARDORecordExchange {
public:
    static constexpr int kRelays = 2;

    // The unit gave no list, a list that is no list of integers, or the states.
    enum class Answer { kNone, kUnreadable, kRead };

    using CVARDORecordExchange::CVARDORecordExchange;

    Answer ReadStartStates(zuk::CIntArray& states);
    // False also when the list could not be built.
    bool WriteStartStates(bool relay1, bool relay2);

    // The one mapping of the relay record: the unit's two start states (the caller checked that
    // both came; a state is on when it is 1) into the record, and the record's to the unit.
    static void Store(const zuk::CIntArray& states, CVARDORelay& relay);
    bool Write(const CVARDORelay& relay);
};
