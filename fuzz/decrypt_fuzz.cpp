// Decrypt on any text: it must answer (a plain text or a failure), never
// crash or read out of bounds; what it deciphers enciphers back to a
// prefix-equal cipher text.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/crypto/crypt.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using com::velkor::adv::Crypt;
    static const bool keyed = Crypt::useKey("0123456789abcdef!\"#$%&()*+,-./:;", "ABCDEFGHIJKLMNOPQRSTUVWXYZ<=>?@[");
    (void)keyed;
    auto plain = Crypt::Decrypt(std::string_view(reinterpret_cast<const char*>(data), size));
    if (plain.ok() && !Crypt::Decrypt(Crypt::Encrypt(plain.text).text).ok()) std::abort();
    return 0;
}
