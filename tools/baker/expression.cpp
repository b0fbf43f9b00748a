/*
 * Replaces the expressions embedded in a text by their values. Substitute finds each one and hands
 * it to an Evaluator, which computes while it reads and builds no tree. Its methods call each
 * other from the loosest operator down to Operand, which comes back to Choice for brackets and
 * arguments. They share the unread text, and each takes its own part off the front, so the order
 * of the calls is the grammar.
 */
#include "expression.h"

#include <cctype>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "functions.h"

namespace Baker {
namespace {

bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }

/// Computes an expression while reading it: a method for each level of precedence, the loosest first.
class Evaluator {
public:
    Evaluator(std::string_view text, const Scope& scope) : _rest(text), _scope(scope) {}

    Value Evaluate() {
        Value value = Choice();
        SkipSpace();
        // Something left over means that the text goes on after a complete expression, as in `1
        // 2`.
        if (!_rest.empty()) throw std::runtime_error(fmt::format("unexpected '{}'", _rest));
        return value;
    }

private:
    Value Choice() {
        Value condition = Either();
        if (!Accept("?")) return condition;
        // Both branches must be read to get past them, so both are computed, and an error in the
        // branch not chosen still throws. As Choice calls itself, `a ? b : c ? d : e` groups to
        // the right.
        const Value yes = Choice();
        Expect(":");
        const Value no = Choice();
        return condition.IsTrue() ? yes : no;
    }

    // The new operand stands to the left of `||` on purpose: the other way round, a true value
    // would skip the call and leave the operand unread. The same goes for `&&` in Both.
    Value Either() {
        Value value = Both();
        while (Accept("or")) value = Both().IsTrue() || value.IsTrue();
        return value;
    }

    Value Both() {
        Value value = Comparison();
        while (Accept("and")) value = Comparison().IsTrue() && value.IsTrue();
        return value;
    }

    Value Comparison() {
        // Takes in the whole comparison that follows, so `not a == b` means `not (a == b)`.
        if (Accept("not")) return !Comparison().IsTrue();
        Value left = Sum();
        if (Accept("==")) return left == Sum();
        if (Accept("!=")) return left != Sum();
        // The longer signs are tried before `<` and `>`, which would otherwise match their first
        // character and leave the `=` behind.
        if (Accept("<=")) return left.Number() <= Sum().Number();
        if (Accept(">=")) return left.Number() >= Sum().Number();
        if (Accept("<")) return left.Number() < Sum().Number();
        if (Accept(">")) return left.Number() > Sum().Number();
        return left;
    }

    Value Sum() {
        // Going round in a loop groups to the left: `10 - 4 - 3` is 3, not 9.
        for (Value value = Product();;) {
            if (Accept("+")) {
                value = value.Number() + Product().Number();
            } else if (Accept("-")) {
                value = value.Number() - Product().Number();
            } else {
                return value;
            }
        }
    }

    Value Product() {
        for (Value value = Operand();;) {
            if (Accept("*")) {
                value = value.Number() * Operand().Number();
            } else if (Accept("/")) {
                value = value.Number() / Operand().Number();
            } else if (Accept("%")) {
                // The result takes the sign of the left side: `-7 % 3` is -1.
                value = std::fmod(value.Number(), Operand().Number());
            } else {
                return value;
            }
        }
    }

    Value Operand() {
        // Binds tighter than any operator between two values.
        if (Accept("-")) return -Operand().Number();
        if (Accept("(")) {
            Value value = Choice();
            Expect(")");
            return value;
        }
        // Quoted text ends at the next quote; there is no way to escape one.
        if (Accept("'")) {
            Value text(TakeWhile([](char c) { return c != '\''; }));
            Expect("'");
            return text;
        }
        // Numbers, variables, dotted names and functions all start as one word. A bracket after it
        // makes it a call, and otherwise a word that is not a number is looked up.
        const std::string word = TakeWhile(IsNameCharacter);
        if (word.empty()) throw std::runtime_error("a value is missing");
        if (Accept("(")) return Call(word, Arguments());
        const Value literal(word);
        return literal.IsNumber() ? literal : LookUp(word);
    }

    std::vector<Value> Arguments() {
        // At least one argument is read, so `f()` fails with a missing value.
        std::vector<Value> arguments{Choice()};
        while (Accept(",")) arguments.push_back(Choice());
        Expect(")");
        return arguments;
    }

    /// In `family.tone`, the family may be a variable that holds a family's name.
    Value LookUp(const std::string& name) const {
        // If `side` holds `red`, then `side.dark` is looked up as `red.dark`. When no variable has
        // the first part as its name, the full name is looked up unchanged.
        const size_t dot = name.find('.');
        const Value* family = dot == std::string::npos ? nullptr : _scope.Find(name.substr(0, dot));
        return _scope.Get(family ? family->Text() + name.substr(dot) : name);
    }

    bool Accept(std::string_view token) {
        SkipSpace();
        if (!_rest.starts_with(token)) return false;
        const std::string_view after = _rest.substr(token.size());
        // A word must end where the token ends, or `or` would match the start of `orange`. When
        // nothing matches, only spaces have been skipped.
        if (IsNameCharacter(token.back()) && !after.empty() && IsNameCharacter(after.front())) return false;
        _rest = after;
        return true;
    }

    void Expect(std::string_view token) {
        if (!Accept(token)) throw std::runtime_error(fmt::format("'{}' is missing", token));
    }

    void SkipSpace() {
        TakeWhile([](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
    }

    std::string TakeWhile(bool (*belongs)(char)) {
        size_t length = 0;
        while (length < _rest.size() && belongs(_rest[length])) ++length;
        std::string taken(_rest.substr(0, length));
        _rest.remove_prefix(length);
        return taken;
    }

    std::string_view _rest;
    const Scope& _scope;
};

}  // namespace

std::string Substitute(std::string_view text, const Scope& scope) {
    std::string result;
    for (size_t open = text.find("{{"); open != std::string_view::npos; open = text.find("{{")) {
        // The first `}}` closes the expression, even inside quotes. In `a{{b}}c`, open is 1 and
        // close is 4, which leaves `b` as the expression and `c` as the rest.
        const size_t close = text.find("}}", open);
        if (close == std::string_view::npos) throw std::runtime_error(fmt::format("'{}' is not closed", text));
        const std::string_view expression = text.substr(open + 2, close - open - 2);
        result += text.substr(0, open);
        try {
            // The value goes straight to the result, so braces in it are not computed again.
            result += Evaluator(expression, scope).Evaluate().Text();
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{{{{{}}}}}: {}", expression, error.what()));
        }
        text.remove_prefix(close + 2);
    }
    return result += text;
}

}  // namespace Baker
