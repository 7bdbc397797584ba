// What the tests of the OPC networks share: channels built as the document builds them, the
// collection of the configuration file's golden form, the written file with its generated
// parts masked, and xmllint's reading of a file.
#pragma once

#include "app/programs/CVARDONetworkCollection.h"

#include <string>

namespace opctest {

// A channel of `kind` with the ID, the name (UTF-8 in the test sources) and the command type.
CVARDOChannel* NewChannel(const char* id, const char* name, int kind, const char* type, long x = 0, long y = 0);
// A program channel of the program `programId` named `programName`, at (x, y) of its grid.
CVARDOChannel* NewProgramChannel(const char* id, const char* name, const char* programId, const char* programName,
                                 long x, long y);

// The clear password of the TCP/IP network of the golden collection.
extern const char* const kPassword;
// The collection of fixtures/opc-config.golden.xml: a TCP/IP network with channels in all
// four groups and three programs (one keyed 17, which the file leaves out), and a modem
// network with one standard channel.
void FillGoldenCollection(CVARDONetworkCollection& collection);

// The document with LF line ends, the generated IDs of the channel groups and non-empty
// passwords as "*".
std::string Masked(const std::string& document);

// xmllint --xpath on the file: its output without the final line end, empty when xmllint
// refused the file.
std::string Xpath(const std::string& path, const std::string& expression);

std::string Fixture(const char* name);

} // namespace opctest
