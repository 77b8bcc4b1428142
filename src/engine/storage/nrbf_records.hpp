/*
 * Gives names to the byte codes that the reader casts from its input and the writer casts back to
 * bytes, so changing a number changes the format of saved data. A Record code opens each record, a
 * BinaryType tells how a member or element is stored, and a Primitive gives the form of a bare
 * value. The class names are what the writer puts out.
 */
#pragma once
// Record and type codes of the platform's binary object format (MS-NRBF),
// and the class names of a string-to-string dictionary as its formatter
// writes them.
#include <cstdint>
#include <string_view>

namespace com::velkor::adv::nrbf {

enum class Record : std::uint8_t {
    header = 0,
    class_with_id = 1,
    system_class_with_members = 2,
    class_with_members = 3,
    system_class_with_members_and_types = 4,
    class_with_members_and_types = 5,
    object_string = 6,
    binary_array = 7,
    member_primitive_typed = 8,
    member_reference = 9,
    object_null = 10,
    message_end = 11,
    library = 12,
    object_null_multiple_256 = 13,
    object_null_multiple = 14,
    array_single_primitive = 15,
    array_single_object = 16,
    array_single_string = 17,
};

// The reader refuses codes above primitive_array before it casts them, so that entry must remain
// the highest.
enum class BinaryType : std::uint8_t {
    primitive = 0,
    string = 1,
    object = 2,
    system_class = 3,
    klass = 4,
    object_array = 5,
    string_array = 6,
    primitive_array = 7,
};

// The gap at 4 is no entry, and skipPrimitive fails on it.
enum class Primitive : std::uint8_t {
    boolean = 1,
    byte = 2,
    chr = 3,
    decimal = 5,
    dbl = 6,
    int16 = 7,
    int32 = 8,
    int64 = 9,
    sbyte = 10,
    single = 11,
    timespan = 12,
    datetime = 13,
    uint16 = 14,
    uint32 = 15,
    uint64 = 16,
    null = 17,
    string = 18,
};

// A macro, because only literals join at compile time by standing side by side; string_view
// constants would not.
#define TRELM_NRBF_STRING "System.String, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089"
inline constexpr std::string_view dictionaryClass =
    "System.Collections.Generic.Dictionary`2[[" TRELM_NRBF_STRING "],[" TRELM_NRBF_STRING "]]";
inline constexpr std::string_view comparerClass =
    "System.Collections.Generic.GenericEqualityComparer`1[[" TRELM_NRBF_STRING "]]";
inline constexpr std::string_view pairClass =
    "System.Collections.Generic.KeyValuePair`2[[" TRELM_NRBF_STRING "],[" TRELM_NRBF_STRING "]]";
inline constexpr std::string_view pairArrayClass =
    "System.Collections.Generic.KeyValuePair`2[[" TRELM_NRBF_STRING "],[" TRELM_NRBF_STRING "]][]";
#undef TRELM_NRBF_STRING

}  // namespace com::velkor::adv::nrbf
