/*
 * Adds to the general dragging of its base what is special to a weapon button: the tiles it may go
 * to, the areas lit up during a drag, and merging. Dropped on a button of the same weapon, it
 * offers a merge if the slots of both fit within the weapon's limit; in other cases the base
 * decides. After a drag or a pullback the button returns to the map's interface layer, and leaving
 * the state leads back to idle.
 */
#include "defence/weapon_button/garage_dragging_state.h"

#include "battlefield/map/tile_map_manager.h"
#include "defence/weapon_button/idle_state.h"
#include "defence/weapon_button/ramvel_weapon_button.h"
#include "framework/i18n.h"
#include "shell/popups/make_sure_popup.h"
#include "shell/popups/notify_popup.h"
#include "shell/triggers.h"

namespace Game {
namespace {

constexpr float HighlightAlpha = 0.6f;

// Every button has at least one slot, so a merged one has at least two. A limit of 1 therefore
// rules out merging altogether, while a limit of 3 is named in the message.
std::string MergeRefusal(int limit) {
    return limit < 2 ? I18N::Translate("CantMergeMessage") : I18N::Translate("MergeLimitMessage", limit);
}

}  // namespace

RamvelWepBtnGarageDraggingState::RamvelWepBtnGarageDraggingState(RamvelWeaponButton& button, IDraggableFinder& finder)
    : BaseRamvelDraggingState(button, button.HitRect(), finder), _button(button) {}

void RamvelWepBtnGarageDraggingState::OnEnter() {
    BaseRamvelDraggingState::OnEnter();
    _button.StatefulObj().Subscribe(EventMaskerTopicId);
}

void RamvelWepBtnGarageDraggingState::OnExit() {
    _button.StatefulObj().UnSubscribe(EventMaskerTopicId);
    BaseRamvelDraggingState::OnExit();
}

void RamvelWepBtnGarageDraggingState::OnDragBegin() {
    BaseRamvelDraggingState::OnDragBegin();
    Triggers::Instance().TriggerShowHighlightAreas({AreaType::Weapon, AreaType::Garage});
}

bool RamvelWepBtnGarageDraggingState::OnDragEnd() {
    // Done before the base is asked, so the areas go dark even when it returns false and the rest
    // is skipped.
    Triggers::Instance().TriggerHideHighlightAreas();
    if (!BaseRamvelDraggingState::OnDragEnd()) return false;
    TileMapManager::Current().AddObjectUI(&_button);
    TriggerRefreshDraggableObj();
    return true;
}

void RamvelWepBtnGarageDraggingState::OnPullbackEnd() { TileMapManager::Current().AddObjectUI(&_button); }

void RamvelWepBtnGarageDraggingState::OnLeaveDraggingState() { Goto(Make<RamvelWepBtnIdleState>(_button)); }

bool RamvelWepBtnGarageDraggingState::IsTileAbleToSetUp(Vector2Int tile) const {
    const TileMapManager& map = TileMapManager::Current();
    return map.IsTileLocContainsProperty(tile, TileProperty::WeaponLoc) ||
           map.IsTileLocContainsProperty(tile, TileProperty::GarageLoc);
}

Ref<QorSprite> RamvelWepBtnGarageDraggingState::CreateRollingHighlight() {
    const auto ring = _button.CreateRollingRing();
    ring->SetAlpha(HighlightAlpha);
    return ring;
}

void RamvelWepBtnGarageDraggingState::WhenMyStuffOnLoc(IDraggable& stuff, Vector2Int pullbackLoc) {
    // The piece on the tile may be of another kind, in which case the cast gives null and the base
    // handles it.
    if (auto* other = dynamic_cast<RamvelWeaponButton*>(&stuff); other && other->WeaponId() == _button.WeaponId()) {
        const int limit = other->MaxMergedCount();
        // With a limit of 3, two slots and one make 3 and lead to the question. Two and two make
        // 4: the notice appears, and the base then treats the pair like any other two pieces.
        if (other->MaxFillAbleCount() + _button.MaxFillAbleCount() <= limit) return AskToMerge(*other, pullbackLoc);
        Make<NotifyPopup>(MergeRefusal(limit))->Show();
    }
    BaseRamvelDraggingState::WhenMyStuffOnLoc(stuff, pullbackLoc);
}

// Merges nothing itself: a yes sends the request to the game's topic, with the carried button as
// the one merged into `kept`. The callback holds a `Ref` to `kept`, because the answer comes
// later.
void RamvelWepBtnGarageDraggingState::AskToMerge(RamvelWeaponButton& kept, Vector2Int pullbackLoc) {
    const auto merge = Guard([this, kept = Ref(&kept)] {
        const RamvelMergedWeaponsModel pair{.Merged = &_button, .Kept = kept};
        _button.StatefulObj().Send(Constants::QorGameTopicId, RamvelCommand{.MergeWeaponsModel = pair});
    });
    const auto pullBack =
        Guard([this, pullbackLoc] { Pullback(TileMapManager::Current().CalcCenterPosOfTileLoc(pullbackLoc)); });
    Make<MakeSurePopup>(I18N::Translate("MergeConfirm"), merge, pullBack)->Show();
}

}  // namespace Game
