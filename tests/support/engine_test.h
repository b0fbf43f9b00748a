#pragma once

#include <string>

#include <gtest/gtest.h>

#include "framework/engine.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/scripted_player.h"
#include "platform/image.h"
#include "scene/stage.h"
#include "support/leak_check.h"

namespace QorLib {

/// The engine on the headless platform and the baked resources. The test fails when an error leaves a frame, and when
/// an object is still alive once the engine has gone.
class EngineTest : public testing::Test, public ScriptedPlayer {
protected:
    explicit EngineTest(HeadlessOptions options = {});
    ~EngineTest() override;

    HeadlessPlatform& Device() { return _platform; }
    Engine& GetEngine() { return _engine; }

    /// Makes a node and puts it on the stage.
    template <class T, class... Arguments>
    Ref<T> Show(Arguments&&... arguments) {
        return Stage::Instance().AddChild(Make<T>(std::forward<Arguments>(arguments)...));
    }

    /// For a test about errors: exactly this many are to leave its frames.
    void ExpectErrors(int count) { _expectedErrors = count; }

    /// The stage as the game's renderer draws it.
    static Image Picture(Vector2Int size = {720, 1280});
    static void Shot(const std::string& pngFile, Vector2Int size = {720, 1280});

private:
    void RunFrame() override { _engine.Step(); }

    LeakCheck _leakCheck;
    int _expectedErrors = 0;
    HeadlessPlatform _platform;
    Engine _engine;
};

}  // namespace QorLib
