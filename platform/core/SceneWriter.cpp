/*
 * Writes a tree in two passes: the first gives every object an id, the second writes the objects
 * recursively. Because all ids exist before writing starts, a reference to an object further on
 * can be written as well.
 */
#include "platform/core/SceneWriter.h"

#include "platform/core/SceneObject.h"

namespace engine {

Json SceneWriter::Dump(const SceneObject& root) {
    WriteContext ctx;
    int64_t next = 1;
    root.VisitTree(true, [&](const SceneObject& o) {
        ctx.ids[&o] = next++;
        return true;
    });
    // A lambda cannot name itself, so it receives itself as self in order to recurse.
    auto dump = [&](auto& self, const SceneObject& o) -> Json {
        Json j = Json::object();
        j["id"] = ctx.ids[&o];
        j["name"] = o.name;
        // Values equal to a new object's defaults are left out, as the loader leaves those
        // defaults alone when the member is absent.
        if (!o.ActiveSelf()) j["active"] = false;
        if (o.tag != "Untagged") j["tag"] = o.tag;
        if (o.layer != 0) j["layer"] = o.layer;
        if (o.rectTransform()) j["rect"] = true;
        Json t = Json::object();
        JsonWriteVisitor tw(t, ctx);
        o.transform()->Accept(tw);
        t.erase("enabled");
        j["transform"] = t;
        Json comps = Json::array();
        for (auto& c : o.Components()) {
            // The transform is also in the component list but already has its own member.
            if (c.get() == o.transform()) continue;
            Json cj = Json::object();
            cj["type"] = std::string(c->TypeName());
            JsonWriteVisitor w(cj, ctx);
            c->Accept(w);
            comps.push_back(cj);
        }
        if (!comps.empty()) j["components"] = comps;
        Json children = Json::array();
        for (Transform* ch : o.transform()->Children()) children.push_back(self(self, *ch->gameObject()));
        if (!children.empty()) j["children"] = children;
        return j;
    };
    return dump(dump, root);
}

}  // namespace engine
