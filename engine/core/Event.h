// Multicast events with subscription tokens; safe when handlers subscribe or unsubscribe during a raise.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

struct Subscription {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// A raise calls the handlers subscribed when it began, in subscription order; a handler removed
// during the raise is not called if it has not run yet; one added during the raise waits for the next.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // Copying an event copies no subscribers: handlers belong to the original's owner.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    Subscription Subscribe(Handler handler) {
        auto entry = std::make_shared<Entry>(Entry{NextId(), std::move(handler), false});
        entries_.push_back(entry);
        return {entry->id};
    }
    void Unsubscribe(Subscription token) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->id == token.id) {
                (*it)->removed = true;
                entries_.erase(it);
                return;
            }
        }
    }
    void Clear() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }
    size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

    void Invoke(Args... args) const {
        if (entries_.empty()) return;
        auto snapshot = entries_;
        for (auto& e : snapshot)
            if (!e->removed && e->handler) e->handler(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        uint64_t id;
        Handler handler;
        bool removed;
    };
    static uint64_t NextId() {
        static uint64_t next = 0;
        return ++next;
    }
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine
