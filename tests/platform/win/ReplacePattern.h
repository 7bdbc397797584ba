// The content of a large replace whose every stretch says which replace wrote it: piece 0 is a
// header naming the generation, each piece after it a megabyte of a byte the generation and the
// piece's place choose. A file cut anywhere, or pieced from two replaces, fails Whole.
#pragma once

#include <string>

namespace ReplacePattern {

constexpr std::size_t kPiece = 1024 * 1024;

inline std::string Header(int generation) {
    return "generation " + std::to_string(generation) + "\n";
}

inline std::string Piece(int generation, int piece) {
    return piece == 0 ? Header(generation)
                      : std::string(kPiece, static_cast<char>('!' + (generation * 7 + piece) % 90));
}

// Whether `content` is the whole file of `generation` with `megabytes` pieces after the header.
inline bool Whole(const std::string& content, int generation, int megabytes) {
    const std::string header = Header(generation);
    if (content.size() != header.size() + kPiece * static_cast<std::size_t>(megabytes) ||
        content.compare(0, header.size(), header) != 0)
        return false;
    for (int piece = 1; piece <= megabytes; ++piece)
        if (content.compare(header.size() + kPiece * static_cast<std::size_t>(piece - 1), kPiece,
                            Piece(generation, piece)) != 0)
            return false;
    return true;
}

} // namespace ReplacePattern
