/*
 * Shows one dialogue line at a time on the panel and turns presses into answers for the dialogue
 * manager. Init_Func has to run first, since it stores the manager, builds the speaker lookup and
 * hides the panel; Activate_Func then fills name, text, speaker, dim and buttons from a line. Text
 * can be typed by the SetDesc_Cor sequence, which OnBtn_Func cuts short through the shared
 * isDescSkip flag before a further press reaches the manager. Closing starts in Deactivate_Func,
 * may wait for a clip's animation event, and ends in DeactivateDone_Func, which tells the manager.
 */
#include "framework/dialogue/UI_Dialogue_Script.h"

#include <unordered_set>

#include "framework/dialogue/DialogueSystem_Manager.h"
#include "framework/dialogue/UI_Dialogue_Button.h"
#include "framework/localization/LocalizeSystem_Manager.h"
#include "framework/util/Brindle_Library.h"
#include "platform/runtime/Log.h"
#include "platform/sequence/Sequence.h"

namespace Brindle::FrameWork::Dialogue {

namespace {

// Byte offsets of the UTF-8 characters of a text, with its length at the end.
std::vector<size_t> CharStarts(const std::string& s) {
    std::vector<size_t> starts;
    for (size_t i = 0; i < s.size(); ++i) {
        // UTF-8 continuation bytes have the form 10xxxxxx, so any other byte begins a character.
        // For "é!" (bytes C3 A9 21) the result is 0, 2, 3: two characters and the end.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) starts.push_back(i);
    }
    starts.push_back(s.size());
    return starts;
}

}  // namespace

// The destructor is pure virtual to keep the class abstract, but derived destructors still call
// it, so it needs this body.
UI_Dialogue_Script::~UI_Dialogue_Script() = default;

// This getter and the three below give null both without an adapter and with an unset reference,
// so callers have a single result to test.
engine::SceneObject* UI_Dialogue_Script::groupObj() const {
    auto* a = propertyAdapterClass.Get();
    return a ? a->groupObj.Get() : nullptr;
}
engine::Text* UI_Dialogue_Script::nameTmp() const {
    auto* a = propertyAdapterClass.Get();
    return a ? a->nameTmp.Get() : nullptr;
}
engine::Text* UI_Dialogue_Script::descTmp() const {
    auto* a = propertyAdapterClass.Get();
    return a ? a->descTmp.Get() : nullptr;
}
engine::Animation* UI_Dialogue_Script::anim() const {
    auto* a = propertyAdapterClass.Get();
    return a ? a->anim.Get() : nullptr;
}

bool UI_Dialogue_Script::IsActivate() const {
    engine::SceneObject* g = groupObj();
    return g && g->ActiveSelf();
}

bool UI_Dialogue_Script::IsTyping() const { return descCorData.IsActivate(); }

// A blank key gives an empty text without a warning; a key the localization system has no text for
// ends as an empty text through value_or.
std::string UI_Dialogue_Script::GetLcz_Func(const std::string& _lczKey) {
    if (DialogueExtension::IsNullOrWhiteSpace_Func(_lczKey)) return {};
    if (LocalizeSystem_Manager* lcz = LocalizeSystem_Manager::Instance.Get()) {
        return lcz->GetLcz_Func(_lczKey).value_or(std::string{});
    }
    // Shared by all panels for the life of the program, so a missing system is reported once per
    // key and not each time a line is shown.
    static std::unordered_set<std::string> warned;
    if (warned.insert(_lczKey).second) {
        engine::Log::Warning("UI_Dialogue_Script: no localization system to look up the key '" + _lczKey + "'");
    }
    return {};
}

void UI_Dialogue_Script::Init_Func(DialogueSystem_Manager* _dialogueSystemClass) {
    dialogueSystemClass = _dialogueSystemClass;
    if (!propertyAdapterClass) {
        engine::Log::Error("UI_Dialogue_Script on '" + gameObject()->name + "': propertyAdapterClass is not set");
    }
    speakerMap.clear();
    for (const SpeakerEntry& e : speakerClassDic) {
        if (!e.speaker) continue;
        // emplace keeps the first entry of a duplicate key; a later figure under the same key is
        // still hidden here but cannot be found by lookup.
        speakerMap.emplace(e.key, e.speaker);
        e.speaker->Deactivate_Func();
    }
    if (auto* a = propertyAdapterClass.Get()) {
        for (auto& b : a->btnClassArr) {
            if (UI_Dialogue_Button* btn = b.Get()) {
                btn->Init_Func(this);
                btn->Deactivate_Func();
            }
        }
    }
    DeactivateDone_Func(true);
}

void UI_Dialogue_Script::Activate_Func(const IDialogueData* _data) {
    if (!_data) return;
    if (engine::SceneObject* g = groupObj()) g->SetActive(true);
    SetName_Func(_data);
    SetDesc_Func(_data);
    SetSpeaker_Func(_data);
    SetDim_Func(_data);
    callbackKey.clear();

    auto* a = propertyAdapterClass.Get();
    if (!a) return;
    if (DialogueExtension::IsEmpty_Func(*_data)) {
        if (a->mainBtnObj) a->mainBtnObj->SetActive(true);
        HideBtns_Func();
        return;
    }
    if (a->mainBtnObj) a->mainBtnObj->SetActive(false);
    auto answers = _data->GetBtnDataArr();
    int shown = 0;
    // Answers and buttons are paired by index. With two answers and four buttons, buttons 0 and 1
    // are filled, 2 and 3 are hidden, and the group becomes 2 * 150 = 300 high. An empty button
    // slot is passed over together with its answer.
    for (size_t i = 0; i < a->btnClassArr.size(); ++i) {
        UI_Dialogue_Button* btn = a->btnClassArr[i].Get();
        if (!btn) continue;
        if (i < answers.size() && answers[i]) {
            btn->Activate_Func(*answers[i]);
            ++shown;
        } else {
            btn->Deactivate_Func();
        }
    }
    if (answers.size() > a->btnClassArr.size()) {
        engine::Log::Warning("UI_Dialogue_Script: the line '" + _data->GetKey() + "' has " +
                             std::to_string(answers.size()) + " answers but the panel only " +
                             std::to_string(a->btnClassArr.size()) + " buttons");
    }
    if (engine::RectTransform* r = a->btnGroupRtrf.Get()) {
        r->SetSizeDelta({r->SizeDelta().x, BtnHeight * static_cast<float>(shown)});
    }
}

void UI_Dialogue_Script::SetName_Func(const IDialogueData* _data) { SetName_Func(_data->GetNameLczKey()); }

void UI_Dialogue_Script::SetName_Func(const std::string& _lczKey) {
    if (engine::Text* t = nameTmp()) t->SetText(GetLcz_Func(_lczKey));
}

void UI_Dialogue_Script::SetDesc_Func(const IDialogueData* _data) { SetDesc_Func(_data->GetDescLczKey()); }

void UI_Dialogue_Script::SetDesc_Func(const std::string& _lczKey) {
    switch (descPrintType) {
        case DescPrintType::Sequential:
            // StopAndStart ends the typing of the previous line, so that two sequences do not
            // write to the same label.
            descCorData.StartSequence_Func(SetDesc_Cor(_lczKey), SequenceStartType::StopAndStart);
            break;
        case DescPrintType::Immediately:
            if (engine::Text* t = descTmp()) t->SetText(GetLcz_Func(_lczKey));
            break;
        case DescPrintType::None: break;
    }
}

// A _count past the last character gives the whole text. Cutting at a character start keeps
// multi-byte characters whole: one character of "é!" is its first two bytes.
void UI_Dialogue_Script::SetTypingDesc_Func(engine::Text* _label, const std::string& _text, size_t _count,
                                            engine::Color) {
    std::vector<size_t> starts = CharStarts(_text);
    size_t end = _count < starts.size() ? starts[_count] : _text.size();
    _label->SetText(_text.substr(0, end));
}

// The key is taken by value because the coroutine keeps its own copy in its frame; a reference
// would depend on the caller's string staying alive.
engine::Sequence UI_Dialogue_Script::SetDesc_Cor(std::string _lczKey) {
    // A skip asked for on the previous line must not carry over to this one.
    isDescSkip = false;
    const std::string text = GetLcz_Func(_lczKey);
    const float interval = GetDescSequentialInterval();
    engine::Text* label = descTmp();
    if (!label) co_return;
    if (DialogueExtension::IsNullOrWhiteSpace_Func(text)) {
        label->SetText(text);
        co_return;
    }
    const size_t length = CharStarts(text).size() - 1;
    const engine::Color color = label->GetColor();
    // Round i shows i characters, beginning with none. For "Hi" the label reads "", "H", "Hi";
    // after one more wait, round 3 writes the full text and ends the sequence.
    for (size_t i = 0;; ++i) {
        // Fetched again in each round, as the label or the adapter may have gone during the wait.
        label = descTmp();
        if (!label) co_return;
        if (i > length || isDescSkip) {
            label->SetText(text);
            co_return;
        }
        SetTypingDesc_Func(label, text, i, color);
        co_await engine::Wait::Seconds(interval);
    }
}

// A line whose speaker key has no figure changes nothing here: the former speaker stays current.
void UI_Dialogue_Script::SetSpeaker_Func(const IDialogueData* _data) {
    auto* a = propertyAdapterClass.Get();
    auto it = speakerMap.find(_data->GetSpeakerType());
    if (it == speakerMap.end() || !it->second) return;
    engine::AnimationClipPtr clip;
    Dialogue_Speaker* speaker = it->second.Get();
    if (a) {
        // The clip depends on who spoke before, so it is chosen before the overload below replaces
        // currentSpeakerClass.
        if (!currentSpeakerClass) {
            clip = a->startAniClip;
        } else if (currentSpeakerClass.Get() != speaker) {
            clip = a->newSpeakerAniClip;
        } else {
            clip = a->repeatAniClip;
        }
    }
    if (currentSpeakerClass && currentSpeakerClass.Get() != speaker) {
        currentSpeakerClass->Deactivate_Func();
        // The hook runs with the former figure already deactivated but still stored as the current
        // speaker.
        OnSpeakerChange_Func();
    }
    SetSpeaker_Func(_data, clip, _data->GetSpeckerAniTrigger());
}

void UI_Dialogue_Script::SetSpeaker_Func(const IDialogueData* _data, const engine::AnimationClipPtr& _clip,
                                         const std::string& _trigger) {
    auto it = speakerMap.find(_data->GetSpeakerType());
    if (it == speakerMap.end() || !it->second) return;
    it->second->Activate_Func(_trigger);
    currentSpeakerClass = it->second;
    if (_clip) PlayClip_Func(_clip, false);
}

void UI_Dialogue_Script::SetDim_Func(const IDialogueData* _data) {
    auto* a = propertyAdapterClass.Get();
    if (a && a->dimObj) a->dimObj->SetActive(!_data->IsDimOff());
}

void UI_Dialogue_Script::PlayClip_Func(const engine::AnimationClipPtr& _clip, bool _isRewind) {
    engine::Animation* an = anim();
    if (!an || !_clip) return;
    Brindle_Library::Play_Func(an, _clip, _isRewind, false, 1);
}

void UI_Dialogue_Script::OnBtn_Func(int _id, const std::string& _callbackKey, bool _isSkip) {
    if (engine::Animation* an = anim(); an && an->IsPlaying()) return;
    // The first press during typing just completes the text, at the sequence's next round; the
    // next press answers. A skip goes straight to the manager even while text is being typed.
    if (descPrintType == DescPrintType::Sequential && descCorData.IsActivate() && !_isSkip) {
        isDescSkip = true;
        return;
    }
    if (DialogueSystem_Manager* m = dialogueSystemClass.Get()) m->OnAwnser_Func(_id, _callbackKey, _isSkip);
}

// -1 takes the place of an answer index, since no answer button was pressed.
void UI_Dialogue_Script::CallBtn_Main_Func() { OnBtn_Func(-1, callbackKey, false); }

void UI_Dialogue_Script::CallBtn_DialSkip_Func() { OnBtn_Func(-1, callbackKey, true); }

void UI_Dialogue_Script::HideBtns_Func() {
    if (auto* a = propertyAdapterClass.Get()) {
        for (auto& b : a->btnClassArr) {
            if (UI_Dialogue_Button* btn = b.Get()) btn->Deactivate_Func();
        }
    }
}

void UI_Dialogue_Script::Deactivate_Func(bool _isInit, bool _isAni) {
    if (_isInit) {
        DeactivateDone_Func(true);
        return;
    }
    auto* a = propertyAdapterClass.Get();
    // With a clip, this method returns while the panel is still shown, and the clip's event has to
    // finish the closing through OnAniEvent_Func. The buttons are hidden at once so no answer can
    // be pressed meanwhile.
    if (_isAni && a && anim()) {
        if (a->doneAniClip) {
            PlayClip_Func(a->doneAniClip, false);
            HideBtns_Func();
            return;
        }
        // Without a closing clip, the opening clip is played in rewind.
        if (a->startAniClip) {
            PlayClip_Func(a->startAniClip, true);
            HideBtns_Func();
            return;
        }
    }
    DeactivateDone_Func(false);
}

// The first event after a reset marks the panel as opened; the next one closes it. A clip played
// in between must therefore not raise this event, or the panel would close early.
void UI_Dialogue_Script::OnAniEvent_Func() {
    if (isAniStart) {
        isAniStart = false;
        DeactivateDone_Func(false);
        return;
    }
    isAniStart = true;
}

void UI_Dialogue_Script::DeactivateDone_Func(bool _isInit) {
    descCorData.StopSequence_Func();
    if (!_isInit) {
        HideBtns_Func();
        for (auto& [key, speaker] : speakerMap) {
            if (speaker) speaker->Deactivate_Func();
        }
    }
    // Forgetting the speaker makes the next dialogue begin with the start clip again.
    currentSpeakerClass = nullptr;
    isAniStart = false;
    if (engine::SceneObject* g = groupObj()) g->SetActive(false);
    // Told last, when the group is already inactive, so the manager sees IsActivate() as false.
    // Initialization ends no dialogue and is not reported.
    if (!_isInit) {
        if (DialogueSystem_Manager* m = dialogueSystemClass.Get()) m->OnDeactivateUI_Func();
    }
}

}  // namespace Brindle::FrameWork::Dialogue
