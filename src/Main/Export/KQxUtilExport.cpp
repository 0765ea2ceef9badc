#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Foundation/Styles/NZxStylesManager.h"
#include "host/Foundation/Styles/ZPxRenderingStyle.h"
#include "host/Modeler/OQxPartition.h"
#include "host/Modeler/oqxAttributes.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxExchange.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/Foreign/YBxNodes.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxSceneContext.h"
#include "src/Main/Export/TandrelSketchExporter.h"
#include "src/Main/Export/TandrelTransMgr.h"
#include "src/Main/KQxUtil.h"
#include "src/Main/Scenes/KQxPathUtil.h"
#include "src/Main/Scenes/KQxSceneNodeUtil.h"

namespace {

constexpr char16_t kNameKey[] = u"<name>";
constexpr char16_t kOwnerKey[] = u"<owner>";
constexpr char16_t kFileKey[] = u"<sat_file>";
constexpr char16_t kVisibleKey[] = u"<visible>";
constexpr char16_t kTransformKey[] = u"<xform>";
constexpr std::u16string_view kAssemblyExtension = u".qad";

/// The colour of a rendering style, or none.
std::optional<std::array<double, 3>> RgbOf(const ZObRef<ZPxRenderingStyle>& style) {
  const HWxColor colour = KQxUtil::GetColorFromRenderingStyle(style);
  if (!style || colour == HWxColor::notAColor) return std::nullopt;
  return std::array<double, 3>{colour.red, colour.green, colour.blue};
}

ZObRef<ZPxRenderingStyle> DefaultRenderingStyle(const ZObRef<WNxPart>& part) {
  const auto styles = NZxLocalStylesManager::Of(ZOb::DatabaseOf(part));
  const auto collection = styles ? styles->FindCollection(NZxStylesManager::c_RenderingCollection) : nullptr;
  return collection ? ZObRef<ZPxRenderingStyle>::DynamicCast(collection->GetDefaultStyle()) : nullptr;
}

/// A copy of the body in the active partition, which carries the colours of its faces' own appearances and `colour`.
OQxBODY ColouredCopy(const OQxBODY& body, const ZPxSceneDoc* doc, const std::optional<std::array<double, 3>>& colour) {
  const OQxBODY copy = oqx::copy_body(body);
  if (!copy) return copy;
  for (const OQxFACE& face : oqx::get_all_faces(copy)) {
    const auto appearance = QFxFFColorUtil::GetFFColorData(QFxFFColorUtil::ColorType::kOwn, face);
    const auto style = appearance ? ZObRef<ZPxRenderingStyle>::DynamicCast(KQxUtil::GetStyleByAnyName(
                                        doc, NZxStylesManager::c_RenderingCollection, appearance->name))
                                  : nullptr;
    if (const auto rgb = RgbOf(style)) OQxAttributes::kRgbColor.Set(face, *rgb);
  }
  if (colour) OQxAttributes::kRgbColor.Set(copy, *colour);
  return copy;
}

/// The visible bodies in their colours, the wires of imported geometry and the visible sketches, as STEP.
bool ExportBodies(const ZObRef<WNxPart>& part, const std::filesystem::path& file) {
  OQxScratchPartition& scratch = OQxScratchPartition::GetScratchPartition();
  const OQxSetActivePartition active(scratch);
  const HBxScopeExit rollBack([&, mark = scratch.MarkState()] { scratch.AbortTo(mark); });

  std::vector<OQxBODY> bodies;
  const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(part);
  const auto partNode = SceneOf<VYxPartNode>(part);
  for (const auto& node : partNode ? partNode->GetBodyNodes() : ZObRefVect<VYxBodyNode>()) {
    if (!KQxSceneNodeUtil::IsNodeUserVisible(node)) continue;
    const auto colour = RgbOf(node->GetColor() ? node->GetColor() : DefaultRenderingStyle(part));
    for (const OQxBODY& body : node->GetModelerBodies()) {
      if (oqx::is_BODY(body)) bodies.push_back(ColouredCopy(body, doc, colour));
    }
  }
  const auto imported = partNode ? partNode->GetChildrenOfKind<YBxInstanceNode>() : ZObRefVect<YBxInstanceNode>();
  for (const auto& instance : imported) {
    for (const auto& collector : instance->GetCollectors()) {
      std::ranges::copy(collector->GetAllWireGeometries(), std::back_inserter(bodies));
    }
  }
  std::ranges::copy(TandrelSketchExporter(part).GetWires(), std::back_inserter(bodies));
  if (std::ranges::count(bodies, OQxBODY())) return false;
  return !oqx::write_step(file, bodies).Failed();
}

bool IsShown(const WNxOccurrencePath& occurrence) {
  if (occurrence.IsSuppressed() || occurrence.back()->IsExcluded()) return false;
  GJxScenePath path;
  return KQxPathUtil::PathToPath(occurrence, path, KQxPathUtil::Start::kAtAssembly) &&
         GJxSceneContext(nullptr, path).IsVisible();
}

/// Writes the files of one export, and lists them.
class Exporter {
 public:
  explicit Exporter(std::filesystem::path folder) : m_folder(std::move(folder)) {}

  const TandrelTransMgr::Entries& Records() const { return m_records; }

  bool AddPart(const ZObRef<WNxPart>& part, const std::u16string& name) {
    AddRecord(name, {});
    return AddFile(part);
  }

  bool AddAssembly(const ZObRef<WNxAssembly>& assembly) {
    std::u16string name = assembly->GetName();
    if (HBxString::ToLower(name).ends_with(kAssemblyExtension)) name.resize(name.size() - kAssemblyExtension.size());
    AddRecord(UniqueName(assembly, name), {});
    return AddOccurrencesIn(assembly, {});
  }

 private:
  /// What lies in an assembly is listed once, however often that is placed.
  bool AddOccurrencesIn(const ZObRef<WNxAssembly>& assembly, WNxOccurrencePath occurrence) {
    occurrence.emplace_back();
    for (const auto& instance : assembly->GetInstances()) {
      occurrence.back() = instance;
      const ZObRef<WNxComponent> component = instance->GetComponent();
      const bool isNew = !m_names.contains(component);
      auto& record = AddRecord(UniqueName(component, instance->GetPJDxCachedCompName()), instance->GetPosition());
      record[kOwnerKey] = m_names.at(assembly);
      if (!IsShown(occurrence)) record[kVisibleKey] = u"false";
      if (!isNew) continue;

      if (const auto part = ZObRef<WNxPart>::DynamicCast(component); part && !AddFile(part)) return false;
      const auto inner = ZObRef<WNxAssembly>::DynamicCast(component);
      if (inner && !AddOccurrencesIn(inner, occurrence)) return false;
    }
    return true;
  }

  TandrelTransMgr::Entry& AddRecord(const std::u16string& name, const OgmMatrix3d& position) {
    m_records.push_back({{kNameKey, name}, {kTransformKey, TandrelTransMgr::FormatTransformForManifest(position)}});
    return m_records.back();
  }

  bool AddFile(const ZObRef<WNxPart>& part) {
    const std::u16string file = HBxFormat(u"{}.sat", m_fileCount++);
    m_records.back()[kFileKey] = file;
    return ExportBodies(part, m_folder / file);
  }

  /// Names that differ only in case are the same. A component that is not open cannot be known again.
  std::u16string UniqueName(const ZObRef<WNxComponent>& component, const std::u16string& wanted) {
    if (const auto known = m_names.find(component); known != m_names.end()) return known->second;
    std::u16string name = wanted;
    for (int suffix = 1; !m_taken.insert(HBxString::ToLower(name)).second; ++suffix) {
      name = HBxFormat(u"{}${}", wanted, suffix);
    }
    if (component) m_names.emplace(component, name);
    return name;
  }

  std::filesystem::path m_folder;
  TandrelTransMgr::Entries m_records;
  std::map<ZObRef<WNxComponent>, std::u16string> m_names;
  std::set<std::u16string> m_taken;
  int m_fileCount = 0;
};

}  // namespace

bool KQxUtil::CreateTandrelManifest(const ZPxSceneDoc* doc, std::u16string& manifestPath) {
  if (!doc) return false;
  const auto part = WNxPart::Of(doc->GetZObDb());
  const auto assembly = WNxAssembly::Of(doc->GetZObDb());
  if (!part && !assembly) return false;

  const std::u16string name = doc->GetPathName().empty() ? doc->GetName() : doc->GetPathName().stem().u16string();
  // The manager cuts an extension off, which a name with a dot in it must not pass for.
  const TandrelTransMgr manager(name + u'.');
  const std::filesystem::path folder = manager.GetManifestPath().parent_path();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return false;

  Exporter exporter(folder);
  if (!(part ? exporter.AddPart(part, name) : exporter.AddAssembly(assembly))) return false;
  if (!manager.SaveManifest(exporter.Records())) return false;
  manifestPath = manager.GetManifestPath().u16string();
  return true;
}
