#pragma once

#include <functional>

#include "host/Kernel/Geometry/WNxCurve3.h"
#include "host/Kernel/Geometry/WNxPoint3.h"
#include "host/Kernel/Geometry/WNxSurface.h"
#include "host/Kernel/Parameters/WNxReal.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "tests/Support/TestDocument.h"

class WNxPlanarSketch;

/// A part or an assembly under test. Each operation that changes it is one undoable step, and fails the test if it
/// fails.
class TestModel : public TestDocument {
 public:
  ZObRef<WNxComponent> Component() const { return Doc()->GetComponent(); }
  ZObRef<WNxFragment> Fragment() const { return Component()->GetFragment(); }
  /// The oldest node with this label in the browser, such as "Hole1"; null when there is none.
  ZObRef<WNxNode> Node(std::u16string_view label) const;

  ZObRef<WNxPlane> XYPlane() const { return ZObRef<WNxPlane>::DynamicCast(Node(u"XY Plane")); }
  ZObRef<WNxPlane> YZPlane() const { return ZObRef<WNxPlane>::DynamicCast(Node(u"YZ Plane")); }
  ZObRef<WNxPlane> XZPlane() const { return ZObRef<WNxPlane>::DynamicCast(Node(u"XZ Plane")); }
  ZObRef<WNxLine3> XAxis() const { return ZObRef<WNxLine3>::DynamicCast(Node(u"X Axis")); }
  ZObRef<WNxLine3> YAxis() const { return ZObRef<WNxLine3>::DynamicCast(Node(u"Y Axis")); }
  ZObRef<WNxLine3> ZAxis() const { return ZObRef<WNxLine3>::DynamicCast(Node(u"Z Axis")); }
  ZObRef<WNxPoint3> CenterPoint() const { return ZObRef<WNxPoint3>::DynamicCast(Node(u"Center Point")); }

  /// These three update the model. Nodes may turn sick by that, without a message.
  void SetParameter(ZObRef<WNxReal> length, std::u16string expression) const;
  void Update() const;
  /// For changes that no request makes. It is not recorded.
  void Edit(const std::function<void()>& change) const;

 protected:
  using TestDocument::TestDocument;
};

/// A feature, and what it made as its body now has it.
struct TestFeature {
  ZObRef<WNxFeature> feature;

  ZObRef<WNxBody> Body() const { return feature->GetOutputBody(); }
  /// Its parameters, from 0.
  ZObRef<WNxReal> Dimension(size_t index) const;
  /// By a `QFxTag`; null when there is no such face.
  OQxFACE Face(uint32_t tag) const;
  OQxFACE Bottom() const { return Face(QFxTag::kStart); }
  OQxFACE Top() const { return Face(QFxTag::kEnd); }
  /// The curved face of a cylinder, cone, sphere, torus or hole.
  OQxFACE Side() const { return Face(QFxTag::kSide); }
};

struct TestBlock : TestFeature {
  ZObRef<WNxReal> length, width, height;

  /// At the least and the greatest x, and then y.
  OQxFACE Left() const { return Face(QFxTag::kLeft); }
  OQxFACE Right() const { return Face(QFxTag::kRight); }
  OQxFACE Front() const { return Face(QFxTag::kFront); }
  OQxFACE Back() const { return Face(QFxTag::kBack); }
};

/// Where a feature goes, and what it does to its body.
struct TestPlacement {
  OgmPoint3d origin = {};
  OgmVector3d axis = OgmVector3d::kZAxis;
  WNxFeature::Operation operation = WNxFeature::Operation::kJoin;
  ZObRef<WNxBody> body = nullptr;
};

/// A new part document. Lengths are centimetres.
class TestPart : public TestModel {
 public:
  explicit TestPart(std::u16string_view name = {});

  ZObRef<WNxPart> Part() const { return WNxPart::Of(&Database()); }
  /// The first body, and its present shape.
  ZObRef<WNxBody> Body() const { return Part()->GetStoredSolidBody(); }
  OQxBODY Shape() const { return Body()->GetModelerBody(); }
  /// Of all solid bodies.
  double Volume() const;
  size_t FaceCount() const;

  TestBlock AddBlock(double length = 10, double width = 20, double height = 30, const TestPlacement& at = {}) const;
  TestFeature AddCylinder(double radius, double height, const TestPlacement& at = {}) const;
  TestFeature AddCone(double baseRadius, double topRadius, double height, const TestPlacement& at = {}) const;
  TestFeature AddSphere(double radius, const TestPlacement& at = {}) const;
  TestFeature AddTorus(double majorRadius, double minorRadius, const TestPlacement& at = {}) const;
  /// Through all; by default down the middle of the default block.
  TestFeature AddHole(double diameter = 4, const TestPlacement& at = {{5, 10, 0}}) const;
  /// Of all the closed loops of the sketch.
  TestFeature AddExtrusion(ZObRef<WNxPlanarSketch> sketch, double distance,
                           WNxFeature::Operation operation = WNxFeature::Operation::kJoin) const;
  /// An imported body, as a body of its own. A sheet becomes a surface body.
  TestFeature AddBase(const OQxBODY& shape) const;

  /// The face, edge or vertex of any body that is nearest to a point.
  OQxFACE FaceAt(const OgmPoint3d& point) const;
  OQxEDGE EdgeAt(const OgmPoint3d& point) const;
  OQxVERTEX VertexAt(const OgmPoint3d& point) const;

  /// Moves the end of the part before a node; with null, to the end.
  void RollBackBefore(ZObRef<WNxNode> node) const;

 private:
  TestFeature Add(std::u16string kind, std::initializer_list<double> lengths, const TestPlacement& at) const;
};
