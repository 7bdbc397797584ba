// The unit's input states: one input's state, or all eight as the list that newer units give.
// The assistant's status page, the calibration's state page, the read-out and the document read
// the states here; nothing writes them.
#pragma once

#include "app/device/CVARDORecordExchange.h"
#include "app/model/CVARDOStateFields.h"

#include <array>

class CVARDOState;

class CVARDOStateExchange : public CVARDORecordExchange {
public:
    using States = std::array<int, CVARDOStateFields::kInputs>;
    enum class Answer { kRead, kNoList, kWrongCount };

    using CVARDORecordExchange::CVARDORecordExchange;

    // Input `channel`'s state, 0 to 255. The server answers a refused or invalid read with a
    // success code other than S_OK, and the value it gives then is no state: false.
    bool ReadInput(int channel, int& state);
    // All eight states from the unit's list; kNoList when it gave none.
    Answer ReadAll(States& states);
    // Every input's state into the record at once.
    static void Store(const States& states, CVARDOState& record);
};
