// The device's own set of VE24 counter records (element VE24_COUNTER, written in the TBQ
// edition only): 24 records keyed by their ids and placed by their INDEX "0" to "23". A file
// replaces the record of each position it holds; the others keep their defaults. Every record
// held has a position of its own, so that each is written again.
//
// A default record is made when something first asks for the positions: a file that holds
// all 24 replaces them before any is made.
#pragma once

#include "app/model/instructions/CVARDOIO24Counter.h"

#include "afx/CMapStringToPtr.h"
#include "afx/CString.h"
#include "afx/CTypedPtrMap.h"
#include "zukcommon/CXmlHandler.h"

#include <bit>
#include <cstdint>

class CVARDOIO24CounterCollection : public zuk::CXmlHandler {
public:
    // The element name of each record.
    static constexpr const char* kRecordTag = "DEF_VE24COUNTER";
    static constexpr int kCount = 24;

    CVARDOIO24CounterCollection();
    CVARDOIO24CounterCollection(const CVARDOIO24CounterCollection&) = delete;
    CVARDOIO24CounterCollection& operator=(const CVARDOIO24CounterCollection&) = delete;
    ~CVARDOIO24CounterCollection() override;

    // A DEF_VE24COUNTER child becomes a new record with the element's ID and INDEX.
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    // The records of the positions 0 to 23 in position order; the collection's own id is not
    // written.
    bool streamElement(std::ostream& stream, std::string tag, int depth) const override;

    // A fresh id and 24 default records with the positions 0 to 23.
    bool Initialize();
    // Takes the record, replacing the one of its position; a missing record or one without id
    // or position is refused (logged) and stays the caller's. A record whose INDEX is no
    // position 0 to 23 as "%i" writes it takes the first position without a record, or is
    // refused when there is none (logged either way). A record whose id another position's
    // record holds takes a new id (logged).
    bool AddVE24Counter(CVARDOIO24Counter* counter);
    // The first record whose INDEX equals the text without regard to case.
    CVARDOIO24Counter* GetVE24CounterWitIndex(CString index) const;
    CVARDOIO24Counter* GetVE24CounterWithId(CString id) const;
    bool RemoveVE24CounterWithId(CString id);
    bool RemoveAllVE24Counters();
    int GetCount() const { return static_cast<int>(m_counters.GetCount()) + std::popcount(m_pendingDefaults); }

    CString GetId() const { return m_id; }

private:
    using Counters = CTypedPtrMap<CMapStringToPtr, CString, CVARDOIO24Counter*>;

    // Whether a record, made or still to be made, holds `position`.
    bool HoldsPosition(int position) const;
    // The first record made whose INDEX equals the text without regard to case.
    CVARDOIO24Counter* MadeWithIndex(const CString& index) const;
    // Makes the default records of the positions that wait for one, in position order.
    void MakePendingDefaults() const;

    CString m_id;
    // Mutable because the const look-ups make the waiting defaults.
    mutable Counters m_counters;
    // One bit a position whose default record is held but not yet made.
    mutable std::uint32_t m_pendingDefaults = 0;
};
