/*
 * Keeps animation requests in infolist under "trigger_event" and runs their actions when that
 * event is reported. playアニメーション registers a request and fires its trigger; a report builds the
 * same key from clip and event and starts executer, which removes the request once its queue is
 * empty.
 */
#include "engine/game_animator_bridge.hpp"

#include "platform/element.hpp"
#include "platform/log.hpp"
#include "platform/runtime.hpp"

namespace com::velkor::adv {

GameAnimatorBridge* GameAnimatorBridge::Find(std::string_view objname) {
    platform::Element* e = platform::Runtime::current().scenes().find(objname);
    return e ? e->get<GameAnimatorBridge>() : nullptr;
}

platform::Animator* GameAnimatorBridge::animator() {
    // The search is made once and a failure is remembered too, so the notice is logged once and an
    // Animator added later is not picked up.
    if (!animatorLooked_) {
        animatorLooked_ = true;
        _animator = element().get<platform::Animator>();
        if (!_animator) platform::log::info("GameAnimatorBridgeがAnimatorのないオブジェクトにアタッチされています name=" + element().name());
    }
    return _animator.get();
}

GameAnimatorBridge& GameAnimatorBridge::playアニメーション(std::shared_ptr<Animation情報> info) {
    if (!info) return *this;
    const std::string name = info->name();
    if (auto it = infolist.find(name); it != infolist.end()) {
        platform::log::error("同一のAnimation情報がすでに登録されています name=" + name);
        it->second = info;
    } else {
        infolist.emplace(name, info);
    }
    // Fired after the request is registered, so a report that follows finds it.
    if (platform::Animator* a = animator()) a->setTrigger(info->トリガー名);
    return *this;
}

void GameAnimatorBridge::onCallbackアニメーション(const std::string& イベント名) {
    platform::Animator* a = animator();
    auto clips = a ? a->currentClips(0) : std::vector<std::string>{};
    onCallbackアニメーションRaw(イベント名, clips.empty() ? std::string() : clips.front());
}

void GameAnimatorBridge::onCallbackアニメーションRaw(const std::string& イベント名, const std::string& アニメーション名) {
    // Must match Animation情報::name(): a clip "open" that ends gives "open_finish", so the trigger
    // and its clip need the same name.
    const std::string key = アニメーション名 + "_" + イベント名;
    auto it = infolist.find(key);
    if (it == infolist.end()) {
        platform::log::info("指定されたAnimation情報がありません name=" + key);
        return;
    }
    startRoutine(executer(it->second));
}

// The pointer is taken by value so that the request lives across frames, even if infolist drops or
// replaces it.
platform::Routine GameAnimatorBridge::executer(std::shared_ptr<Animation情報> info) {
    while (true) {
        if (info->actions.empty()) {
            // Only this request leaves: one registered anew under the same
            // name while this one ran waits for its own event.
            if (auto it = infolist.find(info->name()); it != infolist.end() && it->second == info) infolist.erase(it);
            co_return;
        }
        // The action is taken off the queue before it runs; an empty one is skipped but still uses
        // up its frame.
        if (auto action = info->getアニメアクション()) action();
        co_await platform::nextFrame();
    }
}

std::string GameAnimatorBridge::toString() const {
    std::string out;
    for (const auto& [name, info] : infolist) out += info->toString() + "\n";
    return out;
}

}  // namespace com::velkor::adv
