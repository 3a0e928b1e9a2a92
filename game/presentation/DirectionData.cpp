/*
 * Prepares one entry for printing by packing its timings and looking up its text, and checks its
 * scene data.
 */
#include "game/presentation/DirectionData.h"

#include <cmath>

#include "game/presentation/GameText.h"

void DirectionData::Init_Func() {
    // The order is fixed: DamagePrint_Script::Print_Func reads the slots by position.
    directionValueArr = {punchTime, printSize, printTime, clearTime};
    // Looked up once, so a later language change shows only after another Init_Func.
    text_ = content.empty() ? std::string() : GameText::Get_Func(content);
}

void DirectionData::CheckSceneData_Func(SceneCheck& _check, const std::string& _field, bool _withText) {
    // A timing of 0 or less is allowed (the printer's default), a missing one is not.
    const char* names[] = {"punchTime", "printSize", "printTime", "clearTime"};
    const float values[] = {punchTime, printSize, printTime, clearTime};
    for (int i = 0; i < 4; ++i) _check.Require(!std::isnan(values[i]), _field + "." + names[i], "missing");
    _check.Require(!std::isnan(delayNextTime), _field + ".delayNextTime", "missing");
    // The negated test lets NaN pass, so a missing wait is reported once, by the check above.
    _check.Require(!(delayNextTime < 0), _field + ".delayNextTime", "must not be negative");
    if (!_withText) return;
    _check.Require(static_cast<bool>(printPos), _field + ".printPos", "missing");
    _check.Require(!content.empty(), _field + ".content", "missing (a key of the localization table)");
    if (!content.empty()) GameText::RequireKey_Func(_check, _field + ".content", content);
}
