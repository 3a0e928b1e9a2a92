#pragma once
// The dialogue panel: the speaker's name, the text typed out character by
// character, the speaker figure, the dimmed background and either a continue
// button or up to a few answer buttons. A project supplies the concrete panel;
// the scene references live in PropertyAdapter_UI_Dialogue_Script.
#include <map>
#include <string>
#include <vector>

#include "framework/dialogue/Dialogue_Speaker.h"
#include "framework/dialogue/IDialogueData.h"
#include "framework/dialogue/PropertyAdapter_UI_Dialogue_Script.h"
#include "framework/time/SequenceData.h"
#include "platform/core/SceneObject.h"

namespace Brindle::FrameWork::Dialogue {

class DialogueSystem_Manager;

enum class DescPrintType { None = 0, Immediately = 1, Sequential = 2 };

class UI_Dialogue_Script : public engine::Component {
    BRINDLE_COMPONENT(UI_Dialogue_Script, engine::Component)
public:
    static constexpr float BtnHeight = 150;

    // A speaker figure under its key, as the scene stores it.
    struct SpeakerEntry {
        std::string key;
        engine::Ref<Dialogue_Speaker> speaker;
        template <class V>
        void Reflect(V& v) {
            v.Field("key", key);
            v.Field("speaker", speaker);
        }
    };

    std::vector<SpeakerEntry> speakerClassDic;
    DescPrintType descPrintType = DescPrintType::Sequential;

    ~UI_Dialogue_Script() override = 0;

    bool IsActivate() const;
    bool IsTyping() const;
    PropertyAdapter_UI_Dialogue_Script* GetPropertyAdapter() const { return propertyAdapterClass.Get(); }
    void SetPropertyAdapter(PropertyAdapter_UI_Dialogue_Script* _adapter) { propertyAdapterClass = _adapter; }
    Dialogue_Speaker* GetCurrentSpeaker() const { return currentSpeakerClass.Get(); }

    virtual float GetDescSequentialInterval() const { return 0.01f; }
    virtual void Init_Func(DialogueSystem_Manager* _dialogueSystemClass);
    virtual void Activate_Func(const IDialogueData* _data);
    virtual void SetSpeaker_Func(const IDialogueData* _data);
    virtual void SetSpeaker_Func(const IDialogueData* _data, const engine::AnimationClipPtr& _clip,
                                 const std::string& _trigger);
    virtual void OnSpeakerChange_Func() {}
    virtual void SetName_Func(const IDialogueData* _data);
    virtual void SetName_Func(const std::string& _lczKey);
    virtual void SetDesc_Func(const IDialogueData* _data);
    virtual void SetDesc_Func(const std::string& _lczKey);
    virtual void SetDim_Func(const IDialogueData* _data);
    virtual void SetBg_Func() {}
    virtual void OnBtn_Func(int _id, const std::string& _callbackKey, bool _isSkip);
    virtual void DeactivateDone_Func(bool _isInit);
    void Deactivate_Func(bool _isInit, bool _isAni);

    void CallBtn_Main_Func();
    void CallBtn_DialSkip_Func();
    // The panel clips' animation events.
    void OnAniEvent_Func();

    // The text of a localization key in the player's language; empty (with a
    // log line naming the key) when there is none.
    virtual std::string GetLcz_Func(const std::string& _lczKey);

    template <class V>
    void Reflect(V& v) {
        v.Field("propertyAdapterClass", propertyAdapterClass);
        v.Field("speakerClassDic", speakerClassDic);
        v.Field("descPrintType", descPrintType);
        v.Method("CallBtn_Main_Func", &UI_Dialogue_Script::CallBtn_Main_Func);
        v.Method("CallBtn_DialSkip_Func", &UI_Dialogue_Script::CallBtn_DialSkip_Func);
        v.Method("OnAniEvent_Func", &UI_Dialogue_Script::OnAniEvent_Func);
    }

protected:
    engine::Ref<Dialogue_Speaker> currentSpeakerClass;

    // The label while typing: the first _count characters of the text. The
    // platform's text draws no colour tags, so the hidden rest is left out.
    virtual void SetTypingDesc_Func(engine::Text* _label, const std::string& _text, size_t _count,
                                    engine::Color _color);

    engine::SceneObject* groupObj() const;
    engine::Text* nameTmp() const;
    engine::Text* descTmp() const;
    engine::Animation* anim() const;

private:
    engine::Ref<PropertyAdapter_UI_Dialogue_Script> propertyAdapterClass;
    SequenceData descCorData;
    bool isDescSkip = false;
    bool isAniStart = false;
    engine::Ref<DialogueSystem_Manager> dialogueSystemClass;
    std::string callbackKey;
    std::map<std::string, engine::Ref<Dialogue_Speaker>> speakerMap;

    engine::Sequence SetDesc_Cor(std::string _lczKey);
    void PlayClip_Func(const engine::AnimationClipPtr& _clip, bool _isRewind);
    void HideBtns_Func();
};

}  // namespace Brindle::FrameWork::Dialogue
