#pragma once

#include <compare>

/// The base of paths through a hierarchy, such as the scene or the browser. Where one is passed, its exact class is
/// passed beside it.
class HBxHierPath {
 public:
  auto operator<=>(const HBxHierPath&) const = default;

 protected:
  HBxHierPath() = default;
};
