#pragma once
// NotificationCenter: a process-wide hub that delivers named notifications
// to the components observing that name. Delivery is synchronous, inside
// the post, to every component on the observer's element that receives
// notifications (the name tells the receiver which one arrived).
// Observers that were destroyed are dropped on the next post.
#include <any>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/component.hpp"

namespace com::velkor::adv {

class NotificationCenter : public platform::Behaviour {
public:
    struct Notification {
        platform::Ref<platform::Component> sender;
        std::string name;
        std::optional<std::map<std::string, std::any>> data;

        Notification(platform::Component* s, std::string n) : sender(s), name(std::move(n)) {}
        Notification(platform::Component* s, std::string n, std::map<std::string, std::any> d)
            : sender(s), name(std::move(n)), data(std::move(d)) {}
    };

    // What an observer's element carries to hear notifications.
    class Receiver {
    public:
        virtual ~Receiver() = default;
        virtual void onNotification(const Notification& n) = 0;
    };

    static inline thread_local platform::Ref<NotificationCenter> _instance;
    std::map<std::string, std::vector<platform::Ref<platform::Component>>> notifications;

    // The live hub; made on first use on a new element "Velkor Notification Center".
    static NotificationCenter& instance();

    void AddObserver(platform::Component& observer, const std::string& name);
    void AddObserver(platform::Component& observer, const std::string& name, platform::Component* sender);
    void RemoveObserver(platform::Component& observer, const std::string& name);
    void PostNotification(platform::Component* sender, const std::string& name);
    void PostNotification(platform::Component* sender, const std::string& name, std::map<std::string, std::any> data);
    void PostNotification(const Notification& n);
};

}  // namespace com::velkor::adv
