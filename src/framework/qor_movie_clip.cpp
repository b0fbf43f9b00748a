/*
 * Plays atlas frames by counting stage updates. `Step` waits out the delay, then either shows the
 * frame that a stop asked for, without finishing the clip, or moves on by one. `EffectFactory`
 * places clips and uses the finish callback to dispose of those that play once.
 */
#include "framework/qor_movie_clip.h"

#include <algorithm>

#include "framework/random_utils.h"
#include "scene/atlas.h"
#include "scene/stage.h"

namespace QorLib {

QorMovieClip::QorMovieClip(const std::string& clipName, bool isLoop)
    : _frames(Stage::Atlases().GetFrames(clipName)), _isLoop(isLoop) {
    ShowFrame(0);
    if (TotalFrames() > 1) Hold(Stage::Instance().SignalUpdate.Connect([this] { Step(); }));
}

void QorMovieClip::SetDelayFrames(int frames) {
    _remainFrames = frames < _delayFrames ? frames : _remainFrames - (frames - _delayFrames);
    _delayFrames = frames;
}

void QorMovieClip::GotoAndPlay(int frameIndex) {
    ShowFrame(frameIndex - 1);
    Play();
}

void QorMovieClip::OnDispose() {
    FinishedCallback = nullptr;
    QorSprite::OnDispose();
}

// `max` is applied last, so that a clip without frames gets 0 and not -1.
int QorMovieClip::Clamped(int frameIndex) const { return std::max(0, std::min(frameIndex, TotalFrames() - 1)); }

void QorMovieClip::ShowFrame(int frameIndex) {
    _index = Clamped(frameIndex);
    if (!_frames->empty()) SetElement((*_frames)[_index]);
}

void QorMovieClip::Step() {
    if (_remainFrames > 0) {
        --_remainFrames;
        return;
    }
    // A delay of 2 gives one step in three frames: two to count down, one to move.
    _remainFrames = _delayFrames;
    if (_stopAt) return ShowFrame(*_stopAt);

    const int next = _index + (IsReverse ? -1 : 1);
    // Adding the total keeps a reverse step from going negative: from frame 0 of 8, (-1 + 8) % 8
    // is 7.
    ShowFrame(_isLoop ? (next + TotalFrames()) % TotalFrames() : next);
    // Moved out before the call, since disposing the clip clears `FinishedCallback`, which would
    // destroy the closure while it runs.
    if (!_isLoop && FinishedCallback && _index == TotalFrames() - 1) std::exchange(FinishedCallback, nullptr)();
}

namespace EffectFactory {
namespace {

Ref<QorMovieClip> Place(const std::string& clipName, bool isLoop, Vector2 position, bool isRandomRotation) {
    auto clip = Make<QorMovieClip>(clipName, isLoop);
    clip->SetPosition(position);
    if (isRandomRotation) clip->SetRotation(static_cast<float>(RandomUtils::Next(359)));
    return clip;
}

}  // namespace

Ref<QorMovieClip> Generate(const std::string& clipName, Vector2 position, std::function<void(QorMovieClip&)> onFinished,
                           bool isRandomRotation) {
    auto clip = Place(clipName, false, position, isRandomRotation);
    // Captures a plain reference, as a `Ref` inside the clip's own callback would make the clip
    // keep itself alive.
    clip->FinishedCallback = [&effect = *clip, onFinished = std::move(onFinished)] {
        effect.Dispose();
        if (onFinished) onFinished(effect);
    };
    return clip;
}

Ref<QorMovieClip> GenerateLoop(const std::string& clipName, Vector2 position, bool isRandomRotation) {
    return Place(clipName, true, position, isRandomRotation);
}

}  // namespace EffectFactory

}  // namespace QorLib
