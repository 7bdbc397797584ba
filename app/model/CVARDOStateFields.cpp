#include "app/model/CVARDOStateFields.h"

#include "app/model/CVARDOState.h"

namespace {

using StateSetter = void (CVARDOState::*)(int);
constexpr StateSetter kStateSetters[CVARDOStateFields::kInputs] = {
    &CVARDOState::SetInput1State, &CVARDOState::SetInput2State, &CVARDOState::SetInput3State,
    &CVARDOState::SetInput4State, &CVARDOState::SetInput5State, &CVARDOState::SetInput6State,
    &CVARDOState::SetInput7State, &CVARDOState::SetInput8State};

} // namespace

void CVARDOStateFields::SetState(CVARDOState& record, int input, int state) {
    if (input >= 0 && input < kInputs)
        (record.*kStateSetters[input])(state);
}
