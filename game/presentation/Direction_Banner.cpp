/*
 * Plays a list of text entries as a timed sequence, with an optional picture alongside. Init_Func
 * has to run first, since it builds the texts and timings that Play_Cor hands to the printer.
 * Play_Cor prints the entries in order with a wait after each, keeps the picture up for the time
 * Length_Func says is left, then starts its fade.
 */
#include "game/presentation/Direction_Banner.h"

#include <algorithm>
#include <string>

#include "game/presentation/DamagePrintSystem_Manager.h"
#include "game/services/SoundSystem_Manager.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

namespace {
constexpr float kPictureInTime = 0.25f;
constexpr float kPictureOutTime = 0.3f;
constexpr float kPictureStartScale = 0.6f;

void SetAlpha(engine::Image* _picture, float _alpha) {
    engine::Color c = _picture->GetColor();
    c.a = _alpha;
    _picture->SetColor(c);
}
}  // namespace

void Direction_Banner::Init_Func(std::vector<DirectionData>& _entries, engine::Image* _picture) {
    for (DirectionData& entry : _entries) entry.Init_Func();
    if (_picture) _picture->gameObject()->SetActive(false);
}

void Direction_Banner::CheckSceneData_Func(SceneCheck& _check, const char* _field,
                                           std::vector<DirectionData>& _entries) {
    for (size_t i = 0; i < _entries.size(); ++i) {
        _entries[i].CheckSceneData_Func(_check, std::string(_field) + "[" + std::to_string(i) + "]", true);
    }
}

// Here start is when an entry prints and end the latest time a line is held to. Two entries with
// pop-in 0.2, hold 1 and delay 0.5 reach 1.2 and 1.7, so the result is 1.7 + 0.3 = 2.
float Direction_Banner::Length_Func(const std::vector<DirectionData>& _entries) {
    // Until the last line has popped in and been held, then the picture's fade.
    float start = 0, end = 0;
    for (const DirectionData& entry : _entries) {
        end = std::max(end, start + std::max(0.0f, entry.punchTime) + std::max(0.0f, entry.printTime));
        start += std::max(0.0f, entry.delayNextTime);
    }
    return std::max(start, end) + kPictureOutTime;
}

// The entries are held by reference and read again after each wait, so the list must outlive the
// sequence.
engine::Sequence Direction_Banner::Play_Cor(const std::vector<DirectionData>& _entries,
                                            engine::Ref<engine::Image> _picture, bool _isSound) {
    if (_isSound) {
        if (SoundSystem_Manager* sound = SoundSystem_Manager::Instance.Get())
            sound->PlaySfx_Func(SoundType::Sfx_System_Lvup);
    }
    if (engine::Image* picture = _picture.Get()) {
        // A banner still fading out makes way for this one.
        engine::TweenSystem& tweens = engine::TweenSystem::Of(picture->world());
        // The old fade would deactivate the picture at its end. Fade and pop-in run on different
        // targets, the image and its transform, so both are killed.
        tweens.Kill(picture);
        tweens.Kill(picture->transform());
        picture->gameObject()->SetActive(true);
        SetAlpha(picture, 1);
        picture->transform()->SetLocalScale({kPictureStartScale, kPictureStartScale, 1});
        engine::Tweens::ScaleTo(picture->transform(), 1, kPictureInTime).SetEase(engine::Ease::OutBack);
    }
    for (size_t i = 0; i < _entries.size(); ++i) {
        const DirectionData& entry = _entries[i];
        if (DamagePrintSystem_Manager* printer = DamagePrintSystem_Manager::Instance.Get(); printer && entry.printPos) {
            printer->Print_Func(entry.printPos->Position().XY(), entry.Text(), entry.color, nullptr,
                                entry.directionValueArr);
        }
        co_await engine::Wait::Seconds(entry.delayNextTime);
    }
    if (!_picture) co_return;
    // The picture stays while the lines show.
    float waited = 0;
    for (const DirectionData& entry : _entries) waited += std::max(0.0f, entry.delayNextTime);
    // With the two entries of the Length_Func example, the delays have used 1 second, so 2 - 0.3 -
    // 1 = 0.7 is left.
    co_await engine::Wait::Seconds(std::max(0.0f, Length_Func(_entries) - kPictureOutTime - waited));
    // The fade is not awaited: the sequence ends as it starts.
    if (engine::Image* picture = _picture.Get()) {
        engine::Tweens::FadeTo(picture, 0, kPictureOutTime).OnComplete([_picture] {
            if (engine::Image* p = _picture.Get()) p->gameObject()->SetActive(false);
        });
    }
}
