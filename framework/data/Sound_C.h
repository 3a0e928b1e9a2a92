/*
 * Keeps music and effect entries in two separate lists whose types share one base for the clip,
 * the volume and the test for a missing key. Each entry type supplies its own ID through
 * sourceKey, and its Reflect passes the base fields and then its own to the same visitor.
 */
#pragma once
// Sound records: music and effects by key, with their clips and volumes.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/BgmType.h"
#include "framework/data/DataGroupTemplate.h"
#include "platform/audio/AudioClipField.h"

namespace Brindle::FrameWork {

class Sound_C : public DataGroupTemplate {
    BRINDLE_DATA_ASSET(Sound_C, DataGroupTemplate)
public:
    static constexpr std::string_view KrStr = "사운드";
    static constexpr std::string_view Str = "Sound";
    static constexpr std::string_view BgmStr = "Bgm";
    static constexpr std::string_view SfxStr = "Sfx";

    struct Record {
        virtual ~Record() = default;
        std::shared_ptr<engine::AudioClip> clip;
        float volume = 0.8f;

        virtual int sourceKey() const = 0;
        // Any negative ID counts as no key, so -1 is none while 0 is a usable key.
        bool IsKeyNone() const { return sourceKey() < 0; }
        bool IsClipNull() const { return clip == nullptr; }

        template <class V>
        void Reflect(V& v) {
            v.Field("clip", clip);
            v.Field("volume", volume);
        }
    };
    struct BgmData : Record {
        BgmType bgmType;
        int sourceKey() const override { return bgmType.ID; }
        template <class V>
        void Reflect(V& v) {
            // Reflect is a template and so cannot be virtual; the base's clip and volume reach the
            // visitor only through this explicit call.
            Record::Reflect(v);
            v.Field("bgmType", bgmType);
        }
    };
    struct SfxData : Record {
        SfxType sfxType;
        int sourceKey() const override { return sfxType.ID; }
        template <class V>
        void Reflect(V& v) {
            Record::Reflect(v);
            v.Field("sfxType", sfxType);
        }
    };

    std::vector<BgmData> bgmDataArr;
    std::vector<SfxData> sfxDataArr;
    // At the initial 1, fading from the default volume 0.8 to silence takes 0.8 seconds.
    float bgmFadeSpeed = 1;  // volume per second

    std::string GetTypeNameStr() const override { return std::string(Str); }

    template <class V>
    void Reflect(V& v) {
        v.Field("bgmDataArr", bgmDataArr);
        v.Field("sfxDataArr", sfxDataArr);
        v.Field("bgmFadeSpeed", bgmFadeSpeed);
    }
};

}  // namespace Brindle::FrameWork
