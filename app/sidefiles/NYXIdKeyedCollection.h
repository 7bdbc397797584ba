// The twin of the constants and the OBIS code lists: records with an integer ID, kept and
// written in ascending ID order, owned by the collection, and saved to and opened from their own
// file through the tree builder. Collection names its class (kClassName), its file's root
// element (kRootTag) and its records' element (kEntryTag).
#pragma once

#include "app/core/Guard.h"
#include "app/records/CVARDOXml.h"
#include "app/records/CVARDOXmlFile.h"
#include "app/sidefiles/SideFileText.h"

#include "afx/CString.h"

#include <map>
#include <memory>
#include <string>

template <class Collection, class Entry> class NYXIdKeyedCollection : public zuk::CXmlHandler {
public:
    using Map = std::map<int, std::unique_ptr<Entry>>;

    // Takes the entry; an entry already stored under the ID is released.
    void Add(int id, Entry* entry) {
        std::unique_ptr<Entry>& slot = m_entries[id];
        if (slot.get() != entry)
            slot.reset(entry);
    }
    // The entry with the ID, or none; the lookup adds nothing.
    Entry* Find(int id) const {
        const auto found = m_entries.find(id);
        return found != m_entries.end() ? found->second.get() : nullptr;
    }
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    typename Map::const_iterator begin() const { return m_entries.begin(); }
    typename Map::const_iterator end() const { return m_entries.end(); }

    zuk::CXmlHandler* startElement(const StartElementEvent& event) override {
        return vardo::Guarded(Where("startElement").c_str(), zuk::gSwallowTagSet, [&]() -> zuk::CXmlHandler* {
            if (getString(event) != Collection::kEntryTag)
                return zuk::gSwallowTagSet;
            const int id = sidefiles::DecimalInt(getAttribute("ID", event));
            auto entry = std::make_unique<Entry>();
            entry->SetId(id);
            Entry* read = entry.release();
            Add(id, read);
            return read;
        });
    }

    // A record that fails ends the writing at once, without the end line.
    bool streamElement(std::ostream& stream, std::string tag, int depth) const override {
        return vardo::Guarded(Where("streamElement").c_str(), false, [&] {
            CVARDOXml::StartLine(stream, tag, depth);
            for (const auto& [id, entry] : m_entries) {
                if (!entry->streamElement(stream, Collection::kEntryTag, depth + 1))
                    return false;
            }
            return CVARDOXml::EndLine(stream, tag, depth);
        });
    }

    // Creates the file's folder when it is missing.
    bool SaveToFile(CString path) const {
        return vardo::Guarded(Where("SaveToFile").c_str(), false, [&] {
            return CVARDOXmlFile::Write(Where("SaveToFile").c_str(), *this, path, Collection::kRootTag,
                                        win::ReplaceMode::KeepExisting, "error saving to ");
        });
    }

    // A new collection that the caller owns; none, logged, for an empty path, a missing file and
    // a file that does not read, so that no caller takes an unreadable file for an empty list.
    static Collection* OpenFromFile(CString path) {
        return vardo::Guarded(Where("OpenFromFile").c_str(), static_cast<Collection*>(nullptr), [&]() -> Collection* {
            const CString method = Where("OpenFromFile").c_str();
            if (!CVARDOXmlFile::CanOpen(method, path, "Invalid file name"))
                return nullptr;
            auto collection = std::make_unique<Collection>();
            if (!CVARDOXmlFile::Read(method, *collection, path))
                return nullptr;
            return collection.release();
        });
    }

private:
    static std::string Where(const char* operation) { return std::string(Collection::kClassName) + "::" + operation; }

    Map m_entries;
};
