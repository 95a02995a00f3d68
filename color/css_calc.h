#pragma once
// calc() as CSS Values 4 has it, over the values a colour's components take: + - * /,
// parentheses, nested calc(), numbers, percentages and angles, the constants e, pi,
// infinity and NaN, and a relative colour's channel keywords. A NaN result is 0, as in
// browsers; an infinite one the largest number read.

#include "color/css_reader.h"

#include <optional>
#include <span>
#include <string_view>

namespace huemint::color::css {

struct Keyword {
    std::string_view name;
    double number;
};

// What one reading of a colour carries along: how deep it is nested, and the first
// reason it was refused, where one is known.
struct ReadState {
    static constexpr int kDeepest = 200;
    int depth = 0;
    std::string_view refusal;

    // Nothing, keeping the first reason.
    std::nullopt_t Refuse(std::string_view reason) {
        if (refusal.empty()) {
            refusal = reason;
        }
        return std::nullopt;
    }
};

inline constexpr std::string_view kTooDeep = "it is nested more than 200 deep";
inline constexpr std::string_view kVarRefused = "a var() needs a style sheet to say what it stands for";

// After "calc(": the expression and its ")".
std::optional<Value> ReadCalc(Reader& reader, ReadState& state, std::span<const Keyword> keywords);

}  // namespace huemint::color::css
