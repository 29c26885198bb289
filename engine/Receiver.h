#pragma once
#include <memory>

namespace engine {

// Anything that subscribes to a Signal derives from Receiver. Its liveness token
// expires with it, so a signal never calls into a destroyed object.
class Receiver {
public:
    Receiver() : alive_(std::make_shared<char>(0)) {}
    Receiver(const Receiver&) : alive_(std::make_shared<char>(0)) {}
    Receiver& operator=(const Receiver&) { return *this; }
    virtual ~Receiver() = default;

    std::weak_ptr<void> liveness() const { return alive_; }
    const void* receiver_id() const { return alive_.get(); }

    // A receiver on its way out (a node queued for freeing) takes no more calls,
    // even though it is destroyed only at the end of the frame.
    void mute_signals() { *alive_ = 1; }
    bool signals_muted() const { return *alive_ != 0; }

private:
    std::shared_ptr<char> alive_;
};

}  // namespace engine
