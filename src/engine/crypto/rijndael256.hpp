#pragma once
// Rijndael as its authors defined it, with a 256-bit block and a 256-bit
// key (14 rounds): not the 128-bit-block subset that AES libraries offer.
// Table-driven; encryption and decryption keys are expanded once.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace com::velkor::adv {

class Rijndael256 {
public:
    static constexpr std::size_t blockBytes = 32;
    static constexpr std::size_t keyBytes = 32;

    explicit Rijndael256(std::span<const std::uint8_t, keyBytes> key);

    void encryptBlock(const std::uint8_t* in, std::uint8_t* out) const;
    void decryptBlock(const std::uint8_t* in, std::uint8_t* out) const;

    // CBC over whole blocks, in place; `data.size()` must be a multiple of
    // the block size.
    void encryptCbc(std::span<std::uint8_t> data, std::span<const std::uint8_t, blockBytes> iv) const;
    void decryptCbc(std::span<std::uint8_t> data, std::span<const std::uint8_t, blockBytes> iv) const;

private:
    static constexpr int rounds = 14;
    static constexpr int columns = 8;
    std::array<std::uint32_t, columns*(rounds + 1)> enc_{};
    std::array<std::uint32_t, columns*(rounds + 1)> dec_{};
};

}  // namespace com::velkor::adv
