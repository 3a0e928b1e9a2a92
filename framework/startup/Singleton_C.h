#pragma once
// The generic singleton base of components: the one instance of T, found in the
// loaded scenes or created on first use, kept across scene loads. `instance` is a
// weak handle, so it reads empty once its component is gone.
#include <string>
#include <typeinfo>

#include "platform/core/World.h"
#include "platform/runtime/Log.h"
#include "platform/sequence/Sequence.h"

namespace Brindle {

namespace detail {
// "Brindle::Sequence_C::SequenceRunner_C" for a type.
std::string FullTypeName(const std::type_info& type);
}  // namespace detail

template <class T>
class Singleton_C : public engine::Component {
public:
    inline static engine::Ref<T> instance;

    // An instance that belongs to another world than the running one (a test's
    // earlier world, say) counts as empty.
    static T* Instance() { return Instance(true); }
    // _isWarnWhenCreated false: for a singleton whose own code initializes it
    // as it is made (the framework's services), creating it is no misuse and
    // is not warned about.
    static T* Instance(bool _isWarnWhenCreated) {
        if (!instance || &instance->world() != engine::World::TryCurrent())
            Generate_Func(engine::World::Current().template FindObjectOfType<T>(), _isWarnWhenCreated);
        return instance.Get();
    }

    static void Generate_Func() { Generate_Func(engine::World::Current().template FindObjectOfType<T>()); }

    static void Generate_Func(T* _existenceComonent, bool _isWarnWhenCreated = true) {
        engine::SceneObject* target = nullptr;
        if (_existenceComonent) {
            instance = _existenceComonent;
            target = _existenceComonent->gameObject();
        } else {
            const std::string typeName = detail::FullTypeName(typeid(T));
            if (_isWarnWhenCreated)
                engine::Log::Warning(
                    "싱글턴 객체를 동적 생성하였습니다. 따라서 Data Initialize를 고려해주시기 바랍니다. - " + typeName);
            target = engine::World::Current().CreateObject("(Singleton)" + typeName);
            instance = target->AddComponent<T>();
        }
        target->world().DontDestroyOnLoad(target);
    }
};

template <class T>
class Singleton_Func_Mono_DontDestroy : public Singleton_C<T> {
public:
    virtual void Init_Func() = 0;
};

template <class T>
class Singleton_Cor_Mono_DontDestroy : public Singleton_C<T> {
public:
    virtual engine::Sequence Init_Cor() = 0;
};

}  // namespace Brindle
