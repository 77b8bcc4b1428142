/*
 * Parses a binary object stream into a table of objects by id, then checks that the root is a
 * string dictionary and copies its pairs out. Reader walks the records once, recursing through
 * value for nested ones, and keeps strings, classes and arrays while it skips primitive values.
 * References stay plain ids until the whole stream is read, so an object may be referenced before
 * it appears. readDictionary runs both stages: a parse failure is reported as malformed, a
 * well-formed stream of another shape as not_a_string_dictionary.
 */
#include "engine/storage/nrbf_reader.hpp"

#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/storage/nrbf_records.hpp"

namespace com::velkor::adv::nrbf {
namespace {

// Bounds that keep damaged input from costing unbounded memory or stack;
// a save holds a few hundred short entries.
constexpr int maxNesting = 64;
// A null run of five bytes can claim a huge number of elements, so the length of the input alone
// does not bound an array. The limit is 1,048,576.
constexpr std::uint64_t maxArrayElements = 1u << 20;

// Thrown by Reader::fail from any depth of the recursion and caught in readDictionary, which turns
// it into a malformed result.
struct Failure {
    std::string what;
};

// A member or element: nothing, a primitive (whose value this reader never
// needs), or an object by id (written inline or referenced).
struct Value {
    enum class Kind { null, primitive, object } kind{Kind::null};
    std::int32_t id{0};
};

// Shared by the objects of one class, since later records name an earlier layout instead of
// repeating it. When types is filled, types and primitives run parallel to members; an entry of
// primitives stays 0 where the member's type has no primitive code.
struct ClassLayout {
    std::string name;
    std::vector<std::string> members;
    std::vector<BinaryType> types;  // empty when the record carries no types
    std::vector<std::uint8_t> primitives;  // the primitive type of each primitive member
};

// The kind decides which fields are filled. For a class, values[i] belongs to layout->members[i];
// for other kinds layout is null.
struct Object {
    enum class Kind { string, klass, array } kind{Kind::string};
    std::string text;                     // a string's text
    std::shared_ptr<const ClassLayout> layout;  // a class's layout
    std::vector<Value> values;            // members or elements
};

// Call readStream once, before root and object. Every read goes through at_, which moves forward
// only and never passes the end of b_. The reader holds a view, so the bytes must outlive the
// parse.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> b) : b_(b) {}

    void readStream() {
        if (record() != Record::header) fail("the stream does not start with a header");
        root_ = int32();
        int32();  // header id
        // The major version is read first and must be 1, then the minor, which must be 0. The ||
        // keeps that order, and both calls advance the stream.
        if (int32() != 1 || int32() != 0) fail("an unknown format version");
        while (true) {
            if (at_ >= b_.size()) fail("the stream ends without its end record");
            // The end record is accepted only here, between top-level records; inside a class or
            // an array value rejects it. Bytes after it are not read.
            if (static_cast<Record>(b_[at_]) == Record::message_end) {
                ++at_;
                return;
            }
            // The result can be dropped because add has already stored the objects by id.
            value(0);
        }
    }

    std::int32_t root() const { return root_; }
    // Null means that no object has this id, which is how a dangling reference shows up. The
    // pointer stays valid as long as the reader does, because the map's nodes do not move.
    const Object* object(std::int32_t id) const {
        auto it = objects_.find(id);
        return it == objects_.end() ? nullptr : &it->second;
    }

    [[noreturn]] static void fail(std::string what) { throw Failure{std::move(what)}; }

private:
    void need(std::size_t n) const {
        // Subtracting cannot wrap, as at_ is never past the end, whereas at_ + n could overflow
        // for a huge n.
        if (b_.size() - at_ < n) fail("the stream ends inside a record");
    }
    std::uint8_t byte() {
        need(1);
        return b_[at_++];
    }
    Record record() { return static_cast<Record>(byte()); }
    // Little-endian: the bytes 2C 01 00 00 give 44 + 1 * 256 = 300. Ids may be negative, so the
    // bits are gathered unsigned and converted at the end.
    std::int32_t int32() {
        need(4);
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(b_[at_++]) << (8 * i);
        return static_cast<std::int32_t>(v);
    }
    std::int32_t count() {
        const std::int32_t n = int32();
        if (n < 0) fail("a negative count");
        return n;
    }
    // The length comes first, in groups of seven bits, low group first; a set high bit means
    // another byte follows. AC 02 gives 44 + 2 * 128 = 300 bytes of text.
    std::string string() {
        std::uint32_t n = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28) fail("a string length of more than five bytes");
            const std::uint8_t b = byte();
            n |= static_cast<std::uint32_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) break;
        }
        need(n);
        std::string s(reinterpret_cast<const char*>(b_.data() + at_), n);
        at_ += n;
        return s;
    }
    void skip(std::size_t n) {
        need(n);
        at_ += n;
    }

    // Moves past a value without keeping it, but the size must be exact or the following records
    // would be read from the wrong place. A decimal is stored as length-prefixed text, so it is
    // skipped like a string. For a character the lead byte tells the rest: E3 is followed by two
    // more bytes.
    void skipPrimitive(std::uint8_t type) {
        switch (static_cast<Primitive>(type)) {
        case Primitive::boolean:
        case Primitive::byte:
        case Primitive::sbyte: return skip(1);
        case Primitive::int16:
        case Primitive::uint16: return skip(2);
        case Primitive::int32:
        case Primitive::uint32:
        case Primitive::single: return skip(4);
        case Primitive::int64:
        case Primitive::uint64:
        case Primitive::dbl:
        case Primitive::timespan:
        case Primitive::datetime: return skip(8);
        case Primitive::chr: {  // one UTF-8 character
            const std::uint8_t lead = byte();
            const int more = lead < 0x80 ? 0 : lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
            return skip(static_cast<std::size_t>(more));
        }
        case Primitive::decimal:
        case Primitive::string: string(); return;
        case Primitive::null: return;
        }
        fail("an unknown primitive type " + std::to_string(type));
    }

    Object& add(std::int32_t id, Object o) {
        auto [it, fresh] = objects_.emplace(id, std::move(o));
        if (!fresh) fail("object id " + std::to_string(id) + " is used twice");
        return it->second;
    }

    // The stream holds all member names, then all type bytes, then the extra data of those types,
    // and last the library id, so the loops cannot be merged. A false count of members soon runs
    // out of input, since even an empty name takes one byte.
    std::shared_ptr<ClassLayout> layout(bool withTypes, bool withLibrary) {
        auto l = std::make_shared<ClassLayout>();
        l->name = string();
        const std::int32_t n = count();
        for (std::int32_t i = 0; i < n; ++i) l->members.push_back(string());
        if (withTypes) {
            for (std::int32_t i = 0; i < n; ++i) {
                const auto t = byte();
                if (t > static_cast<std::uint8_t>(BinaryType::primitive_array)) fail("an unknown member type");
                l->types.push_back(static_cast<BinaryType>(t));
            }
            l->primitives.resize(l->types.size());
            for (std::size_t i = 0; i < l->types.size(); ++i) additionalInfo(l->types[i], l->primitives[i]);
        }
        if (withLibrary) int32();
        return l;
    }

    // What follows depends on the type: a primitive code, a class name, or a class name and a
    // library id. The other types carry nothing, and reading for them would shift the stream.
    void additionalInfo(BinaryType type, std::uint8_t& primitive) {
        switch (type) {
        case BinaryType::primitive:
        case BinaryType::primitive_array: primitive = byte(); break;
        case BinaryType::system_class: string(); break;
        case BinaryType::klass:
            string();
            int32();
            break;
        default: break;
        }
    }

    void classValues(std::int32_t id, std::shared_ptr<const ClassLayout> l, int depth) {
        Object o{Object::Kind::klass, {}, l, {}};
        o.values.reserve(l->members.size());
        for (std::size_t i = 0; i < l->members.size(); ++i) {
            // A primitive member with a known type stands in the stream as bare bytes, with no
            // record code. Other members, and those of a layout without types, are full records.
            if (!l->types.empty() && l->types[i] == BinaryType::primitive) {
                skipPrimitive(l->primitives[i]);
                o.values.push_back({Value::Kind::primitive, 0});
            } else {
                o.values.push_back(value(depth + 1));
            }
        }
        // Added after its members, so objects nested inside are in the table before the one that
        // holds them.
        add(id, std::move(o));
    }

    // With a primitive type the elements are bare values in a row. Otherwise they are records,
    // where one null record may cover several elements, so the loop counts the values gathered and
    // not the records read.
    void arrayElements(std::int32_t id, std::uint64_t length, std::optional<std::uint8_t> primitive, int depth) {
        if (length > maxArrayElements) fail("an array of " + std::to_string(length) + " elements");
        Object o{Object::Kind::array, {}, {}, {}};
        if (primitive) {
            for (std::uint64_t i = 0; i < length; ++i) skipPrimitive(*primitive);
            o.values.assign(length, Value{Value::Kind::primitive, 0});
        } else {
            while (o.values.size() < length) {
                need(1);
                const auto r = static_cast<Record>(b_[at_]);
                if (r == Record::object_null_multiple || r == Record::object_null_multiple_256) {
                    ++at_;
                    const std::uint64_t nulls = r == Record::object_null_multiple ? static_cast<std::uint64_t>(count()) : byte();
                    // With length 5 and two elements read, a run of 3 nulls fills the array and a
                    // run of 4 is refused before anything is inserted.
                    if (nulls > length - o.values.size()) fail("more nulls than the array holds");
                    o.values.insert(o.values.end(), nulls, Value{});
                } else {
                    o.values.push_back(value(depth + 1));
                }
            }
        }
        add(id, std::move(o));
    }

    // One record in a member's or an element's place (or at the top level).
    Value value(int depth) {
        // Top-level records have depth 0, so depth 64 is still read and depth 65 fails.
        if (depth > maxNesting) fail("records nested too deeply");
        Record r = record();
        // A library record precedes the record that uses it.
        while (r == Record::library) {
            int32();
            string();
            r = record();
        }
        switch (r) {
        case Record::object_null: return {};
        // The id is not looked up here, because its object may come later in the stream.
        case Record::member_reference: return {Value::Kind::object, int32()};
        case Record::member_primitive_typed:
            skipPrimitive(byte());
            return {Value::Kind::primitive, 0};
        case Record::object_string: {
            const std::int32_t id = int32();
            add(id, Object{Object::Kind::string, string(), {}, {}});
            return {Value::Kind::object, id};
        }
        case Record::class_with_id: {
            const std::int32_t id = int32();
            const std::int32_t metadata = int32();
            // The key is the id of an object whose own record spelled out the layout; objects read
            // by this branch are not keys themselves. The writer's second pair, -7, names the
            // first, -4.
            auto it = layouts_.find(metadata);
            if (it == layouts_.end()) fail("a class refers to the unknown layout of object " + std::to_string(metadata));
            classValues(id, it->second, depth);
            return {Value::Kind::object, id};
        }
        case Record::system_class_with_members:
        case Record::class_with_members:
        case Record::system_class_with_members_and_types:
        case Record::class_with_members_and_types: {
            const std::int32_t id = int32();
            const bool typed = r == Record::system_class_with_members_and_types || r == Record::class_with_members_and_types;
            const bool library = r == Record::class_with_members || r == Record::class_with_members_and_types;
            auto l = layout(typed, library);
            // Stored before the members are read, so that a nested object of the same class can
            // already refer to this layout.
            layouts_[id] = l;
            classValues(id, l, depth);
            return {Value::Kind::object, id};
        }
        case Record::binary_array: {
            const std::int32_t id = int32();
            const std::uint8_t shape = byte();
            if (shape > 5) fail("an unknown array shape");
            const std::int32_t rank = count();
            if (rank < 1 || rank > 32) fail("an array of rank " + std::to_string(rank));
            std::uint64_t length = 1;
            for (std::int32_t i = 0; i < rank; ++i) {
                length *= static_cast<std::uint64_t>(count());
                // Checked after each factor, so the product cannot overflow: at most 2^20 times a
                // count below 2^31 fits easily in 64 bits. Dimensions 2 and 3 become 6 elements in
                // one flat list.
                if (length > maxArrayElements) fail("an array too large");
            }
            if (shape >= 3)
                for (std::int32_t i = 0; i < rank; ++i) int32();  // lower bounds
            const auto type = byte();
            if (type > static_cast<std::uint8_t>(BinaryType::primitive_array)) fail("an unknown element type");
            std::uint8_t primitive = 0;
            additionalInfo(static_cast<BinaryType>(type), primitive);
            // additionalInfo also fills primitive for an array of primitive arrays, but those
            // elements are records. Only the plain primitive type may take the bare-value path.
            arrayElements(id, length,
                          static_cast<BinaryType>(type) == BinaryType::primitive ? std::optional(primitive) : std::nullopt,
                          depth);
            return {Value::Kind::object, id};
        }
        case Record::array_single_primitive:
        case Record::array_single_object:
        case Record::array_single_string: {
            const std::int32_t id = int32();
            const auto length = static_cast<std::uint64_t>(count());
            std::optional<std::uint8_t> primitive;
            if (r == Record::array_single_primitive) primitive = byte();
            arrayElements(id, length, primitive, depth);
            return {Value::Kind::object, id};
        }
        default: fail("an unexpected record of type " + std::to_string(static_cast<int>(r)));
        }
    }

    std::span<const std::uint8_t> b_;
    std::size_t at_{0};
    std::int32_t root_{0};
    std::unordered_map<std::int32_t, Object> objects_;
    std::unordered_map<std::int32_t, std::shared_ptr<const ClassLayout>> layouts_;
};

bool startsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// "System.Collections.Generic.Dictionary`2[[System.String, <library>],[System.String, <library>]]"
bool isStringDictionary(std::string_view name) {
    constexpr std::string_view head = "System.Collections.Generic.Dictionary`2[[System.String, ";
    constexpr std::string_view middle = "],[System.String, ";
    if (!startsWith(name, head) || name.substr(name.size() >= 2 ? name.size() - 2 : 0) != "]]") return false;
    // The first bracket after the head must lie beyond the start of the middle part. This refuses
    // a name with another bracketed type in between, where the match would not be the dictionary's
    // own second argument.
    const auto m = name.find(middle, head.size());
    return m != std::string_view::npos && name.find('[', head.size()) > m;
}

// Needs a class object, as it reads the layout. Null means there is no such member, which differs
// from a member whose value is null.
const Value* member(const Object& o, std::string_view name) {
    for (std::size_t i = 0; i < o.layout->members.size(); ++i)
        if (o.layout->members[i] == name) return &o.values[i];
    return nullptr;
}

ReadResult notDictionary(std::string why) { return {ReadOutcome::not_a_string_dictionary, {}, std::move(why)}; }

}  // namespace

// The whole stream is parsed before the dictionary is looked at, so damage after the last pair
// still makes it malformed. The failure returns build a new result, so a failed read never hands
// back the pairs gathered so far.
ReadResult readDictionary(std::span<const std::uint8_t> bytes) {
    Reader reader(bytes);
    try {
        reader.readStream();
    } catch (const Failure& f) {
        return {ReadOutcome::malformed, {}, f.what};
    }
    const Object* root = reader.object(reader.root());
    if (!root || root->kind != Object::Kind::klass || !isStringDictionary(root->layout->name))
        return notDictionary("the root object is not a Dictionary<string, string>");

    // The formatter writes these members, and the pairs only when there are some.
    const auto& members = root->layout->members;
    // The size is tested first, which keeps the indexes within range.
    const bool known = (members.size() == 3 || members.size() == 4) && members[0] == "Version" &&
                       members[1] == "Comparer" && members[2] == "HashSize" &&
                       (members.size() == 3 || members[3] == "KeyValuePairs");
    if (!known) return notDictionary("its members are not those of a dictionary");

    // Gives null for a null value, a primitive, an unknown id and an object that is not a string;
    // callers that must tell these apart look at the value's kind.
    auto stringAt = [&](const Value* v) -> const std::string* {
        if (!v || v->kind != Value::Kind::object) return nullptr;
        const Object* o = reader.object(v->id);
        return o && o->kind == Object::Kind::string ? &o->text : nullptr;
    };

    ReadResult result{ReadOutcome::ok, {}, {}};
    const Value* pairs = member(*root, "KeyValuePairs");
    // A missing or null pair array is a valid empty dictionary, not an error.
    if (!pairs || pairs->kind == Value::Kind::null) return result;
    const Object* array = pairs->kind == Value::Kind::object ? reader.object(pairs->id) : nullptr;
    if (!array || array->kind != Object::Kind::array) return notDictionary("its KeyValuePairs is not an array");
    for (const Value& element : array->values) {
        const Object* pair = element.kind == Value::Kind::object ? reader.object(element.id) : nullptr;
        if (!pair || pair->kind != Object::Kind::klass) return notDictionary("a pair is not an object");
        const std::string* key = stringAt(member(*pair, "key"));
        if (!key) return notDictionary("a pair has no string key");
        const Value* value = member(*pair, "value");
        if (!value) return notDictionary("a pair has no value");
        const std::string* text = stringAt(value);
        // Only a true null passes without text and becomes the empty string; a number, another
        // object or a dangling reference is refused.
        if (!text && value->kind != Value::Kind::null) return notDictionary("a value is not a string");
        // The platform refuses a dictionary that holds a key twice.
        if (result.map.contains(*key)) return notDictionary("the key \"" + *key + "\" appears twice");
        result.map.set(*key, text ? *text : std::string());
    }
    return result;
}

}  // namespace com::velkor::adv::nrbf
