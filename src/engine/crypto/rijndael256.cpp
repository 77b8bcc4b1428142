/*
 * Enciphers and deciphers 32-byte blocks with lookup tables worked out at compile time. The
 * constructor expands one key into two schedules: enc_ for encryptBlock and dec_, reordered and
 * partly transformed, for decryptBlock. Both block methods run 13 table rounds and a last one from
 * the S-box alone, and the CBC methods chain them over a buffer in place. The schedules are not
 * changed after construction.
 */
#include "engine/crypto/rijndael256.hpp"

#include <cstring>

namespace com::velkor::adv {
namespace {

// Doubles x in GF(2^8): a bit pushed out at the top is folded back as 0x1b, so xtime(0x80) is
// 0x1b.
constexpr std::uint8_t xtime(std::uint8_t x) { return static_cast<std::uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1b : 0)); }

// Shift-and-add multiplication in which adding is XOR: mul(3, 3) gathers 3 and then 6, giving 3 ^
// 6 = 5.
constexpr std::uint8_t mul(std::uint8_t a, std::uint8_t b) {
    std::uint8_t r = 0;
    while (b) {
        if (b & 1) r ^= a;
        a = xtime(a);
        b >>= 1;
    }
    return r;
}

constexpr std::uint8_t rotl8(std::uint8_t x, int s) { return static_cast<std::uint8_t>((x << s) | (x >> (8 - s))); }

// The S-box from its definition: the multiplicative inverse in GF(2^8)
// followed by the affine map.
struct Boxes {
    std::array<std::uint8_t, 256> s{};
    std::array<std::uint8_t, 256> inv{};
};
constexpr Boxes makeBoxes() {
    Boxes b{};
    for (int x = 0; x < 256; ++x) {
        // x^254 is the inverse of x (and 0 for 0).
        std::uint8_t inverse = 1, power = static_cast<std::uint8_t>(x);
        // 254 is 11111110 in binary, so the product takes x^2, x^4 and so on up to x^128, and
        // skips x itself. For x = 0 it becomes 0, which makes s[0] equal to 0x63.
        for (int e = 254; e; e >>= 1, power = mul(power, power))
            if (e & 1) inverse = mul(inverse, power);
        const std::uint8_t v = inverse ^ rotl8(inverse, 1) ^ rotl8(inverse, 2) ^ rotl8(inverse, 3) ^ rotl8(inverse, 4) ^ 0x63;
        b.s[x] = v;
        b.inv[v] = static_cast<std::uint8_t>(x);
    }
    return b;
}
// Must stay above tables, whose compile-time initialiser reads it.
constexpr Boxes boxes = makeBoxes();

constexpr std::uint32_t word(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
    return (std::uint32_t{a} << 24) | (std::uint32_t{b} << 16) | (std::uint32_t{c} << 8) | d;
}
constexpr std::uint32_t ror8(std::uint32_t w) { return (w >> 8) | (w << 24); }

// A column is a big-endian word, row 0 in the top byte. Round tables fold
// SubBytes (or its inverse) and MixColumns (or its inverse) for one row
// position; the other rows are byte rotations of the first.
struct Tables {
    std::array<std::array<std::uint32_t, 256>, 4> te{};
    std::array<std::array<std::uint32_t, 256>, 4> td{};
};
constexpr Tables makeTables() {
    Tables t{};
    for (int x = 0; x < 256; ++x) {
        const std::uint8_t s = boxes.s[x], i = boxes.inv[x];
        // For x = 0, s is 0x63 and this word is 0xc66363a5; the loop below turns it one byte right
        // for row 1, giving 0xa5c66363.
        t.te[0][x] = word(mul(s, 2), s, s, mul(s, 3));
        t.td[0][x] = word(mul(i, 14), mul(i, 9), mul(i, 13), mul(i, 11));
        for (int r = 1; r < 4; ++r) {
            t.te[r][x] = ror8(t.te[r - 1][x]);
            t.td[r][x] = ror8(t.td[r - 1][x]);
        }
    }
    return t;
}
constexpr Tables tables = makeTables();

std::uint32_t load(const std::uint8_t* p) { return word(p[0], p[1], p[2], p[3]); }
void store(std::uint32_t w, std::uint8_t* p) {
    p[0] = static_cast<std::uint8_t>(w >> 24);
    p[1] = static_cast<std::uint8_t>(w >> 16);
    p[2] = static_cast<std::uint8_t>(w >> 8);
    p[3] = static_cast<std::uint8_t>(w);
}
// b0 to b3 pick the byte of rows 0 to 3 from a column, matching the order in which word packs
// them.
constexpr std::uint8_t b0(std::uint32_t w) { return static_cast<std::uint8_t>(w >> 24); }
constexpr std::uint8_t b1(std::uint32_t w) { return static_cast<std::uint8_t>(w >> 16); }
constexpr std::uint8_t b2(std::uint32_t w) { return static_cast<std::uint8_t>(w >> 8); }
constexpr std::uint8_t b3(std::uint32_t w) { return static_cast<std::uint8_t>(w); }

std::uint32_t subWord(std::uint32_t w) {
    return word(boxes.s[b0(w)], boxes.s[b1(w)], boxes.s[b2(w)], boxes.s[b3(w)]);
}

// InvMixColumns of one column, through the tables: td[r][s[x]] undoes the S-box.
std::uint32_t invMix(std::uint32_t w) {
    const auto& td = tables.td;
    return td[0][boxes.s[b0(w)]] ^ td[1][boxes.s[b1(w)]] ^ td[2][boxes.s[b2(w)]] ^ td[3][boxes.s[b3(w)]];
}

// With 8 columns, rows 1, 2 and 3 shift by 1, 3 and 4 places.
constexpr int shift1 = 1, shift2 = 3, shift3 = 4;

}  // namespace

Rijndael256::Rijndael256(std::span<const std::uint8_t, keyBytes> key) {
    constexpr int nk = 8;
    // The first 8 of the 120 schedule words are the key itself; each later word depends on the one
    // before it and the one 8 back.
    for (int i = 0; i < nk; ++i) enc_[i] = load(key.data() + 4 * i);
    std::uint8_t rcon = 1;
    for (std::size_t i = nk; i < enc_.size(); ++i) {
        std::uint32_t t = enc_[i - 1];
        if (i % nk == 0) {
            // The word is rotated left by one byte before the S-box, and the round constant goes
            // into the top byte only. It doubles at each use: 1 at word 8, 2 at word 16, and 0x1b
            // at word 72, after 0x80.
            t = subWord((t << 8) | (t >> 24)) ^ (std::uint32_t{rcon} << 24);
            rcon = xtime(rcon);
        } else if (i % nk == 4) {
            // This extra substitution, halfway through each group of 8 words, belongs to the
            // 256-bit key schedule; leaving it out changes the keys from word 12 on.
            t = subWord(t);
        }
        enc_[i] = enc_[i - nk] ^ t;
    }
    // The equivalent inverse cipher: round keys in reverse order, the inner
    // ones passed through InvMixColumns.
    for (int r = 0; r <= rounds; ++r)
        for (int c = 0; c < columns; ++c) {
            // dec_ begins with enc_[112] to enc_[119]. The inner keys need invMix because
            // decryptBlock adds them after the inverse column mix that its tables contain, and not
            // before it.
            const std::uint32_t k = enc_[(rounds - r) * columns + c];
            dec_[r * columns + c] = (r == 0 || r == rounds) ? k : invMix(k);
        }
}

// in and out may be the same buffer, as encryptCbc relies on: the whole block is loaded into s
// before anything is stored.
void Rijndael256::encryptBlock(const std::uint8_t* in, std::uint8_t* out) const {
    const auto& [t0, t1, t2, t3] = tables.te;
    std::uint32_t s[columns], t[columns];
    for (int c = 0; c < columns; ++c) s[c] = load(in + 4 * c) ^ enc_[c];
    const std::uint32_t* rk = enc_.data() + columns;
    for (int r = 1; r < rounds; ++r, rk += columns) {
        for (int c = 0; c < columns; ++c)
            t[c] = t0[b0(s[c])] ^ t1[b1(s[(c + shift1) % columns])] ^ t2[b2(s[(c + shift2) % columns])] ^
                   t3[b3(s[(c + shift3) % columns])] ^ rk[c];
        // The new columns are built in t because each one reads four old columns; writing straight
        // into s would mix two rounds.
        std::memcpy(s, t, sizeof s);
    }
    // The last round has no MixColumns, so it uses the plain S-box and not the tables. After 13
    // steps rk stands at word 112, the last round key.
    for (int c = 0; c < columns; ++c)
        store(word(boxes.s[b0(s[c])], boxes.s[b1(s[(c + shift1) % columns])], boxes.s[b2(s[(c + shift2) % columns])],
                   boxes.s[b3(s[(c + shift3) % columns])]) ^
                  rk[c],
              out + 4 * c);
}

// Has the same shape as encryptBlock and may also work in place, but runs on dec_ and the inverse
// tables.
void Rijndael256::decryptBlock(const std::uint8_t* in, std::uint8_t* out) const {
    const auto& [t0, t1, t2, t3] = tables.td;
    std::uint32_t s[columns], t[columns];
    for (int c = 0; c < columns; ++c) s[c] = load(in + 4 * c) ^ dec_[c];
    const std::uint32_t* rk = dec_.data() + columns;
    // Inverse shifts: row r of column c comes from column c - shift.
    for (int r = 1; r < rounds; ++r, rk += columns) {
        // Adding columns before subtracting keeps the index from going negative: column 0 takes
        // row 3 from (0 + 8 - 4) % 8 = 4.
        for (int c = 0; c < columns; ++c)
            t[c] = t0[b0(s[c])] ^ t1[b1(s[(c + columns - shift1) % columns])] ^
                   t2[b2(s[(c + columns - shift2) % columns])] ^ t3[b3(s[(c + columns - shift3) % columns])] ^ rk[c];
        std::memcpy(s, t, sizeof s);
    }
    for (int c = 0; c < columns; ++c)
        store(word(boxes.inv[b0(s[c])], boxes.inv[b1(s[(c + columns - shift1) % columns])],
                   boxes.inv[b2(s[(c + columns - shift2) % columns])], boxes.inv[b3(s[(c + columns - shift3) % columns])]) ^
                  rk[c],
              out + 4 * c);
}

void Rijndael256::encryptCbc(std::span<std::uint8_t> data, std::span<const std::uint8_t, blockBytes> iv) const {
    const std::uint8_t* previous = iv.data();
    for (std::size_t at = 0; at + blockBytes <= data.size(); at += blockBytes) {
        std::uint8_t* block = data.data() + at;
        for (std::size_t i = 0; i < blockBytes; ++i) block[i] ^= previous[i];
        encryptBlock(block, block);
        // The block now holds cipher text, which is what the next block is chained to, so a
        // pointer is enough and no copy is made.
        previous = block;
    }
}

void Rijndael256::decryptCbc(std::span<std::uint8_t> data, std::span<const std::uint8_t, blockBytes> iv) const {
    std::uint8_t previous[blockBytes], cipher[blockBytes];
    std::memcpy(previous, iv.data(), blockBytes);
    for (std::size_t at = 0; at + blockBytes <= data.size(); at += blockBytes) {
        std::uint8_t* block = data.data() + at;
        // The cipher text is saved before it is overwritten, since the next block needs it for its
        // XOR.
        std::memcpy(cipher, block, blockBytes);
        decryptBlock(block, block);
        for (std::size_t i = 0; i < blockBytes; ++i) block[i] ^= previous[i];
        std::memcpy(previous, cipher, blockBytes);
    }
}

}  // namespace com::velkor::adv
