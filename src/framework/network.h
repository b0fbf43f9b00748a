#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/handle.h"
#include "platform/image.h"

// Every call here answers once, on the frame thread, unless its handle is dropped first: `Hold(...)` it.

namespace QorLib::InternetUtils {

/// Answers with the first probe host that responds, or with an empty text for no connection. A device without any
/// network gets that answer at once, before this returns.
Handle CheckConnection(std::function<void(const std::string& host)> onResult);

/// Of the wireless interface; empty when there is none.
std::string GetMacAddress();

}  // namespace QorLib::InternetUtils

namespace QorLib::NetworkLoaderService {

/// Answers in a later frame, with nothing after any failure.
Handle LoadString(const std::string& url, std::function<void(std::optional<std::string>)> onResult);
Handle LoadTexture(const std::string& imageUrl, std::function<void(std::optional<Image>)> onResult);

}  // namespace QorLib::NetworkLoaderService
