/*
 * Binds member functions and lambdas under text names and calls them with JSON arguments, checking
 * both directions of the conversion. A call looks up the name, checks the number and types of the
 * arguments, runs the function and turns its result into JSON. If a check fails, the function does
 * not run and the caller gets an error text that names the operation. The bound members work on
 * the fixture's own counter, so its total shows which calls really ran.
 */
#include "Managers/Operations.h"

#include <gtest/gtest.h>

namespace orvik::testing {
namespace {

// A manager of a few operations, bound as the real ones are.
struct Counter {
    long long total = 0;
    // A missing or null second argument counts as 1. The cast comes before the multiplication so
    // that two large ints do not overflow.
    void add(int n, std::optional<int> times) { total += static_cast<long long>(n) * times.value_or(1); }
    std::optional<Zone> zone_of(const std::string& word) const { return zone_from_word(word); }
    bool allowed(bool yes) const { return yes; }
};

class BoundOperations : public ::testing::Test {
protected:
    // Declared before ops, so it is destroyed after the operations bound to it.
    Counter counter;
    Operations ops;
    void SetUp() override {
        ops.bind("Counter.add", &Counter::add, counter);
        ops.bind("Counter.zone_of", &Counter::zone_of, counter);
        ops.bind("Counter.allowed", &Counter::allowed, counter);
        ops.bind("Counter.next", [](Zone zone) { return static_cast<int>(zone) + 1; });
        ops.bind("Counter.price", [] { return Price{1, 2, 3}; });
    }
    // The result, or the error text the driver answers with.
    nlohmann::json call(const std::string& name, Operations::Args args) {
        std::string error;
        auto r = ops.call(name, args, error);
        // A successful call without a value yields JSON null, which is different from the empty
        // result of a failed call, so the two cannot be confused here.
        return r ? *r : nlohmann::json("error: " + error);
    }
};

TEST_F(BoundOperations, ArgumentsArriveAsTheParametersTypes) {
    EXPECT_EQ(call("Counter.add", {5}), nullptr);
    EXPECT_EQ(call("Counter.add", {5, 3}), nullptr);
    EXPECT_EQ(call("Counter.add", {5.0, nullptr}), nullptr);
    // 5 * 1 + 5 * 3 + 5 * 1 = 25: left out, given and null are the three forms of the optional
    // argument, and 5.0 passes as a whole number.
    EXPECT_EQ(counter.total, 25);
    EXPECT_EQ(call("Counter.zone_of", {"cave"}), "cave");
    // zone_of takes plain text, so "moon" reaches it and its empty optional becomes null.
    // Counter.next takes a Zone, so the same word would be refused before the call.
    EXPECT_EQ(call("Counter.zone_of", {"moon"}), nullptr);
    EXPECT_EQ(call("Counter.allowed", {true}), true);
    EXPECT_EQ(call("Counter.next", {"farm"}), 1);
    EXPECT_EQ(call("Counter.price", {}), (nlohmann::json{{"silver", 1}, {"gold", 2}, {"gems", 3}}));
}

TEST_F(BoundOperations, ABadArgumentIsNamedAndNothingRuns) {
    // Near misses matter most here: 4294967296 is 2^32, which would become 0 if cut to 32 bits,
    // and 1e300 fits no integer type. With two bad arguments the first is the one named.
    const struct {
        const char* name;
        Operations::Args args;
        const char* error;
    } cases[] = {
        {"Counter.add", {}, "Counter.add: missing argument 1"},
        {"Counter.add", {"5"}, "Counter.add: argument 1 must be a number"},
        {"Counter.add", {2.5}, "Counter.add: argument 1 must be a whole number"},
        {"Counter.add", {1e300}, "Counter.add: argument 1 must be a whole number"},
        {"Counter.add", {4294967296LL}, "Counter.add: argument 1 is out of range"},
        {"Counter.add", {1, "twice"}, "Counter.add: argument 2 must be a number"},
        {"Counter.add", {"x", "y"}, "Counter.add: argument 1 must be a number"},
        {"Counter.add", {1, 2, 3}, "Counter.add: takes 2 arguments, not 3"},
        {"Counter.allowed", {1}, "Counter.allowed: argument 1 must be true or false"},
        {"Counter.zone_of", {nullptr}, "Counter.zone_of: argument 1 must be a text"},
        {"Counter.next", {"moon"}, "Counter.next: argument 1 must be a zone: farm, plane or cave"},
        {"Counter.price", {0}, "Counter.price: takes no arguments, not 1"},
        {"Counter.sub", {}, "unknown operation Counter.sub"},
    };
    for (const auto& c : cases) EXPECT_EQ(call(c.name, c.args), std::string("error: ") + c.error) << c.error;
    // The case {1, "twice"} has a good first argument, so a total of 0 shows that the arguments
    // are checked before the function runs.
    EXPECT_EQ(counter.total, 0);
}

}  // namespace
}  // namespace orvik::testing
