// The unit's error signalling: the masks and durations of its two fault outputs, which every
// firmware reads and writes as one set, and from firmware 2407 on the error-message behaviour
// that carries them with the bus retries, the cycles until an error, the messages per day and
// the message targets. The configuration page, the assistant's page, the read-out and the
// document's transfer all talk to the unit about them here.
#pragma once

#include "app/device/CVARDORecordExchange.h"
#include "com/CComPtr.h"

#include <cstdint>
#include <span>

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

    // A fault that an output signals: its bit in the output's mask and the record's flag.
    struct Fault {
        int output;
        int bit;
        bool (CVARDOErrorState::*is)() const;
        void (CVARDOErrorState::*set)(BOOL);
    };
    // The signal bit: the output is switched on a fault.
    static constexpr int kSignalBit = 15;

    using CVARDORecordExchange::CVARDORecordExchange;

    // Hardware, common, device and warning faults, then the signal, each for output 0 and 1.
    static std::span<const Fault> Faults();
    // The fault whose flag the record gives by `is`.
    static const Fault& FaultOf(bool (CVARDOErrorState::*is)() const);
    // The mask of output 0 or 1 as the record's flags make it, and back.
    static std::uint16_t MaskOf(const CVARDOErrorState& state, int output);
    static void StoreMask(CVARDOErrorState& state, int output, std::uint16_t mask);

    // False when the unit refused.
    bool ReadOutputs(Outputs& outputs);
    bool WriteOutputs(std::uint16_t mask1, unsigned long duration1, std::uint16_t mask2, unsigned long duration2);
    // Null when the unit gave none.
    CComPtr<INYXErrorMessageBehaviour> ReadBehaviour();
    bool WriteBehaviour(INYXErrorMessageBehaviour* behaviour);

    // The behaviour's retries, cycles until an error, messages per day and message targets
    // into the record; a group that is not an array of enough integers stays as it was.
    static void StoreBehaviourGroups(INYXErrorMessageBehaviour& behaviour, CVARDOErrorState& state);

    // The one mapping of the error state: the outputs as the behaviour carries them, the outputs'
    // masks and durations into the record, and the record to the unit, as the outputs alone or,
    // from the behaviour's firmware on, as a behaviour with every group.
    static Outputs OutputsOf(INYXErrorMessageBehaviour& behaviour);
    static void StoreOutputs(const Outputs& outputs, CVARDOErrorState& state);
    bool WriteOutputs(const CVARDOErrorState& state);
    // Throws when the behaviour object cannot be made.
    bool WriteBehaviour(const CVARDOErrorState& state);
};
