/*
 * Closes an engine test by comparing the engine's error count with the expected one, and turns the
 * stage into pictures or PNG files.
 */
#include "support/engine_test.h"

#include "platform/desktop/screenshot.h"

namespace QorLib {

EngineTest::EngineTest(HeadlessOptions options) : _platform(std::move(options)) {}

EngineTest::~EngineTest() {
    // The engine is a member, so it is still alive in the destructor's body.
    EXPECT_EQ(_engine.ErrorCount(), _expectedErrors) << "errors that left a frame are on standard error";
}

Image EngineTest::Picture(Vector2Int size) {
    return TakeScreenshot(size, [](DrawList& list) { Stage::Instance().Render(list); });
}

void EngineTest::Shot(const std::string& pngFile, Vector2Int size) { SavePng(Picture(size), pngFile); }

}  // namespace QorLib
