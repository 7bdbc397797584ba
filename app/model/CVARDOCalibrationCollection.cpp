#include "app/model/CVARDOCalibrationCollection.h"

#include "app/core/Guard.h"

CVARDOCalibrationCollection::CVARDOCalibrationCollection() {
    Initialize();
}

CVARDOCalibrationCollection::~CVARDOCalibrationCollection() {
    if (m_ve24Counters)
        m_ve24Counters->RemoveAllVE24Counters();
}

bool CVARDOCalibrationCollection::Initialize() {
    return vardo::Guarded("CVARDOCalibrationCollection::Initialize", false, [&] {
        m_relay = std::make_unique<CVARDORelay>();
        m_state = std::make_unique<CVARDOState>();
        m_counter = std::make_unique<CVARDOCounter>();
        m_tempSensor = std::make_unique<CVARDOTempSensor>();
        m_adConverter = std::make_unique<CVARDOADConverter>();
        m_ve24Counters = std::make_unique<CVARDOIO24CounterCollection>();
        m_clBusObisKz = std::make_unique<CVARDOCLBusObisKz>();
        return true;
    });
}
