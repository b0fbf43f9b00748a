/*
 * Builds the whole dialog in the constructor, from the table of rows and the measured sizes of the
 * title and the answer buttons. A tap on a row only moves the mark and notes the index; the
 * preference is written when OK is released. One vector holds the buttons, rows first, so a row's
 * index in the table is also its button's index.
 */
#include "shell/popups/set_language_popup.h"

#include <algorithm>

#include "data/player_prefs_manager.h"
#include "display/color_squares.h"
#include "display/font_label_factory.h"
#include "shell/popups/answer_buttons.h"

namespace Game {
namespace {

constexpr float BtnWidth = 400;
constexpr float BtnHeight = 72;
constexpr float MinWidth = 504;
constexpr float RowPitch = 96;
/// Above the rows and below them.
constexpr float FirstGap = 72;
constexpr float LastGap = 48;
/// Only a shade: the grey lettering is hard to read on solid black.
constexpr float SelectionAlpha = 0.12f;

struct Row {
    AvailableLanguage Language;
    const char* Name;
    const char* FontName = nullptr;  ///< The saved language's where none is given.
};

constexpr Row Rows[] = {
    {AvailableLanguage::EnUs, "ENGLISH"},
    {AvailableLanguage::ZhCn, "简体中文", FontLabelFactory::NotoSScB},
    {AvailableLanguage::ZhTw, "繁體中文"},
};

// Three rows give 96 * 2 + 72 = 264: the last row adds its own height, not a full pitch.
constexpr float RowsHeight = RowPitch * (std::size(Rows) - 1) + BtnHeight;

}  // namespace

SetLanguagePopup::SetLanguagePopup(Callback onOk) : _onOk(std::move(onOk)) {
    const auto frame = AddChild(Make<NineGridContainer>(NineGridContainer::GrayFrame));
    // Added before the rows, so that it is drawn beneath their lettering.
    _selectionMark = AddChild(ColorSquares::Black());
    _selectionMark->SetSize(BtnWidth, BtnHeight);
    _selectionMark->SetAlpha(SelectionAlpha);
    const auto title = AddChild(
        FontLabelFactory::Default(I18N::Translate("SetLanguage"), Constants::FontSize48, GameColors::GrayText));
    const auto answers = AddChild(Make<AnswerButtons>("OK", "Cancel"));

    const Rect text = title->TextRect();
    const float height = Padding + text.height + FirstGap + RowsHeight + LastGap + answers->Height() + Padding;
    frame->SetWidthHeight(std::max({MinWidth, text.width + 2 * Padding, answers->Width() + 2 * Padding}), height);
    // Y runs upwards from the middle of the frame, so the top edge is at height / 2 and the parts
    // are placed downwards from there.
    title->SetY(height / 2 - Padding - text.height / 2);
    AddRows(height / 2 - Padding - text.height - FirstGap);
    answers->SetY(-height / 2 + Padding + answers->Height() / 2);

    Hold(answers->Agree->SignalRelease.Connect([this] { Confirm(); }));
    Hold(answers->Decline->SignalRelease.Connect([this] { Close(); }));
    // These go in after AddRows, or the row indices would point at the wrong buttons.
    _buttons.insert(_buttons.end(), {answers->Agree, answers->Decline});
    SetButtonsEnabled(false);
}

void SetLanguagePopup::AddRows(float top) {
    for (size_t index = 0; index < std::size(Rows); ++index) {
        const Row& row = Rows[index];
        const auto button = AddChild(Make<QorButton>());
        button->SetHitRect(Rect::Centered(BtnWidth, BtnHeight));
        // With top at 100, the three centres are 64, -32 and -128.
        button->SetY(top - BtnHeight / 2 - RowPitch * static_cast<float>(index));
        button->AddChild(
            row.FontName ? FontLabelFactory::Create(row.Name, Constants::FontSize36, GameColors::GrayText, row.FontName)
                         : FontLabelFactory::Default(row.Name, Constants::FontSize36, GameColors::GrayText));
        Hold(button->SignalRelease.Connect([this, index] { Select(index); }));
        _buttons.emplace_back(button);
        // Select reads the button's position, so it can run only once the button is placed and in
        // the vector.
        if (row.Language == PlayerPrefsManager::Language()) Select(index);
    }
}

void SetLanguagePopup::SetButtonsEnabled(bool isEnabled) {
    for (const auto& button : _buttons) button->SetEnabled(isEnabled);
}

void SetLanguagePopup::Select(size_t row) {
    _selectedRow = row;
    _selectionMark->SetPosition(_buttons[row]->GetPosition());
}

void SetLanguagePopup::Confirm() {
    if (const AvailableLanguage chosen = Rows[_selectedRow].Language; chosen != PlayerPrefsManager::Language()) {
        // Saved before the callback runs, so that the callback can already read the new language.
        PlayerPrefsManager::SetLanguage(chosen);
        if (_onOk) _onOk();
    }
    Close();
}

}  // namespace Game
