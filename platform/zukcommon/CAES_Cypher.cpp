#include "zukcommon/CAES_Cypher.h"

#include "zukcommon/Log.h"

#include <openssl/evp.h>

#include <memory>
#include <string>

namespace zuk {

namespace {

constexpr int kBlockBytes = 16;

} // namespace

bool CAES_Cypher::AES_Encript(DString& in, DString& out, CString& key) {
    return Run(in, out, key, true);
}

bool CAES_Cypher::AES_Decript(DString& in, DString& out, CString& key) {
    return Run(in, out, key, false);
}

bool CAES_Cypher::Run(const DString& in, DString& out, const CString& key, bool encrypt) {
    const char* method = encrypt ? "CAES_Cypher::AES_Encript" : "CAES_Cypher::AES_Decript";
    if (key.GetLength() != kBlockBytes || in.laenge() % kBlockBytes != 0) {
        LogLine(CMonitor::Error, (std::string(method) + " - key or data length is not a multiple of 16").c_str());
        return false;
    }
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    std::string result(static_cast<std::size_t>(in.laenge()) + kBlockBytes, '\0');
    auto* target = reinterpret_cast<unsigned char*>(result.data());
    int written = 0;
    int finalWritten = 0;
    const bool done =
        context &&
        EVP_CipherInit_ex(context.get(), EVP_aes_128_ecb(), nullptr,
                          reinterpret_cast<const unsigned char*>(key.GetString()), nullptr, encrypt ? 1 : 0) == 1 &&
        EVP_CIPHER_CTX_set_padding(context.get(), 0) == 1 &&
        EVP_CipherUpdate(context.get(), target, &written, reinterpret_cast<const unsigned char*>(in.getstr()),
                         static_cast<int>(in.laenge())) == 1 &&
        EVP_CipherFinal_ex(context.get(), target + written, &finalWritten) == 1;
    if (!done) {
        LogLine(CMonitor::Error, (std::string(method) + " - cipher failed").c_str());
        return false;
    }
    out.putstr(result.data(), written + finalWritten);
    return true;
}

} // namespace zuk
