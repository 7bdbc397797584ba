/*
 * Splits dotted IPv4 text by walking from dot to dot, and fills the caller's vector only once all
 * pieces have passed.
 */
#include "app/ui/pages/SplitIPAddress.h"

#include <algorithm>
#include <string>

namespace {

bool ParseIPv4Piece(const std::string& piece, int& value) {
    // Three digits at most keep std::stoi from overflowing; leading zeros stay decimal, so "010"
    // gives 10.
    if (piece.empty() || piece.size() > 3)
        return false;
    if (!std::all_of(piece.begin(), piece.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    value = std::stoi(piece);
    return value <= 255;
}

} // namespace

bool SplitIPAddress(const CString& text, std::vector<int>& numbers) {
    numbers.clear();
    const std::string address(text.GetString());
    if (std::count(address.begin(), address.end(), '.') != 3)
        return false;
    std::vector<int> parsed;
    std::size_t start = 0;
    while (start <= address.size()) {
        const std::size_t dot = std::min(address.find('.', start), address.size());
        const std::string piece = address.substr(start, dot - start);
        start = dot + 1;
        if (piece.empty())
            continue;
        int value = 0;
        if (!ParseIPv4Piece(piece, value))
            return false;
        parsed.push_back(value);
    }
    // "1..2.3" has its three dots but only three non-empty pieces, so the count rejects it.
    if (parsed.size() != 4)
        return false;
    numbers = parsed;
    return true;
}
