// A memory-card image for the tests: a sparse file formatted by mkfs.fat (dosfstools), never
// mounted, and read back by fsck.fat and mtools as independent peers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class FatImage {
public:
    // Makes `path` a card of `megabytes` MB with a FAT of `fatBits` (12, 16 or 32) bits.
    FatImage(std::string path, int megabytes, int fatBits);

    const std::string& Path() const { return m_path; }
    // True when mkfs.fat made the image.
    bool Made() const { return m_made; }
    // fsck.fat -n: true when it finds the image clean; its report in `report`.
    bool IsClean(std::string& report) const;
    // mdir's listing of the root directory.
    std::string Listing() const;
    // The file `name` of the root directory as mcopy gives it; empty when it fails.
    std::vector<std::uint8_t> Read(const std::string& name) const;
    // Puts a file with `bytes` into the root directory through mcopy.
    bool Put(const std::string& name, const std::string& bytes) const;

    // Runs `argv` with MTOOLS_SKIP_CHECK set, its standard output in `output`, for at most 30 s;
    // true when it ended with status 0.
    static bool Run(const std::vector<std::string>& argv, std::string& output);

private:
    std::string m_path;
    bool m_made = false;
};
