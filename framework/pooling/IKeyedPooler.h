#pragma once
// A pooled component that names its own pool key (effects do, from their effect key).
#include <string>

#include "framework/pooling/IPooler.h"

namespace Brindle::PoolingSystem {

class IKeyedPooler : public IPooler {
public:
    virtual std::string GetPoolingKey() const = 0;
};

}  // namespace Brindle::PoolingSystem
