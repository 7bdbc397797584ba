#include "app/model/CVARDOIO24CounterCollection.h"

#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/records/CVARDOXml.h"
#include "zukcommon/CUniqueId.h"

#include <string_view>

namespace {

zuk::CUniqueId gIds(0.4);

// The position 0 to count - 1 that an INDEX names as the file writes it ("%i": no sign, no
// leading zero, no blank), or -1.
int PositionOf(const CString& index) {
    const std::string_view text(index.GetString(), static_cast<std::size_t>(index.GetLength()));
    if (text.empty() || text.size() > 2 || (text.size() == 2 && text[0] == '0'))
        return -1;
    int position = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9')
            return -1;
        position = position * 10 + (digit - '0');
    }
    return position < CVARDOIO24CounterCollection::kCount ? position : -1;
}

// The first counter in map order for which match(counter) holds. The walk keeps one id, each
// copied into the room of the last: the typed map's walk makes a new one for every entry, and
// ids are longer than a string holds in place.
template <class Match>
CVARDOIO24Counter* FirstCounter(const CTypedPtrMap<CMapStringToPtr, CString, CVARDOIO24Counter*>& counters,
                                Match&& match) {
    CString id;
    for (POSITION at = counters.GetStartPosition(); at != nullptr;) {
        void* entry = nullptr;
        counters.CMapStringToPtr::GetNextAssoc(at, id, entry);
        auto* const counter = static_cast<CVARDOIO24Counter*>(entry);
        if (match(*counter))
            return counter;
    }
    return nullptr;
}

} // namespace

CVARDOIO24CounterCollection::CVARDOIO24CounterCollection() {
    Initialize();
}

CVARDOIO24CounterCollection::~CVARDOIO24CounterCollection() {
    RemoveAllVE24Counters();
}

bool CVARDOIO24CounterCollection::Initialize() {
    return vardo::Guarded("CVARDOIO24CounterCollection::Initialize", false, [&] {
        RemoveAllVE24Counters();
        m_id = gIds.CreateId().c_str();
        // Every device makes its collection before its file's records replace the defaults: a
        // default is made only for a position that still needs it when it is asked for.
        m_pendingDefaults = (1U << kCount) - 1;
        return true;
    });
}

void CVARDOIO24CounterCollection::MakePendingDefaults() const {
    // Each default record has an id never given before and a position of its own.
    for (int position = 0; m_pendingDefaults != 0; ++position) {
        const std::uint32_t bit = 1U << position;
        if ((m_pendingDefaults & bit) == 0)
            continue;
        auto* counter = new CVARDOIO24Counter;
        counter->SetIndex(vardo::DecimalText(position));
        m_counters.SetAt(counter->GetId(), counter);
        m_pendingDefaults &= ~bit;
    }
}

bool CVARDOIO24CounterCollection::HoldsPosition(int position) const {
    return (m_pendingDefaults >> position & 1U) != 0 || MadeWithIndex(vardo::DecimalText(position)) != nullptr;
}

CVARDOIO24Counter* CVARDOIO24CounterCollection::MadeWithIndex(const CString& index) const {
    return FirstCounter(m_counters, [&](const CVARDOIO24Counter& counter) { return counter.HasIndexNoCase(index); });
}

bool CVARDOIO24CounterCollection::AddVE24Counter(CVARDOIO24Counter* counter) {
    return vardo::Guarded("CVARDOIO24CounterCollection::AddVE24Counter", false, [&] {
        if (counter == nullptr) {
            vardo::LogFailure("CVARDOIO24CounterCollection::AddVE24Counter - Invalid ve24 counter");
            return false;
        }
        // The id is held as a text longer than a string keeps in place: taken once.
        const CString id = counter->GetId();
        if (id.IsEmpty()) {
            vardo::LogFailure("CVARDOIO24CounterCollection::AddVE24Counter - Empty ve24 counter ID");
            return false;
        }
        if (counter->GetIndex().IsEmpty()) {
            vardo::LogFailure("CVARDOIO24CounterCollection::AddVE24Counter - Empty ve24 counter index");
            return false;
        }
        // The file holds positions 0 to 23 only: a record of any other index would be kept but
        // never written. It takes a position no record holds, or is refused.
        if (PositionOf(counter->GetIndex()) < 0) {
            int free = 0;
            while (free < kCount && HoldsPosition(free))
                ++free;
            if (free == kCount) {
                vardo::LogFailure("CVARDOIO24CounterCollection::AddVE24Counter - Invalid ve24 counter index: " +
                                  counter->GetIndex());
                return false;
            }
            vardo::LogFailure("CVARDOIO24CounterCollection::AddVE24Counter - Invalid ve24 counter index: " +
                              counter->GetIndex() + ", new index: " + vardo::DecimalText(free));
            counter->SetIndex(vardo::DecimalText(free));
        }
        // A default not yet made is replaced by not making it.
        const std::uint32_t bit = 1U << PositionOf(counter->GetIndex());
        if ((m_pendingDefaults & bit) != 0) {
            m_pendingDefaults &= ~bit;
        } else if (const CVARDOIO24Counter* old = MadeWithIndex(counter->GetIndex())) {
            const CString oldId = old->GetId();
            if (!RemoveVE24CounterWithId(oldId)) {
                vardo::LogFailure("CVARDOIO24CounterCollection::AddVE24Counter - Failed to remove ve24 counter with "
                                  "ID: " +
                                  oldId);
                return false;
            }
        }
        // The map is keyed by id: a record that took the id of another position's record
        // would push that one out, and its position would be missing from the next save. One
        // look finds the id's entry, or makes it for the record.
        CVARDOIO24Counter*& held = m_counters[id];
        if (held == nullptr || held == counter) {
            held = counter;
            return true;
        }
        const CString fresh = gIds.CreateId().c_str();
        vardo::LogFailure("CVARDOIO24CounterCollection::AddVE24Counter - ve24 counter ID " + id + " held at index " +
                          held->GetIndex() + ", new ID: " + fresh);
        counter->SetId(fresh);
        m_counters.SetAt(fresh, counter);
        return true;
    });
}

CVARDOIO24Counter* CVARDOIO24CounterCollection::GetVE24CounterWitIndex(CString index) const {
    return vardo::Guarded("CVARDOIO24CounterCollection::GetVE24CounterWitIndex",
                          static_cast<CVARDOIO24Counter*>(nullptr), [&] {
                              if (const int position = PositionOf(index);
                                  position >= 0 && (m_pendingDefaults >> position & 1U) != 0)
                                  MakePendingDefaults();
                              return MadeWithIndex(index);
                          });
}

CVARDOIO24Counter* CVARDOIO24CounterCollection::GetVE24CounterWithId(CString id) const {
    return vardo::Guarded("CVARDOIO24CounterCollection::GetVE24CounterWithId", static_cast<CVARDOIO24Counter*>(nullptr),
                          [&] {
                              CVARDOIO24Counter* counter = nullptr;
                              return m_counters.Lookup(id, counter) ? counter : nullptr;
                          });
}

bool CVARDOIO24CounterCollection::RemoveVE24CounterWithId(CString id) {
    return vardo::Guarded("CVARDOIO24CounterCollection::RemoveVE24CounterWithId", false, [&] {
        CVARDOIO24Counter* counter = nullptr;
        if (!m_counters.Lookup(id, counter))
            return false;
        delete counter;
        m_counters.RemoveKey(id);
        return true;
    });
}

bool CVARDOIO24CounterCollection::RemoveAllVE24Counters() {
    return vardo::Guarded("CVARDOIO24CounterCollection::RemoveAllVE24Counters", false, [&] {
        for (POSITION at = m_counters.GetStartPosition(); at != nullptr;) {
            CString id;
            CVARDOIO24Counter* counter = nullptr;
            m_counters.GetNextAssoc(at, id, counter);
            delete counter;
        }
        m_counters.RemoveAll();
        m_pendingDefaults = 0;
        return true;
    });
}

zuk::CXmlHandler* CVARDOIO24CounterCollection::startElement(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOIO24CounterCollection::startElement", zuk::gSwallowTagSet, [&]() -> zuk::CXmlHandler* {
        if (getString(event) != kRecordTag)
            return zuk::gSwallowTagSet;
        auto* counter = new CVARDOIO24Counter;
        counter->SetId(CString(getAttribute("ID", event)));
        counter->SetIndex(CString(getAttribute("INDEX", event)));
        if (AddVE24Counter(counter))
            return counter;
        // The position keeps its earlier record.
        delete counter;
        return zuk::gSwallowTagSet;
    });
}

bool CVARDOIO24CounterCollection::streamElement(std::ostream& stream, std::string tag, int depth) const {
    return vardo::Guarded("CVARDOIO24CounterCollection::streamElement", false, [&] {
        MakePendingDefaults();
        CVARDOXml::StartLine(stream, tag, depth);
        // Each position's first record in map order, as GetVE24CounterWitIndex finds it, in one
        // walk. Every position, also when records were removed: the count says how many there
        // are, not up to which position they reach.
        const CVARDOIO24Counter* byPosition[kCount] = {};
        FirstCounter(m_counters, [&](const CVARDOIO24Counter& counter) {
            const int position = PositionOf(counter.GetIndex());
            if (position >= 0 && byPosition[position] == nullptr)
                byPosition[position] = &counter;
            return false;
        });
        for (const CVARDOIO24Counter* counter : byPosition)
            if (counter != nullptr && !counter->streamElement(stream, kRecordTag, depth + 1))
                return false;
        return CVARDOXml::EndLine(stream, tag, depth);
    });
}
