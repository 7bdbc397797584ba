/*
 * Reads input states from the unit, one channel at a time or all as a list, and lays a full set
 * into the record. Failure codes raise, while an answer that is no usable state comes back as a
 * return value.
 */
#include "app/device/CVARDOStateExchange.h"

#include "app/device/OwnedSafeArray.h"
#include "com/_com_error.h"

bool CVARDOStateExchange::ReadInput(int channel, int& state) {
    CComVariant answer;
    const HRESULT read = m_connection.ReadState(m_variant.FromLong(channel), &answer);
    // A success code such as S_FALSE passes this line and ends in the test below, with `state`
    // untouched.
    com::ThrowIfFailed(read);
    if (read != S_OK)
        return false;
    // The server answers a byte; another type is converted, not read through the union.
    if (answer.vt != VT_UI1)
        com::ThrowIfFailed(answer.ChangeType(VT_UI1));
    state = answer.bVal;
    return true;
}

CVARDOStateExchange::Answer CVARDOStateExchange::ReadAll(States& states) {
    OwnedSafeArray array;
    com::ThrowIfFailed(m_connection.ReadAllStates(array.Out()));
    zuk::CIntArray list;
    if (array.Get() == nullptr || !zuk::CVariantUtilities::CIntArrayFromSafeArray(list, array.Get()))
        return Answer::kNoList;
    // Tested before the copy, so a list of 7 gives kWrongCount and leaves `states` as it was.
    if (list.GetSize() != CVARDOStateFields::kInputs)
        return Answer::kWrongCount;
    for (int input = 0; input < CVARDOStateFields::kInputs; ++input)
        states[static_cast<std::size_t>(input)] = list[input];
    return Answer::kRead;
}

void CVARDOStateExchange::Store(const States& states, CVARDOState& record) {
    for (int input = 0; input < CVARDOStateFields::kInputs; ++input)
        CVARDOStateFields::SetState(record, input, states[static_cast<std::size_t>(input)]);
}
