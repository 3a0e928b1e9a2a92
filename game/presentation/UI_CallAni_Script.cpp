/*
 * Scans dataArr in order and stops at the first exact match, so a later record with a duplicate
 * key is never run.
 */
#include "game/presentation/UI_CallAni_Script.h"

BRINDLE_REGISTER(UI_CallAni_Script)

void UI_CallAni_Script::CallAni_Func(const std::string& _key) {
    for (const Data& data : dataArr) {
        if (data.key != _key) continue;
        for (const engine::ButtonCall& call : data.callEvent) call.Invoke();
        return;
    }
}
