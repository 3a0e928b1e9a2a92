#pragma once
// Kept for a third hero; it has no behaviour.
#include "platform/core/Component.h"

class Archer_Script : public engine::Component {
    BRINDLE_COMPONENT(Archer_Script, engine::Component)
};
