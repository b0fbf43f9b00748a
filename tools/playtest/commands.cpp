/*
 * Carries out one line of text on the running game and answers in JSON. The first word is looked
 * up in the Commands table, the number of remaining words is checked against the command's Usage,
 * and its handler then converts the words and calls the matching Playtest method. Only "look"
 * stands outside the table, because it returns the view instead of a plain confirmation. Every
 * step reports trouble by throwing, and RunCommand turns the exception into an error reply.
 */
#include "playtest/commands.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>

#include <nlohmann/json.hpp>

#include "playtest/playtest.h"

namespace Game {
namespace {

constexpr int MaxFingers = 10;

/// The words of a line after the command's name.
class Arguments {
public:
    // Takes whatever is left in the stream, so the command's name must have been read already.
    // Words are split at white space without any quoting, so a file name cannot contain a space.
    explicit Arguments(std::istream& words) : _words(std::istream_iterator<std::string>(words), {}) {}

    size_t Count() const { return _words.size(); }
    // Does not check the index: the handlers rely on Takes having counted the words before they
    // run.
    const std::string& Word(size_t index) const { return _words[index]; }

    int Natural(size_t index) const {
        const auto number = ParseNumber<int>(Word(index));
        if (number < 0) throw std::runtime_error("'" + Word(index) + "' is negative");
        return number;
    }

    Vector2 Point(size_t index) const {
        const Vector2 point{ParseNumber<float>(Word(index)), ParseNumber<float>(Word(index + 1))};
        // An infinite or NaN coordinate makes the sum of the squares non-finite as well, so one
        // test covers both.
        if (!std::isfinite(point.SqrLength())) throw std::runtime_error("that is no position");
        return point;
    }

    /// The first finger when the word is left out.
    int Finger(size_t index) const {
        const int finger = index < Count() ? Natural(index) : 0;
        // A word left out gives finger 0, which passes, so the message never reads a word that is
        // not there.
        if (finger >= MaxFingers) throw std::runtime_error("there is no finger " + Word(index));
        return finger;
    }

    // Value cannot be deduced from nested braces, so callers have to name it.
    template <class Value>
    Value Choice(size_t index, std::initializer_list<std::pair<std::string_view, Value>> choices) const {
        for (const auto& [name, value] : choices) {
            if (name == Word(index)) return value;
        }
        throw std::runtime_error("'" + Word(index) + "' is not one of the choices");
    }

private:
    std::vector<std::string> _words;
};

void Wait(Playtest& game, const Arguments& arguments) { game.Wait(arguments.Natural(0)); }
void Press(Playtest& game, const Arguments& arguments) { game.Press(arguments.Point(0), arguments.Finger(2)); }
void Move(Playtest& game, const Arguments& arguments) { game.Move(arguments.Point(0), arguments.Finger(2)); }
void Release(Playtest& game, const Arguments& arguments) { game.Release(arguments.Finger(0)); }
void Tap(Playtest& game, const Arguments& arguments) { game.Tap(arguments.Point(0)); }
void Drag(Playtest& game, const Arguments& arguments) { game.Drag(arguments.Point(0), arguments.Point(2)); }
void Shot(Playtest& game, const Arguments& arguments) { game.Shot(arguments.Word(0)); }

void Swipe(Playtest& game, const Arguments& arguments) {
    using enum SwipeDirection;
    game.Swipe(arguments.Choice<SwipeDirection>(0, {{"up", Up}, {"down", Down}, {"left", Left}, {"right", Right}}));
}

void Enter(Playtest& game, const Arguments& arguments) {
    using enum HiddenMode;
    game.Enter(arguments.Choice<HiddenMode>(0, {{"story", Story}, {"free-battle", FreeBattle}, {"online", Online}}));
}

void Set(Playtest& game, const Arguments& arguments) {
    // Handled apart because it takes a word, not a number. With "set tutorials 1" the line falls
    // through to the choices below, which do not list tutorials, and fails there.
    if (arguments.Word(0) == "tutorials" && arguments.Word(1) == "done") return game.SetTutorialsDone();
    const auto set = arguments.Choice<void (Playtest::*)(int)>(0, {{"gold", &Playtest::SetGold},
                                                                   {"tstones", &Playtest::SetTStones},
                                                                   {"exp", &Playtest::SetExp},
                                                                   {"mission", &Playtest::SetMission}});
    (game.*set)(arguments.Natural(1));
}

struct Command {
    std::string_view Name;
    std::string_view Usage;  ///< A word for each argument, in brackets where it may be left out.
    void (*Run)(Playtest&, const Arguments&);

    bool Takes(size_t count) const {
        // Words are counted by their spaces, and each bracket makes one optional: "X Y [FINGER]"
        // allows 2 or 3, "[FINGER]" 0 or 1. Alternatives must therefore be joined by bars without
        // spaces. An empty Usage would still count as one word.
        const size_t most = std::ranges::count(Usage, ' ') + 1;
        return count <= most && count >= most - std::ranges::count(Usage, '[');
    }
};

constexpr Command Commands[] = {
    {"wait", "MS", Wait},
    {"press", "X Y [FINGER]", Press},
    {"move", "X Y [FINGER]", Move},
    {"release", "[FINGER]", Release},
    {"tap", "X Y", Tap},
    {"swipe", "up|down|left|right", Swipe},
    {"drag", "X1 Y1 X2 Y2", Drag},
    {"enter", "story|free-battle|online", Enter},
    {"set", "gold|tstones|exp|mission|tutorials N|done", Set},
    {"shot", "FILE.png", Shot},
};

std::string Run(Playtest& game, const std::string& line) {
    std::istringstream words(line);
    std::string name;
    words >> name;
    const Arguments arguments(words);
    if (name == "look") {
        if (arguments.Count() > 0) throw std::runtime_error("usage: look");
        return ToJson(game.Look());
    }

    // An empty line ends up here too, with an empty name that matches no command.
    const Command* command = std::ranges::find(Commands, name, &Command::Name);
    if (command == std::end(Commands)) throw std::runtime_error("unknown command '" + name + "'");
    if (!command->Takes(arguments.Count()))
        throw std::runtime_error("usage: " + name + " " + std::string(command->Usage));
    command->Run(game, arguments);
    return R"({"ok": true})";
}

}  // namespace

Reply RunCommand(Playtest& game, const std::string& line) {
    try {
        return {Run(game, line)};
    } catch (const std::exception& error) {
        using nlohmann::json;
        // The message may quote words from the line, so it is escaped as a JSON string. Invalid
        // UTF-8 is replaced because dump would otherwise throw, and that exception would leave
        // RunCommand.
        return {R"({"error": )" + json(error.what()).dump(-1, ' ', false, json::error_handler_t::replace) + "}", true};
    }
}

}  // namespace Game
