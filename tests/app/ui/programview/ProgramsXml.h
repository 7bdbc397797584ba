// The programs as the model writes them in XML, with the identifiers that every copy and every
// read makes anew masked, so that two sets of programs compare by what they hold.
#pragma once

#include <string>

class CVARDOWorkTableCollection;

namespace programsxml {

std::string ProgramsXml(const CVARDOWorkTableCollection& programs);
// The first line where two XML texts differ, with its number; empty when they are equal.
std::string FirstDifference(const std::string& expected, const std::string& actual);

} // namespace programsxml
