/*
 * Finds the version block in an ELF file, looks up values in a copy of it, and derives the user's
 * language from the locale. The size call and the copy call both go through ReadBlock, which
 * checks the file's identity and has FindSection fetch the section; each call reads the file
 * again. VerQueryValue works on the caller's copy alone. A caller asks for the size, provides a
 * buffer, has it filled and then queries it, keeping the buffer as long as it uses the results.
 */
#include "win/Version.h"

#include "win/Module.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <elf.h>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

constexpr char kSectionName[] = ".zuk_version";
constexpr char kMagic[] = "ZUKV";
// Four bytes of magic and four of size; the first entry starts right after them.
constexpr std::size_t kHeaderSize = 8;

// Reads parts of a file by offset, each checked against the file's size.
class FileReader {
public:
    explicit FileReader(const std::string& path) : m_stream(path, std::ios::binary) {
        m_stream.seekg(0, std::ios::end);
        m_size = m_stream ? static_cast<std::size_t>(m_stream.tellg()) : 0;
    }
    bool Good() const { return static_cast<bool>(m_stream); }
    bool Read(std::size_t offset, std::size_t count, void* data) {
        // Comparing against the remainder avoids a sum that could overflow. With a size of 100, an
        // offset of 90 and a count of 20, 10 < 20 refuses the read.
        if (offset > m_size || m_size - offset < count)
            return false;
        m_stream.seekg(static_cast<std::streamoff>(offset));
        return static_cast<bool>(m_stream.read(static_cast<char*>(data), static_cast<std::streamsize>(count)));
    }
    template <typename T> bool Read(std::size_t offset, T& value) { return Read(offset, sizeof(T), &value); }

private:
    std::ifstream m_stream;
    std::size_t m_size = 0;
};

// The bytes of the version section of an ELF file (64 or 32 bit).
template <typename Header, typename Section> bool FindSection(FileReader& file, std::string& section) {
    Header header{};
    // The table is indexed by sizeof(Section), so the file's entry size must agree. The index test
    // also refuses a file without sections, where both numbers are 0.
    if (!file.Read(0, header) || header.e_shentsize != sizeof(Section) || header.e_shstrndx >= header.e_shnum)
        return false;
    // Sections are named by offsets into a string table that is itself a section, so that table is
    // loaded before any name can be compared.
    Section names{};
    if (!file.Read(header.e_shoff + std::size_t{header.e_shstrndx} * sizeof(Section), names))
        return false;
    std::string nameTable(names.sh_size, '\0');
    if (!file.Read(names.sh_offset, nameTable.size(), nameTable.data()))
        return false;
    for (std::size_t i = 0; i < header.e_shnum; ++i) {
        Section candidate{};
        if (!file.Read(header.e_shoff + i * sizeof(Section), candidate))
            return false;
        // An offset outside the table skips the section. The zero that ends the std::string also
        // bounds a last name that lacks its own.
        if (candidate.sh_name >= nameTable.size() ||
            std::string_view(nameTable.c_str() + candidate.sh_name) != kSectionName)
            continue;
        section.assign(candidate.sh_size, '\0');
        return file.Read(candidate.sh_offset, section.size(), section.data());
    }
    return false;
}

// A plain name that is no file here names a module, as the platform's version functions look
// it up: where the loader finds it.
std::string VersionFile(LPCSTR name) {
    std::string path = win::PosixPath(name);
    if (path.find('/') != std::string::npos || ::access(path.c_str(), F_OK) == 0)
        return path;
    std::string module = win::FindModuleFile(name);
    // When no module is found the path is returned anyway; opening it then fails and ReadBlock
    // reports ERROR_FILE_NOT_FOUND.
    return module.empty() ? path : module;
}

DWORD ReadBlock(LPCSTR name, std::string& block) {
    if (name == nullptr)
        return ERROR_INVALID_PARAMETER;
    FileReader file(VersionFile(name));
    if (!file.Good())
        return ERROR_FILE_NOT_FOUND;
    // These bytes are laid out alike in 32 and 64 bit files, and their class byte picks the header
    // types for FindSection.
    unsigned char ident[EI_NIDENT] = {};
    if (!file.Read(0, sizeof ident, ident) || std::memcmp(ident, ELFMAG, SELFMAG) != 0)
        return ERROR_RESOURCE_TYPE_NOT_FOUND;
    const bool found = ident[EI_CLASS] == ELFCLASS64 ? FindSection<Elf64_Ehdr, Elf64_Shdr>(file, block)
                                                     : FindSection<Elf32_Ehdr, Elf32_Shdr>(file, block);
    // A section too short for the header, or without the magic, counts as no block at all.
    return found && block.size() >= kHeaderSize && block.compare(0, 4, kMagic) == 0 ? ERROR_SUCCESS
                                                                                    : ERROR_RESOURCE_TYPE_NOT_FOUND;
}

std::uint16_t Little16(const unsigned char* bytes) {
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

} // namespace

DWORD GetFileVersionInfoSize(LPCSTR file, LPDWORD handle) {
    if (handle != nullptr)
        *handle = 0;
    std::string block;
    const DWORD result = ReadBlock(file, block);
    if (result != ERROR_SUCCESS) {
        SetLastError(result);
        return 0;
    }
    return static_cast<DWORD>(block.size());
}

BOOL GetFileVersionInfo(LPCSTR file, DWORD, DWORD length, LPVOID data) {
    std::string block;
    const DWORD result = data == nullptr ? ERROR_INVALID_PARAMETER : ReadBlock(file, block);
    if (result != ERROR_SUCCESS) {
        SetLastError(result);
        return FALSE;
    }
    std::memcpy(data, block.data(), std::min<std::size_t>(length, block.size()));
    return TRUE;
}

BOOL VerQueryValue(LPCVOID block, LPCSTR subBlock, LPVOID* buffer, PUINT length) {
    const auto* bytes = static_cast<const unsigned char*>(block);
    if (bytes == nullptr || subBlock == nullptr || buffer == nullptr || length == nullptr ||
        std::memcmp(bytes, kMagic, 4) != 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::uint32_t size = 0;
    // Copied bytewise, as the caller's buffer need not be aligned for a 32-bit read.
    std::memcpy(&size, bytes + 4, sizeof size);
    // A key of 24 bytes with a value of 4 at offset 8 has its value length at 34 and its value at
    // 36, and the next entry starts at 40. Each step advances by at least the two length fields,
    // so the loop ends. An entry that would reach past `size` stops the search, which then reports
    // the key as not found.
    for (std::size_t at = kHeaderSize; at + 2 <= size;) {
        const std::size_t keyLength = Little16(bytes + at);
        if (at + 2 + keyLength + 2 > size)
            break;
        const std::string_view key(reinterpret_cast<const char*>(bytes + at + 2), keyLength);
        const std::size_t valueLength = Little16(bytes + at + 2 + keyLength);
        const std::size_t valueAt = at + 2 + keyLength + 2;
        if (valueAt + valueLength > size)
            break;
        if (EqualNoCase(key, subBlock)) {
            *buffer = const_cast<unsigned char*>(bytes + valueAt);
            *length = static_cast<UINT>(valueLength);
            return TRUE;
        }
        at = valueAt + valueLength;
    }
    SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
    return FALSE;
}

LANGID GetUserDefaultLangID() {
    struct Language {
        const char* code;
        LANGID id;
    };
    constexpr Language kLanguages[] = {{"de", 0x0407}, {"en", 0x0409}, {"fr", 0x040C}, {"it", 0x0410}};
    // The variables stand in the locale's order of precedence.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0')
            continue;
        for (const Language& language : kLanguages) {
            // Only the two letters of the language count, so "de_AT.UTF-8" gives 0x0407.
            if (std::strncmp(value, language.code, 2) == 0)
                return language.id;
        }
        // The first variable that is set decides even if its language is not in the table:
        // LC_ALL=C gives English although LANG says "de_DE".
        break;
    }
    return 0x0409;
}
