#pragma once
// An audio clip as a component field: a scene or template file names the clip
// by resources path ("clip": "sounds/coin"), or null for none.
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Reflection.h"

namespace engine {

template <>
struct FieldTraits<std::shared_ptr<AudioClip>> {
    static void Read(const Json& j, std::shared_ptr<AudioClip>& v, ReadContext& ctx) {
        if (j.is_null()) return v.reset();
        if (!j.is_string()) ctx.Fail("expected the resources path of an audio clip, got " + JsonText::Excerpt(j));
        try {
            v = AudioClip::Load(j.get<std::string>());
        } catch (const AssetError& e) {
            ctx.Fail(e.what());
        }
    }
    static Json Write(const std::shared_ptr<AudioClip>& v, WriteContext&) {
        if (!v) return nullptr;
        return v->Name();
    }
};

}  // namespace engine
