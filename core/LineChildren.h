#pragma once
// The children of a register line's element (an item of a month), by their positions.

namespace LineChild {
inline constexpr int kDay = 0;
inline constexpr int kExpense = 1;
// The line's amount, stored as "debit" whatever the kind of line.
inline constexpr int kDebit = 2;
inline constexpr int kCheck = 3;
// Stored with its spelling "categoty".
inline constexpr int kCategory = 4;
inline constexpr int kStatus = 5;
inline constexpr int kDescription = 6;
inline constexpr int kInstitution = 7;
inline constexpr int kAccount = 8;
inline constexpr int kInfo = 9;
inline constexpr int kAccumulate = 10;
inline constexpr int kTypeOfEntry = 11;
inline constexpr int kCount = 12;

// The children's element names, in their order.
inline constexpr const wchar_t* kNames[kCount] = {L"day",     L"expense", L"debit",       L"check",
                                                  L"categoty", L"status", L"description", L"institution",
                                                  L"account",  L"info",   L"accumulate",  L"typeofentry"};
} // namespace LineChild
