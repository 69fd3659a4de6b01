#pragma once
// What the register engine's members of CListCtrlEx are declared with.

#include "platform/Bstr.h"
#include "platform/XmlDom.h"
#include "register/DocumentEditLog.h"
#include "register/NameIndex.h"
#include "register/PostingRecords.h"

#include <initializer_list>
#include <utility>
