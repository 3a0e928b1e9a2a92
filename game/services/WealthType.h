#pragma once
// The saved currencies.
enum class WealthType { None = 0, Gold = 1, Dia = 2 };
