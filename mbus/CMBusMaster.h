// The base of the data-logger read-outs: the repository of decoded telegrams, each stamped with
// the time its values belong to, the readers of `.mbus` frame logs that fill it, its sorting by
// time, and the state that guards a read-out.
#pragma once

#include "afx/CArray.h"
#include "mbus/CMBusFrameData.h"
#include "mbus/CMBusTransceiver_Info.h"

#include <memory>

using CMBusRepository = CArray<CMBusFrameData, CMBusFrameData&>;

class CMBusMaster : public CMBusTransceiver_Info {
public:
    CMBusMaster() = default;
    ~CMBusMaster() override;

    // Each logger class gives the arguments its own meaning; none here.
    virtual CMBusRepository* SelectAndReadMemory(zuk::ExtendedDString& address, zuk::ExtendedDString& second,
                                                 CString& third, CString& fourth, bool& flag, double& time);
    virtual void CleanupRepository();

    void SortMBusLoggerData();
    // Decode the answers recorded in a frame log; the repository, or none when it holds nothing.
    CMBusRepository* ReadFromLoggedMBusFile(CString name);
    // Decode the memory telegrams inside recorded hydrometer answers.
    CMBusRepository* ReadFromLoggedMBusFileHYC(CString name);

    CString m_strOfflineFile;
    bool m_bEraseAfterReadout = false;
    int m_nReadoutState = -1; // -1 none yet, 0 running, 1 the last one ended
    bool m_bCancelled = false;

protected:
    enum class ReadoutStart { Refused, Reuse, Run };
    // The read-out guard: refuses while cancelled or running, creates the repository, reuses it
    // for the same logger address, and otherwise marks the read-out running.
    // createdText, when given, is logged when the repository had to be made.
    ReadoutStart BeginReadout(const CString& address, CString& lastAddress, const char* createFailText,
                              const char* reuseText, const char* createdText = nullptr);

    // What a hydrometer's manufacturer-specific data give.
    enum class StoredTelegram { Taken, NoData, Empty, BadFrame, BadDecode, BadTime };
    // Unpacks the telegram the logger stored inside outer's manufacturer-specific data, stamped
    // with its time; framed tells whether the "HYC" marks were found at both ends.
    static StoredTelegram UnpackStoredTelegram(const CMBusFrameData& outer, CMBusFrameData& stored, bool& framed);

    void QuicksortAscMBusData(long low, long high, CMBusRepository& data);
    bool CreateRepository(INT_PTR growBy);

    std::unique_ptr<CMBusRepository> m_pRepository;

private:
    CMBusRepository* ReadLogFile(const CString& name, const char* method, bool stored);
    void AppendRecordedAnswer(const unsigned char* bytes, int length, double time, const char* method, bool stored);
};
