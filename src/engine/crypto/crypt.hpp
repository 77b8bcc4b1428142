#pragma once
// Crypt: the game's one cipher, used on the server's documents. Text is
// enciphered as Rijndael (256-bit block and key), CBC from a fixed IV, zero
// padding to a whole block, then Base64; equal texts give equal cipher
// texts, so an enciphered preferences name can be looked up. The key and
// IV come from the settings (`useKey`); neither is ever logged.
#include <string>
#include <string_view>

#include "platform/component.hpp"

namespace com::velkor::adv {

enum class CryptOutcome { ok, no_key, bad_base64, bad_length };

struct CryptResult {
    CryptOutcome outcome{CryptOutcome::ok};
    std::string text;
    bool ok() const { return outcome == CryptOutcome::ok; }
};

// Why a result failed, for a log line.
std::string_view describeOutcome(CryptOutcome outcome);

// Declared as a script component for the scenes that carry one; it has no
// behaviour.
class Crypt : public platform::Behaviour {
public:
    // Both 32 bytes of UTF-8. False, with an error line, otherwise; the
    // earlier key (if any) is dropped so nothing is enciphered with it.
    static bool useKey(std::string_view key, std::string_view iv);
    static bool keySet();

    // The Base64 cipher text of the text's UTF-8 bytes; empty for "".
    static CryptResult Encrypt(std::string_view prm_text_to_encrypt);
    // The plain text with every trailing NUL removed. Fails on text that is
    // not Base64 or whose bytes are not whole 32-byte blocks.
    static CryptResult Decrypt(std::string_view prm_text_to_decrypt);

    // An enciphered layer over the preferences store: the entry's name and
    // its value are both enciphered. Failures are logged; the getters then
    // answer their default.
    static void SetString(std::string_view key, std::string_view val);
    static void SetInt(std::string_view key, int val);
    static std::string GetString(std::string_view key, std::string_view def);
    static std::string GetString(std::string_view key);
    static int GetInt(std::string_view key, int def);
    static int GetInt(std::string_view key);
    static std::string GetRaw(std::string_view key);
    static bool HasKey(std::string_view key);
};

}  // namespace com::velkor::adv
