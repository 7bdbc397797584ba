/*
 * Passes the BSTR and VARIANT conversions on to the com helpers and CVariantUtilities, and does
 * base64 with OpenSSL's EVP functions. The decoder first builds a compact copy without blanks,
 * checking each character, and fills the output only after OpenSSL has accepted the whole text.
 */
#include "zukcommon/CStringUtility.h"

#include "zukcommon/CVariantUtilities.h"

#include <openssl/evp.h>

#include <cstring>
#include <memory>
#include <string>

namespace zuk {

namespace {

bool IsSkippedInBase64(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The standard alphabet and the padding sign; the decoder below is lenient about others.
bool IsBase64Character(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/' ||
           c == '=';
}

} // namespace

CString CStringUtility::bstrToCString(BSTR text) {
    return CString(com::Cp1252FromBstr(text));
}

BSTR CStringUtility::cStringToBSTR(const CString& text) {
    return com::BstrFromCp1252(text.StdString());
}

bool CStringUtility::VariantFromCStringArray(VARIANT& variant, const CStringArray& texts) {
    return CVariantUtilities::VariantFromCStringArray(variant, texts);
}

bool CStringUtility::CStringArrayFromVariant(CStringArray& texts, const VARIANT& variant) {
    return CVariantUtilities::CStringArrayFromVariant(texts, variant);
}

CString CStringUtility::base64_encode(const DString& bytes) {
    // Each started group of 3 bytes becomes 4 characters, and EVP_EncodeBlock adds a NUL: 4 bytes
    // need 4 * 2 + 1 = 9, and the resize below cuts that to 8.
    std::string text(4 * ((static_cast<std::size_t>(bytes.laenge()) + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                       reinterpret_cast<const unsigned char*>(bytes.getstr()), bytes.laenge());
    text.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return CString(text);
}

bool CStringUtility::base64_decode(const char* text, DString& bytes) {
    bytes.leere();
    if (text == nullptr)
        return false;
    std::string compact;
    for (const char* p = text; *p != '\0'; ++p) {
        if (IsSkippedInBase64(*p))
            continue;
        // EVP_DecodeUpdate takes '-' as the end of its input, so without this check whatever
        // follows one would be dropped silently.
        if (!IsBase64Character(*p))
            return false;
        compact.push_back(*p);
    }
    // Empty text passes and decodes successfully to no bytes.
    if (compact.size() % 4 != 0)
        return false;
    std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> context(EVP_ENCODE_CTX_new(), EVP_ENCODE_CTX_free);
    if (!context)
        return false;
    // 8 characters decode to at most 6 bytes and get 8 / 4 * 3 + 3 = 9 bytes of room.
    std::string decoded(compact.size() / 4 * 3 + 3, '\0');
    auto* out = reinterpret_cast<unsigned char*>(decoded.data());
    int written = 0;
    int finalWritten = 0;
    EVP_DecodeInit(context.get());
    // EVP_DecodeUpdate returns 0, not an error, when it reaches padding or gets no input, so only
    // a negative result fails here. EVP_DecodeFinal then rejects an incomplete last group.
    if (EVP_DecodeUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char*>(compact.data()),
                         static_cast<int>(compact.size())) < 0 ||
        EVP_DecodeFinal(context.get(), out + written, &finalWritten) != 1)
        return false;
    bytes.putstr(decoded.data(), written + finalWritten);
    return true;
}

} // namespace zuk
