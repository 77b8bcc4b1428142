#pragma once
// GameViews: a named container of views that shows exactly one at a time
// and steps through them in a ring order.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.hpp"

namespace com::velkor::adv {

class GameView;

class GameViews : public platform::Behaviour {
public:
    using Callback = std::function<void(const std::string&)>;

    std::map<std::string, platform::Ref<GameView>> views;
    // Shared with the caller of set順序: later changes by the caller are seen.
    std::shared_ptr<std::vector<std::string>> 順番{std::make_shared<std::vector<std::string>>()};
    Callback onShow;
    Callback onHide;
    std::string 前回のview名;
    std::string 現在のview名;
    int 現在の順番{0};

    static GameViews* Find(std::string_view objname);

    void regist(const std::string& name, GameView& g);
    void set順序(std::shared_ptr<std::vector<std::string>> names) { 順番 = std::move(names); }
    void set順序(std::vector<std::string> names) { 順番 = std::make_shared<std::vector<std::string>>(std::move(names)); }

    void showNext();
    void showBefore();
    virtual void show(const std::string& name, bool force = false);
    virtual void show(int num);
    virtual void hide();

    const std::string& 表示中のview名() const { return 現在のview名; }
    const std::string& get表示中のView名() const { return 現在のview名; }

protected:
    virtual void _show();
    void _hide();
    void set表示中のView名(const std::string& s);

private:
    void step(bool forward);
    bool holds(const std::string& name) const { return views.count(name) > 0; }
};

}  // namespace com::velkor::adv
