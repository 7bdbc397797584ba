// What the week and the day timer tables share: lines owned under their ID (exact, case
// included), found by INDEX, read from the table element's line children (Collection::kLineTag)
// and written in INDEX order "1" to the line count, so a line whose INDEX leaves a gap, or
// repeats one, is not written. Log lines carry Collection::kClassName.
#pragma once

#include "app/core/Guard.h"
#include "app/records/CVARDOOwnedMap.h"
#include "app/records/CVARDOXml.h"

#include <memory>
#include <string>

template <class Collection, class Line> class CVARDOTimerValueConfigCollection : public zuk::CXmlHandler {
public:
    CVARDOTimerValueConfigCollection() = default;
    ~CVARDOTimerValueConfigCollection() override { RemoveAllTimers(); }
    CVARDOTimerValueConfigCollection(const CVARDOTimerValueConfigCollection&) = delete;
    CVARDOTimerValueConfigCollection& operator=(const CVARDOTimerValueConfigCollection&) = delete;

    // Stores the line under its ID, replacing (and deleting) another line of that ID; the
    // collection owns it then. A refused line stays the caller's.
    bool AddTimer(Line* line) {
        return Guarded("AddTimer", false, [&] {
            // The id is taken once: a file's lines come by the thousand, their ids longer than a
            // string keeps in place.
            const CString id = line != nullptr ? line->GetId() : CString();
            if (id.IsEmpty()) {
                vardo::LogFailure(Where("AddTimer") +
                                  (line == nullptr ? " - Invalid value config" : " - Invalid value config id"));
                return false;
            }
            m_lines.Put(id, line);
            return true;
        });
    }
    bool RemoveTimerWithId(CString id) {
        return Guarded("RemoveTimerWithId", false, [&] { return m_lines.Remove(id); });
    }
    Line* GetTimerWithId(CString id) const {
        return Guarded("GetTimerWithId", static_cast<Line*>(nullptr), [&] { return m_lines.Get(id); });
    }
    // The first line in map order whose INDEX equals `index` without regard to case.
    Line* GetTimerWithIndex(CString index) const {
        return Guarded("GetTimerWithIndex", static_cast<Line*>(nullptr), [&] {
            return m_lines.FindIf(
                [&](const CString&, const Line* each) { return each->GetIndex().CompareNoCase(index) == 0; });
        });
    }
    bool RemoveAllTimers() {
        return Guarded("RemoveAllTimers", false, [&] {
            m_lines.RemoveAll();
            return true;
        });
    }
    int GetCount() const { return m_lines.GetCount(); }

    // A line child with its ID attribute becomes a line that reads the child's content; a line
    // the collection refuses (no ID) is dropped with it. Every other child is skipped.
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override {
        return Guarded("startElement", zuk::gSwallowTagSet, [&]() -> zuk::CXmlHandler* {
            if (getString(event) != Collection::kLineTag)
                return zuk::gSwallowTagSet;
            auto line = std::make_unique<Line>(CString(getAttribute("ID", event)));
            if (!AddTimer(line.get()))
                return zuk::gSwallowTagSet;
            return line.release();
        });
    }

    // `<tag COUNT = "n">`, the lines of INDEX "1" to "n" one level deeper, the end line.
    bool streamElement(std::ostream& stream, std::string tag, int indent) const override {
        return Guarded("streamElement", false, [&] {
            const int count = GetCount();
            CVARDOXml::StartLine(stream, tag, indent, {{"COUNT", std::to_string(count)}});
            for (const Line* line : m_lines.InIndexOrder(count, [](const Line& each) { return each.GetIndex(); })) {
                if (line != nullptr && !line->streamElement(stream, Collection::kLineTag, indent + 1))
                    return false;
            }
            return CVARDOXml::EndLine(stream, tag, indent);
        });
    }

    // The first line in map order for which match(line) holds.
    template <class Match> Line* FindTimer(Match&& match) const {
        return m_lines.FindIf([&](const CString&, const Line* each) { return match(*each); });
    }

protected:
    static CString Where(const char* operation) { return vardo::Where(Collection::kClassName, operation); }
    template <class Result, class Body> static Result Guarded(const char* operation, Result failure, Body&& body) {
        return vardo::Guarded(Collection::kClassName, operation, failure, body);
    }

private:
    CVARDOOwnedMap<Line> m_lines;
};
