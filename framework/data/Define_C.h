/*
 * Holds plain tunable values whose member initializers are the defaults, and lists them by name in
 * Reflect for a visitor to go through. The one value worked out on demand is the sprite material,
 * which its getter fills in.
 */
#pragma once
// General defines: saving, test clock offsets, camera follow and shakes.
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/DataGroupTemplate.h"
#include "platform/core/Math.h"

namespace Brindle::FrameWork {

class Define_C : public DataGroupTemplate {
    BRINDLE_DATA_ASSET(Define_C, DataGroupTemplate)
public:
    static constexpr std::string_view KrStr = "디파인";
    static constexpr std::string_view Str = "Define";
    static constexpr std::string_view Camera = "카메라";
    static constexpr std::string_view TimeS = "타임시스템/";
    static constexpr std::string_view CameraS = "카메라/";
    static constexpr std::string_view Tile = "타일";
    // The material every sprite gets when the asset names none.
    static constexpr std::string_view DefaultSpriteShader = "Sprites-Default";

    // One shake setting. A bare ShakeData is all zeros, while shakeDataArr starts with a single
    // entry of power 0.2, interval 0.04 and duratin 1.
    struct ShakeData {
        float power = 0;
        float interval = 0;
        float duratin = 0;
        template <class V>
        void Reflect(V& v) {
            v.Field("power", power);
            v.Field("interval", interval);
            v.Field("duratin", duratin);
        }
    };

    bool isSaveActivate = false;
    float saveInterval = 3;
    int testAddDay = 0;
    int testAddHour = 0;
    int testAddMin = 0;
    int testAddSec = 0;
    std::string spriteDefaultMat;  // a material by name; empty until first read
    float camera_follow_distCon = 0.01f;
    float camera_follow_Speed = 2;
    engine::Vector3 camera_follow_Offset{0, 0, -10};
    std::vector<ShakeData> shakeDataArr{ShakeData{0.2f, 0.04f, 1}};
    std::string emptyTexture;  // a texture by resources path

    std::string GetTypeNameStr() const override { return std::string(Str); }
    // Not const because the first call may write the default name into spriteDefaultMat; the
    // returned reference is to that member and lasts no longer than this object.
    const std::string& GetSpriteDefaultMat();

    // The quoted names are what the visitor receives, so a new member stays invisible to it until
    // it is listed here.
    template <class V>
    void Reflect(V& v) {
        v.Field("isSaveActivate", isSaveActivate);
        v.Field("saveInterval", saveInterval);
        v.Field("testAddDay", testAddDay);
        v.Field("testAddHour", testAddHour);
        v.Field("testAddMin", testAddMin);
        v.Field("testAddSec", testAddSec);
        v.Field("spriteDefaultMat", spriteDefaultMat);
        v.Field("camera_follow_distCon", camera_follow_distCon);
        v.Field("camera_follow_Speed", camera_follow_Speed);
        v.Field("camera_follow_Offset", camera_follow_Offset);
        v.Field("shakeDataArr", shakeDataArr);
        v.Field("emptyTexture", emptyTexture);
    }
};

}  // namespace Brindle::FrameWork
