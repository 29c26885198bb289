#pragma once
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Receiver.h"

namespace engine {

// A named notification with any number of subscribers.
// - A connection dies with its receiver.
// - Connecting the same receiver and operation twice has no further effect.
// - Handlers may connect, disconnect or free nodes while the signal is emitting:
//   handlers added during an emit are first called on the next emit, removed ones
//   are not called again.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    // `operation` names the handler for the "connected twice" rule.
    void connect(const Receiver& receiver, std::string operation, Handler handler) {
        if (is_connected(receiver, operation)) return;
        slots_.push_back(std::make_shared<Slot>(Slot{receiver.liveness(), receiver.receiver_id(),
                                                     std::move(operation), std::move(handler), true}));
    }

    template <class T>
    void connect(T* receiver, void (T::*method)(Args...)) {
        connect(*receiver, method_key(method),
                [receiver, method](Args... args) { (receiver->*method)(args...); });
    }

    bool is_connected(const Receiver& receiver, std::string_view operation) const {
        for (const auto& s : slots_)
            if (s->active && s->id == receiver.receiver_id() && s->operation == operation &&
                !s->alive.expired())
                return true;
        return false;
    }

    template <class T>
    bool is_connected(const T* receiver, void (T::*method)(Args...)) const {
        return is_connected(*receiver, method_key(method));
    }

    void disconnect(const Receiver& receiver, std::string_view operation) {
        for (auto& s : slots_)
            if (s->id == receiver.receiver_id() && s->operation == operation) s->active = false;
        prune_if_idle();
    }

    void disconnect_all(const Receiver& receiver) {
        for (auto& s : slots_)
            if (s->id == receiver.receiver_id()) s->active = false;
        prune_if_idle();
    }

    void emit(Args... args) {
        ++emitting_;
        // No slot is removed while emitting (pruning waits for the outermost emit), so the
        // loop can walk the list by index: a connect during a call may move the list but not
        // the slots, and a slot added then lies past `count`. The clock emits many signals a
        // second, so no copy of the list is made.
        const std::size_t count = slots_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Slot* s = slots_[i].get();
            if (!s->active) continue;
            auto keep = s->alive.lock();  // the receiver lives at least until the call ends
            if (!keep || *static_cast<const char*>(keep.get()) != 0) {
                s->active = false;
                continue;
            }
            s->handler(args...);
        }
        --emitting_;
        prune_if_idle();
    }

    std::size_t connection_count() const {
        std::size_t n = 0;
        for (const auto& s : slots_)
            if (s->active && !s->alive.expired()) ++n;
        return n;
    }

private:
    struct Slot {
        std::weak_ptr<void> alive;
        const void* id;
        std::string operation;
        Handler handler;
        bool active;
    };

    template <class M>
    static std::string method_key(M method) {
        std::string key(sizeof(M), '\0');
        std::memcpy(key.data(), &method, sizeof(M));
        return "member:" + key;
    }

    void prune_if_idle() {
        if (emitting_ > 0) return;
        std::erase_if(slots_, [](const auto& s) { return !s->active || s->alive.expired(); });
    }

    std::vector<std::shared_ptr<Slot>> slots_;
    int emitting_ = 0;
};

}  // namespace engine
