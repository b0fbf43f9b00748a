#pragma once

#include "defence/game_ramvel_play_state.h"

namespace Game {

class AbstractPopup;

/// The battle's lesson. Two enemies come one after the other, and the game stops before each fight to explain it: the
/// first falls to the tank's own gun, the second to a weapon button.
class GameRamvelPlayTutorialState final : public GameRamvelPlayState {
public:
    explicit GameRamvelPlayTutorialState(GameRamvelState& host);

private:
    using Step = void (GameRamvelPlayTutorialState::*)();

    void OnEnter() override;
    void OnExit() override;
    Ref<IState> OnEnterTime() override;

    /// The lesson is a chain of these waits, one at a time.
    void When(std::function<bool()> condition, Step step);
    /// Sends the next enemy, and halts it for `lesson` when it has come near.
    void SendEnemy(Step lesson);
    void Explain(Ref<AbstractPopup> popup, Callback afterwards);
    void Fight(const std::string& defenderOrders, Step afterwards);
    void StandDown() const;

    void Tutorial01();
    void FinishTutorial01();
    void Tutorial02();
    void FinishTutorial02();
    void SkipLesson();

    const Ref<Tank> _equippedTank;
    const Ref<RamvelWeaponButton> _weaponButton;
    Ref<AbstractPopup> _popup;
    std::function<bool()> _condition;
    Step _nextStep = nullptr;
};

}  // namespace Game
