// The records of a flash read-out. The connection hands every read-out chunk (a 4-byte block
// sequence and flash blocks of 256, 512 or 528 bytes, each with its CRC) to SetData, which checks
// the blocks, joins records split over two blocks, assembles big records that the device stores
// in numbered parts, drops what is invalid and keeps the records in device order. Callers walk
// the set through IDataSet and receive one data object per record.
#pragma once

#include "com/CComCoClass.h"
#include "com/Dispatch.h"
#include "devicecom/objects/CDataBasics.h"
#include "devicecom/typelib/DataInterfaces.h"
#include "zukcommon/DString.h"

#include <memory>
#include <vector>

class CDataSet : public CComObjectRootEx<CComMultiThreadModel>,
                 public CComCoClass<CDataSet, &CLSID_DataSet>,
                 public IDispatchImpl<IDataSet> {
public:
    BEGIN_COM_MAP(CDataSet)
    COM_INTERFACE_ENTRY(IDataSet)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    // Parses one read-out chunk into records; `blocks` grows by one for every block whose CRC
    // holds. Records older than dFirstTime (an OLE date; 1.0 or less keeps all) are skipped.
    // Successive calls continue each other (split records, big records, block sequence). True
    // when a block of the chunk was valid or the chunk was parsed to its end.
    bool SetData(DATE dFirstTime, const zuk::DString& chunk, int& blocks);
    void RemoveAllData();

    LONG GetCount() const { return static_cast<LONG>(m_records.size()); }
    const CDataBasics& GetAt(LONG index) const { return *m_records[static_cast<std::size_t>(index)]; }

    // Record header check: 1 valid, 0 invalid, -1 bad time, -2 empty (erased flash).
    int checkHeaderdata(const BYTE* header) const;

    // Written by the connection's flash read operations, reported through IDataSet.
    LONG m_lContinue = 0;
    LONG m_lContinueScan = 0;

    STDMETHOD(get_Count)(VARIANT* pVal) override;
    STDMETHOD(DataAt)(VARIANT pos, IData** pVal) override;
    STDMETHOD(Sort)(VARIANT desc, VARIANT* bSuccces) override;
    STDMETHOD(GetNext)(VARIANT ID, IData** pVal) override;
    STDMETHOD(Rewind)() override;
    STDMETHOD(get_FirstTime)(VARIANT* pVal) override;
    STDMETHOD(get_LastTime)(VARIANT* pVal) override;
    STDMETHOD(get_RingBufferOverrun)(LONG* pVal) override;
    STDMETHOD(get_FileSize)(VARIANT* pVal) override;
    STDMETHOD(put_Debug)(VARIANT newVal) override;
    STDMETHOD(get_Continue)(VARIANT* pVal) override;
    STDMETHOD(AddData)(VARIANT dFirstTime, SAFEARRAY* pData, VARIANT* bSuccess) override;
    STDMETHOD(Cleanup)() override;
    STDMETHOD(get_BigFile)(VARIANT* pVal) override;
    STDMETHOD(GetNextByType)(VARIANT ID, VARIANT Type, IData** pVal) override;
    STDMETHOD(get_ContinueScan)(VARIANT* pVal) override;
    STDMETHOD(GetNextType)(VARIANT Type, IData** pVal) override;

private:
    struct Block;
    struct ChunkState;
    struct FilePart {
        WORD totalSize = 0;
        BYTE partCount = 0;
        BYTE partIndex = 0;
        DWORD identity = 0;
    };

    bool ParseChunk(DATE dFirstTime, const zuk::DString& chunk, int& blocks);
    void CheckSequence(const zuk::DString& chunk);
    // False when the chunk ends here; block.valid tells whether the block's records count.
    bool ReadBlock(const zuk::DString& chunk, std::size_t& position, ChunkState& state, Block& block);
    bool CrcMatches(const BYTE* block, DWORD size) const;
    std::vector<BYTE> WorkBytes(const Block& block, ChunkState& state);
    void ParseRecords(const std::vector<BYTE>& work, const Block& block, ChunkState& state);
    // False when the block ends at this record.
    bool CheckFirstRecord(DWORD time, ChunkState& state);
    void AssembleFilePart(const std::vector<BYTE>& payload);
    // True while the file waits for further parts; false when it is complete or must be dropped.
    bool ContinueFile(const std::vector<BYTE>& payload, const FilePart& part, std::size_t valueOffset);
    void DropFile();
    void AppendRecord(const CDataBasics::Header& header, const BYTE* data, std::size_t length);
    // The next record from the position on that matches, as a new data object.
    template <class Match> HRESULT FindNext(IData** pVal, Match&& match);

    std::vector<std::unique_ptr<CDataBasics>> m_records;
    bool m_bDebug = false;
    LONG m_lBlocksSeen = 0;
    LONG m_lPosition = 0;
    DWORD m_dwFirstTime = 0xFFFFFFFF;
    DWORD m_dwLastTime = 0;
    DWORD m_dwPreviousBlockTime = 0xFFFFFFFF;
    bool m_bRingBufferOverrun = false;
    std::vector<BYTE> m_carryOver;
    LONG m_lExpectedSequence = 0;
    LONG m_lDataSize = 0;
    FilePart m_filePart;
    CDataBasics::Header m_fileHeader{};
    std::vector<BYTE> m_fileBytes;
    int m_iLastPartIndex = -1;
    bool m_bBigFile = false;
};
