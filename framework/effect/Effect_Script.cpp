/*
 * Spawns effects from the pool, starts their elements and sound, and places them at a point or on
 * a target, once or frame by frame. The static Activate_Func overloads fetch an effect by its pool
 * key and pass it to the member overloads, which run ActivateDone_Func, store the target and call
 * SetFollow_Func. Running effects are kept in a list per world, which DeactivateAll_Func empties.
 * Deactivate_Func hides the elements, forgets the target, which also ends the follow sequences,
 * and returns the effect to the pool.
 */
#include "framework/effect/Effect_Script.h"

#include <algorithm>

#include "framework/pooling/PoolingSystem_Manager.h"
#include "framework/sound/SoundSystem_Manager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/core/WorldSystem.h"
#include "platform/runtime/Log.h"

namespace Brindle::Effect {

Effect_Script::~Effect_Script() = default;

namespace {
// The activations of one world; an effect destroyed leaves the list.
struct EffectList : engine::WorldSystem {
    explicit EffectList(engine::World&) {}
    void OnComponentDestroyed(engine::Component& c) override {
        if (!dynamic_cast<Effect_Script*>(&c)) return;
        // Drops the destroyed effect and, in the same pass, references that have already become
        // empty.
        std::erase_if(list, [&c](const engine::Ref<Effect_Script>& e) { return e.Get() == &c || !e; });
    }
    std::vector<engine::Ref<Effect_Script>> list;
};

std::vector<engine::Ref<Effect_Script>>& ListOf(engine::World& _world) { return _world.GetSystem<EffectList>().list; }

// Gives null when there is no pooling system, when the pool hands out nothing, or when its
// component is not an effect. The first and last cases are logged here.
Effect_Script* SpawnEffect(const std::string& _poolKey) {
    FrameWork::PoolingSystem_Manager* pool = FrameWork::PoolingSystem_Manager::Instance.Get();
    if (!pool) {
        engine::Log::Error("Effect_Script.Activate_Func: no pooling system for the effect '" + _poolKey + "'");
        return nullptr;
    }
    engine::Component* c = pool->Spawn_Func(_poolKey, nullptr, 1);
    auto* effect = dynamic_cast<Effect_Script*>(c);
    if (c && !effect) {
        engine::Log::Error("Effect_Script.Activate_Func: the pool '" + _poolKey + "' holds " + c->DebugName() +
                           ", not an effect");
    }
    return effect;
}
}  // namespace

// Key 7 is looked up in the pool as "EffectKey7". With _isActive false the effect comes back
// spawned but not started, and the caller has to activate it; the result may be null.
Effect_Script* Effect_Script::Activate_Func(EffectKey _key, ITargetByEffect* _target, bool _isActive) {
    Effect_Script* e = SpawnEffect(_key.ToString_Func());
    if (e && _isActive) e->Activate_Func(_target);
    return e;
}

Effect_Script* Effect_Script::Activate_Func(EffectKey _key, engine::Transform* _target, bool _isActive) {
    return Activate_Func(_key.ToString_Func(), _target, _isActive);
}

Effect_Script* Effect_Script::Activate_Func(EffectKey _key, engine::Vector2 _pos, bool _isActive) {
    Effect_Script* e = SpawnEffect(_key.ToString_Func());
    if (e && _isActive) e->Activate_Func(_pos);
    return e;
}

Effect_Script* Effect_Script::Activate_Func(const std::string& _effectKeyStr, engine::Transform* _target,
                                            bool _isActive) {
    Effect_Script* e = SpawnEffect(_effectKeyStr);
    if (e && _isActive) e->Activate_Func(_target);
    return e;
}

std::vector<engine::Ref<Effect_Script>>& Effect_Script::EffectClassList() { return ListOf(engine::World::Current()); }

void Effect_Script::DeactivateAll_Func() {
    engine::World* world = engine::World::TryCurrent();
    if (!world) return;
    std::vector<engine::Ref<Effect_Script>>& current = ListOf(*world);
    // The list is moved out first, so that effects started or destroyed during the loop change the
    // world's list and not the one being walked. For the same reason each effect is told not to
    // remove itself.
    std::vector<engine::Ref<Effect_Script>> list = std::move(current);
    current.clear();
    for (auto& e : list) {
        if (e) e->Deactivate_Func(false, false);
    }
    current.clear();
}

void Effect_Script::Init_Func() {
    for (auto& element : elementClassArr) {
        if (!element) continue;
        // The element keeps this callback, so it captures a reference that can be tested in case
        // the effect is gone by then.
        engine::Ref<Effect_Script> self = this;
        element->Init_Func([self](Effect_Element_Script* done) {
            if (self) self->ElementPlayDone_Func(done);
        });
    }
    // With _isInit set, neither the pool nor the list is touched, so the second argument has no
    // effect here.
    Deactivate_Func(true, true);
}

void Effect_Script::ActivateDone_Func() {
    gameObject()->SetActive(true);
    for (auto& element : elementClassArr) {
        if (element) element->Activate_Func();
    }
    if (sfxType.ID != FrameWork::SfxType::None) {
        if (FrameWork::SoundSystem_Manager* sound = FrameWork::SoundSystem_Manager::Instance.Get()) {
            sound->PlaySfx_Func(sfxType);
        }
    }
    ListOf(world()).emplace_back(this);
}

void Effect_Script::Activate_Func(ITargetByEffect* _target) {
    ActivateDone_Func();
    // The target has to be stored before SetFollow_Func, which reads it at once or starts
    // sequences that end when they find none.
    iTarget = engine::Ref<ITargetByEffect>::Cast(_target);
    SetFollow_Func(TargetType::Bone);
}

void Effect_Script::Activate_Func(engine::Transform* _target) {
    ActivateDone_Func();
    targetTrf = _target;
    SetFollow_Func(TargetType::Transform);
}

void Effect_Script::Activate_Func(engine::Vector2 _pos) {
    ActivateDone_Func();
    // The given point serves as both position and layer position, and offsetPos is not added,
    // unlike in SetPos_Func.
    if (Effect_SetPos_Script* placer = setPosClass.Get()) placer->SetPos_Func(_pos, _pos);
    SetRot_Func(TargetType::None);
    SetDir_Func(TargetType::None);
}

// Position, rotation and direction are followed by separate sequences. What is not followed is set
// once: the position still comes from the target, while rotation and direction go back to their
// neutral values. A null target with isFollowPos set leaves the position untouched, as the
// sequence ends before its first step.
void Effect_Script::SetFollow_Func(TargetType _targetType) {
    if (isFollowPos) {
        engine::StartSequence(this, Follow_Cor(_targetType, FollowType::Pos));
    } else {
        SetPos_Func(_targetType);
    }
    if (isFollowRot) {
        engine::StartSequence(this, Follow_Cor(_targetType, FollowType::Rot));
    } else {
        SetRot_Func(TargetType::None);
    }
    if (isFollowLookDir) {
        engine::StartSequence(this, Follow_Cor(_targetType, FollowType::Dir));
    } else {
        SetDir_Func(TargetType::None);
    }
}

bool Effect_Script::HasTarget_Func(TargetType _targetType) const {
    switch (_targetType) {
        case TargetType::Bone: return static_cast<bool>(iTarget);
        case TargetType::Transform: return static_cast<bool>(targetTrf);
        case TargetType::None: break;
    }
    return false;
}

engine::Sequence Effect_Script::Follow_Cor(TargetType _targetType, FollowType _followType) {
    // Ends at the first frame the target is gone (forgotten or destroyed).
    while (HasTarget_Func(_targetType)) {
        switch (_followType) {
            case FollowType::Pos: SetPos_Func(_targetType); break;
            case FollowType::Rot: SetRot_Func(_targetType); break;
            case FollowType::Dir: SetDir_Func(_targetType); break;
            case FollowType::None: co_return;
        }
        // The wait comes after the update, so the effect is placed in the sequence's first step
        // and not a frame later.
        co_await engine::Wait::NextFrame();
    }
}

void Effect_Script::SetPos_Func(TargetType _targetType) {
    // Without a target both stay zero and the effect lands at offsetPos. For a bone at (2, 3), a
    // target at (2, 0) and an offset of (0, 1), the placer receives (2, 4) and the layer position
    // (2, 0): the offset does not shift the layer position.
    engine::Vector2 pos{}, layerPos{};
    if (_targetType == TargetType::Transform && targetTrf) {
        const engine::Vector3 p = targetTrf->Position();
        pos = layerPos = {p.x, p.y};
    } else if (_targetType == TargetType::Bone && iTarget) {
        pos = iTarget->GetBonePos_Func(boneType);
        layerPos = iTarget->GetPos_Func();
    }
    if (Effect_SetPos_Script* placer = setPosClass.Get()) placer->SetPos_Func(pos + offsetPos, layerPos);
}

void Effect_Script::SetRot_Func(TargetType _targetType) {
    engine::Quaternion rot = engine::Quaternion::Identity();
    if (_targetType == TargetType::Transform && targetTrf) {
        rot = targetTrf->Rotation();
    } else if (_targetType == TargetType::Bone && iTarget) {
        rot = iTarget->GetBoneRot_Func(boneType);
    }
    // Written even without a target, so a pooled effect does not keep the rotation of its previous
    // use.
    transform()->SetRotation(rot);
}

void Effect_Script::SetDir_Func(TargetType _targetType) {
    float sign = 1;
    if (_targetType == TargetType::Transform && targetTrf) {
        // Just the sign of the target's scale counts: 2.5 gives 1, while -2.5 and 0 give -1.
        sign = targetTrf->LocalScale().x > 0 ? 1.0f : -1.0f;
    } else if (_targetType == TargetType::Bone && iTarget) {
        sign = iTarget->GetLookDir_Func() ? 1.0f : -1.0f;
    }
    engine::Vector3 s = transform()->LocalScale();
    // Replaces the x scale and does not multiply it, so repeated calls cannot flip the effect back
    // and forth; y and z are kept.
    s.x = sign;
    transform()->SetLocalScale(s);
}

void Effect_Script::Deactivate_Func(bool _isInit, bool _isOutList) {
    for (auto& element : elementClassArr) {
        if (element) element->Deactivate_Func();
    }
    // The follow sequences test these references before each step, so clearing them stops the
    // following.
    iTarget.Reset();
    targetTrf.Reset();
    if (!_isInit) {
        if (FrameWork::PoolingSystem_Manager* pool = FrameWork::PoolingSystem_Manager::Instance.Get()) {
            pool->Despawn_Func(GetPoolingKey(), this, isPoolDespawn_NotSetParent);
        }
        // DeactivateAll_Func passes false here because it has already taken the list over.
        if (_isOutList) {
            std::vector<engine::Ref<Effect_Script>>& list = ListOf(world());
            auto it = std::find_if(list.begin(), list.end(),
                                   [this](const engine::Ref<Effect_Script>& e) { return e.Get() == this; });
            if (it != list.end()) list.erase(it);
        }
    }
    gameObject()->SetActive(false);
}

float Effect_Script::GetPosY_Func() const { return transform()->Position().y; }

void Effect_Script::SetSortingOrder_Func(int _layer) {
    // An inactive effect ignores the call, so the order has to be set after activation.
    if (!gameObject()->ActiveInHierarchy()) return;
    for (auto& element : elementClassArr) {
        // Offsets layer the elements within one effect: for _layer 100, an element with offset 1
        // gets 101 and one with offset 3 gets 103.
        if (element) element->SetSortingOrderElem_Func(_layer + element->sortingLayerOffset);
    }
}

}  // namespace Brindle::Effect
