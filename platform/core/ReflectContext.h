#pragma once
// The contexts of reading, writing and copying reflected fields, and the
// field-traits template every field type specializes (see Reflection.h).
#include <array>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/ResourcePath.h"

namespace engine {

using Json = nlohmann::json;
class SceneObject;
class Reflectable;
class Component;

// A scene, template or data file that cannot be loaded; the message names the
// file, the object, the component and the field.
class SceneError : public AssetError {
public:
    using AssetError::AssetError;
};

// ---------------------------------------------------------------------------
// Contexts

struct ReadContext {
    std::string file;
    std::string object;     // name path of the object being read
    std::string component;  // type of the component being read
    std::vector<std::string> fieldPath;

    // Resolves {"ref": id}; runs after every object of the file exists.
    struct Fixup {
        int64_t id;
        std::string componentType;
        std::string where;
        std::function<bool(Object*)> assign;  // false: the target has no fitting type
        std::string fieldType;                // the referenced type, readable
    };
    std::vector<Fixup> fixups;
    // Checks that need the whole file (they run after the references are
    // resolved); each returns what is wrong, or an empty text.
    struct Check {
        std::string where;
        std::function<std::string()> problem;
    };
    std::vector<Check> checks;
    // Resolve {"template": path} and {"asset": path}; set by the loader.
    std::function<Object*(const std::string&)> resolveTemplate;
    std::function<Object*(const std::string&)> resolveAsset;

    std::string Where() const;
    [[noreturn]] void Fail(const std::string& what) const;
    // Runs the checks; throws SceneError for the first that fails.
    void RunChecks();
};

struct WriteContext {
    // Object -> id in the dump; unknown objects get their instance id.
    std::unordered_map<const Object*, int64_t> ids;
    int64_t IdOf(const Object* o) const;
};

struct RemapContext {
    // Original -> copy, for objects, transforms and components of a copied tree.
    std::unordered_map<const Object*, Object*> map;
    Object* Find(const Object* o) const {
        auto it = map.find(o);
        return it == map.end() ? nullptr : it->second;
    }
};

template <class T, class Enable = void>
struct FieldTraits;

namespace detail {
template <class T>
concept HasRemap = requires(T& v, const RemapContext& c) {
    FieldTraits<T>::Remap(v, c);
};

template <class T>
void RemapField(T& v, const RemapContext& c) {
    if constexpr (HasRemap<T>) FieldTraits<T>::Remap(v, c);
}

// Finds, on a scene object (or an asset), the first part that is a T.
Object* FindPart(Object* target, std::string_view componentType, const std::function<bool(Object*)>& isT);
// "Brindle::FrameWork::GameSystem_Manager::IInitializer" for its type_info.
std::string ReadableTypeName(const std::type_info& type);
// Why FindPart found nothing: "has no component 'X'", or "has component 'X',
// but it is not a <fieldType>".
std::string MissingPartText(Object* target, std::string_view componentType, std::string_view fieldType);
std::string TypeNameOf(const Object* o);
std::string AssetPathOf(const Object* o);
}  // namespace detail

}  // namespace engine
