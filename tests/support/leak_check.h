#pragma once

#include <gtest/gtest.h>

#include "core/object.h"

namespace QorLib {

/// Fails the test when an object made during its life is still there at its end.
class LeakCheck {
public:
    LeakCheck() {
        Object::FreeUnheld();
        _before = Object::LiveCount();
    }
    ~LeakCheck() {
        Object::FreeUnheld();
        EXPECT_EQ(Object::LiveCount(), _before) << "objects have outlived their owners";
    }

private:
    int _before = 0;
};

}  // namespace QorLib
