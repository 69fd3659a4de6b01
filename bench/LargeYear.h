#pragma once
// A year file of the size a heavy user reaches: twelve months of 200 lines, 6 banks with 10
// accounts (4 with check-register and pending columns), 4 cards, 80 expenses in 10
// categories, 6 income sources and 20 customers.

#include <string>

std::string LargeYearXml();
