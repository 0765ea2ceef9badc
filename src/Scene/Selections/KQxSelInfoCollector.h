#pragma once

#include <memory>

#include "host/Geometry/BBox.h"
#include "host/Geometry/OgmMatrix3d.h"
#include "host/Kernel/Parts/WNxBody.h"

class KQxMeasureableSelection;

/// Asks a selection one question in the way that suits the scene it was picked in: the real one or a light-weight one.
class KQxSelInfoCollector {
 public:
  virtual ~KQxSelInfoCollector() = default;

  virtual void Collect(const KQxMeasureableSelection& selection) = 0;

 protected:
  static bool IsCacheSel(const KQxMeasureableSelection& selection);
};

/// Finds the net transform of the innermost component on the selected path; without one, the identity. Component nodes
/// of both scenes are known by their node type, so one class serves both.
class KQxSelOccNetXFormCollector : public KQxSelInfoCollector {
 public:
  /// It has collected already.
  static std::unique_ptr<KQxSelOccNetXFormCollector> Create(const KQxMeasureableSelection& selection);

  void Collect(const KQxMeasureableSelection& selection) override;
  const OgmMatrix3d& GetNetXForm() const { return m_netXForm; }

 private:
  OgmMatrix3d m_netXForm;
};

/// Finds out about the body of which a face or an edge is selected. For other selections it keeps the defaults.
class KQxSelBodyInfoCollector : public KQxSelInfoCollector {
 public:
  struct Info {
    WNxBody::Type type = WNxBody::Type::kSolid;
    WNxBody::Use use = WNxBody::Use::kModel;
    /// Whether the part has other solids as well.
    bool isMultiBody = false;
    /// In the body's own space.
    BBox box;
  };

  /// It has collected already.
  static std::unique_ptr<KQxSelBodyInfoCollector> Create(const KQxMeasureableSelection& selection);

  const Info& GetInfo() const { return m_info; }

 protected:
  Info m_info;
};
