// The connected device's identity and memory figures read into its information record, with the
// board and VE24 firmware numbers the connected unit keeps.
#include "app/device/CVARDODeviceInfoReadout.h"

#include "app/core/CVARDOVariant.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/model/CVARDOInfo.h"
#include "app/model/CVARDOInfoFields.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "win/Clock.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kFirmwareSavedList = 2104;
constexpr int kFirmwareVE24 = 2200;
constexpr int kFirmwareCardErrors = 2302;
constexpr int kLonTries = 3;
constexpr DWORD kLonRetryMs = 250;

// The number made of the digits of `text` in their order; 0 without digits.
int DigitsOf(const CString& text) {
    std::vector<char> buffer(static_cast<size_t>(text.GetLength()) + 1, '\0');
    std::memcpy(buffer.data(), static_cast<LPCSTR>(text), static_cast<size_t>(text.GetLength()));
    CVARDOConversions().FilterString(buffer.data(), "0123456789");
    return std::atoi(buffer.data());
}

} // namespace

BOOL CVARDODeviceInfoReadout::GetFromConnectedDeviceInfoSettings() {
    constexpr const char* kStep = "GetFromConnectedDeviceInfoSettings";
    return RunReadoutStep({kStep, true, nullptr}, [&](IVardoConnection& connection) -> BOOL {
        CComBSTR report;
        com::ThrowIfFailed(connection.get_WorkingOrder(&report));
        CStringArray lines;
        m_conversions.SplitString(CString(report.m_str), "\n", lines);
        CString blocks = m_conversions.GetValueForKey("CF-Blocks:", "\t", lines);
        if (blocks.IsEmpty())
            blocks = m_conversions.GetValueForKey("Flash-Blocks:", "\t", lines);
        const CString activeListSize = m_conversions.GetValueForKey("WorkTable:", "\t", lines);
        const CString cardSize = CVARDOInfoFields::CardSize(blocks);

        CVARDOConfigurationCollection* configuration = ConnectedConfiguration();
        CVARDOInfo* info = configuration != nullptr ? configuration->GetInfo() : nullptr;
        if (info == nullptr)
            return ReadoutFailure(kStep, "Failed to get info");

        CComBSTR board, firmwareText, company, serial;
        CComVariant ignored;
        com::ThrowIfFailed(connection.get_FirmwareVersion(&board, &firmwareText, &company, &serial, &ignored));
        info->SetInfoText2(CString(board.m_str));
        m_unit.m_nHardwareVersion = DigitsOf(CString(board.m_str));

        const CString firmware(firmwareText.m_str);
        CString version = firmware;
        CString options;
        if (firmware.Find(';') > 0) {
            version = firmware.Left(firmware.Find(';'));
            version.Trim();
            options = firmware.Mid(firmware.ReverseFind(';') + 1);
            options.Trim();
        }

        CString lonVersion;
        if (options.Find("LO") > 0)
            for (int attempt = 0; attempt < kLonTries && lonVersion.IsEmpty(); ++attempt) {
                CComBSTR answer;
                com::ThrowIfFailed(connection.GetLonFWVersion(&answer));
                lonVersion = CString(answer.m_str);
                if (lonVersion.IsEmpty())
                    win::Clock::SleepMs(kLonRetryMs);
            }

        if (m_unit.m_nFirmwareVersion >= kFirmwareSavedList) {
            CComVariant size, savedVersion, result;
            com::ThrowIfFailed(connection.GetWorkingtableSizeAndVersion(&size, &savedVersion, &result));
            if (CVARDOVariant().ToBool(result)) {
                info->SetInfoText11(vardo::DecimalText(static_cast<int>(size.lVal)));
                info->SetInfoText12(vardo::DecimalText(static_cast<int>(savedVersion.lVal)));
            } else {
                ReadoutFailure(kStep, "Failed to get saved program size and version");
            }
        }
        if (m_unit.m_nFirmwareVersion >= kFirmwareCardErrors) {
            CString errors = m_conversions.GetValueForKey("CF-CardErrors:", "\t", lines);
            if (errors.IsEmpty())
                errors = m_conversions.GetValueForKey("CardErrors:", "\t", lines);
            if (errors.IsEmpty())
                errors = "0";
            info->SetInfoText1(errors);
        }
        info->SetInfoText3(options);
        info->SetInfoText4(version);
        info->SetInfoText6(lonVersion);
        info->SetInfoText7(CString(company.m_str));
        info->SetInfoText8(CString(serial.m_str));
        info->SetInfoText9(activeListSize);
        info->SetInfoText10(cardSize);

        if (m_unit.m_nFirmwareVersion >= kFirmwareVE24) {
            CComPtr<IIO24Connection> ve24;
            if (FAILED(CComPtr<IVardoConnection>(&connection).QueryInterface(&ve24)) || !ve24) {
                ReadoutFailure(kStep, "Failed to get ve24 connection");
            } else {
                CComBSTR revision;
                com::ThrowIfFailed(ve24->get_VE24FirmwareRevision(&revision));
                const CString text(revision.m_str);
                info->SetInfoText5(text);
                if (!text.IsEmpty())
                    m_unit.m_nVE24FirmwareVersion = DigitsOf(text);
            }
        }
        return TRUE;
    });
}
