#pragma once
// Control ids of the main window that other windows reach it by.

constexpr int IDC_REFRESH = 1218;
constexpr int IDC_UPDATE = 1220;
