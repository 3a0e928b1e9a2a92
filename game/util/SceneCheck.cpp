/*
 * Walks object trees, runs the check registered for each component's type name and gathers the
 * problems as lines of text. A check reports back through Missing, Allow and Require, and
 * CheckComponent settles the unset fields once it returns. Templates met through references are
 * queued by FollowObject and walked after the scene's roots.
 */
#include "game/util/SceneCheck.h"

#include <map>

namespace {

// A function-local static, because GAME_SCENE_CHECKED registers during static initialization, when
// a namespace-scope map in this file might not be constructed yet.
std::map<std::string, SceneCheck::CheckFn, std::less<>>& Checks() {
    static std::map<std::string, SceneCheck::CheckFn, std::less<>> map;
    return map;
}

std::string& LoadFailure() {
    static std::string text;
    return text;
}

}  // namespace

bool SceneCheck::Register(std::string typeName, CheckFn fn) {
    Checks()[std::move(typeName)] = std::move(fn);
    // The result only gives the macro's constant something to be initialized with.
    return true;
}

void SceneCheck::SetLoadFailure(std::string text) { LoadFailure() = std::move(text); }

std::string SceneCheck::TakeLoadFailure() { return std::exchange(LoadFailure(), std::string()); }

std::vector<std::string> SceneCheck::Run(const std::vector<engine::SceneObject*>& roots, const std::string& sceneFile) {
    problems_.clear();
    for (engine::SceneObject* r : roots) {
        if (r) CheckTree(*r, sceneFile);
    }
    // Templates found on the way, and those they refer to in turn.
    for (size_t i = 0; i < templatesToCheck_.size(); ++i) {
        // A copy: checking a template may find more and grow the list under it.
        const std::string where = templateWhere_[i];
        CheckTree(*templatesToCheck_[i], where);
    }
    return problems_;
}

void SceneCheck::CheckTree(engine::SceneObject& root, const std::string& where) {
    root.VisitTree(true, [&](const engine::SceneObject& o) {
        for (auto& c : o.Components()) {
            CheckComponent(*c, where + ": object '" + o.PathName() + "'");
        }
        return true;
    });
}

void SceneCheck::CheckComponent(engine::Component& c, const std::string& where) {
    auto it = Checks().find(c.TypeName());
    if (it == Checks().end()) return;
    // Set before the check runs, because Require and FollowObject build their texts from these
    // two.
    where_ = where;
    component_ = std::string(c.TypeName());
    pending_.clear();
    allowed_.clear();
    it->second(c, *this);
    // Fields are reflected before the component's own rules run, so Allow comes after Missing;
    // that is why unset fields wait in pending_ until here.
    for (const std::string& f : pending_) {
        if (allowed_.count(f)) continue;
        // An element of an allowed array is allowed too.
        auto bracket = f.find('[');
        // For "shots[2]" the name looked up is "shots".
        if (bracket != std::string::npos && allowed_.count(f.substr(0, bracket))) continue;
        problems_.push_back(where_ + ", component '" + component_ + "', field '" + f + "': missing");
    }
    pending_.clear();
}

void SceneCheck::Missing(std::string_view field) { pending_.emplace_back(field); }

void SceneCheck::Allow(std::string_view field) { allowed_.emplace(field); }

void SceneCheck::Require(bool ok, std::string_view field, const std::string& what) {
    if (ok) return;
    // Goes straight to problems_, so Allow does not cancel it.
    problems_.push_back(where_ + ", component '" + component_ + "', field '" + std::string(field) + "': " + what);
}

void SceneCheck::RequireType(const engine::Component* target, std::string_view field, std::string_view typeName) {
    // A null target passes: Field already reports unset references.
    if (!target) return;
    Require(target->IsA(typeName), field,
            "refers to a " + std::string(target->TypeName()) + ", expected a " + std::string(typeName));
}

void SceneCheck::FollowObject(std::string_view field, engine::Object* target) {
    engine::SceneObject* o = nullptr;
    if (auto* so = dynamic_cast<engine::SceneObject*>(target)) {
        o = so;
    } else if (auto* c = dynamic_cast<engine::Component*>(target)) {
        o = c->gameObject();
    } else if (auto* t = dynamic_cast<engine::Transform*>(target)) {
        o = t->gameObject();
    }
    if (!o || !o->IsPrototype()) return;
    while (o->transform()->Parent()) o = o->transform()->Parent()->gameObject();
    // By now o is the template's topmost object, so references to different parts of one template
    // queue it once, and templates that refer to each other cannot loop.
    if (!visitedTemplates_.insert(o).second) return;
    templatesToCheck_.push_back(o);
    // Kept in step with templatesToCheck_ by index. The text is built now because where_ and
    // component_ change with the next component.
    templateWhere_.push_back("template '" + o->name + "' (named by " + where_ + ", component '" + component_ +
                             "', field '" + std::string(field) + "')");
}
