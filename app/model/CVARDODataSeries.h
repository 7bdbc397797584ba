// The entries of a value holder in the order they were added, each a time stamp and a copy of
// its payload. Record says its name (kClassName), the texts it throws for a bad index
// (kDateIndexText, kValueIndexText) and how a payload reads as text (static Text).
#pragma once

#include "app/core/Guard.h"
#include "app/records/CVARDOData.h"

#include <utility>
#include <vector>

template <class Record, class Payload> class CVARDODataSeries : public CVARDOData {
public:
    int GetCount() const override { return static_cast<int>(m_entries.size()); }
    double GetDateAt(unsigned index) const override { return Entry(index, Record::kDateIndexText).first; }
    CString GetValueAt(unsigned index) const override { return Record::Text(GetRawValueAt(index)); }
    const Payload& GetRawValueAt(unsigned index) const { return Entry(index, Record::kValueIndexText).second; }

    bool InitAllData() override {
        return Guarded("InitAllData", false, [&] {
            if (!RemoveAllData()) {
                vardo::LogFailure(CString(Record::kClassName) + "::InitAllData - Failed to remove all data");
                return false;
            }
            m_entries.reserve(kInitialRoom);
            return true;
        });
    }
    bool RemoveAllData() override {
        return Guarded("RemoveAllData", false, [&] {
            m_entries.clear();
            return true;
        });
    }
    void AddData(const double& date, const Payload& payload) {
        Guarded("AddData", false, [&] {
            m_entries.emplace_back(date, payload);
            return true;
        });
    }

private:
    static constexpr std::size_t kInitialRoom = 100;

    const std::pair<double, Payload>& Entry(unsigned index, const char* invalid) const {
        if (index >= m_entries.size())
            throw invalid;
        return m_entries[index];
    }
    template <class Result, class Body> static Result Guarded(const char* operation, Result failure, Body&& body) {
        return vardo::Guarded(Record::kClassName, operation, failure, body);
    }

    std::vector<std::pair<double, Payload>> m_entries;
};
