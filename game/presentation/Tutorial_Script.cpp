/*
 * Drives the tutorial panel from string keys sent by its buttons. "Start" and the paging keys set
 * tutorialImgID and end in ShowPage_Func, which draws picture, caption and page number from that
 * index. "End" closes the panel and, the first time only, stores that the tutorial is done and may
 * resume the game.
 */
#include "game/presentation/Tutorial_Script.h"

#include "framework/util/Brindle_Library.h"
#include "game/shared/GameContext.h"
#include "game/presentation/GameText.h"
#include "game/presentation/Option_Script.h"
#include "game/presentation/UserInterface_Manager.h"
#include "game/services/UserSystem_Manager.h"

BRINDLE_REGISTER(Tutorial_Script)
GAME_SCENE_CHECKED(Tutorial_Script)

void Tutorial_Script::CheckSceneData_Func(SceneCheck& check) {
    check.Require(!tutorialSpriteArr.empty(), "tutorialSpriteArr", "needs at least 1 page");
    check.Require(tutorialTextArr.size() == tutorialSpriteArr.size(), "tutorialTextArr",
                  "holds " + std::to_string(tutorialTextArr.size()) + " captions for " +
                      std::to_string(tutorialSpriteArr.size()) + " pages; one per page is needed");
    // Each caption is checked under its own index, so a report names the exact element with the
    // bad key.
    for (size_t i = 0; i < tutorialTextArr.size(); ++i) {
        GameText::RequireKey_Func(check, "tutorialTextArr[" + std::to_string(i) + "]", tutorialTextArr[i]);
    }
    check.Allow("pageTxt");
    if (panelObj)
        check.Require(panelObj.Get() != gameObject(), "panelObj", "must be a child, not this object (it is hidden)");
}

void Tutorial_Script::Awake() {
    if (panelObj) panelObj->SetActive(false);
}

void Tutorial_Script::CallBtn_Func(const std::string& _key) {
    if (_key == "Start") {
        // Every opening starts on the first page.
        tutorialImgID = 0;
        panelObj->SetActive(true);
        ShowPage_Func();
    } else if (_key == "End") {
        // Closing a panel that is not open must neither mark the tutorial done nor resume the
        // game.
        if (!IsOpen()) return;
        bool isFirst = false;
        if (UserSystem_Manager* user = UserSystem_Manager::Instance.Get(); user && user->userData) {
            // The answer is kept in isFirst because SetTutoDone_Func changes what is stored.
            // Without user data the close counts as a repeat and resumes nothing.
            if (!user->common.IsTutorialDone()) {
                user->common.SetTutoDone_Func();
                isFirst = true;
            }
        }
        panelObj->SetActive(false);
        // The first tutorial held the game; an open options panel still holds it.
        Option_Script* options = nullptr;
        if (UserInterface_Manager* hud = UserInterface_Manager::Instance.Get()) options = hud->optionClass.Get();
        // A repeat opened from the options panel leaves the pause as it is. After the first one
        // the game resumes only if no open options panel needs it held.
        if (isFirst && !(options && options->IsOpen())) {
            GameContext::Current().resumeGame();
        }
    } else if (_key == "Left") {
        tutorialImgID -= 1;
        // Wraps backwards: with 5 pages, left from index 0 gives -1 and lands on 4.
        if (tutorialImgID < 0) tutorialImgID = PageCount() - 1;
        ShowPage_Func();
    } else if (_key == "Right") {
        tutorialImgID += 1;
        // Wraps forwards: with 5 pages, right from index 4 gives 5 and lands on 0.
        if (tutorialImgID >= PageCount()) tutorialImgID = 0;
        ShowPage_Func();
    }
}

void Tutorial_Script::ShowPage_Func() {
    if (tutorialSpriteArr.empty()) return;
    // The index is a public scene field, so it can hold a value the paging never set; one outside
    // the pages falls back to the first.
    if (tutorialImgID < 0 || tutorialImgID >= PageCount()) tutorialImgID = 0;
    auto page = static_cast<size_t>(tutorialImgID);
    Brindle::Brindle_Library::SetNativeSize_Func(tutorialImg.Get(), tutorialSpriteArr[page]);
    if (tutorialTxt && page < tutorialTextArr.size()) {
        // A key the table does not hold is shown as it stands, so the caption is not left over
        // from the previous page.
        tutorialTxt->SetText(GameText::Find_Func(tutorialTextArr[page]).value_or(tutorialTextArr[page]));
    }
    if (pageTxt) pageTxt->SetText(std::to_string(page + 1) + " / " + std::to_string(PageCount()));
}
