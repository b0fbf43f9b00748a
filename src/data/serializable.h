#pragma once

#include <string>
#include <string_view>

#include "data/game_namespace.h"
#include "framework/secure_values.h"

namespace Game {

/// Gives a record its JSON and secure forms. Records are aggregates (`AccountModel{.userId = id}`) whose fields are
/// spelled as in their JSON; serializable.cpp lists the fields of each.
///
/// The readers raise an error for a damaged text or a member of the wrong type. A missing member keeps its default.
template <class Record>
struct QorAbstractSerializable {
    std::string ToJsonString() const;
    SecureString ToSecureString() const { return SecureString(ToJsonString()); }
    std::string ToSecuredDataString() const { return ToSecureString().DataString(); }

    static Record Deserialize(std::string_view json);
    static Record FromSecureString(const SecureString& secure) { return Deserialize(secure.Value()); }
    static Record FromSecuredDataString(const std::string& text) {
        return FromSecureString(SecureString::FromSecuredDataString(text));
    }

    bool operator==(const QorAbstractSerializable&) const = default;
};

}  // namespace Game
