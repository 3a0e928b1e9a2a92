#pragma once
// Where the save system gets the record it writes: the user system registers
// itself as the provider when it initializes.
#include <nlohmann/json.hpp>
#include <optional>

namespace Brindle::SaveSystem {

class IUserDataProvider {
public:
    virtual ~IUserDataProvider() = default;
    // The current record as JSON; nothing when there is no record yet.
    virtual std::optional<nlohmann::json> GetUserDataJson_Func() = 0;
};

}  // namespace Brindle::SaveSystem
