/*
 * Shows a page of swipe explanations that double as buttons, and leaves for the one the player
 * picks. OnEnter builds the buttons, RepeatFadeIn connects them once the page is fully shown,
 * Choose records a destination, and RepeatFadeOut goes there when the page has faded. The concrete
 * pages at the end are only tables of text key, picture and a function that makes the state.
 */
#include "defence_screens/gesture_help_states.h"

#include "defence/game_ramvel_main_state.h"
#include "defence/game_ramvel_play_state.h"
#include "defence/help_button.h"
#include "defence_screens/game_ramvel_garage_state.h"
#include "defence_screens/game_ramvel_settings_state.h"
#include "defence_screens/store/game_ramvel_store_state.h"
#include "display/easing.h"
#include "display/font_label_factory.h"
#include "framework/i18n.h"
#include "shell/qor_game.h"

namespace Game {
namespace {

constexpr Vector2 BtnPreferredWH{540, 200};
constexpr float FirstButtonY = 480;
constexpr float ButtonGap = 8;
constexpr float ButtonAlpha = 0.7f;
constexpr float ButtonPadding = 32;
constexpr float IconToTextGap = 24;

// Each instantiation matches the signature of Destination, so a table can name a screen without
// creating its state until the player chooses it.
template <class Screen>
Ref<State> Open(GameRamvelState& host) {
    return Make<Screen>(host);
}

Ref<IconTextButton> CreateDescBtn(const char* textId, const char* imageName, float y) {
    auto button = IconTextButton::CreateText("", NineGridContainer::PureBlackFrame);
    button->SetPreferredWH(BtnPreferredWH);
    button->SetAlpha(ButtonAlpha);
    button->SetY(y);

    // Coordinates run from the button's centre, so the content spans -innerEdge to innerEdge. For
    // a width of 540 that is 238 either way; an icon 100 wide then has its centre at -188, and the
    // text gets 476 - 100 - 24 = 352, from -114 to 238.
    const float innerEdge = button->Width() / 2 - ButtonPadding;
    const auto icon = button->AddChild(Make<QorSprite>(imageName));
    icon->SetX(icon->Width() / 2 - innerEdge);
    const float textWidth = 2 * innerEdge - icon->Width() - IconToTextGap;
    const auto text = button->AddChild(FontLabelFactory::CreateFixedWidth(
        I18N::Translate(textId), Constants::FontSize28, GameColors::White, textWidth, false));
    text->SetAnchor(1, 0.5f);
    text->SetX(innerEdge);
    return button;
}

}  // namespace

GestureDescState::GestureDescState(GameRamvelState& host, std::vector<Gesture> gestures, Destination back)
    : _host(host), _gestures(std::move(gestures)), _destination(back) {}

void GestureDescState::OnEnter() {
    _container = _host.Game().UIControllerLayer().AddChild(Make<QorContainer>());
    _container->SetAlpha(0);
    // The rows step down by 208: four gestures land at 480, 272, 64 and -144.
    float y = FirstButtonY;
    for (const Gesture& gesture : _gestures) {
        _choices.push_back(
            {_container->AddChild(CreateDescBtn(gesture.TextId, gesture.ImageName, y)), gesture.LeadsTo});
        y -= BtnPreferredWH.y + ButtonGap;
    }
    // Until Choose overwrites it, _destination holds the way back.
    _choices.push_back({Make<CornerButton>("X", NineGridContainer::RedFrame, GameColors::RedText), _destination});
    Repeat(&GestureDescState::RepeatFadeIn);
}

void GestureDescState::OnExit() {
    // The "X" was not added to _container, so each button is disposed of by itself and not left to
    // the container.
    for (const Choice& choice : _choices) choice.Button->Dispose();
    _container->Dispose();
}

void GestureDescState::RepeatFadeIn() {
    if (!Easing::Fade(*_container, 1)) return;
    // Stops first, since another run would connect every button a second time.
    CancelRepeat(&GestureDescState::RepeatFadeIn);
    for (const Choice& choice : _choices) {
        Hold(choice.Button->SignalRelease.Connect([this, destination = choice.LeadsTo] { Choose(destination); }));
    }
}

void GestureDescState::DisableAllBtns() {
    for (const Choice& choice : _choices) choice.Button->SetEnabled(false);
}

void GestureDescState::Choose(Destination destination) {
    // With the buttons off, a second press cannot change the destination while the page fades.
    DisableAllBtns();
    _destination = destination;
    Repeat(&GestureDescState::RepeatFadeOut);
}

void GestureDescState::RepeatFadeOut() {
    if (Easing::Fade(*_container, 0)) Goto(_destination(_host));
}

GameRamvelMainGestureDescState::GameRamvelMainGestureDescState(GameRamvelState& host)
    : GestureDescState(host,
                       {{"TutorialDragToPlay", "clip_gesture0000", Open<GameRamvelPlayState>},
                        {"TutorialDragToStore", "clip_gesture0002", Open<GameRamvelStoreState>},
                        {"TutorialDragToSettings", "clip_gesture0003", Open<GameRamvelSettingsState>},
                        {"TutorialDragToGarage", "clip_gesture0001", Open<GameRamvelGarageState>}},
                       Open<GameRamvelMainState>) {}

// Unlike the garage's own swipe, this way to the hub does not ask for a tank on the wall.
GameRamvelGarageGestureDescState::GameRamvelGarageGestureDescState(GameRamvelState& host)
    : GestureDescState(host, {{"TutorialDragToFrontLine", "clip_gesture0000", Open<GameRamvelMainState>}},
                       Open<GameRamvelGarageState>) {}

}  // namespace Game
