#pragma once
// Codec: one pass over a state's fields that either writes them into bytes
// (capture) or reads them back out of bytes (restore), so capture and
// restore can never disagree on what a state holds or in which order.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "stages/state_fields.hpp"

namespace explore {

class Codec : public stages::StateFields {
public:
    static Codec writing() { return Codec(false, {}); }
    static Codec reading(std::string_view bytes) { return Codec(true, bytes); }

    bool isReading() const { return reading_; }
    // The bytes written so far.
    const std::string& bytes() const { return out_; }

    void field(int& v) override { raw(v); }
    void field(bool& v) override { raw(v); }
    void field(float& v) { raw(v); }
    void field(std::string& v) override {
        auto size = static_cast<std::uint32_t>(v.size());
        raw(size);
        if (!reading_) {
            out_ += v;
            return;
        }
        v.assign(in_.substr(0, size));
        in_.remove_prefix(std::min<std::size_t>(size, in_.size()));
    }
    void field(std::vector<std::string>& v) {
        auto size = static_cast<std::uint32_t>(v.size());
        raw(size);
        if (reading_) v.resize(size);
        for (std::string& s : v) field(s);
    }

private:
    Codec(bool reading, std::string_view in) : reading_(reading), in_(in) {}

    template <class T>
    void raw(T& v) {
        if (!reading_) {
            out_.append(reinterpret_cast<const char*>(&v), sizeof v);
            return;
        }
        if (in_.size() < sizeof v) return;
        std::memcpy(&v, in_.data(), sizeof v);
        in_.remove_prefix(sizeof v);
    }

    bool reading_;
    std::string_view in_;
    std::string out_;
};

}  // namespace explore
