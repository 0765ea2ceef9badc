#pragma once

#include <typeinfo>

#include "host/Foundation/Selection/ZPxSelection.h"

/// Whether the selection is of exactly one of these classes, and of none derived from them. Inference goes by the
/// class that was picked, where a kind test would also take the classes derived from it.
template <class... Classes, class Selection>
bool IsExactly(const Selection& selection) {
  return ((typeid(selection) == typeid(Classes)) || ...);
}

/// The selection as a `T` when it is exactly one; otherwise null.
template <class T, class Selection>
T* AsExactly(Selection* selection) {
  return selection && typeid(*selection) == typeid(T) ? dynamic_cast<T*>(selection) : nullptr;
}

/// The selection as a `T` that holds it, when its kind test takes `T`; otherwise null. Unlike `SelectionCast`, the
/// result keeps a selection alive that nothing else holds.
template <class T, class Selection>
SmartPtr<T> HeldAs(const SmartPtr<Selection>& selection) {
  return SelectionCast<T>(selection.Get());
}
