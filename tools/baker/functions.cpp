/*
 * Provides the functions that expressions can call by name. Call looks the name up in one table,
 * checks the number of arguments and runs the entry. The entries index their arguments without
 * checking them, so the arity in the table has to match what each one reads. Angles are in
 * degrees, and the shapes are returned as text for an SVG path.
 */
#include "functions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <fmt/format.h>

namespace Baker {
namespace {

using Arguments = const std::vector<Value>&;

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }
double Unit(double x) { return std::clamp(x, 0.0, 1.0); }

// Starts and ends with no slope: 0.25 gives 0.15625. It expects t from 0 to 1, which the table
// ensures with Unit.
double Ease(double t) { return t * t * (3 - 2 * t); }

/// A number in [0, 1) that depends on the seeds alone, so that every bake draws the same picture.
Value Random(Arguments seeds) {
    uint64_t state = 0;
    for (const Value& seed : seeds) {
        // Seeds count in thousandths, so 1.0001 and 1.0002 are the same seed. The state carries
        // over from one seed to the next, so their order matters too.
        state += 0x9E3779B97F4A7C15 + static_cast<uint64_t>(std::llround(seed.Number() * 1000));
        state = (state ^ (state >> 30)) * 0xBF58476D1CE4E5B9;
        state = (state ^ (state >> 27)) * 0x94D049BB133111EB;
        state ^= state >> 31;
    }
    // Keeps the upper 53 bits, as many as a double holds exactly, and scales them to below 1.
    return std::ldexp(static_cast<double>(state >> 11), -53);
}

// Index 0 is red, 1 green and 2 blue: for `#C4A888`, index 1 reads `A8`, which is 168.
double Channel(const Value& color, size_t index) {
    const std::string text = color.Text();
    if (text.size() != 7 || text[0] != '#') throw std::runtime_error(fmt::format("'{}' is not #RRGGBB", text));
    return std::stoi(text.substr(1 + 2 * index, 2), nullptr, 16);
}

Value Mix(Arguments a) {
    const double t = a[2].Number();
    // The first argument decides between numbers and colours. Numbers may go past the ends, so
    // `mix(0, 10, 1.5)` is 15, while colours are held between them because a channel has only two
    // digits.
    if (a[0].IsNumber()) return std::lerp(a[0].Number(), a[1].Number(), t);
    std::string color = "#";
    for (size_t i = 0; i < 3; ++i) {
        color += fmt::format("{:02X}", std::lround(std::lerp(Channel(a[0], i), Channel(a[1], i), Unit(t))));
    }
    return Value(color);
}

/// The index wraps around the choices.
Value Pick(Arguments a) {
    const int choices = static_cast<int>(a.size()) - 1;
    if (choices == 0) throw std::runtime_error("there is nothing to pick from");
    // The second `%` brings negative indexes into range: with three choices, -1 becomes 2 and
    // picks the last one, and 4 becomes 1.
    return a[1 + (a[0].Integer() % choices + choices) % choices];
}

// As y points down in SVG, growing angles turn clockwise from the right.
std::string Polar(double radius, double degrees) {
    return fmt::format("{:.3f} {:.3f}", radius * std::cos(Radians(degrees)), radius * std::sin(Radians(degrees)));
}

/// The first point is straight up.
Value Star(Arguments a) {
    // Outer and inner corners take turns, so five points make ten corners, 36 degrees apart.
    const int corners = 2 * a[0].Integer();
    std::string path;
    for (int i = 0; i < corners; ++i) {
        path += (i == 0 ? "M" : "L") + Polar(a[1 + i % 2].Number(), 360.0 * i / corners - 90);
    }
    return Value(path + "Z");
}

/// A ring of uneven round lobes that reach about as far as the radius.
Value Cloud(Arguments a) {
    const int lobes = std::max(a[0].Integer(), 3);
    const double step = 360.0 / lobes;
    const double halfChord = std::sin(Radians(step / 2));
    // The notches where lobes meet lie inside the radius, so that the lobes' tops come near it.
    // For radius 10 and six lobes this is 10 / (0.866 + 0.35), about 8.22.
    const double notch = a[1].Number() / (std::cos(Radians(step / 2)) + 0.7 * halfChord);
    const auto corner = [&](int i) {
        // The remainder gives the last corner the same jitter as the first, so the ring closes
        // where it began.
        const auto jitter = [&](double kind) { return Random({a[2], std::fmod(i, lobes), kind}).Number() - 0.5; };
        return Polar(notch * (0.95 + 0.12 * jitter(0)), step * (i + 0.3 * jitter(1)));
    };
    std::string path = "M" + corner(0);
    // The arcs' radius is a little over half of an even chord, which makes each lobe nearly a half
    // circle.
    for (int i = 1; i <= lobes; ++i)
        path += fmt::format("A{0:.3f} {0:.3f} 0 0 1 {1}", notch * halfChord * 1.1, corner(i));
    return Value(path + "Z");
}

/// Drawn as two halves, because a single SVG arc cannot be a whole circle.
Value Arc(Arguments a) {
    // Each half is drawn as the shorter way round, so the range may span at most 360 degrees. The
    // sweep flag follows the direction from `from` to `to`.
    const double radius = a[0].Number(), from = a[1].Number(), to = a[2].Number();
    const std::string turn = fmt::format("A{0:.3f} {0:.3f} 0 0 {1:d} ", radius, to > from);
    return Value("M" + Polar(radius, from) + turn + Polar(radius, (from + to) / 2) + turn + Polar(radius, to));
}

struct Function {
    size_t arity;
    Value (*compute)(Arguments);
};

// Zero is free to serve as a mark, since a call in an expression has at least one argument.
constexpr size_t AnyArity = 0;

// In `clamp` the upper bound wins if the bounds are crossed: `clamp(5, 8, 3)` is 3. `min` and
// `max` compare as numbers but return the chosen argument itself.
const std::map<std::string, Function> Functions = {
    {"sin", {1, [](Arguments a) -> Value { return std::sin(Radians(a[0].Number())); }}},
    {"cos", {1, [](Arguments a) -> Value { return std::cos(Radians(a[0].Number())); }}},
    {"abs", {1, [](Arguments a) -> Value { return std::abs(a[0].Number()); }}},
    {"sqrt", {1, [](Arguments a) -> Value { return std::sqrt(a[0].Number()); }}},
    {"pow", {2, [](Arguments a) -> Value { return std::pow(a[0].Number(), a[1].Number()); }}},
    {"floor", {1, [](Arguments a) -> Value { return std::floor(a[0].Number()); }}},
    {"fract", {1, [](Arguments a) -> Value { return a[0].Number() - std::floor(a[0].Number()); }}},
    {"min", {AnyArity, [](Arguments a) { return std::ranges::min(a, {}, &Value::Number); }}},
    {"max", {AnyArity, [](Arguments a) { return std::ranges::max(a, {}, &Value::Number); }}},
    {"clamp",
     {3, [](Arguments a) -> Value { return std::min(std::max(a[0].Number(), a[1].Number()), a[2].Number()); }}},
    {"span",
     {3, [](Arguments a) -> Value { return Unit((a[0].Number() - a[1].Number()) / (a[2].Number() - a[1].Number())); }}},
    {"ease", {1, [](Arguments a) -> Value { return Ease(Unit(a[0].Number())); }}},
    {"easeIn", {1, [](Arguments a) -> Value { return std::pow(Unit(a[0].Number()), 2); }}},
    {"easeOut", {1, [](Arguments a) -> Value { return 1 - std::pow(1 - Unit(a[0].Number()), 2); }}},
    {"rand", {AnyArity, Random}},
    {"mix", {3, Mix}},
    {"pick", {AnyArity, Pick}},
    {"star", {3, Star}},
    {"cloud", {3, Cloud}},
    {"arc", {3, Arc}},
};

}  // namespace

Value Call(const std::string& name, Arguments arguments) {
    const auto found = Functions.find(name);
    if (found == Functions.end()) throw std::runtime_error(fmt::format("there is no function '{}'", name));
    const auto [arity, compute] = found->second;
    if (arity != AnyArity && arity != arguments.size()) {
        throw std::runtime_error(fmt::format("{} takes {} arguments", name, arity));
    }
    return compute(arguments);
}

}  // namespace Baker
