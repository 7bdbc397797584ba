#include "app/model/CVARDOCounterFields.h"

namespace {

constexpr CVARDOCounterFields::TypedInput kCounterTypedInputs[] = {
    {1, CVARDOCounterFields::Type::Tariff, &CVARDOCounter::IsInput1TypeTariff, &CVARDOCounter::SetInput1TypeTariff},
    {3, CVARDOCounterFields::Type::Tariff, &CVARDOCounter::IsInput3TypeTariff, &CVARDOCounter::SetInput3TypeTariff},
    {5, CVARDOCounterFields::Type::Tariff, &CVARDOCounter::IsInput5TypeTariff, &CVARDOCounter::SetInput5TypeTariff},
    {CVARDOCounterFields::kSynchronRow, CVARDOCounterFields::Type::Synchron, &CVARDOCounter::IsInput7TypeSynchron,
     &CVARDOCounter::SetInput7TypeSynchron}};

} // namespace

std::span<const CVARDOCounterFields::TypedInput> CVARDOCounterFields::TypedInputs() {
    return kCounterTypedInputs;
}

const CVARDOCounterFields::TypedInput* CVARDOCounterFields::TypedInputOf(int row) {
    for (const TypedInput& input : kCounterTypedInputs)
        if (input.row == row)
            return &input;
    return nullptr;
}

bool CVARDOCounterFields::IsTyped(const CVARDOCounter& counter, int row) {
    const TypedInput* input = TypedInputOf(row);
    return input != nullptr && (counter.*input->flag)();
}

zuk::DString CVARDOCounterFields::TypeFlags(const CVARDOCounter& counter) {
    zuk::DString flags;
    for (const TypedInput& input : kCounterTypedInputs)
        flags << static_cast<unsigned char>((counter.*input.flag)() ? 1 : 0);
    return flags;
}

void CVARDOCounterFields::StoreTypeFlags(CVARDOCounter& counter, const zuk::DString& flags) {
    int index = 0;
    for (const TypedInput& input : kCounterTypedInputs)
        (counter.*input.setFlag)(flags[index++] == 1);
}
