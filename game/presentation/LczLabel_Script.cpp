/*
 * Looks up a localization key and writes its text into the Text on the same object; other code may
 * change lczKey and call Refresh_Func to retitle the label.
 */
#include "game/presentation/LczLabel_Script.h"

#include "game/presentation/GameText.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

BRINDLE_REGISTER(LczLabel_Script)
GAME_SCENE_CHECKED(LczLabel_Script)

void LczLabel_Script::CheckSceneData_Func(SceneCheck& check) {
    GameText::RequireKey_Func(check, "lczKey", lczKey);
    check.Require(gameObject()->GetComponent<engine::Text>() != nullptr, "lczKey",
                  "needs a Text on the same object to write into");
}

void LczLabel_Script::Refresh_Func() {
    // A key the table lacks is shown as it is, without throwing.
    if (auto* label = gameObject()->GetComponent<engine::Text>())
        label->SetText(GameText::Find_Func(lczKey).value_or(lczKey));
}
