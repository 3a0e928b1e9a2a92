#pragma once
// Dialogue sample: the dialogue system with its table in the scene, the panel
// with its texts in the scene (no localization table needed), its answer
// buttons and speaker figures.
#include <string>
#include <vector>

#include "framework/dialogue/DialogueSystem_Manager.h"
#include "framework/dialogue/DialogueTable_C.h"
#include "framework/dialogue/UI_Dialogue_Script.h"

namespace samples {

namespace D = Brindle::FrameWork::Dialogue;

class SampleDialogueSystem : public D::DialogueSystem_Manager {
    BRINDLE_COMPONENT(SampleDialogueSystem, D::DialogueSystem_Manager)
public:
    D::DialogueTable_C table;
    D::IDB_Dialogue* GetDialogueDB_Func() override { return &table; }

    template <class V>
    void Reflect(V& v) {
        v.Field("table", table);
    }
};

class SampleDialoguePanel : public D::UI_Dialogue_Script {
    BRINDLE_COMPONENT(SampleDialoguePanel, D::UI_Dialogue_Script)
public:
    struct TextData {
        std::string key;
        std::string text;
        template <class V>
        void Reflect(V& v) {
            v.Field("key", key);
            v.Field("text", text);
        }
    };
    std::vector<TextData> texts;

    std::string GetLcz_Func(const std::string& _lczKey) override;

    template <class V>
    void Reflect(V& v) {
        v.Field("texts", texts);
    }
};

class SampleDialogueButton : public D::UI_Dialogue_Button {
    BRINDLE_COMPONENT(SampleDialogueButton, D::UI_Dialogue_Button)
};

class SampleSpeaker : public D::Dialogue_Speaker {
    BRINDLE_COMPONENT(SampleSpeaker, D::Dialogue_Speaker)
};

}  // namespace samples
