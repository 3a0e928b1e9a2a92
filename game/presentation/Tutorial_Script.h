#pragma once
// The paged tutorial: one picture and one caption per page, paged left and
// right with wrap-around. Opened paused at the start of the first game, its
// "End" marks the tutorial done and lets the game run; opened again from the
// options panel it only shows and hides.
#include <string>
#include <vector>

#include "game/util/SceneCheck.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class Tutorial_Script : public engine::Component {
    BRINDLE_COMPONENT(Tutorial_Script, engine::Component)
public:
    engine::Ref<engine::SceneObject> panelObj;
    engine::Ref<engine::Image> tutorialImg;
    std::vector<engine::SpritePtr> tutorialSpriteArr;
    // Localization keys of the captions, one per page.
    std::vector<std::string> tutorialTextArr;
    engine::Ref<engine::Text> tutorialTxt;
    // "2 / 5"; may stay unset.
    engine::Ref<engine::Text> pageTxt;
    int tutorialImgID = 0;

    template <class V>
    void Reflect(V& v) {
        v.Field("panelObj", panelObj);
        v.Field("tutorialImg", tutorialImg);
        v.Field("tutorialSpriteArr", tutorialSpriteArr);
        v.Field("tutorialTextArr", tutorialTextArr);
        v.Field("tutorialTxt", tutorialTxt);
        v.Field("pageTxt", pageTxt);
        v.Field("tutorialImgID", tutorialImgID);
        v.Method("CallBtn_Func", &Tutorial_Script::CallBtn_Func);
    }
    void CheckSceneData_Func(SceneCheck& check);

    // "Start", "End", "Left", "Right"; any other key does nothing.
    void CallBtn_Func(const std::string& _key);

    bool IsOpen() const { return panelObj && panelObj->ActiveSelf(); }
    int PageCount() const { return static_cast<int>(tutorialSpriteArr.size()); }

    void Awake() override;

private:
    void ShowPage_Func();
};
