// The settings of a device's eight counter inputs: how neighbouring inputs pair (inputs 1/2,
// 3/4 and 5/6 as tariff pairs, 7/8 as a synchronous pair, one flag per pair named after its
// first input), and per input the unit, the factor and the meter reading.
#pragma once

#include "app/model/CVARDONumberedAccessors.h"
#include "app/records/CVARDOXmlRecord.h"

#include "win/WinTypes.h"
#include "zukcommon/CXmlBool.h"
#include "zukcommon/CXmlDouble.h"

// The accessors of input n.
// clang-format off
#define VARDO_COUNTER_INPUT_ACCESSORS(n) \
    VARDO_INPUT_TEXT(n, Unit, m_unit) VARDO_INPUT_NUMBER(n, Factor, double, m_factor) \
    VARDO_INPUT_NUMBER(n, Value, double, m_value)
// clang-format on

class CVARDOCounter : public CVARDOXmlRecord<CVARDOCounter> {
public:
    CVARDOCounter();

    // Every pair flag false, factors and meter readings 1.0, no units.
    bool Initialize();

    bool IsInput1TypeTariff() const { return m_pairing[0]; }
    bool IsInput3TypeTariff() const { return m_pairing[1]; }
    bool IsInput5TypeTariff() const { return m_pairing[2]; }
    bool IsInput7TypeSynchron() const { return m_pairing[3]; }
    void SetInput1TypeTariff(BOOL on) { m_pairing[0] = CVARDOXml::Flag(on); }
    void SetInput3TypeTariff(BOOL on) { m_pairing[1] = CVARDOXml::Flag(on); }
    void SetInput5TypeTariff(BOOL on) { m_pairing[2] = CVARDOXml::Flag(on); }
    void SetInput7TypeSynchron(BOOL on) { m_pairing[3] = CVARDOXml::Flag(on); }
    bool GetInput1TypeTariff() const { return IsInput1TypeTariff(); }
    bool GetInput3TypeTariff() const { return IsInput3TypeTariff(); }
    bool GetInput5TypeTariff() const { return IsInput5TypeTariff(); }
    bool GetInput7TypeSynchron() const { return IsInput7TypeSynchron(); }

    VARDO_EACH_INPUT(VARDO_COUNTER_INPUT_ACCESSORS)

    // The flag of the pair whose first input has the number 1, 3, 5 or 7; false otherwise.
    BOOL IsInputTypeTariffOrSynchron(const int& number) const;
    BOOL IsInputTypeSet(const int& number) const { return IsInputTypeTariffOrSynchron(number); }
    // Input 0 to 7; empty or 0.0 for any other index.
    CString GetInputUnit(const int& index) const { return CVARDOXml::At(m_unit, index, CString()); }
    double GetInputFactor(const int& index) const { return CVARDOXml::At(m_factor, index, 0.0); }
    double GetInputValue(int index) const { return CVARDOXml::At(m_value, index, 0.0); }
    // Input 0 to 7 by index, for the pages that go through the inputs in a loop; another index
    // stores nothing.
    void SetInputUnit(int index, const CString& unit) { CVARDOXml::StoreAt(m_unit, index, unit); }
    void SetInputFactor(int index, double factor) { CVARDOXml::StoreAt(m_factor, index, factor); }
    void SetInputValue(int index, double value) { CVARDOXml::StoreAt(m_value, index, value); }

private:
    friend class CVARDOXmlRecord<CVARDOCounter>;
    static constexpr const char* kClassName = nullptr;
    static const CVARDOXmlField<CVARDOCounter> kFields[28];

    zuk::CXmlBool m_pairing[4];
    zuk::CXmlString m_unit[8];
    zuk::CXmlDouble m_factor[8];
    zuk::CXmlDouble m_value[8];
};

#undef VARDO_COUNTER_INPUT_ACCESSORS
