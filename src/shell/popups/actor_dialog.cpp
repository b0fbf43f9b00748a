/*
 * Slides a speech box up from below the view and types its messages out one character at a time.
 * When the slide has ended, `StartNextLine` takes a line off the queue and repeats
 * `TypeNextCharacter`, which at the line's end cancels its own repeat and delays the next
 * `StartNextLine`. An empty queue closes the box, also when there were no messages to begin with.
 */
#include "shell/popups/actor_dialog.h"

#include "display/easing.h"
#include "display/font_label_factory.h"
#include "framework/game_camera.h"
#include "scene/stage.h"

namespace Game {
namespace {

constexpr int BaseDurationPerLine = 2000;
/// From the edge of the view to the avatar's middle, and from the view's middle to the text's.
constexpr float AvatarInset = 186;
constexpr float TextOffset = 152;

// In UTF-8 each byte after a character's first has the form 10xxxxxx.
bool IsUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

ActorDialog::ActorDialog(const std::vector<std::string>& msgs, const std::string& actorId, bool isMainRole)
    : AbstractPopup(PopupLayer::ActorDialog), _linesToCome(msgs.begin(), msgs.end()) {
    const GameCamera& camera = GameCamera::Default();
    const float facing = isMainRole ? 1 : -1;
    const auto avatar = AddChild(Make<QorSprite>("clip_avatar" + actorId + "0000"));
    const auto frame = AddChild(Make<QorSprite>("lib_actorDialog0000"));
    frame->SetScaleX(facing);
    // `facing` mirrors the side: with a half width of 640 the avatar stands at x = -454 for the
    // main role and at 454 for others.
    avatar->SetPosition(facing * (AvatarInset - camera.HalfWidth()), (avatar->Height() - frame->Height()) / 2 - 20);
    _label = AddChild(FontLabelFactory::Default("", Constants::FontSize28, GameColors::Black));
    _label->SetAnchor(0, 0.5f);

    _textCenterX = facing * TextOffset;
    _hiddenY = -Stage::HalfHeight - avatar->Height();
    _restY = frame->Height() / 2 - camera.HalfHeight();
    SetPosition(0, _hiddenY);
    SetAlpha(0);
}

void ActorDialog::PlayContentPopup() {
    if (SlideToward(_restY, 1, Constants::ActorDialogRate)) OnPlayPopupComplete();
}

void ActorDialog::PlayContentClosing() {
    if (SlideToward(_hiddenY, 0, Constants::DefaultRate)) OnPlayClosingComplete();
}

bool ActorDialog::SlideToward(float y, float alpha, float rate) {
    // Fades first, into a variable, so that `&&` cannot skip a step: both movements advance on
    // each call.
    const bool hasFaded = Easing::Fade(*this, alpha, rate);
    return Easing::GlideY(*this, y, rate) && hasFaded;
}

void ActorDialog::StartNextLine() {
    if (_linesToCome.empty()) return Close();
    _line = std::move(_linesToCome.front());
    _linesToCome.pop_front();
    _typedBytes = 0;
    _typedCharacters = 0;

    // Placed by its full width, so that the text does not creep sideways as it grows.
    _label->SetText(_line);
    _label->SetX(_textCenterX - _label->TextRect().width / 2);
    _label->SetText("");
    Repeat(&ActorDialog::TypeNextCharacter);
}

void ActorDialog::TypeNextCharacter() {
    if (_typedBytes == _line.size()) {
        CancelRepeat(&ActorDialog::TypeNextCharacter);
        // The pause grows with characters, not bytes: 2000 ms plus one `MSPF` for each.
        const auto readingMs = static_cast<int>(Constants::MSPF * static_cast<float>(_typedCharacters));
        return Delay(&ActorDialog::StartNextLine, readingMs + BaseDurationPerLine);
    }
    // Steps over a whole character, so that the label is not given half of one: "é" is two bytes,
    // and `_typedBytes` goes from 0 to 2.
    ++_typedBytes;
    while (_typedBytes < _line.size() && IsUtf8Continuation(_line[_typedBytes])) ++_typedBytes;
    ++_typedCharacters;
    _label->SetText(_line.substr(0, _typedBytes));
}

}  // namespace Game
