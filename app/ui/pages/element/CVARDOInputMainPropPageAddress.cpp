// The line beside the address: what the entry's address means for its command type (an input,
// relay or pulse input, the entry whose ID it holds, or the message targets it chooses).
#include "app/ui/pages/element/CVARDOInputMainPropPage.h"

#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOEmailTargets.h"
#include "app/model/CVARDOInfo.h"
#include "app/model/CVARDOTcpIpTargets.h"
#include "app/model/CVARDOTelephoneTargets.h"
#include "app/model/instructions/CVARDOBaseInstruction.h"
#include "app/model/instructions/CVARDOFieldInstruction.h"
#include "app/model/instructions/CVARDOModBusInstruction.h"
#include "app/model/instructions/CVARDOModBusTCPInstruction.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/IVARDOProgramView.h"

#include <cstdlib>
#include <functional>
#include <initializer_list>

namespace {

constexpr int kTargetListFirmware = 1400;
constexpr int kHighestInput = 7;

// Leading blanks, an optional sign and digits; 0 when the text does not start with a number.
long WholeNumberOf(const CString& text) {
    return std::strtol(text, nullptr, 10);
}

bool IsWholeNumber(const CString& text) {
    char* end = nullptr;
    std::strtol(text, &end, 10);
    return end != nullptr && *end == '\0';
}

CString Worded(UINT word, const CString& value) {
    return vardo::LoadText(word) + " " + value;
}

// The number made of every digit of the text, in order.
int DigitsNumber(const CString& text) {
    CString digits;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] >= '0' && text[i] <= '9')
            digits += text[i];
    return std::atoi(digits);
}

bool IsWriteFunction(int function) {
    return function == 5 || function == 6;
}

} // namespace

// The message targets of one line kind: target k's name and address (an e-mail target has only
// its address, as both) and the separator of several.
struct CVARDOInputMainPropPage::MessageTargets {
    std::function<CString(int)> name;
    std::function<CString(int)> address;
    const char* separator = "";
};

BOOL CVARDOInputMainPropPage::IsAddressFromTableCollection(const CString& text) {
    return vardo::Guarded("CVARDOInputMainPropPage::IsAddressFromTableCollection", FALSE, [&]() -> BOOL {
        if (m_pView == nullptr) {
            vardo::LogFailure("CVARDOInputMainPropPage::IsAddressFromTableCollection - Invalid view");
            return FALSE;
        }
        CString name;
        return m_pView->GetNameOfId(static_cast<WORD>(WholeNumberOf(text)), name);
    });
}

CString CVARDOInputMainPropPage::GetNameOfReferencedId(const CString& text) {
    CString name;
    if (m_pView == nullptr || !m_pView->GetNameOfId(static_cast<WORD>(WholeNumberOf(text)), name))
        name.Empty();
    return name;
}

CString CVARDOInputMainPropPage::EnteredAddress() const {
    CString address;
    GetDlgItemText(IDC_VARDO_INPUT_ADDRESS, address);
    return address;
}

void CVARDOInputMainPropPage::SetAddressInfoText() {
    vardo::Guarded("CVARDOInputMainPropPage::SetAddressInfoText", [&] {
        BOOL stop = FALSE;
        const CString text = AddressInfoText(stop);
        if (stop)
            return;
        m_strAddressInfo = text;
        SetDlgItemText(IDC_VARDO_INPUT_ADDRESS_INFO, m_strAddressInfo);
    });
}

CString CVARDOInputMainPropPage::AddressInfoText(BOOL& stop) {
    const CString invalid = vardo::LoadText(IDS_VARDO_INVALID_ADDRESS);
    const long n = WholeNumberOf(m_strAddress);
    CVARDOInstruction* instruction = m_pEntry != nullptr ? m_pEntry->GetInstruction() : nullptr;
    const auto reference = [&]() -> CString {
        return !m_strAddress.IsEmpty() && IsAddressFromTableCollection(m_strAddress)
                   ? Worded(IDS_VARDO_ADDRESS_CHANNEL, GetNameOfReferencedId(m_strAddress))
                   : invalid;
    };
    const auto number = [&](UINT word) -> CString {
        return m_strAddress.IsEmpty() || n > kHighestInput ? invalid : Worded(word, m_strAddress);
    };
    if (IsType("DEF_READ_FIELD")) {
        auto* field = dynamic_cast<CVARDOFieldInstruction*>(instruction);
        return field != nullptr && field->IsWrite() ? reference() : CString();
    }
    if (IsType("DEF_READ_MODBUS")) {
        auto* modbus = dynamic_cast<CVARDOModBusInstruction*>(instruction);
        return modbus != nullptr && IsWriteFunction(CVARDOModBusInstruction::GetFunctionFromText(modbus->GetFunction()))
                   ? reference()
                   : CString();
    }
    if (IsType("DEF_MODBUSTCP")) {
        auto* modbus = dynamic_cast<CVARDOModBusTCPInstruction*>(instruction);
        return modbus != nullptr && IsWriteFunction(modbus->GetFunction()) ? reference() : CString();
    }
    if (IsAnyType({"DEF_SBUS", "DEF_PID_CONTROL", "DEF_CLBUS"}))
        return reference();
    if (IsAnyType({"DEF_MULTIFUNCTIONTIMER", "DEF_CALCULATOR_EXT"})) {
        if (n == 0)
            return CString();
        return n > 0 && !IsAddressFromTableCollection(m_strAddress)
                   ? invalid
                   : Worded(IDS_VARDO_ADDRESS_CHANNEL, GetNameOfReferencedId(m_strAddress));
    }
    if (IsType("DEF_SWITCH")) {
        if (m_strAddress.IsEmpty())
            return invalid;
        return n <= 1 ? Worded(IDS_VARDO_RELAY, m_strAddress) : reference();
    }
    if (IsAnyType({"DEF_READ_TEMP", "DEF_READ_AD", "DEF_READ_COUNTER", "DEF_READ_STATE", "DEF_STATEINTEGRATOR"}))
        return number(IDS_VARDO_ADDRESS_CHANNEL);
    if (IsType("DEF_PEAKLOADOPTIMIZER"))
        return number(IDS_VARDO_RELAY);
    if (IsAnyType({"DEF_HEATCOLDMETER", "DEF_HEATCOLDMETER_X"}))
        return number(IDS_VARDO_PULSE_INPUT);
    if (IsAnyType({"DEF_MESSAGEONWORKING", "DEF_MESSAGEONCOND", "DEF_MESSAGEONDATA"}))
        return MessageTargetsText(stop);
    // Every other type, the LON-bus and VE24 types included, has no text: none of the type shown
    // before stays.
    return CString();
}

// The targets of a message command. From firmware 1.4 the address lists target numbers
// ("1,3"); before, it is one number.
CString CVARDOInputMainPropPage::MessageTargetsText(BOOL& stop) {
    CVARDOConfigurationCollection* configuration = nullptr;
    int firmware = 0;
    if (m_device.get() != nullptr) {
        configuration = m_device->GetConfigurationCollection();
        if (configuration == nullptr) {
            vardo::LogFailure("CVARDOInputMainPropPage::SetAddressInfoText - Failed to get configuration collection");
            stop = TRUE;
            return CString();
        }
        if (configuration->GetInfo() == nullptr) {
            vardo::LogFailure("CVARDOInputMainPropPage::SetAddressInfoText - Failed to get trovibox info");
            stop = TRUE;
            return CString();
        }
        firmware = DigitsNumber(configuration->GetInfo()->GetInfoText4());
    }
    m_strAddress.Trim();
    const long n = WholeNumberOf(m_strAddress);
    const bool list = firmware >= kTargetListFirmware;
    CStringArray elements;
    long mask = n;
    if (list) {
        m_conversions.SplitString(m_strAddress, ",", elements);
        mask = 0;
        for (INT_PTR i = 0; i < elements.GetSize(); ++i)
            if (const long k = WholeNumberOf(elements.GetAt(i)); k >= 1 && k <= 3)
                mask |= 1L << (k - 1);
    }
    // An older device takes one target number: a list ("1,3") is no address there.
    const bool valid =
        !m_strAddress.IsEmpty() && (list ? mask >= 1 && mask <= 7 : n >= 1 && n <= 3 && IsWholeNumber(m_strAddress));
    if (!valid)
        return vardo::LoadText(IDS_VARDO_INVALID_ADDRESS);
    auto* message = m_pEntry != nullptr ? dynamic_cast<CVARDOBaseInstruction*>(m_pEntry->GetInstruction()) : nullptr;
    const CString protocol = message != nullptr ? message->GetProtocol() : CString();
    if (configuration == nullptr)
        return vardo::LoadText(IDS_VARDO_NO_ADDRESS);
    MessageTargets targets;
    if (!FindMessageTargets(*configuration, protocol, targets, stop))
        return stop ? CString() : vardo::LoadText(IDS_VARDO_NO_ADDRESS);
    CString text;
    if (!list)
        text = OneTarget(targets, static_cast<int>(n));
    else if (mask == 1 || mask == 2 || mask == 4)
        text = OneTarget(targets, mask == 4 ? 3 : static_cast<int>(mask));
    else
        text = SeveralTargets(targets, elements, mask == 7 ? 3 : 2);
    return text.IsEmpty() ? vardo::LoadText(IDS_VARDO_NO_ADDRESS) : text;
}

// Target k by its name, by its address when it has none; empty for any k but 1 to 3.
CString CVARDOInputMainPropPage::OneTarget(const MessageTargets& targets, int k) {
    if (k < 1 || k > 3)
        return CString();
    const CString name = targets.name(k);
    return name.IsEmpty() ? targets.address(k) : name;
}

// The first `count` listed targets joined by their names; by their addresses when none of them
// has a name.
CString CVARDOInputMainPropPage::SeveralTargets(const MessageTargets& targets, const CStringArray& elements,
                                                int count) {
    const auto joined = [&](const std::function<CString(int)>& part) {
        CString text;
        bool any = false;
        for (int i = 0; i < count; ++i) {
            const int k = i < elements.GetSize() ? static_cast<int>(WholeNumberOf(elements.GetAt(i))) : 0;
            const CString piece = k >= 1 && k <= 3 ? part(k) : CString();
            any = any || !piece.IsEmpty();
            text += (i > 0 ? CString(targets.separator) : CString()) + piece;
        }
        return std::pair{text, any};
    };
    const auto [names, named] = joined(targets.name);
    return named ? names : joined(targets.address).first;
}

// The targets record of the line kind; FALSE for a kind without targets, and with `stop` set
// when the device has no record of that kind.
BOOL CVARDOInputMainPropPage::FindMessageTargets(CVARDOConfigurationCollection& configuration, const CString& protocol,
                                                 MessageTargets& targets, BOOL& stop) {
    const auto missing = [&](const char* what) {
        vardo::LogFailure(CString("CVARDOInputMainPropPage::SetAddressInfoText - Failed to get ") + what);
        stop = TRUE;
        return FALSE;
    };
    if (protocol.CompareNoCase("DEF_EMAIL") == 0) {
        CVARDOEmailTargets* email = configuration.GetEmailTargets();
        if (email == nullptr)
            return missing("email targets");
        const auto to = [email](int k) { return email->GetEmailTo(k); };
        targets = {to, to, "; "};
        return TRUE;
    }
    if (protocol.CompareNoCase("DEF_TCPIP") == 0) {
        CVARDOTcpIpTargets* tcpIp = configuration.GetTcpIpTargets();
        if (tcpIp == nullptr)
            return missing("tcp/ip targets");
        targets = {[tcpIp](int k) { return tcpIp->GetName(k); }, [tcpIp](int k) { return tcpIp->GetAddress(k); }, ";"};
        return TRUE;
    }
    if (protocol.CompareNoCase("DEF_PHONE") == 0 || protocol.CompareNoCase("DEF_SMS") == 0) {
        CVARDOTelephoneTargets* phone = configuration.GetTelephoneTargets();
        if (phone == nullptr)
            return missing("telephone targets");
        targets = {[phone](int k) { return phone->GetName(k); }, [phone](int k) { return phone->GetNumber(k); }, ";"};
        return TRUE;
    }
    return FALSE;
}
