// A recording IMBusInstruction in front of the server's MBusInstruction.
#pragma once

#include "RecordingObject.h"

#include "devicecom/typelib/VARDOinterface_i.h"

// One property: its getter passed on, its setter noted and passed on.
#define RECORDING_MBUS_PROPERTY(Name)                                                                                  \
    STDMETHOD(get_##Name)(VARIANT * pVal) override {                                                                   \
        return m_real->get_##Name(pVal);                                                                               \
    }                                                                                                                  \
    STDMETHOD(put_##Name)(VARIANT newVal) override {                                                                   \
        Note("put_" #Name, newVal);                                                                                    \
        return m_real->put_##Name(newVal);                                                                             \
    }

class RecordingMbus : public RecordingObject<IMBusInstruction> {
public:
    RECORDING_MBUS_PROPERTY(Baud)
    RECORDING_MBUS_PROPERTY(Secondary)
    RECORDING_MBUS_PROPERTY(Address)
    RECORDING_MBUS_PROPERTY(Vendor)
    RECORDING_MBUS_PROPERTY(Version)
    RECORDING_MBUS_PROPERTY(Medium)
    RECORDING_MBUS_PROPERTY(Page)
    RECORDING_MBUS_PROPERTY(Port)
    RECORDING_MBUS_PROPERTY(UseTimeStampFromSync)
};

#undef RECORDING_MBUS_PROPERTY
