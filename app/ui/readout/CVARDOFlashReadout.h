// The flash read-out: the measured values the connected device logged in its flash memory, from
// the chosen start time up to now, turned into channels and series of the device (the series in
// CVARDOFlashReadoutSeries). The read builds its channels and series apart and gives them to the
// device only when it has finished, so that ESC, a failure, a device that stops answering or a
// connection lost while messages are pumped leave the device's channels and series as they were.
#pragma once

#include "app/device/CVARDOReadoutStep.h"

#include <map>
#include <memory>
#include <vector>

class IVARDOViewsFrame;
class CVARDOChannel;
class CVARDOData;
class CVARDOProgram;
class CVARDOTableFormView;
class NYXVardoGlobalData;

class CVARDOFlashReadout : public CVARDOReadoutStep {
public:
    // `frame` shows the measured-data table; `stopRead` is set on ESC.
    CVARDOFlashReadout(IVARDOReadoutHost& host, IVARDOViewsFrame* frame, const BOOL& stopRead)
        : CVARDOReadoutStep(host), m_sheets(host), m_frame(frame), m_stopRead(stopRead) {}

    BOOL ReadFlashDataFromConnectedDevice();

private:
    // One read's own references, the channels it builds apart from the device, and the entries
    // that log to flash in the order they were found.
    struct FlashRead {
        NYXAutoRelease<CVARDOTroviBox> device;
        CString deviceId;
        CVARDOManagerDoc* document = nullptr;
        CComPtr<IVardo> root;
        CComPtr<IVardoConnection> connection;
        CComPtr<IWorkingTableSet> set;
        CComPtr<IDataSet> data;
        CVARDOTableFormView* table = nullptr;
        std::vector<std::unique_ptr<CVARDOProgram>> programs;
        std::map<CString, CVARDOChannel*> channels;
        std::vector<long> flashIds;
        double start = 0;
        double limit = 0;
        bool connectionLost = false;
    };
    // 1 to go on, 0 when there is nothing to read, -1 on a failure.
    int PrepareFlashRead(FlashRead& read);
    // Pumps messages; false (logged once) when the view no longer shows the read's device over
    // the read's connection.
    bool PumpFlashRead(FlashRead& read);
    BOOL BuildFlashChannels(FlashRead& read);
    BOOL AddFlashChannel(FlashRead& read, IWorkingTableEntry& entry, CVARDOProgram& program, int z,
                         NYXVardoGlobalData& globals);
    BOOL BuildFlashSubChannels(FlashRead& read, IWorkingTableEntry& entry, CVARDOChannel& channel,
                               const CString& typeName, long entryId);
    BOOL VE24CounterSubChannels(FlashRead& read, IWorkingTableEntry& entry, CVARDOChannel& channel, long entryId);
    // 1 when the data reach the present or the tries ran out, 0 after ESC, -1 on a failure.
    int ReadFlashPasses(FlashRead& read);
    BOOL WalkFlashRecords(FlashRead& read);
    // The record's values appended to the entry's series, made for the first kept record.
    BOOL AppendFlashRecord(FlashRead& read, IWorkingTableEntry& entry, IData& record,
                           std::unique_ptr<CVARDOData>& series);
    BOOL AppendMBusRecord(FlashRead& read, IData& record, std::unique_ptr<CVARDOData>& series, double date);
    BOOL AppendSBusRecord(FlashRead& read, IWorkingTableEntry& entry, IData& record,
                          std::unique_ptr<CVARDOData>& series, double date);
    static BOOL AppendCLBusRecord(IWorkingTableEntry& entry, IData& record, std::unique_ptr<CVARDOData>& series,
                                  double date, double start);
    BOOL AppendFieldRecord(FlashRead& read, IWorkingTableEntry& entry, IData& record,
                           std::unique_ptr<CVARDOData>& series, double date);
    static BOOL AppendPidRecord(IWorkingTableEntry& entry, IData& record, std::unique_ptr<CVARDOData>& series,
                                double date, double start);
    BOOL AppendVE24CounterRecord(FlashRead& read, IWorkingTableEntry& entry, IData& record,
                                 std::unique_ptr<CVARDOData>& series, double date);
    // The finished read's channels and series replace the device's own.
    BOOL HandFlashChannelsToDevice(FlashRead& read);

    IVARDOReadoutHost& m_sheets;
    IVARDOViewsFrame* m_frame;
    const BOOL& m_stopRead;
};
