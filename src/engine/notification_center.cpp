/*
 * Keeps a list of observers for each notification name and hands posts to the receivers on their
 * elements. The PostNotification overloads that take a sender build a Notification and pass it to
 * the last one, which does the delivery. Observers are held as references that turn null on
 * destruction, so they are tested before use.
 */
#include "engine/notification_center.hpp"

#include <algorithm>

#include "platform/element.hpp"
#include "platform/log.hpp"
#include "platform/runtime.hpp"

namespace com::velkor::adv {

NotificationCenter& NotificationCenter::instance() {
    // Once the old hub is gone the reference is null, and a new hub starts with no observers.
    if (NotificationCenter* hub = _instance.get()) return *hub;
    auto& scenes = platform::Runtime::current().scenes();
    platform::Scene& scene = scenes.active() ? *scenes.active() : scenes.survivors();
    platform::Element& e = scene.addRoot("Velkor Notification Center");
    NotificationCenter& hub = e.add<NotificationCenter>();
    _instance = &hub;
    return hub;
}

void NotificationCenter::AddObserver(platform::Component& observer, const std::string& name) {
    if (name.empty()) {
        platform::log::info("Null name specified for notification in AddObserver.");
        return;
    }
    auto& list = notifications[name];
    // Adding the same component twice keeps one entry. Two different observers on one element are
    // two entries, so the receivers there hear a post twice.
    if (std::find(list.begin(), list.end(), platform::Ref<platform::Component>(&observer)) == list.end()) list.emplace_back(&observer);
}

void NotificationCenter::AddObserver(platform::Component& observer, const std::string& name, platform::Component*) {
    AddObserver(observer, name);
}

void NotificationCenter::RemoveObserver(platform::Component& observer, const std::string& name) {
    auto it = notifications.find(name);
    if (it == notifications.end()) return;
    std::erase(it->second, platform::Ref<platform::Component>(&observer));
    // Dropping the name here makes a later post of it log that no list was found.
    if (it->second.empty()) notifications.erase(it);
}

void NotificationCenter::PostNotification(platform::Component* sender, const std::string& name) {
    PostNotification(Notification(sender, name));
}

void NotificationCenter::PostNotification(platform::Component* sender, const std::string& name, std::map<std::string, std::any> data) {
    PostNotification(Notification(sender, name, std::move(data)));
}

// After delivery the name is looked up afresh, because a receiver may have erased its entry
// through RemoveObserver.
void NotificationCenter::PostNotification(const Notification& n) {
    if (n.name.empty()) {
        platform::log::info("Null name sent to PostNotification.");
        return;
    }
    auto it = notifications.find(n.name);
    if (it == notifications.end()) {
        platform::log::info("Notify list not found in PostNotification: " + n.name);
        return;
    }
    // A copy: a receiver may add or remove observers while it hears the post.
    const auto observers = it->second;
    for (const auto& observer : observers) {
        platform::Component* o = observer.get();
        // An earlier receiver in this same post may have destroyed this observer. One that was
        // merely removed is still served from the copy.
        if (!o) continue;
        // Receivers are gathered before any is called, so a handler that changes the element's
        // components cannot upset the loop over them.
        std::vector<platform::Ref<platform::Component>> receivers;
        for (auto& c : o->element().components())
            if (dynamic_cast<Receiver*>(c.get())) receivers.emplace_back(c.get());
        // Each reference is tested again just before its call, as the handler before it may have
        // destroyed that component.
        for (auto& r : receivers)
            if (auto* alive = r.get()) dynamic_cast<Receiver*>(alive)->onNotification(n);
    }
    // The name stays registered even when this leaves its list empty.
    if (auto again = notifications.find(n.name); again != notifications.end())
        std::erase_if(again->second, [](const auto& o) { return !o; });
}

}  // namespace com::velkor::adv
