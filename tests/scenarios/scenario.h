#pragma once

#include <gtest/gtest.h>

#include "playtest/playtest.h"
#include "support/leak_check.h"

namespace Game {

/// One run of the game within a test, which fails if an error leaves a step or an object outlives the game.
/// For a restart, make a second one on the same data folder once the first has gone.
class Scenario : private LeakCheck, public Playtest {
public:
    using Playtest::Playtest;

    ~Scenario() override { EXPECT_EQ(ErrorCount(), 0) << "errors that left a step are on standard error"; }
};

}  // namespace Game
