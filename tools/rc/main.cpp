// The resource compiler: turns a resource script into the C++ tables of its module.
// Usage: ResourceCompiler <script.rc> <output.cpp> [<header>...] [--files <folder>...]
// The headers give the values of the names the script uses (its resource.h, the layer's codes);
// the folders after --files hold the pictures the build draws, laid out as beside the script.
#include "Defines.h"
#include "Lexer.h"
#include "ScriptParser.h"
#include "TableWriter.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: ResourceCompiler <script.rc> <output.cpp> [<header>...] [--files <folder>...]\n";
        return 2;
    }
    const std::string scriptPath = argv[1];
    std::ifstream input(scriptPath, std::ios::binary);
    if (!input) {
        std::cerr << scriptPath << ": cannot be read\n";
        return 1;
    }
    std::ostringstream text;
    text << input.rdbuf();
    rc::Defines defines;
    const std::string folder = scriptPath.substr(0, scriptPath.rfind('/') + 1);
    try {
        int i = 3;
        for (; i < argc && std::string(argv[i]) != "--files"; ++i)
            if (!defines.ReadHeader(argv[i])) {
                std::cerr << argv[i] << ": cannot be read\n";
                return 1;
            }
        const std::vector<std::string> fileFolders(argv + std::min(i + 1, argc), argv + argc);
        rc::ScriptParser parser(rc::Lexer::Tokens(text.str()), defines, folder, fileFolders);
        rc::Script script = parser.Parse();
        std::ostringstream generated;
        rc::TableWriter::Write(script, scriptPath, generated);
        std::ofstream output(argv[2], std::ios::binary | std::ios::trunc);
        output << generated.str();
        return output ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << scriptPath << ":" << error.what() << "\n";
        return 1;
    }
}
