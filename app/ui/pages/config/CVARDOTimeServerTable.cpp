#include "app/ui/pages/config/CVARDOTimeServerTable.h"

#include <iterator>

namespace {

// Public time services as their operators publish them (PTB, the universities of Erlangen,
// Berlin and Vienna, METAS, NIST, Google, Cloudflare), name and IPv4 address; taken December 2026.
const struct {
    const char* name;
    const char* address;
} kTimeServers[] = {
    {"ptbtime1.ptb.de", "192.53.103.108"},   {"ptbtime2.ptb.de", "192.53.103.104"},
    {"ptbtime3.ptb.de", "192.53.103.103"},   {"time.fu-berlin.de", "130.133.1.10"},
    {"ntp1.fau.de", "131.188.3.221"},        {"ntp2.fau.de", "131.188.3.222"},
    {"ntp1.rrze.uni-erlangen.de", "131.188.3.220"}, {"ntps1-0.cs.tu-berlin.de", "130.149.17.21"},
    {"ntps1-1.cs.tu-berlin.de", "130.149.17.8"}, {"ntp3.fau.de", "131.188.3.223"},
    {"time.metrologie.at", "195.64.133.14"}, {"ts1.univie.ac.at", "131.130.251.107"},
    {"ts2.univie.ac.at", "131.130.251.43"},  {"ntp.metas.ch", "162.23.41.10"},
    {"time.nist.gov", "132.163.97.1"},       {"time-a.nist.gov", "129.6.15.28"},
    {"time-b.nist.gov", "129.6.15.29"},      {"time-c.nist.gov", "129.6.15.30"},
    {"time-d.nist.gov", "129.6.15.27"},      {"time.google.com", "216.239.35.0"},
    {"time1.google.com", "216.239.35.4"},    {"time.cloudflare.com", "162.159.200.1"},
};

} // namespace

int CVARDOTimeServerTable::Count() {
    return static_cast<int>(std::size(kTimeServers));
}

CString CVARDOTimeServerTable::Name(int index) {
    return index >= 0 && index < Count() ? CString(kTimeServers[index].name) : CString();
}

CString CVARDOTimeServerTable::Address(int index) {
    return index >= 0 && index < Count() ? CString(kTimeServers[index].address) : CString();
}

CString CVARDOTimeServerTable::AddressOf(const CString& name) {
    for (const auto& server : kTimeServers)
        if (name.CompareNoCase(server.name) == 0)
            return server.address;
    return CString();
}

CString CVARDOTimeServerTable::NameOf(const CString& address) {
    for (const auto& server : kTimeServers)
        if (address.CompareNoCase(server.address) == 0)
            return server.name;
    return CString();
}

bool CVARDOTimeServerTable::ParseAddress(CString& address) {
    address.Trim();
    for (int i = 0; i < address.GetLength(); ++i)
        if (!(address[i] >= '0' && address[i] <= '9') && address[i] != '.')
            return false;
    return true;
}
