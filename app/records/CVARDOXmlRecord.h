// Base of the settings records that read and write exactly the elements of their table
// (Record::kFields, in write order): a child of another name is skipped with its subtree, and
// the element is written as start line, the table's values one level deeper, end line.
// A record whose kClassName is not null runs both under the failure convention
// (vardo::Guarded) under that name; one whose kClassName is null lets exceptions pass to its
// caller.
#pragma once

#include "app/core/Guard.h"
#include "app/records/CVARDOXml.h"

#include <string>

template <class Record> class CVARDOXmlRecord : public zuk::CXmlHandler {
public:
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override {
        return Guarded<kStartElement>(
            zuk::gSwallowTagSet, [&] { return CVARDOXml::Child(Record::kFields, event, static_cast<Record&>(*this)); });
    }

    bool streamElement(std::ostream& stream, std::string tag, int indent) const override {
        return Guarded<kStreamElement>(false, [&] {
            return CVARDOXml::WriteElement(stream, tag, indent, Record::kFields, static_cast<const Record&>(*this));
        });
    }

private:
    static constexpr char kStartElement[] = "startElement";
    static constexpr char kStreamElement[] = "streamElement";

    // The name goes together once for each operation, not once for each element read or written.
    template <const char* Operation, class Result, class Body> static Result Guarded(Result failure, Body&& body) {
        if constexpr (Record::kClassName == nullptr) {
            return body();
        } else {
            static const std::string where = std::string(Record::kClassName) + "::" + Operation;
            return vardo::Guarded(where.c_str(), failure, body);
        }
    }
};
