#pragma once
// PlayCounter: counts this launch as one play in the player's saved record and
// shows the count.
//
// Scene fields:
//   "user":  the user system ({"ref": id, "component": "RecordUserSystem_Manager"})
//            whose record declares the whole number "plays"
//   "label": the Text it writes "Plays: N" into (may be empty)
// It counts once, at Start (the user system has read the record by then).
#include "framework/user/RecordUserSystem_Manager.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace game_ident {

class PlayCounter : public engine::Component {
    BRINDLE_COMPONENT(PlayCounter, engine::Component)
public:
    engine::Ref<Brindle::FrameWork::RecordUserSystem_Manager> user;
    engine::Ref<engine::Text> label;

    void Start() override;
    // The plays the record holds (0 without a user system).
    long long Plays() const;

    template <class V>
    void Reflect(V& v) {
        v.Field("user", user);
        v.Field("label", label);
    }
};

}  // namespace game_ident
