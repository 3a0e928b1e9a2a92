#pragma once
// The read shared by fields that hold a loaded asset named by its resources
// path in scene files (sprites, clips, animator controllers, audio clips).
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/FieldTraits.h"
#include "platform/core/ResourcePath.h"

namespace engine {

// null: no asset. Other text than a path fails naming what the path should be
// (`expected`, e.g. "a clip's resources path (\"clips/Name\")"); a path that
// load(path) cannot load fails with its AssetError's text.
template <class T, class Load>
void ReadAssetPath(const Json& j, std::shared_ptr<T>& v, ReadContext& ctx, std::string_view expected, Load load) {
    if (j.is_null()) return v.reset();
    if (!j.is_string()) ctx.Fail("expected " + std::string(expected) + ", got " + JsonText::Excerpt(j));
    try {
        v = load(j.get<std::string>());
    } catch (const AssetError& e) {
        ctx.Fail(e.what());
    }
}

}  // namespace engine
