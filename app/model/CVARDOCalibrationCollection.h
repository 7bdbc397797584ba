// The calibration records of a device; the device writes and reads each under its own element
// name (the collection has no element of its own). A record that failed to be created is null.
#pragma once

#include "app/model/CVARDOADConverter.h"
#include "app/model/CVARDOCounter.h"
#include "app/model/CVARDOIO24CounterCollection.h"
#include "app/model/CVARDORelay.h"
#include "app/model/CVARDOState.h"
#include "app/model/CVARDOTempSensor.h"
#include "app/sidefiles/CVARDOCLBusObisKz.h"

#include <memory>

class CVARDOCalibrationCollection {
public:
    CVARDOCalibrationCollection();
    virtual ~CVARDOCalibrationCollection();

    // Creates every record; false when one could not be created (those before it stay).
    bool Initialize();

    CVARDORelay* GetRelay() const { return m_relay.get(); }
    CVARDOState* GetState() const { return m_state.get(); }
    CVARDOCounter* GetCounter() const { return m_counter.get(); }
    CVARDOTempSensor* GetTempSensor() const { return m_tempSensor.get(); }
    CVARDOADConverter* GetADConverter() const { return m_adConverter.get(); }
    CVARDOIO24CounterCollection* GetVE24CounterCollection() const { return m_ve24Counters.get(); }
    CVARDOCLBusObisKz* GetCLBusObisKz() const { return m_clBusObisKz.get(); }

private:
    std::unique_ptr<CVARDORelay> m_relay;
    std::unique_ptr<CVARDOState> m_state;
    std::unique_ptr<CVARDOCounter> m_counter;
    std::unique_ptr<CVARDOTempSensor> m_tempSensor;
    std::unique_ptr<CVARDOADConverter> m_adConverter;
    std::unique_ptr<CVARDOIO24CounterCollection> m_ve24Counters;
    std::unique_ptr<CVARDOCLBusObisKz> m_clBusObisKz;
};
