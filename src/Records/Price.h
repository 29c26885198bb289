#pragma once

namespace orvik {

// Silver, gold and gems of one price or payment.
struct Price {
    long long silver = 0;
    long long gold = 0;
    long long gems = 0;
    bool operator==(const Price&) const = default;
};

}  // namespace orvik
