/*
 * Evaluates a calc() expression while reading it, by recursive descent with no tree built. Sum
 * splits at + and -, Product at * and /, and Term reads a single operand or goes back to Sum for
 * parentheses and nested calc(), which is what gives the operators their precedence. All three
 * advance one shared Reader, and a refusal at any level passes up as nothing, its reason kept in
 * the shared ReadState.
 */
#include "color/css_calc.h"

#include <cmath>
#include <limits>

namespace huemint::color::css {
namespace {

constexpr std::string_view kUnfinished = "a calc() is unfinished or holds something it cannot compute";
constexpr std::string_view kMixedKinds = "a calc() adds or subtracts values of different kinds";
constexpr std::string_view kBadProduct = "a calc() multiplies two values with units or divides by one";
constexpr std::string_view kUnknownKeyword = "a calc() names a channel keyword this color does not have";

class Calc {
public:
    Calc(Reader& reader, ReadState& state, std::span<const Keyword> keywords)
        : reader_(reader), state_(state), keywords_(keywords) {}

    // An expression up to its ")", which is taken.
    std::optional<Value> Sum() {
        // Counts the parentheses open at once and so bounds the recursion; the matching ")" takes
        // the level off again.
        if (++state_.depth > ReadState::kDeepest) {
            return state_.Refuse(kTooDeep);
        }
        reader_.SkipSpace();
        std::optional<Value> left = Product();
        while (left) {
            // Noted before the ")" test because a blank is optional there but required before an
            // operator.
            const bool spaced = reader_.SkipSpace();
            if (reader_.Take(')')) {
                --state_.depth;
                return left;
            }
            // + and - need blanks on both sides: "r -1" is r and the number -1.
            const char op = reader_.Peek();
            if (!spaced || (op != '+' && op != '-') || !IsSpace(reader_.Peek(1))) {
                return state_.Refuse(kUnfinished);
            }
            reader_.Take(op);
            reader_.SkipSpace();
            const std::optional<Value> right = Product();
            if (!right) {
                return std::nullopt;
            }
            // A percentage and a plain number do not mix: "50% + 1" is refused.
            if (right->kind != left->kind) {
                return state_.Refuse(kMixedKinds);
            }
            left->number = op == '+' ? left->number + right->number : left->number - right->number;
        }
        return std::nullopt;
    }

private:
    std::optional<Value> Product() {
        std::optional<Value> left = Term();
        while (left) {
            const std::size_t before = reader_.Position();
            reader_.SkipSpace();
            const char op = reader_.Peek();
            if (op != '*' && op != '/') {
                // Gives the blanks back, since Sum must see them to accept a + or - that follows.
                reader_.Restore(before);
                return left;
            }
            reader_.Take(op);
            reader_.SkipSpace();
            const std::optional<Value> right = Term();
            if (!right) {
                return std::nullopt;
            }
            // A plain number on the left takes the other side's kind: 2 * 30deg is 60deg.
            if (op == '*' && left->kind == Kind::Number) {
                left = Value{right->kind, left->number * right->number};
            } else if (right->kind == Kind::Number) {
                // The left side keeps its kind, so 50% / 2 is 25%. Dividing by zero is not
                // refused; it gives an infinity or NaN that later steps carry on.
                left->number = op == '*' ? left->number * right->number : left->number / right->number;
            } else {
                return state_.Refuse(kBadProduct);
            }
        }
        return std::nullopt;
    }

    std::optional<Value> Term() {
        if (reader_.Take('(')) {
            return Sum();
        }
        if (!reader_.StartsName()) {
            Value value;
            return reader_.ReadNumeric(value) ? std::optional<Value>(value) : state_.Refuse(kUnfinished);
        }
        const std::string_view name = reader_.Name();
        if (reader_.Take('(')) {
            return name == "calc" ? Sum() : state_.Refuse(name == "var" ? kVarRefused : kUnfinished);
        }
        constexpr double kInfinity = std::numeric_limits<double>::infinity();
        constexpr Keyword kConstants[] = {{"e", std::numbers::e},
                                          {"pi", std::numbers::pi},
                                          {"infinity", kInfinity},
                                          {"-infinity", -kInfinity},
                                          {"nan", std::numeric_limits<double>::quiet_NaN()}};
        for (const std::span<const Keyword> list : {std::span<const Keyword>(kConstants), keywords_}) {
            for (const Keyword& keyword : list) {
                if (keyword.name == name) {
                    // Channel keywords count as plain numbers, so adding an angle to one is
                    // refused as mixed kinds.
                    return Value{Kind::Number, keyword.number};
                }
            }
        }
        return state_.Refuse(keywords_.empty() ? kUnfinished : kUnknownKeyword);
    }

    Reader& reader_;
    ReadState& state_;
    std::span<const Keyword> keywords_;
};

}  // namespace

std::optional<Value> ReadCalc(Reader& reader, ReadState& state, std::span<const Keyword> keywords) {
    std::optional<Value> value = Calc(reader, state, keywords).Sum();
    if (value) {
        // Done once, on the final result, so infinities inside the expression still work: 1 /
        // infinity is 0. NaN is tested first because clamp would let it through.
        value->number = std::isnan(value->number) ? 0 : std::clamp(value->number, -kLargestNumber, kLargestNumber);
    }
    return value;
}

}  // namespace huemint::color::css
