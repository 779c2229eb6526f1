#pragma once
// The offers of a limited set of goods (cars, maps); they unlock like the base.
#include "economy/unlock/UnlockAllItems_Base.h"

template <class T>
class UnlockAllItems_LimitGood : public UnlockAllItems_Base<T> {};
