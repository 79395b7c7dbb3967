// Overflow-checked integer arithmetic for the places where an overflow must raise rather than wrap
// (planning codes, counters read from files).
#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <utility>

namespace orvane {

class EIntOverflow : public std::overflow_error {
public:
    using std::overflow_error::overflow_error;
};

class ERangeError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

template <std::integral T> T CheckedAdd(T a, T b) {
    T r;
    if (__builtin_add_overflow(a, b, &r))
        throw EIntOverflow("Integer overflow");
    return r;
}

template <std::integral T> T CheckedSub(T a, T b) {
    T r;
    if (__builtin_sub_overflow(a, b, &r))
        throw EIntOverflow("Integer overflow");
    return r;
}

template <std::integral T> T CheckedMul(T a, T b) {
    T r;
    if (__builtin_mul_overflow(a, b, &r))
        throw EIntOverflow("Integer overflow");
    return r;
}

// Narrowing that raises when the value does not fit.
template <std::integral To, std::integral From> To CheckedCast(From v) {
    if (!std::in_range<To>(v))
        throw ERangeError("Range check error");
    return static_cast<To>(v);
}

}  // namespace orvane
