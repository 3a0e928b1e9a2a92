#pragma once
// Systems that record their initialization calls, for the start-up tests.
#include <string>
#include <vector>

#include "framework/startup/GameSystem_Manager.h"
#include "platform/core/DataAsset.h"
#include "platform/core/Component.h"

namespace startup_test {

using IInitializer = Brindle::FrameWork::GameSystem_Manager::IInitializer;

// Every Init_Func call of every recording system, as "label:layer".
std::vector<std::string>& Calls();

// What both recording kinds do: record each call under their label.
struct Recording : IInitializer {
    std::string label;
    void Init_Func(int _layer) override { Calls().push_back(label + ":" + std::to_string(_layer)); }
    template <class V>
    void Reflect(V& v) {
        v.Field("label", label);
    }
};

class RecordingSystem : public engine::Component, public Recording {
    BRINDLE_COMPONENT(RecordingSystem, engine::Component)
public:
    template <class V>
    void Reflect(V& v) {
        Recording::Reflect(v);
    }
};

class RecordingAsset : public engine::DataAsset, public Recording {
    BRINDLE_DATA_ASSET(RecordingAsset, engine::DataAsset)
public:
    template <class V>
    void Reflect(V& v) {
        Recording::Reflect(v);
    }
};

// Does not implement IInitializer, which the test of a wrong scene reference relies on.
class LogViewerStandIn : public engine::Component {
    BRINDLE_COMPONENT(LogViewerStandIn, engine::Component)
};

}  // namespace startup_test
