#pragma once

#include "host/Framework/Requests/ZPxChangeRequest.h"
#include "src/Request/WorkFeatures/KQxWorkFeatureMessages.h"
#include "src/Request/WorkFeatures/Reading/KQxCGPlaneData.h"

class KQxWorkplaneSelection;

// The requests that read the definition of a selected work plane into a record. They own neither, change nothing and
// are not recorded.

/// In a part. What it cannot find is left out of the record, and is no error.
class KQxCGPlaneDataReadReq : public ZPxNoTxnRequest {
 public:
  explicit KQxCGPlaneDataReadReq(const KQxWorkplaneSelection* selection = nullptr, KQxCGPlaneData* data = nullptr,
                                 HBxStringResource identity = kReadOffsetPlaneIdentity)
      : ZPxNoTxnRequest(identity), m_selection(selection), m_data(data) {}

 protected:
  HBxResult _Execute(ZPxSceneDoc*) override;

  SmartPtr<ZPxSelection> MakeSelectionForPlane(const ZObRef<WNxPlane>& plane) const;
  SmartPtr<ZPxSelection> MakeSelectionForLine(const ZObRef<WNxGeometry3>& line) const;

 private:
  virtual bool IsRequiredConstraint(const ZObRef<WNxNode>&) const { return false; }
  virtual bool IsRequiredGeometry(const ZObRef<WNxNode>&) const { return false; }
  /// `geometries` are the defining ones, in order.
  virtual void BuildSelections(KQxCGPlaneData&, const WNxNodes& /*geometries*/, const ZObRef<WNxReal>&) const {}

  /// The inputs of what defines the plane; nothing when that is not of the required kind.
  std::optional<WNxNodes> GetDefiningNodes(const ZObRef<WNxPlane>& plane) const;
  GJxScenePath GetScenePath() const;

  const KQxWorkplaneSelection* m_selection;
  KQxCGPlaneData* m_data;
};

class KQxCGAnglePlaneDataReadReq : public KQxCGPlaneDataReadReq {
 public:
  explicit KQxCGAnglePlaneDataReadReq(const KQxWorkplaneSelection* selection = nullptr, KQxCGPlaneData* data = nullptr)
      : KQxCGPlaneDataReadReq(selection, data, kReadAnglePlaneIdentity) {}

 private:
  bool IsRequiredConstraint(const ZObRef<WNxNode>& node) const override;
  bool IsRequiredGeometry(const ZObRef<WNxNode>& node) const override;
  void BuildSelections(KQxCGPlaneData& data, const WNxNodes& geometries, const ZObRef<WNxReal>& angle) const override;
};

class KQxCGOffsetPlaneDataReadReq : public KQxCGPlaneDataReadReq {
 public:
  explicit KQxCGOffsetPlaneDataReadReq(const KQxWorkplaneSelection* selection = nullptr, KQxCGPlaneData* data = nullptr)
      : KQxCGPlaneDataReadReq(selection, data) {}

 private:
  bool IsRequiredConstraint(const ZObRef<WNxNode>& node) const override;
  bool IsRequiredGeometry(const ZObRef<WNxNode>& node) const override { return node.IsKindOf<WNxPlane>(); }
  void BuildSelections(KQxCGPlaneData& data, const WNxNodes& geometries, const ZObRef<WNxReal>& offset) const override;
};

/// In an assembly, where a mate or a flush holds an offset plane, and one of those with an angle an angle plane.
class KQxAssmCGPlaneDataReadReq : public ZPxNoTxnRequest {
 public:
  explicit KQxAssmCGPlaneDataReadReq(const KQxWorkplaneSelection* selection = nullptr, KQxCGPlaneData* data = nullptr)
      : ZPxNoTxnRequest(kReadOffsetPlaneIdentity), m_selection(selection), m_data(data) {}

  HBxStringResource GetRequestIdentity() const override;

 private:
  HBxResult _Execute(ZPxSceneDoc*) override;

  bool ReadOffsetWorkplaneData(const ZObRef<WNxAssyConstraint>& mate) const;
  bool ReadAngleWorkplaneData(const ZObRef<WNxAssyConstraint>& angle, const ZObRef<WNxAssyConstraint>& mate) const;
  /// Of the operand that is a `T` and does not stand for the plane itself.
  template <class T>
  SmartPtr<GJxSelection> SelectInput(const WNxAssyConstraint& constraint) const;

  const KQxWorkplaneSelection* m_selection;
  KQxCGPlaneData* m_data;
};

class KQxCGPlaneDataReadReqFactroy {
 public:
  /// The request that suits the plane; null unless it is at an offset or at an angle.
  static SmartPtr<ZPxNoTxnRequest> GetRequest(const KQxWorkplaneSelection* selection, KQxCGPlaneData* data);
};
