// The 24 input records of a VE24 instruction (counter or state inputs), keyed by their
// position text "0" to "23" and owned: the per-position arrays that the editors, the read-out
// and the server exchange, the names joined for the server, and the file form. An instruction
// keeps each record's name, flash flag and unit in its file and reads them back by the
// record's INDEX; readings and ids are not read.
#pragma once

#include "app/core/Guard.h"
#include "app/core/NumberText.h"

#include "afx/CMapStringToPtr.h"
#include "afx/CString.h"
#include "afx/CStringArray.h"
#include "afx/CTypedPtrMap.h"
#include "zukcommon/CVariantUtilities.h"
#include "zukcommon/CXmlHandler.h"

#include <ostream>
#include <string>

template <class Record> class CVARDOIO24Records {
public:
    static constexpr int kCount = 24;

    CVARDOIO24Records() = default;
    CVARDOIO24Records(const CVARDOIO24Records&) = delete;
    CVARDOIO24Records& operator=(const CVARDOIO24Records&) = delete;
    ~CVARDOIO24Records() { RemoveAll(); }

    void RemoveAll() {
        for (POSITION at = m_records.GetStartPosition(); at != nullptr;) {
            CString key;
            Record* record = nullptr;
            m_records.GetNextAssoc(at, key, record);
            delete record;
        }
        m_records.RemoveAll();
    }
    // Takes the record under `key`; one stored there before is deleted.
    void Put(const CString& key, Record* record) {
        Record* old = nullptr;
        if (m_records.Lookup(key, old) && old != record)
            delete old;
        m_records.SetAt(key, record);
    }
    // The record of `position`; null when there is none.
    Record* At(int position) const {
        Record* record = nullptr;
        return m_records.Lookup(vardo::DecimalText(position), record) ? record : nullptr;
    }
    // The records with their keys, in the map's order.
    template <class Visit> void ForEach(Visit&& visit) const {
        for (POSITION at = m_records.GetStartPosition(); at != nullptr;) {
            CString key;
            Record* record = nullptr;
            m_records.GetNextAssoc(at, key, record);
            visit(key, *record);
        }
    }

    // The array of 24 elements, each `get` of the position's record (untouched where none).
    template <class Array, class Read> bool Get(Array& values, Read&& get) const {
        values.SetSize(kCount);
        for (int position = 0; position < kCount; ++position) {
            if (const Record* record = At(position))
                values[position] = get(*record);
        }
        return true;
    }
    // `set` with each element on the position's record; an array that ends early leaves the
    // later records unchanged and is logged under `where`.
    template <class Array, class Write> void Set(const Array& values, Write&& set, const char* where) {
        for (int position = 0; position < kCount; ++position) {
            if (position >= values.GetSize()) {
                vardo::LogFailure(CString(where) + " - unknown exception caught");
                return;
            }
            if (Record* record = At(position))
                set(*record, values[position]);
        }
    }
    // The names without their outer blanks, joined with ";" in position order.
    CString NamesText() const {
        CString text;
        for (int position = 0; position < kCount; ++position) {
            const Record* record = At(position);
            if (record == nullptr)
                continue;
            text += record->GetName().Trim();
            if (position < kCount - 1)
                text += ";";
        }
        return text;
    }
    // Names, flash flags and units of all 24 positions at once; false, logged under `where`,
    // and nothing changed unless each array has 24 elements.
    bool SetProperties(const CStringArray& names, const zuk::CIntArray& flags, const CStringArray& units,
                       const char* where) {
        if (names.GetSize() != kCount || flags.GetSize() != kCount || units.GetSize() != kCount) {
            vardo::LogFailure(CString(where) + " - Invalid count properties");
            return false;
        }
        for (int position = 0; position < kCount; ++position) {
            if (Record* record = At(position)) {
                record->SetName(names[position]);
                record->SetFlash(flags[position]);
                record->SetUnit(units[position]);
            }
        }
        return true;
    }

    // The records of the positions 0 to 23 as `tag` elements; false at the first that fails.
    bool Write(std::ostream& stream, const std::string& tag, int depth) const {
        for (int position = 0; position < kCount; ++position) {
            const Record* record = At(position);
            if (record != nullptr && !record->streamElement(stream, tag, depth))
                return false;
        }
        return true;
    }
    // The handler of a record element: the settings of the record at the element's INDEX;
    // an element of no position is skipped.
    zuk::CXmlHandler* ReadSettings(const StartElementEvent& event) {
        Record* record = nullptr;
        if (!m_records.Lookup(zuk::CXmlHandler::getAttribute("INDEX", event).c_str(), record))
            return zuk::gSwallowTagSet;
        m_reader.record = record;
        return &m_reader;
    }

private:
    // Hands a record element's children to the record's settings only.
    struct SettingsReader : zuk::CXmlHandler {
        zuk::CXmlHandler* startElement(const StartElementEvent& event) override { return record->ReadSetting(event); }
        bool streamElement(std::ostream&, std::string, int) const override { return false; }
        Record* record = nullptr;
    };

    CTypedPtrMap<CMapStringToPtr, CString, Record*> m_records;
    SettingsReader m_reader;
};
