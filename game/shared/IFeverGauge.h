#pragma once
// The fever gauge as the rooms below it feed it: orbs fill it, crossings drain it.
class IFeverGauge {
public:
    virtual ~IFeverGauge() = default;
    virtual float FeverPoint() const = 0;
    // An orb was collected.
    virtual void ManaGained() = 0;
    // An enemy crossed the line.
    virtual void LineCrossed() = 0;
};
