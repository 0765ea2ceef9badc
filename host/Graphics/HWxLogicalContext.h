#pragma once

#include <string>

/// Tells a draw target what the drawing that follows stands for, such as an object that the document holds, so that a
/// target that keeps or passes on drawings can say whose they are.
class HWxLogicalContext {
 public:
  virtual ~HWxLogicalContext() = default;

  /// What the drawing stands for, in words.
  virtual std::u16string GetContextName() const = 0;
};
