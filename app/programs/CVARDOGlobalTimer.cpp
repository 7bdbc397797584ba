#include "app/programs/CVARDOGlobalTimer.h"

#include "app/core/Guard.h"
#include "app/records/CVARDOXml.h"
#include "app/records/CVARDOXmlFile.h"

#include <utility>

CVARDOGlobalTimer::CVARDOGlobalTimer() {
    Initialize();
}

CVARDOGlobalTimer::~CVARDOGlobalTimer() {
    RemoveAllTimers();
}

bool CVARDOGlobalTimer::Initialize() {
    return vardo::Guarded("CVARDOGlobalTimer::Initialize", false, [&] {
        RemoveAllTimers();
        m_dayTimers = std::make_unique<CVARDODayTimerValueConfigCollection>();
        m_weekTimers = std::make_unique<CVARDOWeekTimerValueConfigCollection>();
        return true;
    });
}

bool CVARDOGlobalTimer::RemoveAllTimers() {
    return vardo::Guarded("CVARDOGlobalTimer::RemoveAllTimers", false, [&] {
        if (m_dayTimers)
            m_dayTimers->RemoveAllTimers();
        if (m_weekTimers)
            m_weekTimers->RemoveAllTimers();
        return true;
    });
}

bool CVARDOGlobalTimer::RemoveAllWeekTimers() {
    return vardo::Guarded("CVARDOGlobalTimer::RemoveAllWeekTimers", false,
                          [&] { return CVARDOXml::Present(m_weekTimers.get()).RemoveAllTimers(); });
}

bool CVARDOGlobalTimer::RemoveAllDayTimers() {
    return vardo::Guarded("CVARDOGlobalTimer::RemoveAllDayTimers", false,
                          [&] { return CVARDOXml::Present(m_dayTimers.get()).RemoveAllTimers(); });
}

namespace {

// The checks of AddWeekValueConfig and AddDayValueConfig, then the table's own.
template <class Table, class Line> bool AddLine(const char* method, const char* refused, Table& table, Line* line) {
    if (line == nullptr || line->GetId().IsEmpty()) {
        vardo::LogFailure(CString(method) +
                          (line == nullptr ? " - Invalid value config" : " - Invalid value config id"));
        return false;
    }
    if (!table.AddTimer(line)) {
        vardo::LogFailure(CString(method) + " - " + refused);
        return false;
    }
    return true;
}

} // namespace

bool CVARDOGlobalTimer::AddWeekValueConfig(CVARDOWeekTimerValueConfig* line) {
    return vardo::Guarded("CVARDOGlobalTimer::AddWeekValueConfig", false, [&] {
        return AddLine("CVARDOGlobalTimer::AddWeekValueConfig", "Failed to add week timer",
                       CVARDOXml::Present(m_weekTimers.get()), line);
    });
}

bool CVARDOGlobalTimer::AddDayValueConfig(CVARDODayTimerValueConfig* line) {
    return vardo::Guarded("CVARDOGlobalTimer::AddDayValueConfig", false, [&] {
        return AddLine("CVARDOGlobalTimer::AddDayValueConfig", "Failed to add day timer",
                       CVARDOXml::Present(m_dayTimers.get()), line);
    });
}

bool CVARDOGlobalTimer::RemoveWeekTimerWithId(CString id) {
    return vardo::Guarded("CVARDOGlobalTimer::RemoveWeekTimerWithId", false,
                          [&] { return CVARDOXml::Present(m_weekTimers.get()).RemoveTimerWithId(id); });
}

bool CVARDOGlobalTimer::RemoveDayTimerWithId(CString id) {
    return vardo::Guarded("CVARDOGlobalTimer::RemoveDayTimerWithId", false,
                          [&] { return CVARDOXml::Present(m_dayTimers.get()).RemoveTimerWithId(id); });
}

CVARDOWeekTimerValueConfig* CVARDOGlobalTimer::GetWeekValueConfigWithId(CString id) const {
    return vardo::Guarded("CVARDOGlobalTimer::GetWeekValueConfigWithId",
                          static_cast<CVARDOWeekTimerValueConfig*>(nullptr),
                          [&] { return CVARDOXml::Present(m_weekTimers.get()).GetTimerWithId(id); });
}

CVARDODayTimerValueConfig* CVARDOGlobalTimer::GetDayValueConfigWithId(CString id) const {
    return vardo::Guarded("CVARDOGlobalTimer::GetDayValueConfigWithId",
                          static_cast<CVARDODayTimerValueConfig*>(nullptr),
                          [&] { return CVARDOXml::Present(m_dayTimers.get()).GetTimerWithId(id); });
}

CVARDOWeekTimerValueConfig* CVARDOGlobalTimer::GetWeekValueConfigWithIndex(CString index) const {
    return vardo::Guarded("CVARDOGlobalTimer::GetWeekValueConfigWithIndex",
                          static_cast<CVARDOWeekTimerValueConfig*>(nullptr),
                          [&] { return CVARDOXml::Present(m_weekTimers.get()).GetTimerWithIndex(index); });
}

CVARDODayTimerValueConfig* CVARDOGlobalTimer::GetDayValueConfigWithIndex(CString index) const {
    return vardo::Guarded("CVARDOGlobalTimer::GetDayValueConfigWithIndex",
                          static_cast<CVARDODayTimerValueConfig*>(nullptr),
                          [&] { return CVARDOXml::Present(m_dayTimers.get()).GetTimerWithIndex(index); });
}

CString CVARDOGlobalTimer::GetNameFromProgramWithId(int timerId) const {
    return vardo::Guarded("CVARDOGlobalTimer::GetNameFromProgramWithId", CString(),
                          [&] { return CVARDOXml::Present(m_weekTimers.get()).GetNameFromProgramWithId(timerId); });
}

zuk::CXmlHandler* CVARDOGlobalTimer::startElement(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOGlobalTimer::startElement", zuk::gSwallowTagSet, [&] { return Child(event); });
}

zuk::CXmlHandler* CVARDOGlobalTimer::Child(const StartElementEvent& event) {
    const std::string tag = getString(event);
    if (tag == "APPINFO")
        return m_appInfo != nullptr ? static_cast<zuk::CXmlHandler*>(m_appInfo) : zuk::gSwallowTagSet;
    // Only the table elements replace lines: the device hands GLOBAL_TIMER over as it is.
    if (tag == "GLOBAL_WEEK_TIMERS" && RemoveAllWeekTimers())
        return m_weekTimers.get();
    if (tag == "GLOBAL_DAY_TIMERS" && RemoveAllDayTimers())
        return m_dayTimers.get();
    return zuk::gSwallowTagSet;
}

bool CVARDOGlobalTimer::streamElement(std::ostream& stream, std::string tag, int indent) const {
    return vardo::Guarded("CVARDOGlobalTimer::streamElement", false, [&] {
        CVARDOXml::StartLine(stream, tag, indent);
        if (m_appInfo != nullptr && !m_appInfo->streamElement(stream, "APPINFO", indent))
            return false;
        if (!CVARDOXml::Present(m_weekTimers.get()).streamElement(stream, "GLOBAL_WEEK_TIMERS", indent) ||
            !CVARDOXml::Present(m_dayTimers.get()).streamElement(stream, "GLOBAL_DAY_TIMERS", indent))
            return false;
        return CVARDOXml::EndLine(stream, tag, indent);
    });
}

bool CVARDOGlobalTimer::SaveToFile(CString path) const {
    return vardo::Guarded("CVARDOGlobalTimer::SaveToFile", false, [&] {
        return CVARDOXmlFile::Write("CVARDOGlobalTimer::SaveToFile", *this, path, "GLOBALTIMERS",
                                    win::ReplaceMode::KeepExisting, "error saving to ");
    });
}

bool CVARDOGlobalTimer::OpenFromFile(CString path) {
    return vardo::Guarded("CVARDOGlobalTimer::OpenFromFile", false, [&] {
        if (!CVARDOXmlFile::CanOpen("CVARDOGlobalTimer::OpenFromFile", path, "Invalid file name"))
            return false;
        // Read into a record of its own, so that a file that does not read leaves the tables
        // and the header as they were.
        CVARDOGlobalTimer read;
        std::unique_ptr<CVARDOAppInfo> appInfo;
        if (m_appInfo != nullptr)
            appInfo = std::make_unique<CVARDOAppInfo>(*m_appInfo);
        read.SetAppInfo(appInfo.get());
        if (!CVARDOXmlFile::Read("CVARDOGlobalTimer::OpenFromFile", read, path))
            return false;
        std::swap(m_weekTimers, read.m_weekTimers);
        std::swap(m_dayTimers, read.m_dayTimers);
        if (m_appInfo != nullptr)
            *m_appInfo = *appInfo;
        return true;
    });
}
