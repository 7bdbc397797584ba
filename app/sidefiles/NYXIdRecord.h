// Base of the records of the constants and OBIS code files: an integer ID written as the
// attribute " ID = "n"" of the record's element, and the elements of Record::kFields one level
// deeper. The ID is the record's key in its collection.
#pragma once

#include "app/records/CVARDOXml.h"

#include "zukcommon/CXmlInteger.h"

#include <string>

template <class Record> class NYXIdRecord : public zuk::CXmlHandler {
public:
    int GetId() const { return m_id; }
    void SetId(int id) { m_id = id; }

    zuk::CXmlHandler* startElement(const StartElementEvent& event) override {
        return CVARDOXml::Child(Record::kFields, event, static_cast<Record&>(*this));
    }
    bool streamElement(std::ostream& stream, std::string tag, int depth) const override {
        return CVARDOXml::WriteElement(stream, tag, depth, Record::kFields, static_cast<const Record&>(*this),
                                       {{"ID", std::to_string(static_cast<int>(m_id))}});
    }
    virtual ~NYXIdRecord() = default;

private:
    zuk::CXmlInteger m_id;
};
