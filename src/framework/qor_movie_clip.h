#pragma once

#include <optional>

#include "framework/qor_nodes.h"

namespace QorLib {

/// A sprite that steps through the elements `clipName` + "0000", "0001" ... It steps for as long as somebody holds it,
/// on the stage or off. With fewer than two frames it never steps.
class QorMovieClip : public QorSprite {
public:
    QorMovieClip(const std::string& clipName, bool isLoop);

    bool IsReverse = false;
    /// Called once, when a clip that does not loop shows its last frame.
    Callback FinishedCallback;

    bool IsLoop() const { return _isLoop; }
    int CurrentFrameIndex() const { return _index; }
    int TotalFrames() const { return static_cast<int>(_frames->size()); }

    /// How many frames to wait between two steps.
    void SetDelayFrames(int frames);

    void Play() { _stopAt.reset(); }
    void Stop() { GotoAndStop(_index); }
    /// That frame is shown from the next step on.
    void GotoAndStop(int frameIndex) { _stopAt = Clamped(frameIndex); }
    /// Shows the frame before it now, so that the next step shows this one.
    void GotoAndPlay(int frameIndex);

protected:
    void OnDispose() override;

private:
    int Clamped(int frameIndex) const;
    void ShowFrame(int frameIndex);
    void Step();

    std::shared_ptr<const std::vector<Element>> _frames;
    const bool _isLoop;
    int _index = 0;
    std::optional<int> _stopAt;
    int _delayFrames = 0;
    int _remainFrames = 0;
};

/// Effects are made loose: the caller adds them to a layer.
namespace EffectFactory {

/// Plays once, disposes itself and then calls back. A clip that is disposed earlier never calls back.
Ref<QorMovieClip> Generate(const std::string& clipName, Vector2 position,
                           std::function<void(QorMovieClip&)> onFinished = {}, bool isRandomRotation = false);
Ref<QorMovieClip> GenerateLoop(const std::string& clipName, Vector2 position, bool isRandomRotation = false);

}  // namespace EffectFactory

}  // namespace QorLib
