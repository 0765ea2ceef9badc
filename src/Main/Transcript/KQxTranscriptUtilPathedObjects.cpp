/*
 * Writes an object together with its occurrence path into a transcript line, and rebuilds it from
 * such a line. Writer and reader derive the same set of keys from a prefix and a number, so they
 * must agree on both. A kernel object is stored by reference, while a modeler entity is stored
 * with the body in which it has to be looked up again. As assembly features replace a part's body
 * by result bodies, helpers walk between the part's own body and those results. The reader picks
 * its branch by the stored major type, then joins the path and the object.
 */
#include "host/Foundation/Selection/NZxPathedObject.h"
#include "host/Foundation/Selection/OQxNZxObject.h"
#include "host/Framework/Transcript/ZPxEntityIds.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Assemblies/WNxAssemblyFeature.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Selection/WNxNZxSketchOccPathObject.h"
#include "host/Modeler/ZObShapeEntityWrapper.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "src/Main/Transcript/KQxTranscriptArguments.h"
#include "src/Main/Transcript/KQxTranscriptUtil.h"
#include "src/Scene/Selections/Parts/VYxEntityPick.h"

namespace {

using Util = KQxTranscriptUtil;
using Line = Util::Line;
using EMajorType = NZxObject::EMajorType;

/// The keys of one pathed object.
struct Keys {
  // Has to stay the first member: the initializers below read it, and members are initialized in
  // the order of declaration. A base of "Pick" gives "PickPath", "PickLoopFace" and so on.
  std::u16string base;
  std::u16string path = base + u"Path";
  std::u16string root = base + u"Root";
  std::u16string type = base + u"Type";
  std::u16string objectType = base + u"ObjectType";
  std::u16string clientId = base + u"ObjectClientId";
  std::u16string object = base + u"ObjectRef";
  std::u16string sketchGeometry = base + u"SketchGeom";
  std::u16string body = base + u"BodyRef";
  std::u16string loop = base + u"Loop";
  std::u16string loopFace = base + u"LoopFace";
  std::u16string loopEdge = base + u"LoopEdge";
  std::u16string entity = base + u"Entity";
};

/// Null unless the object is an entity that is still there.
OQxENTITY EntityOf(const NZxPathedObject& object) {
  if (!object.OQxObj()) return {};
  // The entity the object holds comes first; a pick is built from the object only when that one is
  // null.
  if (const OQxENTITY& active = object.OQxObj()->Entity()) return active;
  const auto pick = VYxEntityPick::FromTarget(object);
  return pick ? pick->entity.Entity() : OQxENTITY();
}

/// A body of a part, or one that an assembly has made.
ZObRef<WNxBody> HolderOf(const OQxENTITY& entity) {
  const auto wrapper = ZObShapeEntityWrapper::Of(entity);
  const auto component = wrapper ? WNxComponent::Of(ZOb::DatabaseOf(wrapper)) : nullptr;
  // A node id is looked up in the fragment of the component that owns the wrapper's database. The
  // cast turns a node that is not a body into null.
  return component ? ZObRef<WNxBody>::DynamicCast(component->GetFragment()->GetNode(wrapper->GetNodeId())) : nullptr;
}

// Works on a copy, so the object's own path keeps its root.
WNxOccurrencePath OccurrenceIn(const ZObRef<WNxAssembly>& assembly, const NZxPathedObject& object) {
  WNxOccurrencePath path(object.Path());
  path.MakeRootRelativeTo(assembly);
  return path;
}

/// The entity's body as the features of the assembly above `stop` have left it; without one, all of them.
ZObRef<WNxBody> BodyBefore(const ZObRef<WNxNode>& stop, const ZObRef<WNxAssembly>& assembly,
                           const WNxOccurrencePath& path, const OQxENTITY& entity) {
  const ZObRef<WNxBody> leaf = Util::GetLeafBody(entity, path);
  if (!leaf) return nullptr;
  // Starts from the part's own body and lets each matching feature replace it, so the last one
  // before `stop` wins. If F1, F2 and F3 all change this occurrence and `stop` is F2, the answer
  // is F1's result; with a null `stop` it is F3's.
  ZObRef<WNxBody> body = leaf;
  for (const auto& feature : WNxAssemblyFeature::AllOf(assembly->GetFragment())) {
    // Comes before the result lookup, so that the result of `stop` itself is left out.
    if (feature == stop) break;
    const auto cut = ZObRef<WNxBodyModifyingFeature>::DynamicCast(feature);
    for (const auto& participant : cut ? cut->GetParticipants() : ZObRefVect<WNxParticipant>()) {
      // The same part may occur several times in the assembly, and a result counts just for the
      // occurrence with this path.
      if (participant->GetPassivePath() != path.MakePassiveOccPath()) continue;
      // Asks by the leaf's node id, not by that of the result found so far. A participant without
      // a result for the leaf keeps the earlier body.
      if (const auto result = participant->GetResultBody(leaf->GetNodeId())) body = result;
    }
  }
  return body;
}

HBxResult PutKernelObject(Line& line, const Keys& keys, const WNxNZxObject& object) {
  const ZPxTranscriptMgr& transcript = QHxUtil::GetTranscriptMgr();
  HBX_TRY(transcript.Put(line, keys.objectType, static_cast<int32_t>(object.Type())));
  HBX_TRY(transcript.Put(line, keys.clientId, static_cast<int32_t>(object.GetClientID())));
  HBX_TRY(transcript.Put(line, keys.object, object.ObjectRef()));
  const auto* const inBlock = dynamic_cast<const WNxNZxSketchOccPathObject*>(&object);
  // Without an object reference, or outside a sketch block, no geometry key is written.
  // GetKernelObject takes the presence of that key as the sign to build the block kind of object.
  if (!inBlock || !object.ObjectRef()) return {};
  return Util::PutSketchOccGeom(line, keys.sketchGeometry, inBlock->GetSketchOccGeom());
}

HBxResult GetKernelObject(const Line& line, const Keys& keys, SmartPtr<NZxObject>& object) {
  int32_t type = 0;
  int32_t clientId = 0;
  ZObRefBase ref;
  HBX_TRY(ZPxRecordReader(line).Get(keys.objectType, type).Get(keys.clientId, clientId).Get(keys.object, ref).Result());

  auto made = MakeSmart<WNxNZxObject>(ZObRef<WNxObject>::DynamicCast(ref), type);
  if (KQxTranscriptArguments::Has(line, keys.sketchGeometry)) {
    WNxSketchOccGeom geometry;
    HBX_TRY(Util::GetSketchOccGeom(line, keys.sketchGeometry, geometry));
    // A text or a block instance has a path too, though it is no geometry.
    made = MakeSmart<WNxNZxSketchOccPathObject>(made->ObjectRef(), geometry.GetSketchOccPath(), type);
  }
  // Set after the possible replacement above, so that whichever object is kept gets the id.
  made->SetClientID(clientId);
  object = made;
  return {};
}

HBxResult PutEntity(Line& line, const Keys& keys, const OQxENTITY& entity, ZObRef<WNxBody> body, const OgmGeomId* id) {
  const ZPxTranscriptMgr& transcript = QHxUtil::GetTranscriptMgr();
  // The caller's body takes precedence, which lets an entity be recorded against the state before
  // a feature. With neither body the call fails before it has written a key.
  if (!body) body = HolderOf(entity);
  if (!body) return HBxError(kTranscriptFailed);
  HBX_TRY(transcript.Put(line, keys.body, body));

  // A loop is recorded as a face and one edge, which GetEntity uses to find it again. The flag is
  // written for loops alone, and the caller's id is not used for them.
  if (OQxLOOP(entity)) {
    HBX_TRY(transcript.Put(line, keys.loop, true));
    HBX_TRY(ZPxEntityIds::PutENTITY(line, keys.loopFace, oqx::get_face(entity)));
    return ZPxEntityIds::PutENTITY(line, keys.loopEdge, oqx::get_edge(entity));
  }
  // A valid id from the caller goes under the same key as the one PutENTITY would write, so the
  // reader needs no second case.
  if (id && id->IsValid()) return transcript.Put(line, keys.entity, *id);
  return ZPxEntityIds::PutENTITY(line, keys.entity, entity);
}

/// The result of a feature that is not in force has no shape, and stands for the part's own body.
std::vector<OQxBODY> ShapesOf(const ZObRef<WNxBody>& body) {
  std::vector<OQxBODY> shapes = body->GetModelerBodies();
  const auto overrider = shapes.empty() ? AssemblyFeatureUtils::GetParticipantForResultBody(body) : nullptr;
  if (!overrider) return shapes;
  // Looks for the id under which this body is the participant's result; the leaf with the same id
  // then lends its shapes.
  for (const uint32_t id : overrider->GetBodyIds()) {
    const auto leaf = overrider->GetLeafBody(id);
    if (leaf && overrider->GetResultBody(id) == body) return leaf->GetModelerBodies();
  }
  return {};
}

HBxResult GetEntity(const Line& line, const Keys& keys, const std::vector<OQxBODY>& shapes, OQxENTITY& entity) {
  bool isLoop = false;
  // An absent flag leaves `isLoop` false, and the line is read as one with an ordinary entity.
  HBX_TRY(ZPxRecordReader(line).Optional(keys.loop, isLoop).Result());
  if (!isLoop) return ZPxEntityIds::GetENTITY(line, keys.entity, shapes, entity);

  OQxENTITY face;
  OQxENTITY edge;
  HBX_TRY(ZPxEntityIds::GetENTITY(line, keys.loopFace, shapes, face));
  HBX_TRY(ZPxEntityIds::GetENTITY(line, keys.loopEdge, shapes, edge));
  // The face narrows the search, since an edge may also lie in a loop of a neighbouring face. If
  // the face has an outer loop with edges a to d and a hole with edge e, a stored e skips the
  // outer loop and returns the hole's. An edge found in no loop is a failure.
  for (const OQxLOOP& loop : oqx::get_all_loops(face)) {
    if (!std::ranges::count(oqx::get_all_edges(loop), OQxEDGE(edge))) continue;
    entity = loop;
    return {};
  }
  return HBxError(kTranscriptFailed);
}

}  // namespace

HBxResult KQxTranscriptUtil::ScriptPathedObject(Line& line, Key prefix, int32_t n, const NZxPathedObject& object,
                                                const ZObRef<WNxBody>& body, const OgmGeomId* entityId) {
  const Keys keys{AppendInt(prefix, n)};
  const auto writePlace = ZPxRecordWriter()
                              .Put(keys.path, object.Path().InstanceIds())
                              .Put(keys.root, WNxOccurrencePath(object.Path()).GetOwner())
                              .Put(keys.type, object.MajorType());
  HBX_TRY(writePlace.Result());

  // Everything is gathered in a separate piece and added to `line` at the end, so a failure on the
  // way leaves the caller's line as it was.
  Line piece = writePlace.Line();
  if (object.WNxObj()) HBX_TRY(PutKernelObject(piece, keys, *object.WNxObj()));
  if (object.OQxObj()) HBX_TRY(PutEntity(piece, keys, EntityOf(object), body, entityId));
  line += piece;
  return {};
}

HBxResult KQxTranscriptUtil::InitPathedObjectFromTranscript(const Line& line, Key prefix, int32_t n,
                                                            NZxPathedObject& object, const OQxBODY* fallbackBody) {
  const Keys keys{AppendInt(prefix, n)};
  std::vector<uint32_t> instanceIds;
  HBX_TRY(GetUint32List(line, keys.path, instanceIds));
  ZObRefBase root;
  EMajorType type{};
  HBX_TRY(ZPxRecordReader(line).Get(keys.root, root).Get(keys.type, type).Result());

  SmartPtr<NZxObject> read;
  // The object whose database the rebuilt path starts from: the kernel object's referent, or the
  // stored body of an entity.
  ZObRefBase home;
  if (type == EMajorType::kKernel) {
    HBX_TRY(GetKernelObject(line, keys, read));
    home = read->Referent();
  } else if (type == EMajorType::kModeler) {
    HBX_TRY(ZPxRecordReader(line).Get(keys.body, home).Result());
    std::vector<OQxBODY> shapes;
    if (fallbackBody) shapes = {*fallbackBody};
    // A stored body that resolves replaces the fallback, even when it yields no shapes.
    if (const auto body = ZObRef<WNxBody>::DynamicCast(home)) shapes = ShapesOf(body);
    OQxENTITY entity;
    HBX_TRY(GetEntity(line, keys, shapes, entity));
    read = MakeSmart<OQxNZxObject>(entity);
  } else {
    // Any other major type counts as success and leaves `object` unchanged.
    return {};
  }

  NZxPath path = home ? NZxPath(ZOb::DatabaseOf(home)) : NZxPath();
  PJDxPassiveOccPath passive;
  for (const uint32_t id : instanceIds) passive.push_back(id);
  // The stored ids become instances again only in relation to the root component, so the root has
  // to be read before this.
  passive.ActiveOccPath(ZObRef<WNxComponent>::DynamicCast(root)).ConvertTo(path);
  object = {std::move(path), std::move(read)};
  return {};
}

HBxResult KQxTranscriptUtil::ScriptPathedObjectHelper(Line& line, Key prefix, int32_t n,
                                                      const ZObRef<WNxAssembly>& assembly,
                                                      const NZxPathedObject& object,
                                                      const ZObRef<WNxBodyModifyingFeature>& feature,
                                                      const OgmGeomId* entityId) {
  // Restates the object's path relative to `assembly` before writing. Where no body is found
  // before `feature`, or no feature is given, PutEntity falls back to the body that holds the
  // entity.
  if (!assembly) return HBxError(kTranscriptFailed);
  const WNxOccurrencePath occurrence = OccurrenceIn(assembly, object);
  NZxPath path(object.Database());
  occurrence.ConvertTo(path);
  const auto body = feature ? BodyBefore(feature, assembly, occurrence, EntityOf(object)) : nullptr;
  return ScriptPathedObject(line, prefix, n, {path, object.Object()}, body, entityId);
}

HBxResult KQxTranscriptUtil::GetBodyForScriptingPathedObject(const NZxPathedObject& object,
                                                             const ZObRef<WNxComponent>& component,
                                                             ZObRef<WNxBody>& body,
                                                             const ZObRef<KQxComponentNode>& surrogatesOf) {
  const OQxENTITY entity = EntityOf(object);
  if (const auto assembly = ZObRef<WNxAssembly>::DynamicCast(component)) {
    // A null `stop` applies all features. The body may come back null although the call succeeds.
    body = BodyBefore(nullptr, assembly, OccurrenceIn(assembly, object), entity);
    return {};
  }
  const auto part = ZObRef<WNxPart>::DynamicCast(component);
  if (!part) return HBxError(kTranscriptFailed);
  body = part->GetBody(entity);
  if (!surrogatesOf) return {};

  const auto node = surrogatesOf->GetBodyNode(entity);
  if (!node) return HBxError(kTranscriptFailed);
  // A surrogate node's body replaces the one the part gave; for other nodes the part's answer
  // stands.
  if (node->IsSurrogate()) body = node->GetBody();
  return {};
}

ZObRef<WNxBody> KQxTranscriptUtil::GetLeafBody(const OQxENTITY& entity, const WNxOccurrencePath& path) {
  const ZObRef<WNxBody> holder = HolderOf(entity);
  if (!holder) return nullptr;
  // If the holder is itself the result of an assembly feature, the leaf is the body with the same
  // id in that participant.
  if (const auto overrider = AssemblyFeatureUtils::GetParticipantForResultBody(holder)) {
    for (const uint32_t id : overrider->GetBodyIds()) {
      if (overrider->GetResultBody(id) == holder) return overrider->GetLeafBody(id);
    }
  }
  // The condition covers both tests: a holder is taken as the leaf if the path is empty, or if the
  // path's component lives in the holder's database. Otherwise the entity belongs elsewhere and
  // the answer is null.
  return path.empty() || ZOb::DatabaseOf(path.GetComponent()) == ZOb::DatabaseOf(holder) ? holder : nullptr;
}
