/*
 * Checks how decals laid on the faces of a body reach its display list as extra drawing passes.
 * The fixture holds a part with a block and a sketch that has a scene node; AddDecal puts a
 * picture into the sketch and makes a decal of it, and Lay writes decal records on a face and
 * repopulates the body. Textures and Entity then read the result back from the body node, so a
 * test calls them after Lay. The cases cover the order of drawing, ids that the part lacks, faces
 * that share a decal and pictures without a scene node.
 */
#include "host/Kernel/Parts/WNxDecalFeature.h"
#include "host/Kernel/Sketch/WNxPicture.h"
#include "host/Modeler/oqxAttributes.h"
#include "host/Scene/DisplayLists/GJxBodyDisplayList.h"
#include "host/Scene/DisplayLists/GJxDecalTexturePrimAttr.h"
#include "host/Scene/Sketches/KVxImageNode.h"
#include "src/Main/Sketch/KQxSketchUtil.h"
#include "src/Scene/Components/VYxBodyNodeUtil.h"
#include "tests/Support/TestSketch.h"
#include "tests/src/Scene/Components/SceneKit.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr uint32_t kNoSuchDecal = 0xFFFFFF;

/// A block with a picture of 4 x 2 at (2, 3) on its XY plane, shown in the sketch's node.
struct DecalDisplay : testing::Test {
  ZObRef<VYxBodyNode> BodyNode() const { return SceneOf<VYxBodyNode>(part.Body()); }

  /// A decal of the picture; unless `shown`, the node that drawing the sketch gave the picture is taken away again.
  ZObRef<WNxDecalFeature> AddDecal(bool applyMask = false, bool shown = true) const {
    ZObRef<WNxDecalFeature> decal;
    ZObRef<WNxPicture> picture;
    part.Edit([&] {
      picture = part.Fragment()->New<WNxPicture>(WNxPicture::Source::kImageFile, 1, 4, 2);
      EXPECT_OK(sketch->AddPicture(picture));
      picture->Place(OgmMatrix3d::translation({2, 3, 0}), 4, 2);
      if (shown) sketchNode->AddChild(ZObNew<KVxImageNode>(sketchNode->Segment(), picture));
      decal = part.Fragment()->New<WNxDecalFeature>(picture, true, applyMask);
    });
    // Called for its side effect, so the returned list is dropped. The removal below has to come
    // after it, or there would be no node yet to take away.
    sketchNode->GetDisplayList();
    if (const auto node = SceneOf<KVxImageNode>(picture); node && !shown) {
      sketchNode->RemoveChild(node);
      node->Destroy(true);
    }
    EXPECT_EQ(bool(SceneOf<KVxImageNode>(picture)), shown);
    return decal;
  }
  /// Lays decals on a face, the first at u = 0, the next at u = 1 and so on, and draws the body again.
  void Lay(const OQxFACE& face, const std::vector<uint32_t>& ids) const {
    std::vector<OQxDecalData> decals;
    for (const uint32_t id : ids) decals.push_back({id, {double(decals.size()), 0}, {5, 5}, {1, 0}});
    OQxAttributes::kDecals.Set(face, decals);
    // Repopulating reads the attributes of the whole body, so decals set on another face
    // beforehand are picked up by the same call.
    BodyNode()->PopulateBodyDL();
  }
  // The item is dereferenced unchecked, so the face must be one that the body's current display
  // list holds.
  GJxBodyDLEntity& Entity(const OQxFACE& face) const { return *BodyNode()->GetBodyDL().GetEntityItem(face); }
  /// The decal textures of the face's passes, in the order of drawing; null for a pass without one.
  std::vector<GJxDecalTexturePrimAttr*> Textures(const OQxFACE& face) const {
    std::vector<GJxDecalTexturePrimAttr*> textures;
    if (const auto* const passes = Entity(face).Attributes().Find<GJxMultiPassPrimAttr>()) {
      for (const auto& pass : passes->GetAttrStacks()) textures.push_back(pass->Find<GJxDecalTexturePrimAttr>());
    }
    return textures;
  }

  // The order of these members matters: the block and the sketch are made in the part, and the
  // sketch node needs both the part's scene root and the sketch.
  TestPart part;
  TestBlock block = part.AddBlock();
  TestSketch sketch{part.XYPlane()};
  ZObRef<KVxSketchNode> sketchNode = KQxSketchUtil::AddSketchGraphics(part->GetSceneRoot(), sketch.Sketch());
};

// The null test comes first because a pass without a decal texture stands in the list as null.
MATCHER_P(IsTextureOfDecalAt, u, "") { return arg && arg->GetMappingData().first.x == u; }

TEST_F(DecalDisplay, AFaceDrawsItsDecalsFromTheLastToTheFirst) {
  const auto plain = AddDecal(), masked = AddDecal(true);
  Lay(block.Top(), {plain->GetNodeId(), masked->GetNodeId(), plain->GetNodeId()});
  const auto textures = Textures(block.Top());
  // Three decals give four passes: one without a decal texture, then those at u = 2, 1 and 0.
  ASSERT_THAT(textures, ElementsAre(nullptr, IsTextureOfDecalAt(2), IsTextureOfDecalAt(1), IsTextureOfDecalAt(0)));
  EXPECT_TRUE(Entity(block.Top()).Attributes().Find<GJxMultiPassPrimAttr>()->GetSuppressMasking());
  EXPECT_TRUE(Entity(block.Top()).GetSpecialHandlers() & GJxBodyDLEntity::kDecalFace);
  // The ids match the pass index, not the decal: passes 1 and 3 show the same decal and still have
  // ids 1 and 3.
  EXPECT_EQ(textures[1]->GetTextureID(), 1);
  EXPECT_EQ(textures[3]->GetTextureID(), 3);
  // Pass 1 is the decal at u = 2, made without a mask; pass 2 is the one at u = 1, made with it.
  EXPECT_THAT(std::vector({textures[1]->IsTransparent(), textures[2]->IsTransparent()}), ElementsAre(false, true));

  const GJxDecalMappingData& mapping = textures[1]->GetMappingData();
  EXPECT_EQ(mapping.second, OgmPoint2d(5, 5));
  EXPECT_EQ(mapping.direction, OgmVector2d(1, 0));
  EXPECT_THAT(std::vector({mapping.width, mapping.height}), ElementsAre(4, 2));
  EXPECT_TRUE(mapping.wrapped);
  // The picture's corners go to (0, 1) and (1, 2) of the texture.
  EXPECT_THAT(*textures[1]->GetMatrix() * OgmPoint3d(2, 3, 0), IsNear(OgmPoint3d(0, 1, 0)));
  // With a 4 x 2 picture at (2, 3), x = 6 gives (6 - 2) / 4 = 1 and y = 5 gives (5 - 3) / 2 + 1 =
  // 2.
  EXPECT_THAT(*textures[1]->GetMatrix() * OgmPoint3d(6, 5, 0), IsNear(OgmPoint3d(1, 2, 0)));
  const auto* const passes = Entity(block.Top()).Attributes().Find<GJxMultiPassPrimAttr>();
  const auto& attributes = passes->GetAttrStacks()[1]->GetAttrs();
  ASSERT_THAT(attributes, SizeIs(3));
  EXPECT_EQ(attributes[0]->Type(), GJxPrimitiveAttrType::kColorMaterial);
  EXPECT_EQ(attributes[2]->Type(), GJxPrimitiveAttrType::kDepthPriority);
  for (const auto& attribute : attributes) EXPECT_EQ(attribute->GetPriority(), 10);
}

// An unknown id ends the list: a known id before it gives two passes, the plain one and one decal,
// and the known id after it is ignored. With the unknown id in front, or no ids, the face has no
// multi-pass attribute and Textures returns an empty list.
TEST_F(DecalDisplay, CountsDecalsUpToTheFirstThatThePartLacks) {
  const auto decal = AddDecal();
  const struct {
    std::vector<uint32_t> ids;
    size_t passes;
  } cases[] = {
      {{decal->GetNodeId(), kNoSuchDecal, decal->GetNodeId()}, 2},
      {{kNoSuchDecal, decal->GetNodeId()}, 0},
      {{}, 0},
  };
  for (const auto& [ids, passes] : cases) {
    Lay(block.Top(), ids);
    EXPECT_THAT(Textures(block.Top()), SizeIs(passes)) << ids.size();
  }
  // The last case left the face without decals, so the call fails and replaces this 1 with
  // kNoNodeId.
  uint32_t id = 1;
  EXPECT_FALSE(VYxBodyNodeUtil::GetDecalData(BodyNode().Get(), 0, block.Top(), nullptr, nullptr, nullptr, &id));
  EXPECT_EQ(id, WNxNode::kNoNodeId);
  // The call fails here too but hands back the id it could not find, which tells a missing decal
  // from a face without decals.
  Lay(block.Top(), {kNoSuchDecal});
  EXPECT_FALSE(VYxBodyNodeUtil::GetDecalData(BodyNode().Get(), 0, block.Top(), nullptr, nullptr, nullptr, &id));
  EXPECT_EQ(id, kNoSuchDecal);
  EXPECT_FALSE(VYxBodyNodeUtil::GetDecalData(nullptr, 0, block.Top()));
}

TEST_F(DecalDisplay, FacesOfOneDecalShareTheTextureOfTheFirst) {
  const auto decal = AddDecal();
  // The bottom face is set directly and before Lay, so that one repopulation sees both faces.
  OQxAttributes::kDecals.Set(block.Bottom(), {{decal->GetNodeId(), {}, {}, {1, 0}}});
  Lay(block.Top(), {decal->GetNodeId()});
  const auto first = Textures(block.Bottom()), second = Textures(block.Top());
  ASSERT_THAT(first, SizeIs(2));
  ASSERT_THAT(second, SizeIs(2));
  // The test does not assume which face is filled first; the texture without a lead is taken as
  // the lead, and the other must refer to it.
  const bool bottomFirst = !first[1]->GetLeadAttribute();
  const auto* const lead = bottomFirst ? first[1] : second[1];
  const auto* const follower = bottomFirst ? second[1] : first[1];
  EXPECT_FALSE(lead->GetLeadAttribute());
  EXPECT_EQ(follower->GetLeadAttribute().Get(), lead);
  EXPECT_EQ(BodyNode()->DecalTextures().size(), 1u);
}

TEST_F(DecalDisplay, ADecalWhosePictureHasNoNodeAddsNoPass) {
  const auto decal = AddDecal(false, false);
  Lay(block.Top(), {decal->GetNodeId()});
  // Unlike an unknown id, a decal without a picture node leaves the face its multi-pass attribute
  // with the plain pass, but the face is not flagged as a decal face.
  EXPECT_THAT(Textures(block.Top()), ElementsAre(nullptr));
  EXPECT_FALSE(Entity(block.Top()).GetSpecialHandlers() & GJxBodyDLEntity::kDecalFace);
  EXPECT_TRUE(BodyNode()->DecalTextures().empty());
  EXPECT_EQ(BodyNode()->GetBodyDL().Faces().Size(), 6u);
}

}  // namespace
