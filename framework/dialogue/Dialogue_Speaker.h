#pragma once
// A speaker figure of the dialogue panel; a project supplies the concrete one.
#include <string>

#include "platform/core/SceneObject.h"

namespace Brindle::FrameWork::Dialogue {

enum class SpeakerAniType { None = 0, Idle = 1 };

class Dialogue_Speaker : public engine::Component {
    BRINDLE_COMPONENT(Dialogue_Speaker, engine::Component)
public:
    ~Dialogue_Speaker() override = 0;
    // Shows the figure; the trigger is the line's animation trigger.
    virtual void Activate_Func(const std::string& _speakerAniTrigger);
    virtual void Deactivate_Func();
};

}  // namespace Brindle::FrameWork::Dialogue
