/*
 * Supplies components and a data asset whose reflected members cover plain values, references, a
 * list of references and callable methods. Reflect hands each of these to a visitor by name, and
 * the methods leave a record that a test can read afterwards.
 */
#pragma once
// Small components for the core tests.
#include <string>
#include <vector>

#include "platform/core/World.h"

namespace coretest {

using namespace engine;

// Points at other objects; the references a copy must remap.
class Linker : public Component {
    BRINDLE_COMPONENT(Linker, Component)
public:
    int value = 0;
    std::string label;
    Ref<Linker> peer;
    Ref<SceneObject> outside;
    Ref<Transform> childTransform;
    std::vector<Ref<Linker>> list;
    Color tint;
    Vector3 offset;

    // The call record is not passed to Reflect, so a visitor does not see it.
    int calls = 0;
    std::string lastArg;
    void Ping_Func() {
        ++calls;
        lastArg = "none";
    }
    void Say_Func(std::string s) {
        ++calls;
        lastArg = s;
    }
    void Count_Func(int i) {
        ++calls;
        lastArg = std::to_string(i);
    }
    void Scale_Func(float f) {
        ++calls;
        // std::to_string writes six decimals, so 0.5 is recorded as 0.500000.
        lastArg = std::to_string(f);
    }
    void Flag_Func(bool b) {
        ++calls;
        lastArg = b ? "true" : "false";
    }
    void Take_Func(Linker* l) {
        ++calls;
        // A null argument is accepted and recorded as the word null.
        lastArg = l ? l->label : "null";
    }

    template <class V>
    void Reflect(V& v) {
        v.Field("value", value);
        v.Field("label", label);
        v.Field("peer", peer);
        v.Field("outside", outside);
        v.Field("childTransform", childTransform);
        v.Field("list", list);
        v.Field("tint", tint);
        v.Field("offset", offset);
        v.Method("Ping_Func", &Linker::Ping_Func);
        v.Method("Say_Func", &Linker::Say_Func);
        v.Method("Count_Func", &Linker::Count_Func);
        v.Method("Scale_Func", &Linker::Scale_Func);
        v.Method("Flag_Func", &Linker::Flag_Func);
        v.Method("Take_Func", &Linker::Take_Func);
    }
};

// A derived class: base fields first, its own after.
class SpecialLinker : public Linker {
    BRINDLE_COMPONENT(SpecialLinker, Linker)
public:
    float power = 1.5f;
    template <class V>
    void Reflect(V& v) {
        // Lists just the added field; the inherited ones are listed by Linker's own Reflect.
        v.Field("power", power);
    }
};

// A data asset naming another: the links a cycle guard must follow.
class Chain : public DataAsset {
    BRINDLE_DATA_ASSET(Chain, DataAsset)
public:
    Ref<Chain> next;
    template <class V>
    void Reflect(V& v) {
        // Reflecting the link lets a visitor follow it, and assets can be joined into a ring
        // through it.
        v.Field("next", next);
    }
};

}  // namespace coretest
