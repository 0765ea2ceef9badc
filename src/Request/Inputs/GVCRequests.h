#pragma once

// The kinds of `KQxGetVectorReq`. One that is constructed without arguments is for a replay.

#include "host/Modeler/OQxENTITY.h"
#include "src/Request/Inputs/KQxGetPointReq.h"
#include "src/Request/Inputs/KQxGetVectorReq.h"

class WNxLine3;

/// From a face or an edge. Its direction is in the space of the window, its position in that of its part.
class GVCEntityReq : public KQxGetVectorReq {
 public:
  /// Null unless the object is an entity that is still there.
  static OQxENTITY EntityOf(const NZxPathedObject& object);

  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  GVCEntityReq(std::u16string_view name, std::u16string_view key, const ZObRef<WNxComponent>& component,
               const NZxPathedObject& object, const ZObRef<WNxFeature>& feature);

  const OQxENTITY& GetEntity() const { return m_entity; }
  /// Makes the vector, the state that reverses it, and its identifier.
  template <class Id, class Entity>
  Made Identify(WNxFragment& fragment, const OgmVector3d& start) const;

  HBxResult _Execute(ZPxSceneDoc* doc) override;

 private:
  HBxResult ScriptEntity(std::u16string& line) const;
  HBxResult InitEntityFromTranscript(const std::u16string& line);
  /// What stands for the feature in the history of the component.
  ZObRef<WNxNode> GetFeatureNode() const;

  std::u16string_view m_name;
  std::u16string_view m_key;
  NZxPathedObject m_object;
  OQxENTITY m_entity;
  ZObRef<WNxFeature> m_feature;
  /// A record that names a feature is read again once the model has been rolled back to that.
  std::u16string m_pendingRecord;
};

/// Along a straight edge.
class GVCEdgeReq : public GVCEntityReq {
 public:
  explicit GVCEdgeReq(const ZObRef<WNxComponent>& component = {}, const NZxPathedObject& edge = {},
                      const ZObRef<WNxFeature>& feature = {});

 private:
  bool Validate() final;
  Made MakeVector(WNxFragment& fragment) override;
};

/// The normal of a planar face, or the axis of another.
class GVCFaceReq : public GVCEntityReq {
 public:
  explicit GVCFaceReq(const ZObRef<WNxComponent>& component = {}, const NZxPathedObject& face = {},
                      const ZObRef<WNxFeature>& feature = {});

 private:
  bool Validate() final;
  Made MakeVector(WNxFragment& fragment) override;
};

/// From a work feature or a sketch. Direction and position are in the space of the component.
class GVCObjectReq : public KQxGetVectorReq {
 public:
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  GVCObjectReq(std::u16string_view name, std::u16string_view key, const ZObRef<WNxComponent>& component,
               const NZxPathedObject& object)
      : KQxGetVectorReq(component), m_name(name), m_key(key), m_object(object) {}

  /// Null unless the object is a `T` that the component can reach.
  template <class T>
  ZObRef<T> Object() const;
  WNxOccurrencePath Occurrence() const { return OccurrenceOf(m_object); }
  /// Takes these from the space of the object.
  bool SetRay(const OgmPoint3d& position, const OgmVector3d& direction);

 private:
  std::u16string_view m_name;
  std::u16string_view m_key;
  NZxPathedObject m_object;
};

/// The normal of a planar sketch of a part.
class GVCSketchplaneReq : public GVCObjectReq {
 public:
  explicit GVCSketchplaneReq(const ZObRef<WNxComponent>& component = {}, const NZxPathedObject& sketch = {});

 private:
  bool Validate() final;
  Made MakeVector(WNxFragment& fragment) override;
};

class GVCWorkaxisReq : public GVCObjectReq {
 public:
  explicit GVCWorkaxisReq(const ZObRef<WNxComponent>& component = {}, const NZxPathedObject& axis = {});

 private:
  bool Validate() final;
  Made MakeVector(WNxFragment& fragment) override;
};

class GVCWorkplaneReq : public GVCObjectReq {
 public:
  explicit GVCWorkplaneReq(const ZObRef<WNxComponent>& component = {}, const NZxPathedObject& plane = {});

 private:
  bool Validate() final;
  Made MakeVector(WNxFragment& fragment) override;
};

/// From the start of a sketch line to its end, in the space of its component. The vector that is made is not reversed.
class GVCSketchLineReq : public KQxGetVectorReq {
 protected:
  GVCSketchLineReq(const ZObRef<WNxComponent>& component, const NZxPathedObject& line);

  const WNxOccurrencePath& Occurrence() const { return m_occurrence; }
  bool SetSegment(const OgmPoint3d& start, const OgmPoint3d& end);
  /// A line of the component's own has no occurrence in its record.
  HBxResult ScriptOccurrence(std::u16string& line) const;
  HBxResult InitOccurrenceFromTranscript(const std::u16string& line);

 private:
  WNxOccurrencePath m_occurrence;
};

/// Of a planar sketch.
class GVCCurveReq : public GVCSketchLineReq {
 public:
  explicit GVCCurveReq(const ZObRef<WNxComponent>& component = {}, const NZxPathedObject& line = {});

  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  bool Validate() final;
  Made MakeVector(WNxFragment& fragment) override;

  WNxSketchOccGeom m_line;
};

/// Of a 3-D sketch.
class GVCCurve3Req : public GVCSketchLineReq {
 public:
  explicit GVCCurve3Req(const ZObRef<WNxComponent>& component = {}, const NZxPathedObject& line = {});

  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  bool Validate() final;
  Made MakeVector(WNxFragment& fragment) override;

  ZObRef<WNxLine3> m_line;
};

/// From one point to another. Its vector is free, and its record has no arguments.
class GVCFromToReq : public KQxGetVectorReq {
 public:
  explicit GVCFromToReq(const ZObRef<WNxComponent>& component = {}, SmartPtr<KQxGetPointReq> from = nullptr,
                        SmartPtr<KQxGetPointReq> to = nullptr);

  HBxResult Script(ZPxSceneDoc* doc) override;

 private:
  bool Validate() final;
  Made MakeVector(WNxFragment& fragment) override;

  SmartPtr<KQxGetPointReq> m_from;
  SmartPtr<KQxGetPointReq> m_to;
};
