// "Konfiguration und Kalibrierung": which parts of a configuration and calibration file are to
// overwrite the connected device. Eighteen switches, read from the profile at construction and
// stored there on OK; the caller hands Choice() to the document's load after IDOK.
#pragma once

#include "app/ui/framework/CVARDOBaseDlg.h"
#include "app/ui/framework/IVARDODocument.h"

#include <array>
#include <cstddef>

class CVARDOReadConfigDlg : public CVARDOBaseDlg {
public:
    // The switches in the order of the template's boxes.
    enum Switch : std::size_t {
        kPassword,
        kGuestPassword,
        kTcpIp,
        kRouter,
        kEmailTargets,
        kTcpIpTargets,
        kTelephoneTargets,
        kStatus,
        kTimeAndSntp,
        kGlobalTimer,
        kConstants,
        kModem,
        kObisCodes,
        kRssFeeds,
        kTemperatureOffsets,
        kAdConverter,
        kCounterFactors,
        kCounterValues,
        kSwitches
    };

    explicit CVARDOReadConfigDlg(CWnd* pParent = nullptr);

    // The switches in the order the document's load takes them.
    IVARDODocument::TransferChoice Choice() const;

    std::array<int, kSwitches> m_values{};
    // Whether a box may be changed and is stored; "Alle RSS Feeds" has none and is always stored.
    std::array<bool, kSwitches> m_available{};

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCheckCounter();
    // Whether the user lets existing counter values be overwritten.
    virtual bool ConfirmCounterOverwrite();
    void EnableCounterValues();
    void StoreChoice();

    DECLARE_MESSAGE_MAP()
};
