#pragma once

#include <deque>
#include <vector>

#include "shell/popups/abstract_popup.h"

namespace Game {

class QorFontLabel;

/// The story's speech box. It types out its lines one after the other and leaves after the last; the main role speaks
/// from the left, everybody else from the right. Dispose it to end a speech early.
class ActorDialog final : public AbstractPopup {
public:
    /// The avatars' atlas must be loaded.
    ActorDialog(const std::vector<std::string>& msgs, const std::string& actorId, bool isMainRole);

private:
    void PlayContentPopup() override;
    void AfterPopup() override { StartNextLine(); }
    void PlayContentClosing() override;

    bool SlideToward(float y, float alpha, float rate);
    void StartNextLine();
    void TypeNextCharacter();

    std::deque<std::string> _linesToCome;
    std::string _line;
    size_t _typedBytes = 0;
    int _typedCharacters = 0;
    float _textCenterX = 0;
    float _hiddenY = 0;
    float _restY = 0;
    Ref<QorFontLabel> _label;
};

}  // namespace Game
