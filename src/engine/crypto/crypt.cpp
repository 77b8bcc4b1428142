/*
 * Enciphers text with one process-wide key and keeps preferences whose names and values are both
 * enciphered. useKey must succeed before anything else works; until then Encrypt and Decrypt
 * answer no_key and the preference calls fall back to defaults or do nothing. A preference call
 * first turns its key into the stored name through nameOf, then passes the value through Encrypt
 * or Decrypt.
 */
#include "engine/crypto/crypt.hpp"

#include <array>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/crypto/rijndael256.hpp"
#include "platform/base64.hpp"
#include "platform/log.hpp"
#include "platform/runtime.hpp"
#include "platform/text_util.hpp"

namespace com::velkor::adv {
namespace {

// Encrypt and Decrypt test cipher before they touch iv, so iv has meaning only while cipher holds
// a value.
struct Keys {
    std::optional<Rijndael256> cipher;
    std::array<std::uint8_t, Rijndael256::blockBytes> iv{};
};

// A function-local static is built on first call, so other static initialisers may use it in any
// order.
Keys& keys() {
    static Keys k;
    return k;
}

// The view must hold at least 32 bytes, because the length is asserted here and not checked;
// useKey compares both sizes first. The span only points into the caller's text.
std::span<const std::uint8_t, 32> bytes32(std::string_view s) {
    return std::span<const std::uint8_t, 32>(reinterpret_cast<const std::uint8_t*>(s.data()), 32);
}

// The enciphered preferences name of a key; empty when there is no cipher.
std::optional<std::string> nameOf(std::string_view key) {
    auto name = Crypt::Encrypt(key);
    if (!name.ok()) {
        platform::log::error(std::string("Crypt: cannot encipher a preferences name: ") + std::string(describeOutcome(name.outcome)));
        return std::nullopt;
    }
    return std::move(name.text);
}

}  // namespace

std::string_view describeOutcome(CryptOutcome outcome) {
    switch (outcome) {
    case CryptOutcome::ok: return "ok";
    case CryptOutcome::no_key: return "no cipher key is set";
    case CryptOutcome::bad_base64: return "the text is not Base64";
    case CryptOutcome::bad_length: return "the cipher text is not a whole number of 32-byte blocks";
    }
    // Reached only by a value outside the enum. Without a default case, a compiler can warn when a
    // new outcome is not handled.
    return "unknown";
}

bool Crypt::useKey(std::string_view key, std::string_view iv) {
    auto& k = keys();
    k.cipher.reset();
    if (key.size() != Rijndael256::keyBytes || iv.size() != Rijndael256::blockBytes) {
        platform::log::error("Crypt: the cipher key and IV must be 32 bytes each (they are " + std::to_string(key.size()) +
                             " and " + std::to_string(iv.size()) + ")");
        return false;
    }
    k.cipher.emplace(bytes32(key));
    // The IV is copied and the cipher holds its own expanded key, so the caller's buffers may go
    // after this call.
    std::memcpy(k.iv.data(), iv.data(), k.iv.size());
    return true;
}

bool Crypt::keySet() { return keys().cipher.has_value(); }

CryptResult Crypt::Encrypt(std::string_view text) {
    auto& k = keys();
    if (!k.cipher) return {CryptOutcome::no_key, {}};
    if (text.empty()) return {};
    // Rounds up to whole blocks: 33 bytes give (33 + 31) / 32 * 32 = 64, while 32 bytes stay 32
    // and get no padding.
    const std::size_t padded = (text.size() + Rijndael256::blockBytes - 1) / Rijndael256::blockBytes * Rijndael256::blockBytes;
    std::vector<std::uint8_t> data(padded, 0);
    std::memcpy(data.data(), text.data(), text.size());
    k.cipher->encryptCbc(data, k.iv);
    return {CryptOutcome::ok, platform::base64::encode(data)};
}

CryptResult Crypt::Decrypt(std::string_view text) {
    auto& k = keys();
    if (!k.cipher) return {CryptOutcome::no_key, {}};
    auto data = platform::base64::decode(text);
    if (!data) return {CryptOutcome::bad_base64, {}};
    // decryptCbc passes over a partial last block, so the length is refused here instead of
    // returning bytes still enciphered.
    if (data->size() % Rijndael256::blockBytes != 0) return {CryptOutcome::bad_length, {}};
    k.cipher->decryptCbc(*data, k.iv);
    // Drops the zero padding: "ab" comes back as a 32-byte block and end moves from 32 down to 2.
    std::size_t end = data->size();
    while (end > 0 && (*data)[end - 1] == 0) --end;
    return {CryptOutcome::ok, std::string(reinterpret_cast<const char*>(data->data()), end)};
}

// Both halves are enciphered before the store is touched, so a failure in either leaves the old
// entry as it was.
void Crypt::SetString(std::string_view key, std::string_view val) {
    auto name = nameOf(key);
    auto value = Encrypt(val);
    if (!name || !value.ok()) return;
    platform::prefs().setString(*name, value.text);
}

void Crypt::SetInt(std::string_view key, int val) { SetString(key, std::to_string(val)); }

// A missing entry gives def quietly; one that is present but cannot be deciphered gives def with
// an error line.
std::string Crypt::GetString(std::string_view key, std::string_view def) {
    auto name = nameOf(key);
    if (!name || !platform::prefs().hasKey(*name)) return std::string(def);
    auto plain = Decrypt(platform::prefs().getString(*name));
    if (!plain.ok()) {
        platform::log::error(std::string("Crypt: an enciphered preference cannot be read: ") + std::string(describeOutcome(plain.outcome)));
        return std::string(def);
    }
    return std::move(plain.text);
}

std::string Crypt::GetString(std::string_view key) { return GetString(key, ""); }

int Crypt::GetInt(std::string_view key, int def) {
    // Asked first so that an absent entry is not reported below as a malformed number.
    if (!HasKey(key)) return def;
    const std::string text = GetString(key, "");
    auto v = platform::parseInt(text);
    if (!v) {
        platform::log::error("Crypt: an enciphered preference is not a whole number");
        return def;
    }
    return *v;
}

int Crypt::GetInt(std::string_view key) { return GetInt(key, 0); }

// Gives the stored value as it is, still enciphered; only the name goes through the cipher.
std::string Crypt::GetRaw(std::string_view key) {
    auto name = nameOf(key);
    return name ? platform::prefs().getString(*name, "") : std::string();
}

// Also false when no cipher is set, since the stored name cannot then be worked out.
bool Crypt::HasKey(std::string_view key) {
    auto name = nameOf(key);
    return name && platform::prefs().hasKey(*name);
}

}  // namespace com::velkor::adv
