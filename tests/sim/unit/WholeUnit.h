// A whole unit as a user meets one: the simulated device with every handler group, the firmware
// and modules of a current unit, the records and two programs a configured unit holds, its inputs
// and program values, its global variables (date and time, error states, timers) and network
// variables, two hours of logged values, three meters of real telegrams on its M-Bus line,
// heat-cost allocators behind its radio gateway, room sensors its wireless receiver knows, a
// Modbus RTU slave on its serial line, two PCD stations on its S-Bus, an electricity meter on
// its CL-Bus, the LON node its LON module heard last and, when asked, the answer to the network search on
// every address of the machine.
#pragma once

#include "DeviceHandlers.h"
#include "DeviceSimulator.h"
#include "FixtureMeterLine.h"
#include "ModbusRtuSlave.h"
#include "PtyPair.h"
#include "RouterState.h"
#include "SearchPeer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace sim {

class WholeUnit {
public:
    // Board, version 2.5.17, maker, serial number, modules (RF, LON, wireless gateway).
    static constexpr const char* kFirmwareText = "TRV-500;V2.5.17;ZukMaker;4711;RF LO WT";
    static constexpr const char* kGuestPasswordText = "gast";
    // The unit's own port, where the program looks for a unit it found.
    static constexpr std::uint16_t kDevicePort = 2083;
    // The flash entries of program "Messung": an analog input and a temperature input.
    static constexpr std::uint16_t kLoggedAnalogId = 40;
    static constexpr std::uint16_t kLoggedTemperatureId = 41;
    static constexpr std::size_t kLoggedRecords = 12;
    // The neuron ID of the LON node the LON module heard last.
    static constexpr std::array<std::uint8_t, 6> kLastNeuronId = {0x00, 0xD0, 0x71, 0x2A, 0x3B, 0x01};
    // That node's network variables that LON entry 18 polls: a flow temperature in hundredths of
    // a degree (SNVT_temp_p, index 0) and an energy meter's kWh (SNVT_elec_kwh, index 1).
    static constexpr std::uint8_t kLonTemperatureType = 105;
    static constexpr std::int16_t kLonTemperature = 2150;
    static constexpr std::uint8_t kLonEnergyType = 13;
    static constexpr std::uint16_t kLonEnergy = 1234;
    // The Modbus RTU slave behind every transport layer (9600 baud, even parity) and its first
    // holding registers: a flow temperature in tenths of a degree and a valve's opening in percent,
    // the two values Modbus entry 13 reads.
    static constexpr int kModbusSlave = 1;
    static constexpr std::array<std::uint16_t, 2> kModbusRegisters = {215, 35};
    // The PCD station on its S-Bus and the registers from 100 on that S-Bus entry 15 reads; a
    // second station counts and flags its pumps' runs.
    static constexpr std::uint8_t kSBusStation = 5;
    static constexpr std::uint16_t kSBusFirstRegister = 100;
    static constexpr std::array<std::uint32_t, 3> kSBusRegisters = {215, 42, 1};
    // The electricity meter on its CL-Bus (CL-Bus entry 16 reads it without an address) and its
    // register read-out: energy drawn in all and at the high tariff, and energy fed in.
    static constexpr const char* kCLBusMeter = "12345678";
    static constexpr std::array<const char*, 3> kCLBusReadOut = {"1.8.0(001234.5*kWh)", "1.8.1(000800.2*kWh)",
                                                                 "2.8.0(000012.3*kWh)"};

    // `password`: the administrator's log-in; empty: the unit asks none of the administrator.
    explicit WholeUnit(std::string password = std::string());
    ~WholeUnit();
    WholeUnit(const WholeUnit&) = delete;
    WholeUnit& operator=(const WholeUnit&) = delete;

    // Opens the M-Bus and Modbus lines and listens on 127.0.0.1:port (0: an ephemeral port); false when
    // either cannot be had.
    bool Start(std::uint16_t port);
    // Answers the search on `address` (every address when none), port 2084, to the sender's
    // address and port; false when the port cannot be had.
    bool AnswerSearches(const std::string& address = std::string());
    void Stop();

    DeviceSimulator& Device() { return m_device; }
    std::uint16_t Port() const { return m_device.Port(); }
    const std::string& Password() const { return m_password; }
    // The unit's network record as it reads it out and answers the search with.
    static NetworkSettings Network();

private:
    bool StartModbusSlave();
    void Fill();
    void FillLoggedData();

    std::string m_password;
    DeviceSimulator m_device;
    InstalledDevice m_installed;
    mbussim::FixtureMeterLine m_meters;
    PtyPair m_modbusLine;
    std::unique_ptr<testsupport::ModbusRtuSlave> m_modbusSlave;
    SearchPeer m_search;
};

} // namespace sim
