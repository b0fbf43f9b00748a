/*
 * Random draws of ints, floats and GUIDs; the argument type picks the overload.
 */
#pragma once

#include <string>

namespace QorLib::RandomUtils {

int Next(int maxExclusive);
int Next(int minInclusive, int maxExclusive);
float Next(float maxInclusive);
float Next(float minInclusive, float maxInclusive);
std::string NewGuid();

}  // namespace QorLib::RandomUtils
