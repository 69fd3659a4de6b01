#pragma once
// A tab control. The program declares one and never creates its window.

#include "Wnd.h"

class CTabCtrl : public CWnd {};
