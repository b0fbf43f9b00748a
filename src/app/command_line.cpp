#include "app/command_line.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/deployment.h"

namespace Game {
namespace {

constexpr int MinSide = 16;
constexpr int MaxSide = 8192;

void PrintHelp(const std::string& program, const std::vector<Option>& options) {
    const auto line = [](const std::string& usage, const std::string& help) {
        fmt::print("  {:<25}{}\n", usage, help);
    };
    fmt::print("usage: {} [OPTION]...\n\n", program);
    for (const Option& option : options) line(option.Name + " " + option.ValueName, option.Help);
    line("--help", "show this text");
    line("--version", "show the version");
}

}  // namespace

bool ParseCommandLine(const std::string& program, std::span<char*> arguments, const std::vector<Option>& options) {
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string argument = arguments[i];
        if (argument == "--help") {
            PrintHelp(program, options);
            return false;
        }
        if (argument == "--version") {
            fmt::print("{} {}\n", program, Deployment::Version);
            return false;
        }

        const size_t equals = argument.find('=');
        const auto option = std::ranges::find(options, argument.substr(0, equals), &Option::Name);
        if (option == options.end()) throw std::runtime_error(fmt::format("unknown option '{}'; try --help", argument));
        if (equals == std::string::npos && ++i == arguments.size()) {
            throw std::runtime_error(fmt::format("{} needs a value: {}", option->Name, option->ValueName));
        }
        try {
            option->Take(equals == std::string::npos ? arguments[i] : argument.substr(equals + 1));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}: {}", option->Name, error.what()));
        }
    }
    return true;
}

QorLib::Vector2Int ParseSize(const std::string& text) {
    const size_t cross = text.find('x');
    if (cross == std::string::npos) throw std::runtime_error(fmt::format("'{}' is not a size such as 405x720", text));
    const QorLib::Vector2Int size{ParseNumber<int>(text.substr(0, cross)), ParseNumber<int>(text.substr(cross + 1))};
    if (std::min(size.x, size.y) < MinSide || std::max(size.x, size.y) > MaxSide) {
        throw std::runtime_error(fmt::format("a side must be from {} to {} pixels", MinSide, MaxSide));
    }
    return size;
}

Rooms::Address ParseAddress(const std::string& text) {
    if (const auto address = Rooms::Address::Parse(text); address && address->Port != 0) return *address;
    throw std::runtime_error(fmt::format("'{}' is not HOST:PORT", text));
}

std::string ParseWebAddress(const std::string& text) {
    if (text.empty() || text.starts_with("http://") || text.starts_with("https://")) return text;
    throw std::runtime_error(fmt::format("'{}' is not an http or https address", text));
}

}  // namespace Game
