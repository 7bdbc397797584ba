// Build tool: packs OBIS dictionary bodies into the OBIS data file.
//
//   obispack OUTPUT RECORD... [trailer=TEXT]
//   RECORD = medium=N,body=PATH[,length=N][,bodycrc=HEX][,headercrc=TEXT]
//
// Each record is the medium, the body's length, the body's CRC-32 and the CRC-32 of those three
// fields, 8 hexadecimal characters each, then the body as the file holds it (UTF-8 XML with its
// declaration). An empty PATH is a record without a body. The overrides write a field as given
// instead of the sound value, and the trailer is appended after the last record, so that the
// readers' tests can be given files that are broken in exactly one way.
#include "app/sidefiles/OBISDataFile.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

std::map<std::string, std::string> Options(const std::string& argument) {
    std::map<std::string, std::string> options;
    std::istringstream parts(argument);
    std::string part;
    while (std::getline(parts, part, ',')) {
        const std::size_t equals = part.find('=');
        if (equals == std::string::npos)
            throw std::invalid_argument("not name=value: " + part);
        options[part.substr(0, equals)] = part.substr(equals + 1);
    }
    return options;
}

std::string ReadBody(const std::string& path) {
    if (path.empty())
        return {};
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::uint32_t Number(const std::string& text, int base) {
    return static_cast<std::uint32_t>(std::stoul(text, nullptr, base));
}

std::string Record(const std::map<std::string, std::string>& options) {
    auto option = [&](const char* name) {
        const auto found = options.find(name);
        return found != options.end() ? found->second : std::string();
    };
    if (option("medium").empty())
        throw std::invalid_argument("a record needs its medium");
    const std::string body = ReadBody(option("body"));
    const std::string length = option("length");
    const std::string bodyCrc = option("bodycrc");
    std::string header =
        obisdata::Field(Number(option("medium"), 10)) +
        obisdata::Field(length.empty() ? static_cast<std::uint32_t>(body.size()) : Number(length, 10)) +
        obisdata::Field(bodyCrc.empty() ? obisdata::Crc(body) : Number(bodyCrc, 16));
    const std::string headerCrc = option("headercrc");
    header += headerCrc.empty() ? obisdata::Field(obisdata::Crc(header)) : headerCrc;
    if (header.size() != obisdata::kHeaderWidth)
        throw std::invalid_argument("headercrc must have 8 characters");
    return header + body;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: obispack OUTPUT medium=N,body=PATH[,length=N][,bodycrc=HEX][,headercrc=TEXT]... "
                     "[trailer=TEXT]\n";
        return 2;
    }
    try {
        std::string stream;
        for (int i = 2; i < argc; ++i) {
            const std::string argument = argv[i];
            if (argument.rfind("trailer=", 0) == 0)
                stream += argument.substr(8);
            else
                stream += Record(Options(argument));
        }
        std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
        out << obisdata::Scramble(stream);
        if (!out.flush())
            throw std::runtime_error(std::string("cannot write ") + argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "obispack: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
