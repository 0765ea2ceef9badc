#pragma once

/// The base of paths through a hierarchy, such as the scene or the browser. Where one is passed, its exact class is
/// passed beside it.
class HBxHierPath {
 public:
  bool operator==(const HBxHierPath&) const = default;

 protected:
  HBxHierPath() = default;
};
