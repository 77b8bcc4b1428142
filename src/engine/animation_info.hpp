#pragma once
// A request to the animator bridge: the trigger to fire, the event to wait
// for ("finish" by default: the clip of the trigger's name has played to
// its end) and the actions to run, one per frame, when the event arrives.
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace com::velkor::adv {

struct AnimationRequestFields {
    using Action = std::function<void()>;
    std::deque<Action> actions;
    std::string トリガー名;  // also the name of the clip it starts
    std::string clip名;
    std::string イベント名{"finish"};

    std::string name() const { return トリガー名 + "_" + イベント名; }
    std::size_t キュー数() const { return actions.size(); }
    std::string toString() const { return "[Animation情報: name=" + name() + ", キュー数=" + std::to_string(キュー数()) + "]"; }
};

class Animation情報 : public AnimationRequestFields {
public:
    explicit Animation情報(std::string trigger, std::string event = "finish") {
        clip名 = trigger;
        トリガー名 = std::move(trigger);
        イベント名 = std::move(event);
    }

    Animation情報& setアニメアクション(Action a) {
        actions.clear();
        actions.push_back(std::move(a));
        return *this;
    }
    Animation情報& setアニメアクション(std::vector<Action> a) {
        actions.assign(a.begin(), a.end());
        return *this;
    }
    // The next action; none when the queue is empty.
    Action getアニメアクション() {
        if (actions.empty()) return {};
        Action a = std::move(actions.front());
        actions.pop_front();
        return a;
    }
};

// The same fields with nothing else: no code of the game builds one.
struct Animationアクション情報 : AnimationRequestFields {};

}  // namespace com::velkor::adv
