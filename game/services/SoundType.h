/*
 * Numbers the cues from 0 to 21, so a cue's number is also the slot of its clip. Renumbering a cue
 * makes it play another clip. A new cue needs a clip in the array, an entry in the name list below
 * and a higher kCueCount in SoundSystem_Manager.cpp.
 */
#pragma once
// The game's sound cues; the value indexes SoundSystem_Manager::audioClipArr.
#include "framework/util/EnumNames.h"

enum class SoundType {
    // Not an index: PlaySfx_Func returns at once for it.
    None = -1,
    Sfx_Behit = 0,
    Sfx_Getmana = 1,
    Sfx_Heal = 2,
    Sfx_EnemyRange = 3,
    Sfx_EnemyExplosion = 4,
    Sfx_Enemydie = 5,
    Sfx_StoneWarnning = 6,
    Sfx_StoneRolling = 7,
    Sfx_System_Lvup = 8,
    Sfx_System_Gameover = 9,
    Sfx_System_btnpush = 10,
    Sfx_EnemySpeed = 11,
    Bgm_Fever_0 = 12,
    Bgm_Fever_1 = 13,
    Sfx_Clear = 14,
    Sfx_EnemySpawn_Normal = 15,
    Sfx_EnemySpawn_Range = 16,
    Sfx_UpFail = 17,
    Bgm_Title_Voice_0 = 18,
    Bgm_Title_Voice_1 = 19,
    Bgm_Title_Voice_2 = 20,
    Bgm_Title_Lalala = 21,
};

BRINDLE_ENUM_NAMES(SoundType, None, Sfx_Behit, Sfx_Getmana, Sfx_Heal, Sfx_EnemyRange, Sfx_EnemyExplosion, Sfx_Enemydie,
                   Sfx_StoneWarnning, Sfx_StoneRolling, Sfx_System_Lvup, Sfx_System_Gameover, Sfx_System_btnpush,
                   Sfx_EnemySpeed, Bgm_Fever_0, Bgm_Fever_1, Sfx_Clear, Sfx_EnemySpawn_Normal, Sfx_EnemySpawn_Range,
                   Sfx_UpFail, Bgm_Title_Voice_0, Bgm_Title_Voice_1, Bgm_Title_Voice_2, Bgm_Title_Lalala)
