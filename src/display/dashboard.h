#pragma once

#include "display/stateful_nodes.h"

namespace Game {

/// The dashboard layer of the modes that have nothing to show on it.
class Dashboard final : public StatefulContainer {
public:
    static constexpr const char* DashboardTopicId = "_dashboard_";

    Dashboard() : StatefulContainer(DashboardTopicId) {}
};

}  // namespace Game
