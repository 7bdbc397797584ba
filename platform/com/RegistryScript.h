// The registrar's scripts (.rgs), as ATL modules register their keys from a "REGISTRY" resource:
//
//     HKCR
//     {
//         NoRemove AppID
//         {
//             '{7B994351-8407-4F6E-A740-B8900ACD1A0E}' = s 'VARDOManager'
//             'VARDOManager.EXE' { val AppID = s '{7B994351-8407-4F6E-A740-B8900ACD1A0E}' }
//         }
//     }
//
// Below a root (HKCR, HKCU, HKLM or their long names) each key may set its default value
// (`= s 'text'`) and named values (`val Name = s 'text'` or `= d 'number'`) and hold further keys
// in braces. NoRemove keeps a key when unregistering, ForceRemove makes it afresh when
// registering, Delete removes it. %NAME% in a text is replaced from the replacements.
#pragma once

#include "com/ComDefs.h"

#include <map>
#include <string>

namespace com {

class RegistryScript {
public:
    using Replacements = std::map<std::string, std::string>;

    // Registering writes every key and value of the script; unregistering removes the keys it
    // names, deepest first, but those marked NoRemove. S_OK; E_INVALIDARG for a script that does
    // not parse (nothing written); the registry's error for a failed write.
    static HRESULT Run(const std::string& script, bool registering, const Replacements& replacements);
};

} // namespace com
