// An inclusive range of values of one OBIS value group, bounds 0 to 255.
#pragma once

#include "zukcommon/CXmlHandler.h"

#include <cstdint>

class OBISRange : public zuk::CXmlHandler {
public:
    static constexpr std::uint32_t kNotSet = 4294967295u;
    static constexpr std::uint32_t kMaxValue = 255;

    OBISRange() = default;
    // Bounds above 255 raise std::out_of_range; a max below min is swapped with it.
    OBISRange(std::uint32_t min, std::uint32_t max);

    // A value above 255 raises std::out_of_range; a range without bounds contains nothing.
    bool Contains(std::uint32_t value) const;
    // A bound not set raises std::runtime_error.
    std::uint32_t GetMin() const;
    std::uint32_t GetMax() const;
    bool IsMinValid() const { return IsBound(m_min); }
    bool IsMaxValid() const { return IsBound(m_max); }
    bool IsValid() const { return IsMinValid() && IsMaxValid(); }
    void Reset() { m_min = m_max = kNotSet; }

    // A nested RANGE overwrites the bounds as its attributes give them, unchecked.
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    bool streamElement(std::ostream&, std::string, int) const override { return true; }

private:
    static bool IsBound(std::uint32_t bound) { return bound != kNotSet && bound <= kMaxValue; }

    std::uint32_t m_min = kNotSet;
    std::uint32_t m_max = kNotSet;
};
