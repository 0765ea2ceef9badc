/*
 * Stores occurrence paths, scene paths, component references and sketch geometry inside blocks in
 * transcript lines, and reads them back. A scene path is not written as such: it is converted to
 * an occurrence path, and turned back into scene nodes on reading, with the document's scene root
 * as the fallback. Lists are written as a count with numbered keys or as one list value. Where a
 * number is passed by reference, writer and reader must use the same `advance` and the same order
 * of calls to arrive at the same keys.
 */
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Assemblies/WNxInterfaces.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Sketch/WNxSketchBlock.h"
#include "host/Kernel/Sketch/WNxSketchOccGeom.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/Interfaces/KQxInterfaceGlyphs.h"
#include "src/Main/Scenes/KQxPathUtil.h"
#include "src/Main/Transcript/KQxTranscriptArguments.h"
#include "src/Main/Transcript/KQxTranscriptUtil.h"
#include "src/Scene/Selections/Interfaces/KQxCompInterfaceSelection.h"
#include "src/Scene/Selections/VYxPartSelectionBase.h"

using namespace KQxTranscriptArguments;

namespace {

using Advance = KQxTranscriptUtil::Advance;

constexpr std::u16string_view kInstanceKey = u"ZJxTrnscrptComponentInstance";

// With kYes the key from NextKey has to tell the instances apart by itself; otherwise the index is
// added to it. Both the writer and the reader take their keys from here.
std::u16string InstanceKey(int32_t& n, int32_t index, Advance advance) {
  const std::u16string key = NextKey(kInstanceKey, n, advance);
  return advance == Advance::kYes ? key : KQxTranscriptUtil::AppendInt(key, index);
}

WNxOccurrencePath OccurrenceOf(const GJxScenePath& path) {
  WNxOccurrencePath occurrence;
  KQxPathUtil::PathToPath(path, occurrence);
  return occurrence;
}

/// The root of the document stands in for an occurrence that the scene does not have.
GJxScenePath ScenePathOf(const WNxOccurrencePath& occurrence, const ZPxSceneDoc& doc) {
  GJxScenePath path;
  // A null instance means the path could not be fully restored, so no conversion is tried. An
  // empty path counts as whole and is still converted.
  const bool isWhole = std::ranges::all_of(occurrence, [](const auto& instance) { return bool(instance); });
  if (isWhole && KQxPathUtil::PathToPath(occurrence, path, KQxPathUtil::Start::kAtAssembly)) return path;
  // Without a scene root the result is an empty path.
  return doc.GetSceneRoot() ? GJxScenePath{doc.GetSceneRoot()} : GJxScenePath();
}

// A key "Geom" gives "Geom_SketchOccPath", so the block path sits beside the geometry it belongs
// to.
std::u16string BlockPathKey(std::u16string_view key) { return HBxFormat(u"{}_SketchOccPath", key); }

/// The key may be absent.
HBxResult GetBlockPath(const std::u16string& line, std::u16string_view key, WNxSketchOccPath& path) {
  std::vector<ZObRefBase> objects;
  HBX_TRY(ZPxRecordReader(line).Optional(key, objects).Result());
  for (const ZObRefBase& object : objects) {
    // Objects that are no block instances are dropped, so the path can be shorter than the stored
    // list.
    if (const auto instance = WNxSketchOccPath::Instance::DynamicCast(object)) path.Append(instance);
  }
  return {};
}

}  // namespace

HBxResult KQxTranscriptUtil::PutOccurrencePath(Line& line, int32_t& n, const WNxOccurrencePath& path, Advance advance) {
  const auto count = static_cast<int32_t>(path.size());
  // The count goes first, as the reader asks for the keys in this order. An empty path writes a
  // count of 0 and no instance keys.
  HBX_TRY(Put(line, NextKey(kInstanceCountKey, n, advance), count, kReferenceFailed));
  for (int32_t i = 0; i < count; ++i) HBX_TRY(Put(line, InstanceKey(n, i, advance), path[i], kReferenceFailed));
  return {};
}

HBxResult KQxTranscriptUtil::GetOccurrencePath(const Line& line, int32_t& n, WNxOccurrencePath& path, Advance advance) {
  // The test builds its key with AppendInt, which leaves `n` alone; `n` is handed to NextKey once
  // the format is known.
  if (!Has(line, AppendInt(kInstanceCountKey, n))) {
    // Older transcripts have one list.
    std::vector<ZObRefBase> objects;
    HBX_TRY(QHxUtil::GetTranscriptMgr().Get(line, NextKey(kDeletedPathKey, n, advance), objects));
    // An entry that is no component instance becomes null here, and ScenePathOf then answers with
    // the scene root.
    for (const ZObRefBase& object : objects) path.push_back(ZObRef<WNxComponentInstance>::DynamicCast(object));
    return {};
  }

  int32_t count = 0;
  HBX_TRY(QHxUtil::GetTranscriptMgr().Get(line, NextKey(kInstanceCountKey, n, advance), count));
  for (int32_t i = 0; i < count; ++i) {
    ZObRef<WNxComponentInstance> instance;
    HBX_TRY(GetAs(line, InstanceKey(n, i, advance), instance, kReferenceFailed));
    // Adds to what `path` already holds. If a later instance fails, those read so far stay in it.
    path.push_back(instance);
  }
  return {};
}

HBxResult KQxTranscriptUtil::PutScenePath(Line& line, int32_t& n, const GJxScenePath& path, Advance advance) {
  return PutOccurrencePath(line, n, OccurrenceOf(path), advance);
}

HBxResult KQxTranscriptUtil::PutScenePath(Line& line, int32_t& n, const GJxSelection& selection, Advance advance) {
  // One that was made in the browser works out its scene path only when asked this way.
  const GJxScenePath* const path = selection.GetPath().IsEmpty() ? selection.HierPath<GJxScenePath>() : nullptr;
  // If the selection has no such path either, its empty one is passed on.
  return PutScenePath(line, n, path ? *path : selection.GetPath(), advance);
}

HBxResult KQxTranscriptUtil::GetScenePath(const Line& line, int32_t& n, ZPxSceneDoc* doc, GJxScenePath& path,
                                          Advance advance) {
  if (!doc) return HBxError(kTranscriptFailed);
  WNxOccurrencePath occurrence;
  HBX_TRY(GetOccurrencePath(line, n, occurrence, advance));
  // Appended, so nodes the caller has put in `path` stay in front. A failed read leaves `path`
  // untouched.
  path.Append(ScenePathOf(occurrence, *doc));
  return {};
}

HBxResult KQxTranscriptUtil::PutComponentRef(Line& line, int32_t n, const ZObRef<WNxComponent>& component) {
  return Put(line, AppendInt(kComponentKey, n), component);
}

HBxResult KQxTranscriptUtil::PutComponentRef(Line& line, int32_t n, const GJxSelection& selection) {
  const auto* const inPart = SelectionCast<VYxPartSelectionBase>(&selection);
  ZObRef<WNxComponent> component = inPart ? inPart->GetComponent() : nullptr;
  // An interface glyph gives the component whose interface it shows.
  if (const auto* const glyph = SelectionCast<KQxCompInterfaceSelection>(&selection); glyph && !component) {
    const auto definition = glyph->GetInterfaceNode() ? glyph->GetInterfaceNode()->GetDefinition() : nullptr;
    component = definition ? ZObRef<WNxComponent>::DynamicCast(definition->GetOwner()) : nullptr;
  }
  return component ? PutComponentRef(line, n, component) : HBxError(kTranscriptFailed);
}

HBxResult KQxTranscriptUtil::GetComponentRef(const Line& line, int32_t n, ZObRef<WNxComponent>& component) {
  return GetAs(line, AppendInt(kComponentKey, n), component);
}

HBxResult KQxTranscriptUtil::PutPath(Line& line, Key keyBase, Key countKey, const GJxScenePath& path) {
  // The document is not used for writing, but GetPathAndPart cannot restore the path without an
  // active one.
  if (!QHxUtil::GetTranscriptMgr().GetActiveDocument()) return HBxError(kTranscriptFailed);
  int32_t count = 0;
  // `count` serves as index and total: three instances get the numbers 0, 1 and 2, and leave 3 to
  // be written under the count key.
  for (const auto& instance : OccurrenceOf(path)) HBX_TRY(Put(line, AppendInt(keyBase, count++), instance));
  return Put(line, countKey, count);
}

HBxResult KQxTranscriptUtil::GetPathAndPart(const Line& line, Key keyBase, Key countKey, GJxScenePath& path,
                                            ZObRef<WNxPart>& part) {
  int32_t count = 0;
  HBX_TRY(Get(line, countKey, count));
  WNxOccurrencePath occurrence;
  for (int32_t i = 0; i < count; ++i) {
    // Reads straight into a new last element. Unlike GetOccurrencePath with its older lists, a
    // null instance is an error here.
    HBX_TRY(GetAs(line, AppendInt(keyBase, i), occurrence.emplace_back()));
    if (!occurrence.back()) return HBxError(kTranscriptFailed);
  }

  const ZPxSceneDoc* const doc = QHxUtil::GetTranscriptMgr().GetActiveDocument();
  if (!doc) return HBxError(kTranscriptFailed);
  path = ScenePathOf(occurrence, *doc);
  // An empty path leaves `part` as the caller passed it; a component that is no part makes it
  // null.
  if (!occurrence.empty()) part = ZObRef<WNxPart>::DynamicCast(occurrence.GetComponent());
  return {};
}

HBxResult KQxTranscriptUtil::PutSketchOccGeom(Line& line, Key key, const WNxSketchOccGeom& geometry) {
  HBX_TRY(Put(line, key, geometry.GetGeometry()));
  return Put(line, BlockPathKey(key), geometry.GetSketchOccPath().Instances());
}

HBxResult KQxTranscriptUtil::GetSketchOccGeom(const Line& line, Key key, WNxSketchOccGeom& geometry) {
  ZObRef<WNxGeometry2> leaf;
  // A missing key is no error and leaves the geometry null, with the block path still read.
  if (Has(line, key)) HBX_TRY(GetAs(line, key, leaf));
  WNxSketchOccPath path;
  if (GetBlockPath(line, BlockPathKey(key), path).Failed()) return HBxError(kTranscriptFailed);
  // Assigned after both reads have succeeded, so a failure leaves the caller's geometry unchanged.
  geometry = {std::move(path), leaf};
  return {};
}

HBxResult KQxTranscriptUtil::PutSketchOccGeomVect(Line& line, Key key,
                                                  const std::vector<WNxSketchOccGeom>& geometries) {
  const ZPxTranscriptMgr& transcript = QHxUtil::GetTranscriptMgr();
  ZObRefVect<WNxGeometry2> leaves;
  for (const WNxSketchOccGeom& geometry : geometries) leaves.push_back(geometry.GetGeometry());
  HBX_TRY(transcript.Put(line, key, leaves));
  for (int32_t i = 0; i < std::ssize(geometries); ++i) {
    // The geometries share one list, but each block path is a list itself and needs its own key.
    // Two geometries under "Geom" give one list of two, and two keys that start with
    // "Geom_SketchOccPath" and end in 0 and 1.
    HBX_TRY(transcript.Put(line, AppendInt(BlockPathKey(key), i), geometries[i].GetSketchOccPath().Instances()));
  }
  return {};
}

HBxResult KQxTranscriptUtil::GetSketchOccGeomVect(const Line& line, Key key,
                                                  std::vector<WNxSketchOccGeom>& geometries) {
  std::vector<ZObRefBase> leaves;
  // An absent list reads as empty: the call succeeds and adds nothing.
  HBX_TRY(ZPxRecordReader(line).Optional(key, leaves).Result());
  for (int32_t i = 0; i < std::ssize(leaves); ++i) {
    WNxSketchOccPath path;
    HBX_TRY(GetBlockPath(line, AppendInt(BlockPathKey(key), i), path));
    // An object of another class is kept as null, so that the entries stay in step with the stored
    // list.
    geometries.emplace_back(std::move(path), ZObRef<WNxGeometry2>::DynamicCast(leaves[i]));
  }
  return {};
}
