#pragma once
// The result screen of a finished game: the stage bar fills step by step and
// stamps each boss cleared on its marker, the boss that won taunts the party
// after a defeat, then the score lines count in and the end buttons show.
// Markers and stamps stand along the bar at the stage levels of the bosses.
#include <string>
#include <vector>

#include "game/util/SceneCheck.h"
#include "platform/core/SceneObject.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ResultSystem_Manager : public engine::Component {
    BRINDLE_COMPONENT(ResultSystem_Manager, engine::Component)
public:
    // One marker per boss; the taunt reads the marker of the first boss not
    // cleared, so there is one for every boss of a game.
    static constexpr size_t kBossCount = 5;
    // Score lines: stage, gold, kills, hits taken, total.
    static constexpr size_t kScoreCount = 5;

    struct Score {
        int stage = 0;
        int gold = 0;
        int kill = 0;
        int damage = 0;
        int Total() const { return stage + gold + kill + damage; }
    };

    inline static engine::Ref<ResultSystem_Manager> Instance;

    engine::Ref<engine::Image> stageProgressBarImg;
    std::vector<engine::Ref<engine::Image>> bossImgArr;
    std::vector<engine::Ref<engine::Image>> stampArr;
    engine::Ref<engine::RectTransform> textboxRTrf;
    engine::Ref<engine::Text> textboxTxt;
    std::vector<engine::Ref<engine::Text>> scoreTxtArr;
    // 0: the puzzled face (with "?"), 1: the smirk (with the taunt).
    std::vector<engine::SpritePtr> bossSpriteArr;
    // 0: shown at the end of a defeat, 1: at the end of a victory.
    std::vector<engine::Ref<engine::SceneObject>> resultBtnObjArr;

    template <class V>
    void Reflect(V& v) {
        v.Field("stageProgressBarImg", stageProgressBarImg);
        v.Field("bossImgArr", bossImgArr);
        v.Field("stampArr", stampArr);
        v.Field("textboxRTrf", textboxRTrf);
        v.Field("textboxTxt", textboxTxt);
        v.Field("scoreTxtArr", scoreTxtArr);
        v.Field("bossSpriteArr", bossSpriteArr);
        v.Field("resultBtnObjArr", resultBtnObjArr);
    }
    void CheckSceneData_Func(SceneCheck& check);

    // Hides the screen, its stamps, speech box and scores; places the markers.
    void Init_Func();
    // Shows the screen and plays the result; once per game.
    void OnResult_Func();

    // The scores of the game as it stands.
    static Score GetScore_Func();
    // Bosses killed in this game.
    static int BossKillCount_Func();
    // Stage levels of the bosses in spawn order, as the scene sets them.
    const std::vector<int>& BossLevels() const { return bossLevelArr_; }
    // Replaces the boss levels read from the scene and places the markers again.
    void SetBossLevels_Func(std::vector<int> _levels);
    // Stamps shown so far by the running or finished result.
    int StampCount() const { return stampCount_; }
    int BarSteps() const { return barSteps_; }
    bool IsShown() const { return isShown_; }

private:
    engine::Sequence OnResult_Cor();
    void ReadBossLevels_Func();
    void PlaceMarkers_Func();
    float BarRate_Func(float _stage) const;
    int StageMax_Func() const;

    std::vector<int> bossLevelArr_;
    int barSteps_ = 0;
    int stampCount_ = 0;
    bool isShown_ = false;
};
