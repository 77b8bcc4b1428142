// The notification center: delivery by name, destroyed observers dropped.
#include <gtest/gtest.h>

#include "engine/notification_center.hpp"
#include "platform/element.hpp"
#include "support/world.hpp"

using com::velkor::adv::NotificationCenter;
using testing_support::World;

namespace {

// Listeners on scene elements write each notification they receive into one shared list, and the
// tests compare that list with the expected lines. The fixture loads the scene, adds listeners to
// elements a and b, and only then asks for the hub, since the hub lives in the active scene and
// goes when that scene is replaced. Posts then run through the hub to the listeners, whose onHear
// hook lets a test change the observer list in the middle of a delivery.
struct Listener : platform::Behaviour, NotificationCenter::Receiver {
    std::vector<std::string>* heard{nullptr};
    std::function<void()> onHear;
    void onNotification(const NotificationCenter::Notification& n) override {
        std::string line = element().name() + ":" + n.name;
        // The data is optional, and so is its "count" entry. The entry must hold an int, or
        // any_cast throws.
        if (n.data && n.data->count("count")) line += "=" + std::to_string(std::any_cast<int>(n.data->at("count")));
        if (n.sender) line += " from " + n.sender->element().name();
        heard->push_back(line);
        // Called after the line is recorded, so whatever the hook changes can't affect what this
        // listener reports.
        if (onHear) onHear();
    }
};

constexpr std::string_view kScene = R"(
element Canvas
  canvas
  element a
  element b
  element c
)";

struct Notifications : ::testing::Test {
    World w;
    std::vector<std::string> heard;
    Listener* la{nullptr};
    Listener* lb{nullptr};
    NotificationCenter* hub{nullptr};
    void SetUp() override {
        w.load(kScene);
        la = &listen("a");
        lb = &listen("b");
        hub = &NotificationCenter::instance();
    }
    Listener& listen(const char* name) {
        auto& l = w.element(name).add<Listener>();
        l.heard = &heard;
        return l;
    }
};

TEST_F(Notifications, ObserversHearTheirNamesInRegistrationOrder) {
    // b registers before a, the reverse of their order in the scene, so the expected result can
    // only come from registration order.
    hub->AddObserver(*lb, "opened");
    hub->AddObserver(*la, "opened");
    hub->AddObserver(*la, "opened");  // once only
    // Registered with lb as the third argument, yet the post below with a null sender still
    // reaches it.
    hub->AddObserver(*la, "closed", lb);
    hub->PostNotification(la, "opened", {{"count", 3}});
    hub->PostNotification(nullptr, "closed");
    EXPECT_EQ(heard, (std::vector<std::string>{"b:opened=3 from a", "a:opened=3 from a", "a:closed"}));
    EXPECT_EQ(&NotificationCenter::instance(), hub);
    EXPECT_EQ(hub->element().name(), "Velkor Notification Center");
}

TEST_F(Notifications, DestroyedObserversAreDroppedAndTheNameKept) {
    hub->AddObserver(*la, "opened");
    hub->AddObserver(*lb, "opened");
    platform::destroy(w.element("a"));
    platform::destroy(w.element("b"));
    // Lets the destruction finish, so that the post meets observers that are already gone.
    w.frames(1);
    hub->PostNotification(nullptr, "opened");
    EXPECT_TRUE(heard.empty());
    ASSERT_EQ(hub->notifications.count("opened"), 1u);
    EXPECT_TRUE(hub->notifications["opened"].empty());
    // The name stays with an empty list, so this second post finds it and logs nothing. Removing
    // the last observer by hand, in the next test, drops the name instead.
    platform::log::clear();
    hub->PostNotification(nullptr, "opened");
    EXPECT_TRUE(platform::log::lines().empty());
}

TEST_F(Notifications, NamesWithoutObserversAndEmptyNamesAreLogged) {
    hub->AddObserver(*la, "opened");
    hub->RemoveObserver(*la, "opened");
    // A name that was never registered is accepted, and adds no entry: the map is checked to be
    // empty further down.
    hub->RemoveObserver(*la, "never");
    hub->PostNotification(nullptr, "opened");
    EXPECT_TRUE(World::logged("Notify list not found in PostNotification: opened"));
    hub->AddObserver(*la, "");
    EXPECT_TRUE(World::logged("Null name specified for notification in AddObserver."));
    EXPECT_TRUE(hub->notifications.empty());
    hub->PostNotification(nullptr, "");
    EXPECT_TRUE(World::logged("Null name sent to PostNotification."));
    EXPECT_TRUE(heard.empty());
}

TEST_F(Notifications, ObserversMayChangeTheListWhileHearingAPost) {
    hub->AddObserver(*la, "opened");
    hub->AddObserver(*lb, "opened");
    Listener& lc = listen("c");
    // a swaps itself for c during the post. b must still hear that post, while c must wait for the
    // next one.
    la->onHear = [&] {
        hub->RemoveObserver(*la, "opened");
        hub->AddObserver(lc, "opened");
    };
    hub->PostNotification(nullptr, "opened");
    EXPECT_EQ(heard, (std::vector<std::string>{"a:opened", "b:opened"}));
    heard.clear();
    hub->PostNotification(nullptr, "opened");
    EXPECT_EQ(heard, (std::vector<std::string>{"b:opened", "c:opened"}));
}

TEST_F(Notifications, ANewHubIsMadeWhenTheOldOneWentWithItsScene) {
    w.load(kScene);  // replaces the scene, hub included
    w.frames(1);
    // The hub's handle tests false once its scene is gone, which is what makes instance() build
    // another instead of returning a dead one.
    EXPECT_FALSE(NotificationCenter::_instance);
    NotificationCenter& fresh = NotificationCenter::instance();
    EXPECT_TRUE(fresh.notifications.empty());
    EXPECT_EQ(fresh.element().scene(), w.rt().scenes().active());
}

}  // namespace
