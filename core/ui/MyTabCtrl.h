#pragma once
// The main window's tab control: it would show one group of page windows per tab. Nothing
// creates its window or adds pages, so it has no behaviour of its own.

#include "platform/TabCtrl.h"

class CMyTabCtrl : public CTabCtrl {};
