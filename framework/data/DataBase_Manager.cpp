/*
 * Finds the shared data manager and its groups of settings, loading either from its asset when it
 * is asked for and not yet there. Instance supplies the manager, and the group getters go through
 * GetTemplate_Func to a loader that fills the matching field; a field already set is returned as
 * it is. Init_Func with layer 0 installs the object as the shared one, loads and initialises the
 * groups and then runs the project's own step.
 */
#include "framework/data/DataBase_Manager.h"

#include <exception>

#include "platform/core/ResourcePath.h"
#include "platform/core/World.h"
#include "platform/runtime/Log.h"

namespace Brindle::FrameWork {

namespace {
// The asset at `path` of the current world, or null when there is no such file.
// A file that exists but cannot be read is logged with the loader's message.
engine::Reflectable* TryLoadAsset(std::string_view path) {
    engine::World* world = engine::World::TryCurrent();
    if (!world) return nullptr;
    // A missing file gives null without a log entry, while an exception from the loader is logged
    // and also ends as null, so callers have one case to test.
    try {
        if (engine::ResourcePath::TryFind(path, {".json"}).empty()) return nullptr;
        return world->LoadDataAsset(std::string(path));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("DataBase_Manager: cannot load '") + std::string(path) + "': " + e.what());
        return nullptr;
    }
}
}  // namespace

DataBase_Manager* DataBase_Manager::Instance() {
    if (!instance) instance = dynamic_cast<DataBase_Manager*>(TryLoadAsset(Str));
    return instance.Get();
}

const std::array<std::string_view, 5>& DataBase_Manager::GetDataGroupTypeStrArr() {
    static const std::array<std::string_view, 5> names{"Define", "Localize", "UI", "Sound", "Log"};
    return names;
}

void DataBase_Manager::DataError_Func(std::string_view, std::string_view) {}

Define_C* DataBase_Manager::GetDefine_C() { return static_cast<Define_C*>(GetTemplate_Func(TemplateType::Define)); }
UI_C* DataBase_Manager::GetUi_C() { return static_cast<UI_C*>(GetTemplate_Func(TemplateType::UI)); }
Sound_C* DataBase_Manager::GetSound_C() { return static_cast<Sound_C*>(GetTemplate_Func(TemplateType::Sound)); }
Log_C* DataBase_Manager::GetLog_C() { return static_cast<Log_C*>(GetTemplate_Func(TemplateType::Log)); }

// An asset of another type fails the cast and leaves the field empty, so the next call tries the
// load again.
template <class T>
T* DataBase_Manager::LoadTemplate_Func(engine::Ref<T>& field, std::string_view path) {
    if (field) return field.Get();
    T* loaded = dynamic_cast<T*>(TryLoadAsset(path));
    field = loaded;
    if (loaded) engine::Log::Info("DB Template 로드 : " + loaded->AssetPath());
    return loaded;
}

DataGroupTemplate* DataBase_Manager::GetTemplate_Func(TemplateType _type) {
    switch (_type) {
        case TemplateType::Define: return LoadTemplate_Func(define_C, Define_C::Str);
        case TemplateType::UI: return LoadTemplate_Func(ui_C, UI_C::Str);
        case TemplateType::Sound: return LoadTemplate_Func(sound_C, Sound_C::Str);
        case TemplateType::Log: return LoadTemplate_Func(log_C, Log_C::Str);
        case TemplateType::None: break;
    }
    return nullptr;
}

void DataBase_Manager::Init_Func(int _layer) {
    if (_layer != 0) return;
    // Set before the groups are initialised, so that their code can already reach this manager
    // through Instance.
    instance = this;
    for (TemplateType type : {TemplateType::Define, TemplateType::UI, TemplateType::Sound, TemplateType::Log}) {
        if (DataGroupTemplate* group = GetTemplate_Func(type)) group->Init_Func();
    }
    Init_Project_Func();
}

bool DataBase_Manager::IsLogType_Func(Debug_C::PrintLogType _type) {
    const auto wanted = static_cast<int32_t>(_type);
    // All wanted bits must be set: with 2 enabled a request for 6 fails, and a request for 0
    // always passes.
    return (static_cast<int32_t>(GetPrintLogType()) & wanted) == wanted;
}

}  // namespace Brindle::FrameWork
