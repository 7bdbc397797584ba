#include "app/sidefiles/OBISDecoder.h"

#include "app/core/CVARDOFilePathParts.h"
#include "app/core/Guard.h"
#include "app/sidefiles/OBISReader.h"

#include "win/Module.h"
#include "win/Synch.h"
#include "win/WinBase.h"

#include <exception>
#include <memory>
#include <string>

namespace {

constexpr DWORD kMaxPath = 260;
// Electricity is asked first, abstract objects second.
constexpr std::uint32_t kElectricity = 1;
constexpr std::uint32_t kAbstractObjects = 0;

// An unnamed mutex, re-entrant for its owner: Decode loads the dictionaries under it.
class DecoderLock {
public:
    DecoderLock() : m_mutex(CreateMutex(nullptr, FALSE, nullptr)) {}
    ~DecoderLock() { CloseHandle(m_mutex); }
    void Take() { WaitForSingleObject(m_mutex, INFINITE); }
    void Give() { ReleaseMutex(m_mutex); }

private:
    HANDLE m_mutex;
};

DecoderLock gLock;
std::unique_ptr<OBISDefsMap> gDictionaries;

class Held {
public:
    Held() { gLock.Take(); }
    ~Held() { gLock.Give(); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
};

// Runs the operation under the lock; an error is logged under the operation's name.
template <class Result, class Body> Result Serialised(const char* where, Result failure, Body&& body) {
    Held held;
    try {
        return body();
    } catch (const std::exception& error) {
        vardo::LogFailure((std::string(where) + " - caught a runtime error : " + error.what()).c_str());
    } catch (...) {
        vardo::LogFailure((std::string(where) + " - unknown exception caught").c_str());
    }
    return failure;
}

std::string DescribeFrom(std::uint32_t medium, const std::string& code, const std::string& language) {
    const OBISDefs* defs = gDictionaries->GetDefs(medium);
    return defs != nullptr ? defs->Describe(code, language) : std::string();
}

} // namespace

CString OBISDecoder::GetModulePath() {
    char path[kMaxPath + 1] = {};
    const DWORD length = GetModuleFileName(nullptr, path, kMaxPath);
    if (length == 0 || length >= kMaxPath) {
        zuk::LogFormat(zuk::CMonitor::Error, "OBISDecoder::GetModulePath - Error splitting the path. Error code %d",
                       static_cast<int>(GetLastError()));
        return CString();
    }
    return CVARDOFileSpec(path).Directory();
}

void OBISDecoder::Initialize() {
    Serialised("OBISDecoder::Initialize", true, [] {
        if (gDictionaries)
            return true;
        OBISDefsMap read;
        if (OBISReader::ReadFromXMLFile(GetModulePath() + "obis.dat", read))
            gDictionaries = std::make_unique<OBISDefsMap>(std::move(read));
        return true;
    });
}

void OBISDecoder::Release() {
    Serialised("OBISDecoder::Release", true, [] {
        gDictionaries.reset();
        return true;
    });
}

CString OBISDecoder::Decode(const CString& code, const CString& language) {
    return Serialised("OBISDecoder::Decode", CString(), [&] {
        if (!gDictionaries)
            Initialize();
        if (!gDictionaries)
            return CString();
        // An error in the electricity dictionary ends the decoding; abstract objects are not
        // asked then.
        std::string text = DescribeFrom(kElectricity, code.GetString(), language.GetString());
        if (text.empty())
            text = DescribeFrom(kAbstractObjects, code.GetString(), language.GetString());
        return CString(text.c_str());
    });
}
