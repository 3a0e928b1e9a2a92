#pragma once
// The party as the enemy side meets it: its purse, its hit points, its mana and
// where its healer stands.
#include <optional>

#include "platform/core/Math.h"

class IParty {
public:
    virtual ~IParty() = default;
    // The gold of a kill is the enemy's value times this.
    virtual float GoldBonus() const = 0;
    // How many coins fly for that much gold.
    virtual int CoinCount(float gold) const = 0;
    virtual void TakeDamage(float damage) = 0;
    virtual float HealthPoint() const = 0;
    virtual float HealthPointMax() const = 0;
    virtual float Mana() const = 0;
    // Adds one orb's mana; answers what was gained.
    virtual float CollectMana() = 0;
    // Where the healer stands, when there is one.
    virtual std::optional<engine::Vector3> HealerPosition() const = 0;
};
