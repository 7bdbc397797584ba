// The field table of the unit's input states record, which the assistant's status page, the
// calibration's state page, the read-out and the document share: eight inputs, each state one
// byte of the unit, shown as its decimal number (vardo::DecimalText).
#pragma once

class CVARDOState;

class CVARDOStateFields {
public:
    static constexpr int kInputs = 8;

    // Input 0 to 7's state into the record; any other input is ignored.
    static void SetState(CVARDOState& record, int input, int state);
};
