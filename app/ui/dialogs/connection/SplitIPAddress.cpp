#include "app/ui/dialogs/connection/SplitIPAddress.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kAddressDots = 3;
constexpr size_t kAddressPieces = 4;
constexpr size_t kMaxPieceDigits = 3;
constexpr int kMaxPieceValue = 255;

bool TakeAddressPiece(const std::string& piece, std::vector<int>& numbers) {
    if (piece.empty())
        return true;
    if (piece.size() > kMaxPieceDigits ||
        !std::all_of(piece.begin(), piece.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const int value = std::stoi(piece);
    if (value > kMaxPieceValue)
        return false;
    numbers.push_back(value);
    return true;
}

} // namespace

bool SplitIPAddress(const CString& text, std::vector<int>& numbers) {
    numbers.clear();
    const std::string address(static_cast<LPCSTR>(text));
    if (std::count(address.begin(), address.end(), '.') != kAddressDots)
        return false;
    size_t start = 0;
    bool valid = true;
    while (valid) {
        const size_t dot = address.find('.', start);
        valid = TakeAddressPiece(address.substr(start, dot == std::string::npos ? std::string::npos : dot - start),
                                 numbers);
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    if (!valid || numbers.size() != kAddressPieces) {
        numbers.clear();
        return false;
    }
    return true;
}
