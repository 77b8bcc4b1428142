#pragma once
// SceneObject: the game's handle on a named element. Code finds it by name,
// binds a tap, shows, hides, enables, disables, fades, moves it and swaps
// its picture. Its three flags are its own record of what it last applied.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "platform/component.hpp"
#include "platform/element.hpp"
#include "platform/graphics.hpp"
#include "platform/reactive.hpp"
#include "platform/routine.hpp"

namespace com::velkor::adv {

class SceneObject : public platform::Behaviour {
public:
    using TapAction = std::function<void()>;

    bool _タップ可{true};
    bool _表示可{true};
    TapAction onclickproc;
    float _アルファ{1};

    // The name cache: switched on once by the game environment, emptied
    // before every scene change.
    static inline thread_local bool キャッシュをする{false};

    static SceneObject* Find(std::string_view objname);
    static void キャッシュリセット();
    static std::size_t cachedCount();
    static SceneObject* getSceanObject(platform::Element& element);

    // The element's component of kind T, added when it has none.
    template <class T>
    T& SafeGetComponent() {
        if (T* c = element().get<T>()) return *c;
        return element().add<T>();
    }
    platform::RectTransform& recttransform() { return element().rect(); }
    platform::Button& button() { return SafeGetComponent<platform::Button>(); }
    platform::Image& image() { return SafeGetComponent<platform::Image>(); }
    // The element's graphic; an image is added when it has none.
    platform::Graphic& graphic();
    void setName(std::string n) { element().setName(std::move(n)); }

    void setタップ可(bool b, bool 強制実行 = false);
    void set表示可(bool b, bool 強制実行 = false);
    void setアクティブ(bool b);
    bool getタップ可() const { return _タップ可; }
    bool get表示可() const { return _表示可; }
    bool getアクティブ() const { return _表示可 && _タップ可; }

    void setX(float x);
    void setY(float y);
    void setPosition(platform::Vec2 p);

    // Binds a tap: the handler gets this object and the extra arguments.
    // Binding again replaces the earlier binding.
    template <class F, class... P>
    void onClick(F handler, P... params) {
        bind([this, handler, params...] { handler(*this, params...); });
    }
    // Binds a tap that starts a routine on this object, a new one every tap.
    // Each routine keeps its maker and its own copies of the arguments
    // alive, so capturing lambdas and reference parameters are safe even
    // when the spot is bound anew while the routine runs.
    template <class F, class... P>
    void onClickCoroutine(F routine, P... params) {
        auto maker = std::make_shared<F>(std::move(routine));
        bind([this, maker, params...] {
            auto args = std::make_shared<std::tuple<P...>>(params...);
            auto r = std::apply([&](auto&... a) { return (*maker)(*this, a...); }, *args);
            startRoutine(platform::keepAlive(std::make_pair(maker, args), std::move(r)));
        });
    }
    const TapAction& getOnClick() const { return onclickproc; }

    void setColor(platform::Color c);
    void setアルファ(float a);
    float getアルファ() const { return _アルファ; }

    platform::Routine フェード(float startvalue, float endvalue, float second);
    platform::Routine フェードイン(float second);
    platform::Routine フェードアウト(float second);
    platform::Routine フェードイン(platform::Observer<int> observer, float second);
    platform::Routine フェードアウト(platform::Observer<int> observer, float second);

    void set画像(const std::string& path);
    void set画像(const platform::Sprite& sprite);

protected:
    void awake() override;
    void onDestroy() override;

private:
    void bind(TapAction action);
};

}  // namespace com::velkor::adv
