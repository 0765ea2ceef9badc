#pragma once

#include <array>

#include "host/Kernel/Geometry/WNxUCS.h"
#include "host/Kernel/Parts/WNxBody.h"
#include "host/Kernel/Units/WNxUnitManager.h"

class KQxTranscriptDataExchange;

/// The values of the dialog of a user coordinate system, on their way to and from its requests.
class KQxCGUCSRequestData {
 public:
  enum EValue : size_t { kX, kY, kZ, kAngleX, kAngleY, kAngleZ, kValueCount };
  enum EInput : size_t { kOrigin, kAnchorX, kAnchorY, kAnchorZ, kInputCount };

  /// An offset or an angle, as an expression.
  struct Value {
    std::u16string text;
    /// The user has set it.
    bool dirty = false;
  };

  /// A point of the model; or else a vertex, or an edge for its centre or its middle; or nothing.
  struct Input {
    ZObRef<WNxNode> node;
    ZObRef<WNxBody> body;
    OQxENTITY entity;
  };

  static constexpr bool IsAngle(size_t value) { return value >= kAngleX; }

  /// Sets all six values to zero, in the manager's current units.
  void Init(const ZObRef<WNxUnitManager>& unitManager);
  const ZObRef<WNxUnitManager>& GetUnitMgr() const { return m_unitManager; }
  /// Of the document that has the unit manager; null without one.
  ZObRef<WNxFragment> GetFragment() const;

  /// In centimetres and radians. A text that does not evaluate gives 0.
  double GetDb(EValue value) const;
  void SetDb(EValue value, double number, bool dirty, int precision = WNxReal::kDefaultPrecision);
  /// Sets the six values so that the coordinate system comes to lie at `placement`, given the points that it has now.
  void SetAbsoluteTrans(const OgmMatrix3d& placement);
  /// The decimals that tell apart points `tolerance` apart (10 for 1e-10), at most what a double holds.
  static int DecimalsToTell(double tolerance);

  HBxResult DoTranscriptDataExchange(KQxTranscriptDataExchange& exchange, bool withUCS);

  /// The one to edit or to read; after creating, the new one.
  ZObRef<WNxUCS> ucs;
  std::u16string name;
  std::array<Value, kValueCount> values;
  std::array<Input, kInputCount> inputs;

 private:
  WNxUnitComplex UnitOf(EValue value) const;

  ZObRef<WNxUnitManager> m_unitManager;
};
