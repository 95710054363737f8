#pragma once
// AreaSlot: how the engine owns the run state of an area above the core. The core names the area's type without
// knowing it (an incomplete type); the area makes the object where its type is complete (makeAreaSlot), and the slot
// frees it through the function the area gave with it.
#include <memory>
#include <utility>

template <class T> using AreaSlot = std::unique_ptr<T, void (*)(T *)>;

// A new object of the area in a slot; called where T is complete.
template <class T, class... Args> AreaSlot<T> makeAreaSlot(Args &&...args) {
  return AreaSlot<T>(new T(std::forward<Args>(args)...), [](T *object) { delete object; });
}
