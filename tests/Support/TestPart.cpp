/*
 * Builds and changes models mostly through requests, so that a test's part is made by the same
 * route as a user's. The primitive shapes share `Add`, which writes lengths as dimension text and
 * runs one request; the feature it returns looks up parameters and faces in the model when asked.
 * Changes that have no request go through `Edit`, which pairs them with an update in one
 * transaction. Failures are reported to the running test without stopping the helper.
 */
#include "tests/Support/TestPart.h"

#include "app/Documents/VYxPartDoc.h"
#include "app/Requests/KestraleModelRequests.h"
#include "host/Database/ZObTxnMgr.h"
#include "host/Kernel/Parts/WNxFeatureTemplates.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"

namespace {

void ExpectNoFailure(const std::function<HBxResult()>& step) {
  // Lives while the step runs, so that a failure can be described with its messages. Only a result
  // that counts as failed fails the test.
  const HBxResultSuspendUserMessages messages;
  const HBxResult result = step();
  EXPECT_FALSE(result.Failed()) << result << "\n  " << ToUtf8(messages.Describe(result));
}

// Measures each entity of each body. The strict comparison keeps the first of equals: distances 3,
// 1 and 1 give the second entity, so a point on a shared edge gives the face listed first. With no
// entities the result is a default one.
template <class Entity>
Entity Nearest(const WNxPart& part, const OgmPoint3d& point, std::vector<Entity> (*entitiesOf)(const OQxENTITY&)) {
  Entity nearest;
  double least = BBox::kHuge;
  for (const auto& body : part.GetBodies()) {
    for (const Entity& entity : entitiesOf(body->GetModelerBody())) {
      const auto hit = oqx::find_nearest_point_on_entity(entity, point);
      if (hit && hit->distance < least) std::tie(nearest, least) = std::pair(entity, hit->distance);
    }
  }
  return nearest;
}

}  // namespace

ZObRef<WNxNode> TestModel::Node(std::u16string_view label) const {
  const WNxNodes nodes =
      Fragment()->SearchForNodes([&](const WNxNode& node) { return node.GetBrowserLabel() == label; });
  return nodes.empty() ? nullptr : nodes.front();
}

void TestModel::SetParameter(ZObRef<WNxReal> length, std::u16string expression) const {
  ExpectNoFailure([&] { return Run(VYxSetDimensionRequest(length->GetName(), expression)); });
}

void TestModel::Update() const {
  ExpectNoFailure([&] { return Run(ZPxUpdateModelRequest()); });
}

void TestModel::Edit(const std::function<void()>& change) const {
  // The change and the update share one transaction, so a single undo takes back both. A failed
  // update is reported, but the commit still follows.
  ZObTxn txn(u"Edit");
  change();
  ExpectNoFailure([&] { return Component()->Update(); });
  txn.Commit();
}

ZObRef<WNxReal> TestFeature::Dimension(size_t index) const {
  // Lengths are consecutive inputs in the order they were given to `Add`, so index 2 of a block is
  // its height.
  return feature->Input<WNxReal>(WNxPrimitiveTemplate::kFirstLength + index);
}

OQxFACE TestFeature::Face(uint32_t tag) const {
  // Matches by feature id and tag in the body as it is now, so ask again after the model changes.
  // If several faces match, the first is given.
  const auto faces = QFxName(OQxEntityType::kFace, {{feature->GetFeatureId(), tag}}).Match(Body()->GetModelerBody());
  return faces.empty() ? OQxFACE() : OQxFACE(faces.front());
}

TestPart::TestPart(std::u16string_view name) : TestModel(VYxPartDoc::kKind, name) {}

double TestPart::Volume() const {
  double volume = 0;
  // Bodies are measured one by one: two of 6000 give 12000, even where they overlap.
  for (const OQxBODY& shape : Part()->GetSolidModelerBodies()) volume += oqx::body_volume(shape);
  return volume;
}

size_t TestPart::FaceCount() const {
  size_t count = 0;
  for (const OQxBODY& shape : Part()->GetSolidModelerBodies()) count += oqx::get_all_faces(shape).size();
  return count;
}

TestFeature TestPart::Add(std::u16string kind, std::initializer_list<double> lengths, const TestPlacement& at) const {
  std::vector<std::u16string> dimensions;
  // The unit is part of the text, so 2.5 becomes "2.5 cm" and does not depend on the document's
  // default unit.
  for (const double length : lengths) dimensions.push_back(HBxFormat(u"{} cm", length));
  VYxAddFeatureRequest request({std::move(kind), dimensions, at.origin, at.axis, at.operation, at.body});
  ExpectNoFailure([&] { return Run(request); });
  return {request.GetFeature()};
}

TestBlock TestPart::AddBlock(double length, double width, double height, const TestPlacement& at) const {
  const TestFeature block = Add(u"Block", {length, width, height}, at);
  return {block, block.Dimension(0), block.Dimension(1), block.Dimension(2)};
}

TestFeature TestPart::AddCylinder(double radius, double height, const TestPlacement& at) const {
  return Add(u"Cylinder", {radius, height}, at);
}

TestFeature TestPart::AddCone(double baseRadius, double topRadius, double height, const TestPlacement& at) const {
  return Add(u"Cone", {baseRadius, topRadius, height}, at);
}

TestFeature TestPart::AddSphere(double radius, const TestPlacement& at) const { return Add(u"Sphere", {radius}, at); }

TestFeature TestPart::AddTorus(double majorRadius, double minorRadius, const TestPlacement& at) const {
  return Add(u"Torus", {majorRadius, minorRadius}, at);
}

TestFeature TestPart::AddHole(double diameter, const TestPlacement& at) const { return Add(u"Hole", {diameter}, at); }

TestFeature TestPart::AddExtrusion(ZObRef<WNxPlanarSketch> sketch, double distance,
                                   WNxFeature::Operation operation) const {
  // The sketch takes the place of the origin and axis, so this fills the request itself instead of
  // going through `Add`.
  VYxAddFeatureRequest request(
      {.kind = u"Extrusion", .dimensions = {HBxFormat(u"{} cm", distance)}, .operation = operation, .sketch = sketch});
  ExpectNoFailure([&] { return Run(request); });
  return {request.GetFeature()};
}

TestFeature TestPart::AddBase(const OQxBODY& shape) const {
  ZObRef<WNxFeature> feature;
  Edit([&] {
    feature = Fragment()->New<WNxFeature>(WNxBase::g_guid, WNxFeature::Operation::kNewBody);
    EXPECT_OK(feature->SetState(WNxBase::kInputBody, Fragment()->New<WNxBody>(shape)));
    // A sheet needs an output body of the surface type. It starts empty, and is set before the
    // feature joins the part so that the update at the end of `Edit` finds it.
    if (!oqx::is_SolidBody(shape)) {
      const auto surface = Fragment()->New<WNxBody>(OQxBODY(), WNxBody::Type::kSurface, WNxBody::Use::kConstruction);
      EXPECT_OK(feature->SetState(WNxBase::kOutputBody, surface));
    }
    EXPECT_OK(Part()->AddFeature(feature));
  });
  return {feature};
}

// The listing function passed here also decides the entity type that the search returns.
OQxFACE TestPart::FaceAt(const OgmPoint3d& point) const { return Nearest(*Part(), point, oqx::get_all_faces); }

OQxEDGE TestPart::EdgeAt(const OgmPoint3d& point) const { return Nearest(*Part(), point, oqx::get_all_edges); }

OQxVERTEX TestPart::VertexAt(const OgmPoint3d& point) const { return Nearest(*Part(), point, oqx::get_all_vertices); }

void TestPart::RollBackBefore(ZObRef<WNxNode> node) const {
  // Through `Edit`, so the move and the update it calls for are undone together.
  Edit([&] { EXPECT_OK(Part()->MoveStopNodeBefore(node)); });
}
