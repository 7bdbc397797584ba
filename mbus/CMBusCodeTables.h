// Texts and decimal factors of the M-Bus codes: media, fixed-structure units, the VIF extension
// tables after VIF FDh and FBh (EN 1434-3 tables 8.4.4a and 8.4.4b), combinable VIF extensions,
// the application status and the manufacturer names of the three-letter codes.
#pragma once

#include "mbus/CMbusUtils.h"

class CMBusCodeTables : public CMbusUtils {
public:
    // One row per manufacturer: "XYZ name and address", NUL-terminated, in ascending code order;
    // a row whose first character is 0 ends the table. Generated from the published code list.
    static constexpr int kFlagRowSize = 125;
    static const char m_scFlagTable[][kFlagRowSize];

    CMBusCodeTables() = default;
    CMBusCodeTables(const CMBusCodeTables&) = default;
    CMBusCodeTables& operator=(const CMBusCodeTables&) = default;
    ~CMBusCodeTables() override = default;

    const char* GetVariableMedium(unsigned char code) const;
    const char* GetFixedMedium(unsigned char code) const;
    // The members that give a factor set it to 1.0 first.
    const char* GetFixedUnit(unsigned char code, double& factor) const;
    const char* GetTable844a(unsigned char code, double& factor) const;
    const char* GetTable844b(unsigned char code, double& factor) const;
    // Applies one combinable VIFE: appends to the unit text or scales the factor.
    void AddUnitExtention(CString& unit, double& factor, unsigned char vife) const;
    // "%02X " of the byte and its text, in one buffer shared by all callers (copy before the next call).
    const char* GetApplicationStatus(unsigned char status) const;
    const char* GetManufacturer(const CString& code) const;

    // Reverse lookups between VIF or medium codes and texts.
    const char* GetVariableUnit(char vif) const;
    unsigned char GetVariableUnitOffset(char vif) const;
    unsigned char GetVariableUnitValue(const char* text) const;
    unsigned char GetVariableUnitOffsetValue(const char* text, unsigned char n) const;
    unsigned char GetVariableMediumValue(const char* text) const;
    const char* GetVariableMediumNamet(int code) const;
};
