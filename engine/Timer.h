#pragma once
#include "engine/Node.h"
#include "engine/Signal.h"

namespace engine {

// Fires `timeout` every `wait_time` seconds of frame time while running. A long frame
// fires it once per elapsed period, so no tick of the clock is lost.
class Timer : public Node {
public:
    Timer(std::string name, double wait_time, bool autostart = true)
        : Node(std::move(name)), wait_time_(wait_time), running_(autostart) {}

    Signal<> timeout;

    void start() {
        running_ = true;
        elapsed_ = 0;
    }
    void stop() { running_ = false; }
    bool running() const { return running_; }
    double wait_time() const { return wait_time_; }
    double time_left() const { return wait_time_ - elapsed_; }

    void process(double dt) override {
        if (!running_ || wait_time_ <= 0) return;
        elapsed_ += dt;
        while (running_ && elapsed_ >= wait_time_) {
            elapsed_ -= wait_time_;
            timeout.emit();
        }
    }

private:
    double wait_time_;
    double elapsed_ = 0;
    bool running_;
};

}  // namespace engine
