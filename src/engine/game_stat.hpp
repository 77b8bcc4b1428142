#pragma once
// GameStat: the game state store. All progress is a flat map of named
// entries ("true"/"false" flags and a few values) kept in insertion order
// and written whole to the preferences store after every change, so
// quitting at any moment loses nothing. The map lives in a numbered save
// slot; the game uses slot 0.
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/ordered_string_map.hpp"
#include "platform/component.hpp"

namespace com::velkor::adv {

class GameStat : public platform::Behaviour {
public:
    // The live store, set when the component wakes.
    static inline thread_local GameStat* instance{nullptr};

    OrderedStringMap 状態リスト;
    int スロット番号{0};

    // The preferences key of a slot's save: this prefix and the slot.
    static constexpr std::string_view savePrefix = "velkordata_";
    static std::string saveKey(int slot);
    // The preferences integer naming the slot the store wakes with.
    static constexpr std::string_view designatedSlotKey = "指定スロット";
    // A save that does not decode is copied to its key, this and the time,
    // before anything is written over it; at most this many copies are kept.
    static constexpr std::string_view unreadableCopyPrefix = ".unreadable-";
    static constexpr std::size_t unreadableCopiesKept = 3;

    // These act on `instance`; without one they log an error and do nothing
    // (queries answer their default).
    static void setスロット(int i);
    static int getスロット番号();
    static void load();
    static void save();
    static void allclear();
    static void set状態(const std::string& key, bool b);
    // As the flag (b < 1): 0 and below store "true", 1 and above "false".
    static void set状態(const std::string& key, int b);
    static void set値(const std::string& key, const std::string& value);
    static void delete状態(const std::string& key);
    static bool get状態(const std::string& key, bool b);
    static std::string get値(const std::string& key, const std::string& value);
    // Each entry as key + "[" + value + "]\n", in the map's order.
    static std::string ToString();

    // Stores a map under any preferences key: "true", or "false" with the
    // line "セーブで例外発生" when the preferences store refuses the write.
    // A stored text that does not decode is first kept under a key of its
    // own (see unreadableCopyPrefix); the map is not written when that fails.
    static std::string Save(const std::string& prefKey, const OrderedStringMap& map);
    // The map stored under the key; none when it is absent or does not
    // decode (with an error line saying why; the stored text is left as it is).
    static std::optional<OrderedStringMap> Load(const std::string& prefKey);

protected:
    void awake() override;
    void onDestroy() override;

private:
    static GameStat* live();
};

}  // namespace com::velkor::adv
