#pragma once
// The title presentation: title lines, then random cheers over the party's
// move area and a cycling start prompt, with the start button shown once the
// lines have played. The loops end when the game leaves Ready; the start
// button clears every text and starts the game.
#include <string>
#include <vector>

#include "game/presentation/DirectionData.h"
#include "game/util/SceneCheck.h"
#include "platform/core/SceneObject.h"
#include "platform/sequence/Sequence.h"

class Direction_GameStart_Script : public engine::Component {
    BRINDLE_COMPONENT(Direction_GameStart_Script, engine::Component)
public:
    // At least three entries: the entry at index 2 also times the closing wait.
    std::vector<DirectionData> directionDataArr;
    // Keys of the localization table.
    std::vector<std::string> whooyaContentArr;
    engine::Color whooyaColor = engine::Color::White();
    float whooyaInterval = kUnsetFloat;
    float whooyaSize = kUnsetFloat;
    // Where cheers print: a point drawn in one of these rects (each as likely),
    // clear of the title's panel; none: anywhere in the party's move area.
    std::vector<engine::Ref<engine::RectTransform>> whooyaAreaArr;
    // Only its timings and delayNextTime are used.
    DirectionData startTextData;
    engine::Ref<engine::Transform> startTextPos;
    // Keys of the localization table, shown in turn.
    std::vector<std::string> startTextContentArr;
    engine::Ref<engine::SceneObject> btnObj;

    void Init_Func();
    // Where the next cheer prints.
    engine::Vector2 CheerPosition_Func() const;
    // Starts the title sequence.
    void GameStart_Func();
    // The start button: acts once, while the game is Ready.
    void OnButton_Func();

    int StartTextID() const { return startTextID; }
    void CheckSceneData_Func(SceneCheck& check);

    template <class V>
    void Reflect(V& v) {
        v.Field("directionDataArr", directionDataArr);
        v.Field("whooyaContentArr", whooyaContentArr);
        v.Field("whooyaColor", whooyaColor);
        v.Field("whooyaInterval", whooyaInterval);
        v.Field("whooyaSize", whooyaSize);
        v.Field("whooyaAreaArr", whooyaAreaArr);
        v.Field("startTextData", startTextData);
        v.Field("startTextPos", startTextPos);
        v.Field("startTextContentArr", startTextContentArr);
        v.Field("btnObj", btnObj);
        v.Method("OnButton_Func", &Direction_GameStart_Script::OnButton_Func);
    }

private:
    engine::Sequence GameStart_Cor();
    engine::Sequence WhooYa_Cor();
    engine::Sequence StartText_Cor();
    static bool IsReady_Func();

    std::vector<std::string> whooyaTexts_;
    std::vector<std::string> startTexts_;
    int startTextID = 0;
};
