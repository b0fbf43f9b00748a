#pragma once

#include <concepts>
#include <string_view>

namespace QorLib {

/// A payload is a plain record that names its kind: `static constexpr std::string_view DataType = "TankCommand";`.
template <class T>
concept IPostData = std::convertible_to<decltype(T::DataType), std::string_view>;

/// Tells payload types apart by a pointer comparison.
using PostKind = const std::string_view*;

/// A view of a payload of any kind. Delivery is synchronous, so nothing is copied.
class PostData {
public:
    PostData() = default;
    template <IPostData T>
    PostData(const T& payload) : _kind(&T::DataType), _payload(&payload) {}

    PostKind Kind() const { return _kind; }

    /// Null for a payload of another kind.
    template <IPostData T>
    const T* As() const {
        return _kind == &T::DataType ? static_cast<const T*>(_payload) : nullptr;
    }

private:
    PostKind _kind = nullptr;
    const void* _payload = nullptr;
};

/// One delivery. It is good until the send returns.
struct PostPackage {
    PostData Data;
    std::string_view SenderId;
    std::string_view ToTopicId;
};

}  // namespace QorLib
