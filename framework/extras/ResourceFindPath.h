#pragma once
// A table of asset paths keyed by a path type, with loading helpers: data
// assets by resources path, and object templates copied into the scene.
#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/ResourcePath.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/runtime/Log.h"

namespace Brindle::Extras {

template <class PathType>
class ResourceFindPath {
public:
    std::map<PathType, std::string> pathDic;

    virtual ~ResourceFindPath() = default;
    virtual void Init_Func() { pathDic.clear(); }

    // Kept unless the type already has a path.
    void SetPath_Func(PathType _type, const std::string& _path) { pathDic.try_emplace(_type, _path); }
    std::optional<std::string> GetPath_Func(PathType _type) const {
        auto it = pathDic.find(_type);
        if (it == pathDic.end()) return std::nullopt;
        return it->second;
    }

    // The data asset of type T at the type's path (or at a path); null when nothing loads.
    template <class T>
    T* GetResource_Func(PathType _type, bool _isDebug) {
        std::optional<std::string> path = GetPath_Func(_type);
        if (!path) {
            if (_isDebug) LogFailure("(no path for this type)");
            return nullptr;
        }
        return GetResource_Func<T>(*path, _isDebug);
    }
    template <class T>
    T* GetResource_Func(const std::string& _path, bool _isDebug) {
        T* found = nullptr;
        try {
            if (!engine::ResourcePath::TryFind(_path, {".json"}).empty()) {
                found = engine::World::Current().LoadDataAsset<T>(_path);
            }
        } catch (const std::exception& e) {
            if (_isDebug) engine::Log::Error(std::string("ResourceFindPath: ") + e.what());
        }
        if (!found && _isDebug) LogFailure(_path);
        return found;
    }

    // Every data asset of type T in the folder at the type's path (or at a path).
    template <class T>
    std::vector<T*> GetResourceAll_Func(PathType _type, bool _isDebug) {
        std::optional<std::string> path = GetPath_Func(_type);
        if (!path) {
            if (_isDebug) LogFailure("(no path for this type)");
            return {};
        }
        return GetResourceAll_Func<T>(*path, _isDebug);
    }
    template <class T>
    std::vector<T*> GetResourceAll_Func(const std::string& _path, bool _isDebug) {
        std::vector<T*> out;
        const std::filesystem::path folder = engine::ResourcePath::Root() / _path;
        std::error_code ec;
        if (!std::filesystem::is_directory(folder, ec)) {
            if (_isDebug) LogFailure(_path);
            return out;
        }
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
            if (entry.path().extension() == ".json") files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        for (const auto& f : files) {
            try {
                if (T* asset = engine::World::Current().LoadDataAsset<T>(_path + "/" + f.stem().string()))
                    out.push_back(asset);
            } catch (const std::exception& e) {
                if (_isDebug) engine::Log::Error(std::string("ResourceFindPath: ") + e.what());
            }
        }
        return out;
    }

    // A copy, in the scene, of the object template at the type's path; its component of type C.
    template <class C>
    C* GetComponentByInstantiateObj_Func(PathType _type) {
        std::optional<std::string> path = GetPath_Func(_type);
        engine::SceneObject* prototype = nullptr;
        try {
            if (path) prototype = engine::World::Current().LoadTemplate(*path);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("ResourceFindPath: ") + e.what());
        }
        if (!prototype) {
            LogFailure(path ? *path : "(no path for this type)");
            return nullptr;
        }
        engine::SceneObject* copy = engine::World::Current().Instantiate(*prototype);
        return copy ? copy->GetComponent<C>() : nullptr;
    }

private:
    static void LogFailure(const std::string& path) {
        engine::Log::Error("Bug : 데이터 로드 실패");
        engine::Log::Error("Path : " + path);
    }
};

}  // namespace Brindle::Extras
