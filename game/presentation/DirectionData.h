#pragma once
// One entry of a stage direction: a text printed at a scene node with its
// colour and timings, then a wait before the next entry.
#include <string>
#include <vector>

#include "game/util/SceneCheck.h"
#include "platform/core/SceneObject.h"

struct DirectionData {
    engine::Ref<engine::Transform> printPos;
    // A key of the localization table; its text is what prints.
    std::string content;
    engine::Color color = engine::Color::White();
    float punchTime = kUnsetFloat;
    float printSize = kUnsetFloat;
    float printTime = kUnsetFloat;
    float clearTime = kUnsetFloat;
    // punchTime, printSize, printTime, clearTime: built by Init_Func; a slot <= 0
    // makes the printer use its own default.
    std::vector<float> directionValueArr;
    float delayNextTime = kUnsetFloat;

    // Builds directionValueArr and takes the content's text in the player's language.
    void Init_Func();
    // Scene rules of the entry, its fields named under _field; _withText: the
    // entry prints its own text at its own node (the start prompt's does not).
    void CheckSceneData_Func(SceneCheck& _check, const std::string& _field, bool _withText);
    const std::string& Text() const { return text_; }

    template <class V>
    void Reflect(V& v) {
        v.Field("printPos", printPos);
        v.Field("content", content);
        v.Field("color", color);
        v.Field("punchTime", punchTime);
        v.Field("printSize", printSize);
        v.Field("printTime", printTime);
        v.Field("clearTime", clearTime);
        v.Field("delayNextTime", delayNextTime);
    }

private:
    std::string text_;
};
