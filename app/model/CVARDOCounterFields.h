// The field table of the counter record, which its configuration page, the assistant's page,
// the read-out and the document's transfer share: the inputs that take a type (the second tariff
// register of the input above, or the synchronisation input), in the order of the unit's type
// flags, each with the record's flag.
#pragma once

#include "app/model/CVARDOCounter.h"

#include "zukcommon/DString.h"

#include <span>

class CVARDOCounterFields {
public:
    enum class Type { Tariff, Synchron };
    struct TypedInput {
        int row;
        Type type;
        bool (CVARDOCounter::*flag)() const;
        void (CVARDOCounter::*setFlag)(BOOL);
    };

    static constexpr int kInputs = 8;
    static constexpr int kSynchronRow = 7;

    static std::span<const TypedInput> TypedInputs();
    // Null for an input that takes no type.
    static const TypedInput* TypedInputOf(int row);
    // Whether the record sets the type of `row`; false for an input that takes none.
    static bool IsTyped(const CVARDOCounter& counter, int row);
    // The record's flags as the unit takes them, one byte (1: set) each in TypedInputs' order.
    static zuk::DString TypeFlags(const CVARDOCounter& counter);
    // The record takes the unit's flags; `flags` holds one for each typed input.
    static void StoreTypeFlags(CVARDOCounter& counter, const zuk::DString& flags);
};
