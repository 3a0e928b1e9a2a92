/*
 * Drives a mana orb from its pop-up to its removal. Spawn_Func scales it up, and only when that
 * ends do the leftward drift and the edge watch start. Touching a collecting character pays out
 * mana and plays a short pickup animation, while passing the left edge destroys the orb at once.
 * Both ways go through Deactive_Func, which takes the orb off the enemy manager's list a single
 * time.
 */
#include "game/enemies/ManaShell_Script.h"

#include "game/enemies/EnemySpawn_Manager.h"
#include "game/services/SoundSystem_Manager.h"
#include "game/shared/Character_Script.h"
#include "game/shared/GameContext.h"
#include "platform/core/World.h"
#include "platform/tween/Tweens.h"

using namespace engine;

namespace {
// Mana numbers: a light blue that stays bright inside the numbers' dark outline on grass and road.
constexpr Color kManaPrintColor(0.36f, 0.7f, 1.0f, 1);
}  // namespace

void ManaShell_Script::Spawn_Func() {
    if (CircleCollider2D* c = circleCol.Get()) c->SetEnabled(true);
    if (Transform* group = GameContext::Current().shellGroup.Get()) transform()->SetParent(group, true);
    transform()->SetLocalScale({0, 0, 0});
    // The tween can outlast the orb, so its callback checks a Ref before touching it.
    Ref<ManaShell_Script> self(this);
    Tweens::ScaleTo(transform(), 1.0f, 0.25f).OnComplete([self] {
        ManaShell_Script* orb = self.Get();
        if (!orb) return;
        StartSequence(orb, orb->Watch_Cor());
        if (Rigidbody2D* body = orb->rigid.Get()) body->SetVelocity({-orb->moveSpeed, 0});
    });
}

bool ManaShell_Script::IsCollectable() const { return !isDeactivated_; }

Sequence ManaShell_Script::Watch_Cor() {
    while (true) {
        if (transform()->Position().x <= kLeftEdge) {
            Deactive_Func(true);
            co_return;
        }
        co_await Wait::NextFrame();
    }
}

void ManaShell_Script::OnTriggerEnter2D(Collider2D* other) {
    // A collected orb stays in the world while its animation plays; this test keeps it from paying
    // twice.
    if (!other || isDeactivated_) return;
    SceneObject* o = other->gameObject();
    if (!o->CompareTag("Character")) return;
    auto* collector = o->GetComponent<Character_Script>();
    if (!collector || !collector->CollectsMana()) return;
    GameContext& game = GameContext::Current();
    IParty* party = game.party.Get();
    if (!party) return;
    // Mana is collected before the event is sent, so the event carries the new total.
    float gain = party->CollectMana();
    IFeverGauge* fever = game.fever.Get();
    game.orbCollected.Send({party->Mana(), fever ? fever->FeverPoint() : 0.0f});
    game.print.Send(DamagePrintDef::Number(transform()->Position().XY(), gain, kManaPrintColor));
    if (SoundSystem_Manager* s = SoundSystem_Manager::Instance.Get()) s->PlaySfx_Func(SoundType::Sfx_Getmana);
    Deactive_Func(false);
}

void ManaShell_Script::Deactive_Func(bool _isImmediate) {
    if (CircleCollider2D* c = circleCol.Get()) c->SetEnabled(false);
    // The flag guards only the removal from the list: an orb that reaches the edge during its
    // pickup animation comes here again and is still destroyed.
    if (!isDeactivated_) {
        isDeactivated_ = true;
        if (EnemySpawn_Manager* esm = EnemySpawn_Manager::Instance.Get()) esm->ManaShellRemove_Func(this);
    }
    if (_isImmediate) {
        world().Destroy(gameObject());
        return;
    }
    PickupStep_Func();
}

// Each finished tween raises orbDirectionID and calls this again: step 0 grows to 2.5 in 0.2 s,
// step 1 shrinks to 0 in 0.1 s, step 2 destroys the orb, about 0.3 s in all.
void ManaShell_Script::PickupStep_Func() {
    Ref<ManaShell_Script> self(this);
    auto next = [self] {
        if (ManaShell_Script* orb = self.Get()) {
            orb->orbDirectionID += 1;
            orb->PickupStep_Func();
        }
    };
    switch (orbDirectionID) {
        case 0: Tweens::ScaleTo(transform(), 2.5f, 0.2f).OnComplete(next); break;
        case 1: Tweens::ScaleTo(transform(), 0.0f, 0.1f).OnComplete(next); break;
        default: world().Destroy(gameObject()); break;
    }
}

GAME_SCENE_CHECKED(ManaShell_Script)
BRINDLE_REGISTER(ManaShell_Script)
