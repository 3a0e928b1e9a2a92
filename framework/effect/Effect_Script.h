#pragma once
// A pooled visual effect made of playable elements. Taken from the framework
// pool by its effect key, placed at a point, on a node or on a character's
// bone, optionally following the target's position, rotation and facing, with
// an optional sound. The kinds differ in how they end: after a time, when
// every element has finished, or only when a caller ends them.
#include <string>
#include <vector>

#include "framework/data/BgmType.h"
#include "framework/effect/EffectKey.h"
#include "framework/effect/Effect_Element_Script.h"
#include "framework/effect/Effect_SetPos_Script.h"
#include "framework/pooling/IKeyedPooler.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/sequence/Sequence.h"

namespace Brindle::Effect {

class Effect_Script : public engine::Component, public PoolingSystem::IKeyedPooler {
    BRINDLE_COMPONENT(Effect_Script, engine::Component)
public:
    enum class EffectActivateType { None = 0, Timer = 1, OneShot = 2, WaitCall = 3 };
    enum class FollowType { None = 0, Pos = 1, Rot = 2, Dir = 3 };
    enum class TargetType { None = 0, Bone = 1, Transform = 2 };
    enum class BoneType { None = 0 };

    // A character an effect can sit on.
    class ITargetByEffect {
    public:
        virtual ~ITargetByEffect() = default;
        virtual engine::Vector2 GetBonePos_Func(BoneType _boneType) = 0;
        virtual engine::Vector2 GetPos_Func() = 0;
        virtual engine::Quaternion GetBoneRot_Func(BoneType _boneType) = 0;
        // True when the character faces +x.
        virtual bool GetLookDir_Func() = 0;
    };

    EffectKey effectType;
    engine::Ref<Effect_SetPos_Script> setPosClass;
    std::vector<engine::Ref<Effect_Element_Script>> elementClassArr;
    BoneType boneType = BoneType::None;
    engine::Vector2 offsetPos{};
    bool isFollowPos = false;
    bool isFollowRot = false;
    bool isFollowLookDir = false;
    // The pool's re-parenting flag when the effect returns.
    bool isPoolDespawn_NotSetParent = false;
    FrameWork::SfxType sfxType;
    engine::Ref<ITargetByEffect> iTarget;
    engine::Ref<engine::Transform> targetTrf;

    // The running world's activations, in order; an effect activated twice is
    // listed twice. Each world has its own list, which goes with it.
    static std::vector<engine::Ref<Effect_Script>>& EffectClassList();

    ~Effect_Script() override = 0;

    EffectKey EffectType() const { return effectType; }
    std::string GetPoolingKey() const override { return effectType.ToString_Func(); }
    BoneType GetSpawnBoneType() const { return boneType; }
    virtual EffectActivateType GetEffectActivateType() const = 0;

    // Takes an effect from the pool under the key (no parent, scale 1) and,
    // when isActive, activates it on the target. Null, with an error line
    // naming the key, when there is no pool or no pooling system.
    static Effect_Script* Activate_Func(EffectKey _key, ITargetByEffect* _target, bool _isActive = true);
    static Effect_Script* Activate_Func(EffectKey _key, engine::Transform* _target, bool _isActive = true);
    static Effect_Script* Activate_Func(EffectKey _key, engine::Vector2 _pos, bool _isActive = true);
    static Effect_Script* Activate_Func(const std::string& _effectKeyStr, engine::Transform* _target,
                                        bool _isActive = true);
    // Ends every listed effect (returning it to its pool) and empties the list.
    static void DeactivateAll_Func();

    void Activate_Func(ITargetByEffect* _target);
    void Activate_Func(engine::Transform* _target);
    void Activate_Func(engine::Vector2 _pos);
    // Hides the elements and forgets the target; unless isInit, returns the
    // effect to its pool (and with isOutList takes it off the list); hides it.
    virtual void Deactivate_Func(bool _isInit, bool _isOutList);
    float GetPosY_Func() const;
    // Only while shown: each element gets layer + its offset.
    void SetSortingOrder_Func(int _layer);

    void InitializedByPoolingSystem() override { Init_Func(); }

    template <class V>
    void Reflect(V& v) {
        v.Field("effectType", effectType);
        v.Field("setPosClass", setPosClass);
        v.Field("elementClassArr", elementClassArr);
        v.Field("boneType", boneType);
        v.Field("offsetPos", offsetPos);
        v.Field("isFollowPos", isFollowPos);
        v.Field("isFollowRot", isFollowRot);
        v.Field("isFollowLookDir", isFollowLookDir);
        v.Field("isPoolDespawn_NotSetParent", isPoolDespawn_NotSetParent);
        v.Field("sfxType", sfxType);
    }

protected:
    virtual void Init_Func();
    virtual void ActivateDone_Func();
    virtual void ElementPlayDone_Func(Effect_Element_Script*) {}

private:
    void SetFollow_Func(TargetType _targetType);
    void SetPos_Func(TargetType _targetType);
    void SetRot_Func(TargetType _targetType);
    void SetDir_Func(TargetType _targetType);
    bool HasTarget_Func(TargetType _targetType) const;
    engine::Sequence Follow_Cor(TargetType _targetType, FollowType _followType);
};

}  // namespace Brindle::Effect
