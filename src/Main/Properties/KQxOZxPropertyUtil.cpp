/*
 * Reads and edits a model's stored properties to tell whether it is a library member or standard
 * content, which models a file lists, and which scope values its embedded XML holds. The library
 * queries share one type check, and the content status builds on that check and is kept in the
 * document. Reading the scope values can also remove the set that held them, and a separate call
 * clears the properties they name. A manager given by the caller takes precedence over the
 * representation's own.
 */
#include "host/Foundation/Properties/NZxPropertyManager.h"
#include "host/Foundation/Properties/NZxPropertyUtil.h"
#include "host/Foundation/Xml/NZxXmlElement.h"
#include "host/Framework/OZxPropertyUtil.h"
#include "host/Utility/HBxFile.h"
#include "host/Utility/HBxPref_Reg.h"
#include "src/Main/Client/KQxQHxClientContext.h"
#include "src/Main/Properties/KQxDTParamUtil.h"
#include "src/Main/Properties/KQxPropertyMessages.h"
#include "src/Main/Scenes/KQxSceneDoc.h"

namespace {

using namespace ZObPropertyMgr;
using Manager = OZxPropertyUtil::Manager;
using ScopeValues = OZxPropertyUtil::ScopeValues;

constexpr HBxGUID kEmbeddedXmlSet{"B02C3DB3-A121-49AA-B5FC-D6E66A28E359"};
constexpr std::u16string_view kEmbeddedXmlName = u"_EmbeddedMSXML";
constexpr double kSchemaVersion = 1.0;

constexpr std::u16string_view kLibrarySetName = u"Librium";
/// In that set and in the content-library set: 0 until a member is altered.
constexpr uint32_t kAlteredId = 3;
// In the content-library set.
constexpr uint32_t kFamilyId = 6;
constexpr uint32_t kFamilyFolderId = 19;
constexpr uint32_t kMemberFileId = 21;

ZObRef<NZxPropertyManager> ManagerFor(const PJDxRep& rep, Manager given) {
  return given ? given : rep.GetNZxPropertyManager();
}

/// Where the library keeps the member that these properties describe; none when they describe none.
std::optional<std::filesystem::path> LibraryPathOf(const NZxPropertyManager& properties, bool isAssembly) {
  const auto category = properties.Property(DesignTrackingPropertiesFMTID, NZxPropertyId::kLibraryCategory);
  const auto family = properties.Property(ContentLibraryPropertiesFMTID, kFamilyFolderId);
  const auto member = properties.Property(ContentLibraryPropertiesFMTID, kMemberFileId);
  // All three properties are needed to build a path. With one missing, the caller falls back on
  // the altered flag.
  if (!category || !family || !member) return std::nullopt;

  std::u16string library;
  HBxPref_Reg().Read(OZxPropertyUtil::kLibraryFolderPreference, library);
  // Joined as texts, so that a property which starts with a separator cannot take the place of the library's folder.
  std::u16string path = HBxString::Join(
      {library, category->Value(), isAssembly ? u"Assemblies" : u"", family->Value(), member->Value()}, u"/");
  // The stored name may lack its extension: "Bolt.QPD" stays as it is, and "Bolt" becomes
  // "Bolt.qpd". Normalizing then collapses the doubled separator that an empty part can leave, so
  // the result can be compared as text with the document's location.
  const std::u16string_view extension = isAssembly ? u".qad" : u".qpd";
  if (!HBxString::ToLower(path).ends_with(extension)) path += extension;
  return HBxFile::PathOf(path).lexically_normal();
}

// When the properties yield a library path, the document's location alone decides: a member copied
// to another folder fails even if its altered flag is still 0. The flag counts only when there is
// no such path. A null or wrong-typed representation gives false.
bool IsMemberOfType(const PJDxRep* rep, Manager given, OZxDocument::EType type) {
  const auto properties = rep && rep->DocumentType() == type ? ManagerFor(*rep, given) : nullptr;
  if (!properties) return false;
  if (const auto expected = LibraryPathOf(*properties, type == OZxDocument::kAssembly)) {
    return rep->Document() &&
           HBxString::EqualsNoCase(expected->u16string(), rep->Document()->PathLocation().u16string());
  }
  const ZObRef<NZxPropertySet> set = properties->PropertySet(kLibrarySetName);
  const ZObRef<NZxProperty> altered = set ? set->Property(kAlteredId) : nullptr;
  // A missing set or flag counts as altered.
  return altered && altered->Value() == u"0";
}

// Without a family property the model is not content at all. With one it is standard only if the
// family has text and the altered flag is present with the raw value 0, so a missing flag gives
// customized.
EPJDxContentPartStatus StatusByFamily(const NZxPropertyManager& properties) {
  const auto family = properties.Property(ContentLibraryPropertiesFMTID, kFamilyId);
  if (!family) return EPJDxContentPartStatus::kNotContent;
  const auto altered = properties.Property(ContentLibraryPropertiesFMTID, kAlteredId);
  const bool isStandard = !family->Value().empty() && altered && altered->RawData() == NZxProperty::Data(0);
  return isStandard ? EPJDxContentPartStatus::kStandard : EPJDxContentPartStatus::kCustomized;
}

/// On a fault it is false, and `root` holds what stood before it.
bool ParseXml(std::u16string_view xml, NZxXmlElement& root) {
  try {
    root.xml(xml);
    return true;
  } catch (const NZxXmlElement::exception&) {
    return false;
  }
}

bool CollectScopeValues(const NZxXmlElement& root, ScopeValues& values) {
  // Checked before anything is written, so an unsuitable version leaves the caller's values
  // untouched. The comparison is numeric, so "1" passes as well as "1.0".
  if (HBxString::ToDouble(HBxString::Trim(root.attribute(u"SchemaVersion").value_or(u""))) != kSchemaVersion)
    return false;
  const NZxXmlElement* const global = root.child(u"GlobalScope");
  if (!global) return true;
  for (const NZxXmlElement& scope : global->children()) {
    // Assigning an empty list drops what the scope held before, so a repeated ID keeps only the
    // pairs of its last occurrence. Scopes without an ID share the empty key.
    auto& pairs = values[scope.attribute(u"ID").value_or(u"")] = {};
    for (const NZxXmlElement& property : scope.children()) {
      const auto name = property.attribute(u"PropID"), value = property.attribute(u"Value");
      if (name && value) pairs.emplace_back(*name, *value);
    }
  }
  return true;
}

class KQxOZxPropertyUtil : public ZObStaticInterface<OZxPropertyUtil> {
  OgmMatrix3d GetDisplayTransform(ZPxSceneDoc* doc, const ZObRefBase& object) override {
    const KQxQHxClientContext* const client = KQxQHxClientContext::Get();
    return client ? client->GetDisplayTransform(doc, object) : OgmMatrix3d();
  }

  void OnPropertiesChanged(ZPxSceneDoc* doc) override {
    if (KQxQHxClientContext* const client = KQxQHxClientContext::Get()) client->OnPropertiesChanged(doc);
  }

  void SyncDesignParamsToProperties(ZPxSceneDoc* doc) override {
    const KQxMirrorTargetDocLocker unlocked(doc, false);
    KQxDTParamUtil::SyncDesignParamsToProperties(doc);
  }

  std::optional<std::vector<std::u16string>> ReadModelList(const std::filesystem::path& file) override {
    const NZxPropertyFilenameSupport closed(file);
    Manager properties = closed.PropertyManager();
    const auto list =
        properties ? properties->Property(PrivateModelInformationFMTID, NZxPropertyId::kModelList) : nullptr;
    const std::u16string text = list ? list->Value() : u"";
    if (text.empty()) return std::nullopt;

    std::vector<std::u16string> items;
    // Each item ends with a semicolon: "A;B;" gives A and B, and text after the last semicolon is
    // left out. The bound on start keeps a lone final semicolon from adding an empty item, so
    // "A;;" gives only A.
    for (size_t start = 0, end; start + 1 < text.size() && (end = text.find(u';', start)) != text.npos;
         start = end + 1) {
      items.push_back(text.substr(start, end - start));
    }
    return items;
  }

  bool HasContentPartProperties(const std::filesystem::path& file) override {
    const NZxPropertyFilenameSupport closed(file);
    return closed.PropertyManager() && closed.PropertyManager()->PropertySet(ContentPartPropertiesFMTID);
  }

  bool IsLibraryMember(const PJDxRep* rep, Manager manager) override {
    return IsLibraryPart(rep, manager) || IsLibraryAssembly(rep, manager);
  }
  bool IsLibraryPart(const PJDxRep* rep, Manager manager) override {
    return IsMemberOfType(rep, manager, OZxDocument::kPart);
  }
  bool IsLibraryAssembly(const PJDxRep* rep, Manager manager) override {
    return IsMemberOfType(rep, manager, OZxDocument::kAssembly);
  }

  EPJDxContentPartStatus GetContentPartStatus(const PJDxRep* rep, Manager manager) override {
    PJDxDocument* const document = rep ? rep->Document() : nullptr;
    if (!document) return EPJDxContentPartStatus::kNotContent;
    const ZObRef<NZxPropertyManager> properties = ManagerFor(*rep, manager);
    // A stored status above kNotContent is final: it is returned without another look at the
    // properties. One at or below it is worked out afresh on each call, so a model can still
    // become content later. Without a manager the stored status is returned as it is.
    if (properties && document->ContentPartStatus() <= EPJDxContentPartStatus::kNotContent) {
      document->SetContentPartStatus(IsLibraryMember(rep, properties) ? EPJDxContentPartStatus::kStandard
                                                                      : StatusByFamily(*properties));
    }
    return document->ContentPartStatus();
  }
  bool IsStandardContent(const PJDxRep* rep, Manager manager) override {
    return GetContentPartStatus(rep, manager) == EPJDxContentPartStatus::kStandard;
  }

  void LocalizeDefaults(Manager manager) override {
    const ZObRef<NZxPropertySet> set = manager ? manager->PropertySet(kDesignTrackingSetName) : nullptr;
    if (!set) return;
    // Both guards must be in force during the replacements below, so they are held to the end of
    // the method.
    const NZxPropertySuspendDirty clean(*manager);
    const NZxPropertySuspendReving unrevised(*manager);
    const auto localize = [&](uint32_t id, std::u16string_view stored, HBxMessageId shown) {
      const ZObRef<NZxProperty> property = set->Property(id);
      // Only the exact stored default is replaced, which leaves other names alone.
      if (property && property->Value() == stored) property->SetRawData(shown.Text());
    };
    localize(NZxPropertyId::kMaterial, u"Default", kDefaultMaterialName);
    localize(NZxPropertyId::kAppearance, u"Generic", kGenericAppearanceName);
  }

  bool ReadScopeValues(Manager manager, ScopeValues& values, bool remove) override {
    const ZObRef<NZxProperty> xml = manager ? manager->Property(kEmbeddedXmlSet, kEmbeddedXmlName) : nullptr;
    if (!xml) return false;
    NZxXmlElement root;
    // A fault in the XML does not end the reading: the elements before it are in root and are
    // still collected, provided the schema version is among them.
    const bool isWhole = ParseXml(xml->Value(), root);
    if (!CollectScopeValues(root, values)) return false;
    // Removed only after the values are collected, and only if all of the XML was parsed;
    // otherwise the unread rest would be lost with it.
    if (remove && isWhole) RemoveEmbeddedXml(manager);
    return true;
  }

  bool RemoveEmbeddedXml(Manager manager) override {
    const ZObRef<NZxPropertySet> set = manager ? manager->PropertySet(kEmbeddedXmlSet) : nullptr;
    if (!set) return false;
    manager->Remove(set);
    return true;
  }

  // Only the names matter: scopes and stored values are ignored, and a property of that name is
  // cleared in every set of the manager. Names that match nothing are passed over, and the result
  // is still true.
  bool ClearScopeValues(const ScopeValues& values, Manager manager) override {
    if (!manager) return false;
    const NZxPropertySuspendReving unrevised(*manager);
    for (const auto& [scope, pairs] : values) {
      for (const auto& [name, value] : pairs) {
        for (const auto& set : manager->PropertySets()) {
          if (const ZObRef<NZxProperty> property = set->Property(name)) property->Clear();
        }
      }
    }
    return true;
  }
};

KQxOZxPropertyUtil service;

}  // namespace
