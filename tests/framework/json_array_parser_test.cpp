/*
 * Round-trips lists through an object with a single "value" array, and checks that unsuitable
 * input gives no list instead of a partial one.
 */
#include "framework/json_array_parser.h"

#include <gtest/gtest.h>

namespace QorLib::JsonArrayParser {
namespace {

TEST(JsonArrayParser, ReadsWhatItWritesAndNothingElse) {
    const std::vector order{3, 0, -7};
    EXPECT_EQ(ToJson(order), R"({"value":[3,0,-7]})");
    EXPECT_EQ(FromJson<int>(ToJson(order, true)), order);
    const std::vector<std::string> names{"a", "b"};
    EXPECT_EQ(FromJson<std::string>(ToJson(names)), names);

    // The last number is 2^32, one more than 32 bits can hold.
    for (const char* json :
         {"", "[1]", "{}", R"({"value":1})", R"({"value":["1"]})", R"({"value":[1.5]})", R"({"value":[4294967296]})"})
        EXPECT_EQ(FromJson<int>(json), std::nullopt) << json;
}

}  // namespace
}  // namespace QorLib::JsonArrayParser
