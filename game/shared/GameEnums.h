#pragma once
// The game's shared enumerations.
#include "framework/util/EnumNames.h"

enum class GameState { Ready = 0, Play = 1, Defeat = 2, Victory = 3 };
enum class CharacterState { Init = 0, alive = 1, Victory = 2, Die = 3 };
// The side of a character or a shot; shots and contacts act only across sides.
enum class CharGroupType { None = 0, Hero = 1, Enemy = 2 };
enum class MonsterType { Normal = 0, Speed = 1, Range = 2, Stone = 3, Boss = 4, Gold = 5 };
enum class StoreBtnType { AttackUp = 0, HpMaxUp = 1, HealUp = 2, GoldRewardUp = 3, AllKill = 4 };
// What hurt the party: a contact, a shot, a boss's contact or shot, a stone,
// an enemy or a boss crossing the line.
enum class HitSource { Enemy = 0, Shot = 1, Boss = 2, Stone = 3, Cross = 4, BossAtLine = 5 };
// What the HUD redraws.
enum class ImageType { HP = 0, Mana = 1, Gold = 2, Level_Recent = 3, Level_Record = 4, Level_TryCount = 5 };

BRINDLE_ENUM_NAMES(GameState, Ready, Play, Defeat, Victory)
BRINDLE_ENUM_NAMES(CharacterState, Init, alive, Victory, Die)
BRINDLE_ENUM_NAMES(CharGroupType, None, Hero, Enemy)
BRINDLE_ENUM_NAMES(MonsterType, Normal, Speed, Range, Stone, Boss, Gold)
BRINDLE_ENUM_NAMES(StoreBtnType, AttackUp, HpMaxUp, HealUp, GoldRewardUp, AllKill)
BRINDLE_ENUM_NAMES(HitSource, Enemy, Shot, Boss, Stone, Cross, BossAtLine)
BRINDLE_ENUM_NAMES(ImageType, HP, Mana, Gold, Level_Recent, Level_Record, Level_TryCount)
