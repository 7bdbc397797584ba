// Decoder of the M-Bus application layer (EN 13757-3, headers and tables of EN 1434-3): reads the
// CI field, the fixed or variable data header and the data records of one frame into the fields
// and the value list of CMBusFrameData.
//
// Every length is checked before a byte is read. A record that runs past the end of the data is
// dropped and the telegram marked incomplete; a telegram whose configuration field announces
// enciphered data is marked enciphered and its records are not decoded.
#pragma once

#include "zukcommon/CMonitor.h"
#include "mbus/CMBusCodeTables.h"
#include "mbus/CMBusFrame.h"
#include "mbus/CMBusFrameData.h"
#include "zukcommon/DString.h"

class CUDFilter : public CMBusCodeTables, public CMBusFrameData {
public:
    // Keeps the reference (not owned) and decodes the frame at once; m_bValid holds the result.
    explicit CUDFilter(CMBusFrame& frame);
    ~CUDFilter() override;

    CUDFilter(const CUDFilter&) = delete;
    CUDFilter& operator=(const CUDFilter&) = delete;

    // Assigns the given frame to the referenced frame object and decodes it.
    bool SetFrame(CMBusFrame& frame);
    CMBusFrame& GetFilterFrame() { return m_rFrame; }
    const CMBusFrame& GetFilterFrame() const { return m_rFrame; }
    // Appends one line with the header and every value; false when the telegram is not valid.
    bool GetAsciiDump(zuk::DString& out) const;

private:
    // How the record loop goes on after one record.
    enum class Step { Next, Stop, Fail };

    bool FilterGuarded(const char* exceptionText);
    bool FilterFrame();
    void clear();
    void ReadIdentification(const unsigned char* ud);
    DWORD IdentificationNumber(const unsigned char* ud) const;
    bool ReadSelectionHeader();
    bool AnalyseVariableStructure72();
    bool AnalyseVariableStructure7A();
    bool AnalyseVariableStructure78();
    bool AnalyseFixedStructure();
    bool AnalyseDataRecords(const unsigned char* records, int length);
    bool AnalyseRecordsAfterHeader(const unsigned char* header, int headerLength, const char* failureText);
    bool IsEnciphered(const unsigned char* configuration) const;
    struct RecordUnit;
    Step ReadRecord(const unsigned char* p, int n, int& position);
    Step ReadSpecialFunction(const unsigned char* p, int n, int& position);
    Step SkipVendorRecord(const unsigned char* p, int n, int& position, int coding, CMBusValue& value);
    Step ReadUnit(const unsigned char* p, int n, int& position, int coding, CMBusValue& value, RecordUnit& unit);
    bool ReadPlainTextUnit(const unsigned char* p, int n, int& position, CMBusValue& value);
    Step ReadData(const unsigned char* p, int n, int& position, int coding, CMBusValue& value, const RecordUnit& unit);
    Step DropRecord(const char* text, zuk::CMonitor::Level level, Step step);

    CMBusFrame& m_rFrame;
};
