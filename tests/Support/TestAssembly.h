#pragma once

#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "tests/Support/TestPart.h"

/// A new assembly document.
class TestAssembly : public TestModel {
 public:
  explicit TestAssembly(std::u16string_view name = {});

  ZObRef<WNxAssembly> Assembly() const { return WNxAssembly::Of(&Database()); }

  /// Places a part or another assembly.
  ZObRef<WNxComponentInstance> PlaceAt(ZPxSceneDoc* component, const OgmMatrix3d& position) const;
  ZObRef<WNxComponentInstance> Place(ZPxSceneDoc* component, const OgmVector3d& offset = {}) const {
    return PlaceAt(component, OgmMatrix3d::translation(offset));
  }

  /// Also makes this the active document. An empty path ends the edit.
  void EditInPlace(const WNxOccurrencePath& path) const;
};
