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
        return Guarded("startElement", zuk::gSwallowTagSet, [&] {
            return CVARDOXml::Child(Record::kFields, event, static_cast<Record&>(*this));
        });
    }

    bool streamElement(std::ostream& stream, std::string tag, int indent) const override {
        return Guarded("streamElement", false, [&] {
            return CVARDOXml::WriteElement(stream, tag, indent, Record::kFields, static_cast<const Record&>(*this));
        });
    }

private:
    template <class Result, class Body> static Result Guarded(const char* operation, Result failure, Body&& body) {
        if constexpr (Record::kClassName == nullptr)
            return body();
        else
            return vardo::Guarded(Record::kClassName, operation, failure, body);
    }
};
