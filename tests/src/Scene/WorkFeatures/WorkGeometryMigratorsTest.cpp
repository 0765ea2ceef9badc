/*
 * Checks the migrators that bring stored work geometry up to date. Each test puts nodes or
 * features into the former state, queues them under a migrator's name and runs it through Migrate,
 * then checks both an object that must change and, in most cases, one that must not.
 */
#include "host/Database/ZObSegmentMigrator.h"
#include "host/Scene/WorkFeatures/KQxKindVisAttribute.h"
#include "src/Scene/WorkFeatures/KQxWorkGeometryMigrators.h"
#include "tests/Support/TestWorkFeatures.h"

namespace {

// The context is taken by value, so data parked by the caller comes along while the caller's own
// context is not queued to.
void Migrate(std::u16string_view migrator, const std::vector<ZObRefBase>& objects, ZObRestoreContext restore = {}) {
  for (const ZObRefBase& object : objects) restore.Queue(migrator, object);
  EXPECT_OK(restore.RunMigrators());
}

TEST(WorkGeometryMigrators, GiveTheOriginItsOwnAttributeAndFlag) {
  const TestPart part;
  const auto origin = SceneOf<KQxWorkaxisNode>(part.XAxis());
  const auto user = SceneOf<KQxWorkaxisNode>(AddFixedAxis(part, {}, {1, 1, 0}));
  const auto former = ZObNew<KQxWorkAxisAttribute>(origin->Segment(), false);
  former->SetLineStyle({HWxLineStyle::kDotted, 3});
  // The former state needs all three steps: the present attributes are removed, the old kind is
  // pushed in their place and the base flag is cleared.
  origin->EnsureAttributeStack().RemoveAll<KQxWorkGeometryAttribute>();
  origin->PushAttribute(former);
  origin->SetBaseGeometry(false);

  Migrate(u"KQxWorkAxisNodeAttributeMigrator", {origin, user});
  const auto present = origin->FindAttribute<KQxOriginWorkAxisAttribute>();
  ASSERT_TRUE(present);
  // The replacement takes over the line style and the hidden state, while the user's axis keeps
  // the ordinary attribute.
  EXPECT_EQ(present->GetLineStyle(), former->GetLineStyle());
  EXPECT_FALSE(present->IsVisible() || origin->FindAttribute<KQxWorkAxisAttribute>());
  EXPECT_TRUE(user->FindAttribute<KQxWorkAxisAttribute>());

  Migrate(u"KQxWorkGeometryBaseGeometryMigrator", {origin, user});
  EXPECT_TRUE(origin->IsBaseGeometry() && !user->IsBaseGeometry());
}

TEST(WorkGeometryMigrators, MoveVisibilityAndMarkReferences) {
  const TestPart part;
  const auto node = SceneOf<KQxWorkplaneNode>(part.XYPlane());
  ZObRestoreContext restore;
  // Just the XY plane has a parked value, so the YZ plane, queued without one, must stay hidden.
  restore.Park(*node, KQxWorkGeometryVisibilityMigrationContext{true});
  Migrate(u"KQxWorkGeometryVisibilityMigrator", {node, SceneOf<KQxWorkplaneNode>(part.YZPlane())}, restore);
  EXPECT_TRUE(part.XYPlane()->IsVisible() && !part.YZPlane()->IsVisible());
  // This one is given the feature instead of its node, and clears the visibility that the previous
  // migrator set.
  Migrate(u"KQxSynchronizeOriginWorkGeometryVisibilityFlags", {part.XYPlane()});
  EXPECT_FALSE(part.XYPlane()->IsVisible());

  const auto defined = AddOffsetPlane(part, u"1", part.XYPlane());
  // The flag is set wrongly on purpose, so that one run has to add it to the offset plane and
  // remove it from the center point.
  part.CenterPoint()->SetGeomFlag(WNxGeometry::kReferenceFlag);
  Migrate(u"KQx3dSketchWorkGeometryReferenceFlagMigrator", {defined, part.CenterPoint()});
  EXPECT_TRUE(defined->IsReference() && !part.CenterPoint()->IsReference());
}

}  // namespace
