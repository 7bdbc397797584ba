/*
 * Routes the children of a parsed element to the records a test registered, writes those records
 * back in order, and has written files judged by python3 and xmllint. While reading, Tree counts
 * the start events of each tag to pick the next entry; while writing, it walks the same entries
 * between a start and an end line. ParseIndependently puts a script beside the file, runs it and
 * sorts its output lines into maps. Texts travel as hex, so blanks and line breaks in them cannot
 * break up the three words of a line.
 */
#include "ModelTestSupport.h"

#include "app/records/CVARDOXml.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/wait.h>

namespace modeltest {

namespace {

// Lines "parent tag hex" for every element and "path @name hex" for every attribute; the texts
// as hex of their cp1252 bytes, "=" for an empty text, "-" for an element with children.
constexpr const char* kDumpScript = R"(
import sys, xml.etree.ElementTree as E
def hexed(text):
    return text.encode('cp1252').hex() or '='
def walk(node, path):
    seen = {}
    for child in node:
        index = seen.get(child.tag, 0)
        seen[child.tag] = index + 1
        step = '%s/%s[%d]' % (path, child.tag, index)
        for name, value in child.attrib.items():
            print(step, '@' + name, hexed(value))
        if len(child) == 0:
            print(path or '/', child.tag, hexed(child.text or ''))
        else:
            print(path or '/', child.tag, '-')
            walk(child, step)
walk(E.parse(sys.argv[1]).getroot(), '')
)";

// "4142" gives "AB". "-" comes through unchanged and "=" turns into an empty string, so an element
// with children stays distinct from one with an empty text.
std::string Unhex(const std::string& hex) {
    if (hex == "=" || hex == "-")
        return hex == "-" ? hex : std::string();
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

// The command's standard output and whether it ended with status 0.
std::pair<bool, std::string> Run(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return {false, output};
    char buffer[4096];
    // The output is drained before pclose, since a command left with a full pipe would block or be
    // ended by SIGPIPE and its status would mislead.
    for (std::size_t length; (length = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, length);
    const int status = pclose(pipe);
    // The exit status has a meaning only if the command ended by itself, so WIFEXITED comes first.
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, output};
}

} // namespace

void Tree::Add(std::string tag, zuk::CXmlHandler* handler, std::function<void(const StartElementEvent&)> onStart) {
    m_entries.push_back(Entry{std::move(tag), handler, std::move(onStart)});
}

Tree& Tree::AddTree(std::string tag) {
    // Each subtree has its own heap object, so the pointer in the entry and the returned reference
    // survive growth of m_trees.
    m_trees.push_back(std::make_unique<Tree>());
    Add(std::move(tag), m_trees.back().get());
    return *m_trees.back();
}

zuk::CXmlHandler* Tree::startElement(const StartElementEvent& event) {
    const std::string tag = getString(event);
    // The count is never set back, so a tree serves one reading. With two entries of a tag, its
    // third start event finds none left and is swallowed.
    std::size_t skip = m_read[tag]++;
    for (const Entry& entry : m_entries) {
        // The tag is compared first, so that skip falls only at entries of this tag.
        if (entry.tag != tag || skip-- != 0)
            continue;
        if (entry.onStart)
            entry.onStart(event);
        return entry.handler;
    }
    return zuk::gSwallowTagSet;
}

bool Tree::streamElement(std::ostream& stream, std::string tag, int depth) const {
    CVARDOXml::StartLine(stream, tag, depth);
    for (const Entry& entry : m_entries) {
        if (!entry.handler->streamElement(stream, entry.tag, depth + 1))
            return false;
    }
    return CVARDOXml::EndLine(stream, tag, depth);
}

ParsedFile ParseIndependently(const std::string& path) {
    const std::string script = path + ".dump.py";
    WriteFileBytes(script, kDumpScript);
    const auto [ok, output] = Run("python3 " + script + " " + path);
    std::remove(script.c_str());
    ParsedFile parsed;
    parsed.ok = ok;
    std::istringstream lines(output);
    for (std::string parent, tag, hex; lines >> parent >> tag >> hex;) {
        // No element name can begin with '@', so the mark tells attribute lines from element
        // lines.
        if (tag.front() == '@')
            parsed.attributes[parent][tag.substr(1)] = Unhex(hex);
        else
            parsed.children[parent].emplace_back(tag, Unhex(hex));
    }
    return parsed;
}

bool XmllintAccepts(const std::string& path) {
    return Run("xmllint --noout " + path + " 2>&1").first;
}

std::string ReadFileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace modeltest
