#pragma once
// The base of the four define groups the data manager holds.
#include <string>

#include "platform/core/DataAsset.h"

namespace Brindle::FrameWork {

class DataGroupTemplate : public engine::DataAsset {
    BRINDLE_DATA_ASSET(DataGroupTemplate, engine::DataAsset)
public:
    virtual std::string GetTypeNameStr() const = 0;
    virtual void Init_Func() {}
};

}  // namespace Brindle::FrameWork
