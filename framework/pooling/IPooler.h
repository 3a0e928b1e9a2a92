#pragma once
// What a pool needs of the components it makes.

namespace Brindle::PoolingSystem {

class IPooler {
public:
    virtual ~IPooler() = default;
    // Called once on every object the pool creates, before it is queued or handed out.
    virtual void InitializedByPoolingSystem() = 0;
};

}  // namespace Brindle::PoolingSystem
