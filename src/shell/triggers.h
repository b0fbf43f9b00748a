#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "data/commands.h"

namespace Game {

class StatefulObject;

/// Turns game-wide events into commands and posts them in the root's name. It exists only during play.
class Triggers final : public Singleton<Triggers> {
public:
    static constexpr std::string_view RamvelDashboardTopicId = "_ramvelDashboard_";
    static constexpr std::string_view StoreViewPageTopicId = "_storeViewPage_";
    static constexpr std::string_view HighlightAreasTopicId = "_ramvel_highlight_Areas_";

    explicit Triggers(const StatefulObject& root) : _root(root) {}

    void TriggerStartPlay(std::string_view topicId = Constants::QorGameTopicId, std::string extraData = {}) const;
    void TriggerStartDrama(std::string_view topicId = Constants::QorGameTopicId) const;
    /// The play state, and these triggers with it, may have ended when this returns.
    void TriggerExitGame() const;

    // For the castle defence's dashboard.
    void TriggerUpdateCastleWallHpBar(float hp, float maxHp) const;
    void TriggerUpdateCurrentMissionNo(int missionNo) const;
    void TriggerUpdateCurrentRankDisplaying(bool updateImmediately) const;
    void TriggerUpdateScoreDisplaying(bool updateImmediately) const;
    /// Reaches the store page too.
    void TriggerUpdateGoldCoinAndTStoneDisplaying(bool updateImmediately) const;
    void TriggerRiseOrPullDownMyInfoPanel(bool riseOrPullDown) const;
    void TriggerMoveInOrOutMissionLabel(bool moveInOrOut) const;

    /// A null finder disables dragging.
    void TriggerEnableDragging(const std::vector<std::string>& topicIds, IDraggableFinder* finder) const;
    void TriggerDisAbleDragging(const std::vector<std::string>& topicIds) const;
    /// Every other area goes dark.
    void TriggerShowHighlightAreas(std::vector<AreaType> areas) const;
    void TriggerHideHighlightAreas() const;

    // For the castle defence's host and battle.
    void TriggerBoughtWeapons(const SecureString& weaponId, const SecureInt& buyCount, const SecureInt& goldCoinPrice,
                              const SecureInt& tStonePrice) const;
    void TriggerBoughtTanks(const SecureString& tankDecoModel, const SecureInt& buyCount,
                            const SecureInt& goldCoinPrice, const SecureInt& tStonePrice) const;
    void TriggerUpgradeCastle(const SecureInt& goldCoinPrice, const SecureInt& tStonePrice) const;
    void TriggerWatchedVideo() const;
    void TriggerCreateTankAttacker(Vector2 position, RamvelTankType type) const;

private:
    const StatefulObject& _root;
};

}  // namespace Game
