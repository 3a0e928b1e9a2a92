#pragma once
// An audio clip as a component field: a scene or template file names the clip
// by resources path ("clip": "sounds/coin"), or null for none.
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/AssetPathField.h"
#include "platform/core/Reflection.h"

namespace engine {

template <>
struct FieldTraits<std::shared_ptr<AudioClip>> {
    static void Read(const Json& j, std::shared_ptr<AudioClip>& v, ReadContext& ctx) {
        ReadAssetPath(j, v, ctx, "the resources path of an audio clip", &AudioClip::Load);
    }
    static Json Write(const std::shared_ptr<AudioClip>& v, WriteContext&) {
        if (!v) return nullptr;
        return v->Name();
    }
};

}  // namespace engine
