#pragma once

#include <optional>

#include "host/Geometry/OgmMatrix3d.h"

/// How a document is first looked at: its home view. It may hold a default design view, the camera that the active
/// design view last had, which wins over the fixed camera values that the document's settings give.
class NZxViewOrientation {
 public:
  /// A camera as the home view keeps it: where it looks from and at, what it spans, and which way is up.
  struct Camera {
    OgmPoint3d position;
    OgmPoint3d target;
    double width = 0;
    double height = 0;
    OgmVector3d up{0, 0, 0};
  };

  bool DefaultDesignViewSet() const { return m_defaultDesignView.has_value(); }
  /// False, leaving `camera` untouched, when no default design view is set.
  bool GetDefaultDesignView(Camera& camera) const {
    if (!m_defaultDesignView) return false;
    camera = *m_defaultDesignView;
    return true;
  }
  void SetDefaultDesignView(const OgmPoint3d& position, const OgmPoint3d& target, double width, double height,
                            const OgmVector3d& up) {
    m_defaultDesignView = Camera{position, target, width, height, up};
  }
  void ClearDefaultDesignView() { m_defaultDesignView.reset(); }

 private:
  std::optional<Camera> m_defaultDesignView;
};
