#pragma once
// Data assets: reflected objects loaded from a JSON file by resources path
// ({"type": "Name", ...fields}); they live for the whole run.
#include <string>

#include "platform/core/Reflection.h"

namespace engine {

class DataAsset : public Reflectable {
public:
    const std::string& AssetPath() const { return assetPath_; }
    static bool InheritsName(std::string_view n) { return n == "DataAsset"; }
    std::string DebugName() const override { return std::string(TypeName()) + " '" + assetPath_ + "'"; }

private:
    friend class SceneManager;
    std::string assetPath_;
};

}  // namespace engine
