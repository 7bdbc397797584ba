// The moist-air values an h-x instruction logs (record kind 57): dry bulb temperature, relative
// humidity, humidity ratio, enthalpy and dew point of two inputs, and the critical humidity with
// its temperature when the record reaches them.
#pragma once

#include "devicecom/objects/CDataCollection.h"
#include "devicecom/typelib/DataInterfaces.h"

#include <array>
#include <cstdint>

class CHxDataCollection : public CDataCollection<CHxDataCollection, &CLSID_HxDataCollection, IHxDataCollection> {
public:
    // Takes the ten values of a record of at least 40 bytes, then the critical humidity
    // temperature (44 bytes and more) and the critical humidity (46 bytes and more); a shorter
    // record changes nothing.
    bool SetFrame(const unsigned char* data, int length);

    STDMETHOD(get_DryBulb1)(VARIANT* pVal) override;
    STDMETHOD(get_DryBulb2)(VARIANT* pVal) override;
    STDMETHOD(get_RelHumidity1)(VARIANT* pVal) override;
    STDMETHOD(get_RelHumidity2)(VARIANT* pVal) override;
    STDMETHOD(get_HumRatio1)(VARIANT* pVal) override;
    STDMETHOD(get_HumRatio2)(VARIANT* pVal) override;
    STDMETHOD(get_Enthalpy1)(VARIANT* pVal) override;
    STDMETHOD(get_Enthalpy2)(VARIANT* pVal) override;
    STDMETHOD(get_DewPointTemp1)(VARIANT* pVal) override;
    STDMETHOD(get_DewPointTemp2)(VARIANT* pVal) override;
    STDMETHOD(get_ValueByName)(BSTR Name, VARIANT* pVal) override;
    STDMETHOD(get_CriticalHumidityTemp)(VARIANT* pVal) override;
    STDMETHOD(get_CriticalHumidity)(VARIANT* pVal) override;

    // The ten values in record order.
    enum Value {
        DryBulb1,
        DryBulb2,
        RelHumidity1,
        RelHumidity2,
        HumRatio1,
        HumRatio2,
        Enthalpy1,
        Enthalpy2,
        DewPoint1,
        DewPoint2,
        ValueCount
    };

private:
    HRESULT GetValue(Value value, VARIANT* pVal) const;

    std::array<float, ValueCount> m_values{};
    float m_criticalHumidityTemp = -999.0f;
    // Hundredths of a percent; kNotAvailable when the device did not send it.
    std::uint16_t m_criticalHumidity = kNotAvailable;
    static constexpr std::uint16_t kNotAvailable = 0xFFFF;
};
