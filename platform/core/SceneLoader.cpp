/*
 * Turns a parsed scene or template document into objects in two passes. BuildObject first creates
 * the tree recursively and reads every field, then ResolveFixups connects the references by id,
 * which may name objects that come later in the file. Both passes run inside Build, which holds
 * the lifecycle and discards the built roots if anything throws. ctx_ carries the current object
 * path and component for error messages, and ids_ and roots_ are never reset, so one loader serves
 * one document.
 */
#include "platform/core/SceneLoader.h"

#include <algorithm>

#include "platform/core/JsonText.h"
#include "platform/runtime/Log.h"

namespace engine {
namespace {
// BuildObject refuses any member not listed here, so a misspelled key fails instead of being
// ignored. A new member needs an entry here as well as the code that reads it.
const std::initializer_list<std::string_view> kObjectKeys = {"id",   "name",      "active",     "tag",     "layer",
                                                             "rect", "transform", "components", "children"};
// One of these under "transform" is enough to give the object a RectTransform, even when "rect" is
// missing or false.
const char* kRectFields[] = {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta"};
}  // namespace

SceneLoader::SceneLoader(World& world, std::filesystem::path file, int sceneId)
    : world_(world), file_(std::move(file)), sceneId_(sceneId) {
    ctx_.file = file_.string();
    // Both callbacks capture this, so they are valid only while this loader exists and stays at
    // its address.
    ctx_.resolveTemplate = [this](const std::string& path) -> Object* { return world_.LoadTemplate(path); };
    ctx_.resolveAsset = [this](const std::string& path) -> Object* { return world_.LoadDataAsset(path); };
}

std::filesystem::path SceneLoader::ResolveFile(const std::string& path) {
    std::filesystem::path p(path);
    std::error_code ec;
    // An existing ".json" file is taken as given, a relative one from the working directory.
    // Anything else becomes a resources path: "assets/scenes/Game.json" loses its extension, then
    // the seven characters of "assets/", and Find looks up "scenes/Game" below the root.
    if (p.extension() == ".json" && std::filesystem::is_regular_file(p, ec)) return p;
    if (p.extension() == ".json" && p.is_absolute()) throw SceneError("scene file '" + path + "' not found");
    std::string res = path;
    if (p.extension() == ".json") res = p.replace_extension().string();
    if (res.rfind("assets/", 0) == 0) res = res.substr(7);
    return ResourcePath::Find(res, {".json"});
}

Json SceneLoader::ParseFile(const std::filesystem::path& file) {
    std::string text = ResourcePath::ReadFile(file);
    try {
        return JsonText::Parse(text);
    } catch (const JsonTextError& e) {
        throw SceneError(file.string() + ": not valid JSON: " + e.what());
    }
}

std::vector<SceneObject*> SceneLoader::BuildScene(const Json& doc) {
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
        throw SceneError(ctx_.file + ": a scene file needs an \"objects\" array");
    }
    // "needsBuildScenes" is accepted but not read here; SceneManager checks it before the build
    // starts.
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it.key() != "objects" && it.key() != "needsBuildScenes") {
            throw SceneError(ctx_.file + ": unknown member '" + it.key() + "'");
        }
    }
    Build([&] {
        for (const Json& j : doc["objects"]) roots_.push_back(BuildObject(j, nullptr));
    });
    return roots_;
}

SceneObject* SceneLoader::BuildTemplate(const Json& doc) {
    if (!doc.is_object() || !doc.contains("object") || !doc["object"].is_object()) {
        throw SceneError(ctx_.file + ": a template file needs an \"object\"");
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it.key() != "object") throw SceneError(ctx_.file + ": unknown member '" + it.key() + "'");
    }
    Build([&] { roots_.push_back(BuildObject(doc["object"], nullptr)); });
    // Build rethrows on failure, so exactly one root is present when this line is reached.
    return roots_.front();
}

SceneObject* SceneLoader::BuildObject(const Json& j, Transform* parent) {
    // Kept so that the path can be put back at the end; otherwise the next sibling would be
    // reported as a child of this object.
    std::string parentPath = ctx_.object;
    ctx_.component.clear();
    if (!j.is_object()) ctx_.Fail("expected an object, got " + JsonText::Excerpt(j));
    std::string name = "GameObject";
    if (auto n = j.find("name"); n != j.end()) {
        if (!n->is_string()) ctx_.Fail("\"name\" must be a string");
        name = n->get<std::string>();
    }
    ctx_.object = parentPath.empty() ? name : parentPath + "/" + name;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (std::find(kObjectKeys.begin(), kObjectKeys.end(), it.key()) == kObjectKeys.end()) {
            ctx_.Fail("unknown member '" + it.key() + "'");
        }
    }
    bool rect = false;
    if (auto r = j.find("rect"); r != j.end()) {
        if (!r->is_boolean()) ctx_.Fail("\"rect\" must be true or false");
        rect = r->get<bool>();
    }
    const Json* tj = nullptr;
    if (auto t = j.find("transform"); t != j.end()) {
        if (!t->is_object()) ctx_.Fail("\"transform\" must be an object");
        tj = &*t;
        for (const char* f : kRectFields) {
            if (t->contains(f)) rect = true;
        }
    }
    // The transform's type is fixed at creation, which is why "rect" and the transform's keys are
    // examined before this call.
    SceneObject* o = world_.objects_.NewObject(name, rect, parent, sceneId_);
    // Recorded before anything else can fail. roots_ receives a root only once BuildObject has
    // returned, so DiscardBuilt finds a half-built one through this list. Children need no entry
    // because they hang below their root.
    if (!parent) builtRoots_.emplace_back(o);
    if (auto a = j.find("active"); a != j.end()) {
        if (!a->is_boolean()) ctx_.Fail("\"active\" must be true or false");
        // Writes the flag directly instead of calling SetActive, since the object is still being
        // built; a scene's trees are activated together once loading has succeeded.
        o->activeSelf_ = a->get<bool>();
    }
    if (auto t = j.find("tag"); t != j.end()) {
        if (!t->is_string()) ctx_.Fail("\"tag\" must be a string");
        o->tag = t->get<std::string>();
    }
    if (auto l = j.find("layer"); l != j.end()) {
        if (!l->is_number_integer()) ctx_.Fail("\"layer\" must be a whole number");
        o->layer = l->get<int>();
    }
    if (auto id = j.find("id"); id != j.end()) {
        if (!id->is_number_integer()) ctx_.Fail("\"id\" must be a whole number");
        // emplace keeps the first entry, so on a duplicate id the iterator points at the earlier
        // object and the message can name it.
        auto [it, fresh] = ids_.emplace(id->get<int64_t>(), o);
        if (!fresh)
            ctx_.Fail("id " + std::to_string(id->get<int64_t>()) + " is used twice (also by '" +
                      it->second->PathName() + "')");
    }
    if (tj) {
        ctx_.component = o->rectTransform() ? "RectTransform" : "Transform";
        JsonReadVisitor v(*tj, ctx_);
        o->transform()->Accept(v);
        v.CheckUnknown();
        ctx_.component.clear();
    }
    if (auto cs = j.find("components"); cs != j.end()) {
        if (!cs->is_array()) ctx_.Fail("\"components\" must be an array");
        for (size_t i = 0; i < cs->size(); ++i) {
            const Json& cj = (*cs)[i];
            // Until the type is known, errors name the component by its position, "#0" for the
            // first.
            ctx_.component = "#" + std::to_string(i);
            if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
                ctx_.Fail("a component needs a \"type\"");
            }
            std::string type = cj["type"].get<std::string>();
            ctx_.component = type;
            // Checked before AddComponent, which returns null for an unknown name, because the
            // result is used at once.
            if (!TypeRegistry::IsComponent(type)) {
                ctx_.Fail(TypeRegistry::Has(type) ? "'" + type + "' is not a component type"
                                                  : "unknown component type");
            }
            Component* c = o->AddComponent(type);
            JsonReadVisitor v(cj, ctx_);
            c->Accept(v);
            // "type" is consumed here and not by the component's own Accept, so it has to be
            // exempted from the unknown-field check.
            v.CheckUnknown({"type"});
        }
        ctx_.component.clear();
    }
    if (auto ch = j.find("children"); ch != j.end()) {
        if (!ch->is_array()) ctx_.Fail("\"children\" must be an array");
        // ctx_.object still holds this object's path here, and each child extends it: "Root", then
        // "Root/Child".
        for (const Json& cj : *ch) BuildObject(cj, o->transform());
    }
    ctx_.object = parentPath;
    ctx_.component.clear();
    return o;
}

void SceneLoader::ResolveFixups() {
    // Runs after the whole tree exists, so ids_ is complete. A reference to id 7 fails either
    // because no object has that id, or because assign finds that the object lacks the part the
    // field asks for.
    for (auto& f : ctx_.fixups) {
        auto it = ids_.find(f.id);
        if (it == ids_.end()) {
            throw SceneError(f.where + ": dangling reference: no object in this file has id " + std::to_string(f.id));
        }
        if (!f.assign(it->second)) {
            throw SceneError(f.where + ": object " + std::to_string(f.id) + " ('" + it->second->PathName() + "') " +
                             detail::MissingPartText(it->second, f.componentType, f.fieldType));
        }
    }
    ctx_.fixups.clear();
    // The checks come after the fixups so that they see fields with their references filled in.
    ctx_.RunChecks();
}

void SceneLoader::Build(const std::function<void()>& build) {
    // Declared outside the try block, so the scope is still open while the handler discards the
    // objects.
    ObjectLifecycle::BuildScope scope(world_.lifecycle_);
    try {
        build();
        ResolveFixups();
    } catch (...) {
        DiscardBuilt();
        throw;
    }
}

void SceneLoader::DiscardBuilt() {
    // Objects built before the failure go without callbacks.
    for (auto& r : builtRoots_) {
        if (SceneObject* o = r.Get()) world_.lifecycle_.Discard(*o);
    }
}

}  // namespace engine
