/*
 * Each method packs its arguments into one command, naming just the fields that matter, and sends
 * it through the root object. The other fields keep the defaults of their command type. The topic
 * picks the audience: the game itself, the dashboard, the store page, the highlight layer, or
 * topics that the caller supplies. The only state here is the reference to the root, which must
 * outlive this object.
 */
#include "shell/triggers.h"

#include "display/stateful_object.h"

namespace Game {

using Constants::QorGameTopicId;

void Triggers::TriggerStartPlay(std::string_view topicId, std::string extraData) const {
    // The text is taken by value and moved on, so a caller that passes a temporary pays for no
    // copy.
    _root.Send(topicId, GameCommand{.StartPlay = true, .StartPlayExtraData = std::move(extraData)});
}

void Triggers::TriggerStartDrama(std::string_view topicId) const {
    _root.Send(topicId, DramaCommand{.StartDrama = true});
}

// The send has to stay the last step, because this object may not survive it.
void Triggers::TriggerExitGame() const { _root.Send(QorGameTopicId, TankCommand{.ExitGame = true}); }

void Triggers::TriggerUpdateCastleWallHpBar(float hp, float maxHp) const {
    // Both numbers travel in one command, so a receiver never pairs a new value with an old
    // maximum.
    _root.Send(RamvelDashboardTopicId, RamvelCommand{.CastleWallHp = hp, .CastleWallMaxHp = maxHp});
}

void Triggers::TriggerUpdateCurrentMissionNo(int missionNo) const {
    _root.Send(RamvelDashboardTopicId, RamvelCommand{.CurrentMissionNo = missionNo});
}

void Triggers::TriggerUpdateCurrentRankDisplaying(bool updateImmediately) const {
    _root.Send(RamvelDashboardTopicId,
               RamvelCommand{.UpdateRankDisplaying = true, .UpdateImmediately = updateImmediately});
}

void Triggers::TriggerUpdateScoreDisplaying(bool updateImmediately) const {
    // Designated initialisers must follow the order in which the fields are declared, so
    // UpdateImmediately comes before the score flag here but after the rank flag above.
    _root.Send(RamvelDashboardTopicId,
               RamvelCommand{.UpdateImmediately = updateImmediately, .UpdateScoreDisplaying = true});
}

void Triggers::TriggerUpdateGoldCoinAndTStoneDisplaying(bool updateImmediately) const {
    // The constants are string views, while the sending to several topics takes a vector of
    // strings, hence the explicit conversions.
    const std::vector topicIds{std::string(StoreViewPageTopicId), std::string(RamvelDashboardTopicId)};
    _root.Send(topicIds, RamvelCommand{.UpdateImmediately = updateImmediately,
                                       .UpdateGoldCoinDisplaying = true,
                                       .UpdateTStoneDisplaying = true});
}

void Triggers::TriggerRiseOrPullDownMyInfoPanel(bool riseOrPullDown) const {
    _root.Send(RamvelDashboardTopicId, RamvelCommand{.RiseOrPullDownMyInfoPanel = riseOrPullDown});
}

void Triggers::TriggerMoveInOrOutMissionLabel(bool moveInOrOut) const {
    _root.Send(RamvelDashboardTopicId, RamvelCommand{.MoveInOrOutMissionLabel = moveInOrOut});
}

void Triggers::TriggerEnableDragging(const std::vector<std::string>& topicIds, IDraggableFinder* finder) const {
    // The flag is derived from the pointer, so the two can never contradict each other in one
    // command.
    _root.Send(topicIds, TankCommand{.EnableDragging = finder != nullptr, .DraggableFinder = finder});
}

void Triggers::TriggerDisAbleDragging(const std::vector<std::string>& topicIds) const {
    TriggerEnableDragging(topicIds, nullptr);
}

void Triggers::TriggerShowHighlightAreas(std::vector<AreaType> areas) const {
    _root.Send(HighlightAreasTopicId, RamvelCommand{.HighlightAreaTypes = std::move(areas)});
}

// Hiding is the same command with an empty list, so a receiver must take an empty list as a
// request and not as a missing value.
void Triggers::TriggerHideHighlightAreas() const { TriggerShowHighlightAreas({}); }

void Triggers::TriggerBoughtWeapons(const SecureString& weaponId, const SecureInt& buyCount,
                                    const SecureInt& goldCoinPrice, const SecureInt& tStonePrice) const {
    // The command carries the addresses of the caller's objects, not their values. A handler that
    // needs them after the caller's objects are gone must copy them.
    _root.Send(QorGameTopicId, RamvelCommand{.BoughtWeaponIdSecStr = &weaponId,
                                             .BuyCountSecInt = &buyCount,
                                             .GoldCoinPriceSecInt = &goldCoinPrice,
                                             .TStonePriceSecInt = &tStonePrice});
}

void Triggers::TriggerBoughtTanks(const SecureString& tankDecoModel, const SecureInt& buyCount,
                                  const SecureInt& goldCoinPrice, const SecureInt& tStonePrice) const {
    // Differs from a weapon purchase only in which identifier pointer is set; count and prices use
    // the same fields.
    _root.Send(QorGameTopicId, RamvelCommand{.BoughtTankDecoModelSecStr = &tankDecoModel,
                                             .BuyCountSecInt = &buyCount,
                                             .GoldCoinPriceSecInt = &goldCoinPrice,
                                             .TStonePriceSecInt = &tStonePrice});
}

void Triggers::TriggerUpgradeCastle(const SecureInt& goldCoinPrice, const SecureInt& tStonePrice) const {
    _root.Send(
        QorGameTopicId,
        RamvelCommand{.UpgradeCastle = true, .GoldCoinPriceSecInt = &goldCoinPrice, .TStonePriceSecInt = &tStonePrice});
}

void Triggers::TriggerWatchedVideo() const { _root.Send(QorGameTopicId, GameCommand{.WatchedVideo = true}); }

void Triggers::TriggerCreateTankAttacker(Vector2 position, RamvelTankType type) const {
    // No separate flag is set: the position itself marks the request to create a tank.
    _root.Send(QorGameTopicId, RamvelTankCommand{.CreateTankAttacker = position, .AttackerType = type});
}

}  // namespace Game
