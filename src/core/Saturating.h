#pragma once
#include <climits>

// Gold and levels are ints the player can push to the ends (or a damaged store can put
// there): their sums and products stop at INT_MAX / INT_MIN instead of wrapping.
struct Saturating {
    static constexpr int Add(int a, int b) {
        int sum = 0;
        if (!__builtin_add_overflow(a, b, &sum)) return sum;
        return b > 0 ? INT_MAX : INT_MIN;
    }
    // Toward zero, like a cast, but a float past either end stops there and NaN is 0.
    static constexpr int FromFloat(float value) {
        if (!(value == value)) return 0;
        if (value >= 2147483648.0f) return INT_MAX;
        if (value <= -2147483648.0f) return INT_MIN;
        return static_cast<int>(value);
    }
    static constexpr int Mul(int a, int b) {
        int product = 0;
        if (!__builtin_mul_overflow(a, b, &product)) return product;
        return (a > 0) == (b > 0) ? INT_MAX : INT_MIN;
    }
};
