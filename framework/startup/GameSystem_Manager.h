#pragma once
// The framework start-up component: prepares the process (frame rate, clock),
// then initializes every listed system in three passes, layers 0, 1 and 2, and
// removes the in-game log viewer.
//
// A start-up kept from an earlier scene load (isDontDestroy) is removed when a
// new one starts: a reloaded scene leaves one start-up object.
//
// Layer 0: a system registers its static Instance and builds its own
// containers, touching no other system. Layer 1: it reads what others prepared
// in layer 0. Layer 2: it connects to other systems (events, settings).
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Brindle::FrameWork {

// Not registered by name: the game's own start-up subclass carries the type
// name "GameSystem_Manager" in scene files; GameSystem_Manager2 is the plain one.
class GameSystem_Manager : public engine::Component {
    BRINDLE_COMPONENT(GameSystem_Manager, engine::Component)
public:
    // Implemented by every framework system (a scene component or a data asset).
    class IInitializer {
    public:
        virtual ~IInitializer() = default;
        virtual void Init_Func(int _layer) = 0;
    };

    struct InitializeData {
        engine::Ref<IInitializer> iInitializer;  // may be empty: skipped
        std::string typeNameStr;                 // display label only

        const std::string& GetTypeNameStr() const { return typeNameStr; }

        template <class V>
        void Reflect(V& v) {
            v.Field("iInitializer", iInitializer);
            v.Field("typeNameStr", typeNameStr);
        }
    };

    static constexpr int kLayerCount = 3;

    std::vector<InitializeData> iInitDataArr;
    engine::Ref<engine::Component> logViewerClass;  // the log viewer placed in the scene
    bool isAutoInit = true;
    bool isDontDestroy = true;

    void Awake() override;

    template <class V>
    void Reflect(V& v) {
        v.Field("iInitDataArr", iInitDataArr);
        v.Field("logViewerClass", logViewerClass);
        v.Field("isAutoInit", isAutoInit);
        v.Field("isDontDestroy", isDontDestroy);
    }

protected:
    // Runs the start-up. Subclasses override it and call the base first.
    virtual void Init_Func();
};

}  // namespace Brindle::FrameWork
