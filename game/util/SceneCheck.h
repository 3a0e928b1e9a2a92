#pragma once
// Load-time checks of the game's scene data. Tuning fields start "unset" (a NaN
// float, kUnsetInt, a null reference, sprite or clip); the check walks every
// registered game component of the scene and of the templates its fields
// refer to, and names the first unset or inconsistent field by file, object,
// component and field. The game flow controller runs it before anything
// starts; a failed check is kept for the runner, which ends the run (exit 3).
//
// A component opts in with GAME_SCENE_CHECKED(Type) in its .cpp; an optional
// member `void CheckSceneData_Func(SceneCheck&)` adds its own rules (array
// lengths, fields that may stay empty).
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

inline constexpr float kUnsetFloat = std::numeric_limits<float>::quiet_NaN();
inline constexpr int kUnsetInt = std::numeric_limits<int>::min();

class SceneCheck {
public:
    SceneCheck() = default;

    // Checks every registered component of these trees (and the templates they
    // refer to); returns the problems found, each one line.
    std::vector<std::string> Run(const std::vector<engine::SceneObject*>& roots, const std::string& sceneFile);

    // --- used while one component is checked
    template <class T>
    void Field(std::string_view name, T& value) {
        if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
            if (std::isnan(value)) Missing(name);
        } else if constexpr (std::is_same_v<T, int>) {
            if (value == kUnsetInt) Missing(name);
        } else if constexpr (IsRef<T>::value) {
            if (!value) {
                Missing(name);
            } else {
                Follow(name, value.Get());
            }
        } else if constexpr (IsShared<T>::value) {
            if (!value) Missing(name);
        } else if constexpr (IsVector<T>::value) {
            using E = typename T::value_type;
            if constexpr (IsRef<E>::value || IsShared<E>::value) {
                for (size_t i = 0; i < value.size(); ++i) {
                    std::string n = std::string(name) + "[" + std::to_string(i) + "]";
                    if (!value[i]) {
                        Missing(n);
                    } else if constexpr (IsRef<E>::value) {
                        Follow(n, value[i].Get());
                    }
                }
            }
        }
    }
    template <class F>
    void Method(std::string_view, F) {}

    // A field that may stay unset (for example a shot template of a kind that never shoots).
    void Allow(std::string_view field);
    // A rule of the component's own: fails with `what` on `field` unless ok.
    void Require(bool ok, std::string_view field, const std::string& what);
    // The referenced component must be of (or derive from) the named type.
    void RequireType(const engine::Component* target, std::string_view field, std::string_view typeName);

    using CheckFn = std::function<void(engine::Component&, SceneCheck&)>;
    static bool Register(std::string typeName, CheckFn fn);

    // The failure of the last scene check that found problems, taken once.
    static void SetLoadFailure(std::string text);
    static std::string TakeLoadFailure();

private:
    template <class T>
    struct IsRef : std::false_type {};
    template <class T>
    struct IsRef<engine::Ref<T>> : std::true_type {};
    template <class T>
    struct IsShared : std::false_type {};
    template <class T>
    struct IsShared<std::shared_ptr<T>> : std::true_type {};
    template <class T>
    struct IsVector : std::false_type {};
    template <class T, class A>
    struct IsVector<std::vector<T, A>> : std::true_type {};

    void Missing(std::string_view field);
    template <class T>
    void Follow(std::string_view field, T* target) {
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            FollowObject(field, target);
        } else {
            FollowObject(field, dynamic_cast<engine::Object*>(target));
        }
    }
    void FollowObject(std::string_view field, engine::Object* target);
    void CheckTree(engine::SceneObject& root, const std::string& where);
    void CheckComponent(engine::Component& c, const std::string& where);

    std::vector<std::string> problems_;
    std::vector<std::string> pending_;  // unset fields of the component being checked
    std::set<std::string> allowed_;
    std::set<const engine::SceneObject*> visitedTemplates_;
    std::vector<engine::SceneObject*> templatesToCheck_;
    std::vector<std::string> templateWhere_;
    std::string where_;  // file and object of the component being checked
    std::string component_;
};

namespace scene_check_detail {
template <class T>
concept HasOwnRules = requires(T& t, SceneCheck& c) {
    t.CheckSceneData_Func(c);
};

template <class T>
void Check(engine::Component& c, SceneCheck& s) {
    auto& t = static_cast<T&>(c);
    t.ReflectChain(s);
    if constexpr (HasOwnRules<T>) t.CheckSceneData_Func(s);
}
}  // namespace scene_check_detail

#define GAME_SCENE_CHECKED(Type)                                         \
    namespace {                                                          \
    [[maybe_unused]] const bool gameSceneChecked_##Type =                \
        SceneCheck::Register(#Type, &::scene_check_detail::Check<Type>); \
    }
