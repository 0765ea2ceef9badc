/*
 * Carries the data of a text field through its life: creation, storage, migration from older
 * revisions, copying, deletion and dumping. Save and Load share ExchangeRecord, so both use one
 * order of values. LoadMigrate reads the older layouts, and PostRestoreMigrate then moves and
 * escapes values that had another meaning. For a picture the definition identifier is the number
 * of a container item in its document, which is why CloneFrom, PostClone and OnDelete treat
 * pictures apart: a copy gets its own item where possible, and an item goes only with its last
 * user.
 */
#include "src/Main/Text/KQxTextParameter.h"

#include "host/Database/ZObCloneCommander.h"
#include "host/Database/ZObDefine.h"
#include "host/Database/ZObSegmentMigrator.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Links/ZPxCntrItemUtil.h"
#include "host/Text/QTVxBaseUtil.h"
#include "host/Utility/HBxFile.h"
#include "host/Utility/HBxResultMessageParent.h"
#include "src/Main/KQxUtil.h"
#include "src/Request/Browser/KQxDeleteOleLinkEmbedEntryRequest.h"

using namespace KQxTextParamEnums;

// ExchangeRecord is the current layout. A change to it needs a higher revision here and a branch
// for the present one in LoadMigrate, or stored fields would be read out of step.
ZOB_DEFINE(KQxTextParameter, .revision = 10, .guid = "7B7CE84E-11D1-C380-6000-1E8A806BCEB0");

namespace {

/// The first revision that has each of these.
enum Revision : uint32_t {
  kLegacyRotation = 1,
  kLegacyStyle = 2,
  // Revisions 0 to 2 lie below this and carry a LegacyFormat in the stream; from 3 on there is
  // none to read.
  kFormatInString = 3,
  kDrawingIsTold = 4,
  kExternalNameInPrimString = 5,
  kPropSetName = 6,
  kTransparencyAsFlag = 7,
  kTransparencyFields = 8,
  kPathOverride = 9,
};

/// The definition of a field that its document has yet to number.
constexpr int32_t kUnnumberedDefinition = 1000;

// The order of the arguments is the stored order. LoadMigrate uses this function too, for revision
// 6 and later, so changing it would also break the reading of those.
void ExchangeIdentity(ZObStream& stream, WNxTextField& field) {
  stream.Values(field.category, field.propSetName, field.defId, field.primString, field.uniqueId, field.cachedValue);
}

void ExchangeRecord(ZObStream& stream, WNxTextField& field) {
  ExchangeIdentity(stream, field);
  stream.Values(field.image, field.pathOverride);
  // The cell follows only for this category. That works in loading because ExchangeIdentity has
  // already read the category.
  if (field.category == kLocalBOM) stream.Exchange(field.bomCell);
}

// Each step must take exactly what its revision stored, or all later reads shift; the obsolete
// flags are read only to get past them. Revision 0 has just the settings and flags, 1 adds the
// rotation, and 2 the font, style, spacing and colour. What is not read keeps its default, such as
// a line spacing of 1.
KQxTextParameter::LegacyFormat ReadLegacyFormat(ZObStream& stream, uint32_t revision) {
  KQxTextParameter::LegacyFormat format;
  std::array<bool, 3> obsoleteFlags{};
  stream.Values(format.settings, obsoleteFlags);
  if (revision >= kLegacyRotation) stream.Read(format.rotation);
  if (revision >= kLegacyStyle) {
    stream.Values(format.font, format.style, format.lineSpacingType, format.lineSpacingValue, format.color.red,
                  format.color.green, format.color.blue);
  }
  return format;
}

std::u16string NameOf(int32_t category) {
  static constexpr std::array kNames{
      u"DTGeneral",    u"DTDrawing",  u"DTCustom",           u"Drawing",      u"Sheet",
      u"View",         u"Static",     u"Prompted",           u"GraphicImage", u"External",
      u"MassProperty", u"SheetMetal", u"ModelConfiguration", u"LocalBOM",     u"DisplayList"};
  return static_cast<size_t>(category) < kNames.size() ? kNames[category] : u"???";
}

/// The sections of the dump, with the names that their values have there.
struct ImageSection : WNxTextImageInfo {
  // The names in the list pair with the values by position, so both must change together.
  void VisitFields(ZObStream& dump) {
    dump.Fields("Origin, LowerLeft, UpperRight, LinkFlag, TransparentColor, TransparencyMode", origin, lowerLeft,
                upperRight, linkFlag, transparentColor, transparencyMode);
  }
};
struct CellSection : WNxLBOMTextPropertyInfo {
  void VisitFields(ZObStream& dump) {
    dump.Fields("LocalBOM, RowCookie, Column_PropertySet, Column_PropertyID, Column_MemberID", localBom, rowCookie,
                propertySet, propertyId, memberId);
  }
};

template <class T>
void DumpAttribute(ZObStream& dump, std::string_view name, T value) {
  dump.Fields(name, value);
}

}  // namespace

KQxTextParameter::KQxTextParameter(ZObRef<WNxFragment> owner, Category category, std::u16string propSetName,
                                   int32_t defId, std::u16string primString, std::u16string cachedValue,
                                   const OgmPoint3d& origin, const OgmPoint3d& upperRight)
    : WNxState(owner),
      m_field({.category = category,
               .propSetName = std::move(propSetName),
               .defId = defId,
               .primString = std::move(primString),
               .cachedValue = std::move(cachedValue),
               .image = {.origin = origin, .lowerLeft = origin, .upperRight = upperRight}}) {
  if (ZPxSceneDoc* const doc = ZPxSceneDoc::Of(this); KQxUtil::GetDocType(doc) == OZxDocument::kDrawing)
    TellDrawing(doc);
}

// Callers need not check anything: without a document, without the drawing service, or for a
// category that shows no such property, nothing happens.
void KQxTextParameter::TellDrawing(ZPxSceneDoc* doc) const {
  const Category category = GetCategory();
  const bool showsProperty =
      category == kDTGeneral || category == kDTDrawing || category == kDTCustom || category == kExternal;
  auto* const drawings = GetStaticInterface<OZxDrawUtil>();
  if (doc && drawings && showsProperty) drawings->OnPropertyFieldAdded(doc, category);
}

void KQxTextParameter::Initialize() {
  // The new value is complete before it is assigned, so the path and the cell are still read from
  // the old one. The object's flags are untouched, which keeps the path flag in step with the
  // path.
  m_field = WNxTextField{.pathOverride = GetPathOverride(), .bomCell = GetLBOMInfo()};
}

void KQxTextParameter::PassValue(const ZObRef<WNxState>& target) const {
  if (const auto parameter = ZObRef<KQxTextParameter>::DynamicCast(target)) parameter->m_field = m_field;
}

bool KQxTextParameter::IsExternalModelBasedProperty() const {
  const Category category = GetCategory();
  return category >= kModelBased || category == kExternal || category == kMassProperty || category == kSheetMetal;
}

// The flag and the path change together. HasPathOverride asks only the flag, so an empty path set
// here still counts as an override.
void KQxTextParameter::SetPathOverride(const PJDxPassiveOccPath& path) {
  SetFlag(kOverridesPathFlag);
  m_field.Edit().pathOverride = path;
}

void KQxTextParameter::ClearPathOverride() {
  UnsetFlag(kOverridesPathFlag);
  m_field.Edit().pathOverride.clear();
}

bool KQxTextParameter::IsLastUserOfImage() const {
  // A field outside a stored segment is never the last user, so deleting a temporary copy leaves
  // the container item alone.
  if (GetCategory() != kGraphicImage || !Segment().IsStored()) return false;
  const auto sharesImage = [this](const ZObRefBase& object) {
    const auto* const other = ZObDynamicCast<KQxTextParameter>(object.GetTarget());
    return other && other != this && other->GetCategory() == kGraphicImage &&
           other->GetDefinitionID() == GetDefinitionID();
  };
  return std::ranges::none_of(Segment().Database()->StoredSegments(), [&](const auto& segment) {
    return std::ranges::any_of(segment->Objects(), sharesImage);
  });
}

void KQxTextParameter::OnDelete() {
  // Copies of a picture field show the same container item, which must stay for as long as one of them does.
  ZPxSceneDoc* const doc = ZPxSceneDoc::Of(this);
  // This comes before the base class's OnDelete, while the field can still be traced to its
  // segment and document.
  if (const auto item = doc && IsLastUserOfImage() ? doc->GetCntrItem(GetDefinitionID()) : nullptr) {
    // The result is ignored, so a failed request does not stop the field from being deleted.
    KQxDeleteOleLinkEmbedEntryRequest(item, false).Execute(doc).Ignore();
  }
  WNxState::OnDelete();
}

void KQxTextParameter::Save(ZObStream& stream) const {
  if (stream.IsDumping()) return Dump_Attributes(stream);
  // ExchangeRecord also serves loading and needs a field it may change, hence the copy in this
  // const method.
  WNxTextField field = m_field;
  ExchangeRecord(stream, field);
}

void KQxTextParameter::Load(ZObStream& stream) { ExchangeRecord(stream, m_field.Edit()); }

void KQxTextParameter::LoadMigrate(ZObStream& stream, uint32_t revision) {
  WNxTextField& field = m_field.Edit();
  WNxTextImageInfo& image = field.image;
  if (revision >= kPropSetName) {
    ExchangeIdentity(stream, field);
  } else {
    // Up to revision 5 there was no property set name, and the unique identifier came before the
    // primary string.
    stream.Values(field.category, field.defId, field.uniqueId, field.primString, field.cachedValue);
  }
  stream.Values(image.origin, image.lowerLeft, image.upperRight, image.linkFlag);

  // The old formatting has no place in the field but must be taken from the stream here; it is
  // parked until the migrator queued by PostRestoreMigrate can use it.
  if (revision < kFormatInString) stream.RestoreContext().Park(*this, ReadLegacyFormat(stream, revision));
  // For one revision the bit of the path override said that the picture is transparent.
  if (revision == kTransparencyAsFlag) image.transparencyMode = IsFlagOn(kOverridesPathFlag) ? 1 : 0;
  if (revision >= kTransparencyFields) stream.Values(image.transparentColor, image.transparencyMode);
  // Before revision 9 the bit did not mean a path, so it is cleared. This has to follow the
  // transparency step, which still reads it for revision 7.
  revision >= kPathOverride ? stream.Read(field.pathOverride) : UnsetFlag(kOverridesPathFlag);
}

void KQxTextParameter::PostRestoreMigrate(ZObRestoreContext& context, uint32_t revision) {
  if (revision < kFormatInString && ZObSegmentMigrator::Find(LegacyFormat::kMigrator)) {
    context.Queue(LegacyFormat::kMigrator, this, revision);
  }
  if (revision < kDrawingIsTold) TellDrawing(ZPxSceneDoc::Of(this));
  // From revision 8 on the values below are already in their present form; going on would escape a
  // cached text twice.
  if (revision >= kTransparencyFields) return;

  WNxTextField& field = m_field.Edit();
  if (field.category == kExternal && revision < kPropSetName) {
    // Before revision 5 an external property kept its set name in the primary string and its own
    // name in the cached value. With "Set" and "Name" there, the swap gives primary "Name" and
    // cached "Set", as in revision 5, and the next line moves "Set" to propSetName and empties the
    // cached value.
    if (revision < kExternalNameInPrimString) std::swap(field.cachedValue, field.primString);
    field.propSetName = std::exchange(field.cachedValue, {});
  }
  if (field.category != kGraphicImage) {
    field.cachedValue = QTVxBaseUtil::EscapeSpecialChars(field.cachedValue, QTVxBaseUtil::SlashHandling::kKeepTokens);
  }
}

void KQxTextParameter::CloneFrom(const KQxTextParameter& source, ZObCloneCommander&) {
  WNxTextField field = source.m_field;
  // Pictures are left out because their number names a container item, and 1000 may be a real one.
  if (field.category != kGraphicImage && field.defId == kUnnumberedDefinition) field.defId = 0;
  // The cell refers to a bill of materials in the source's database, so it is not carried into
  // another.
  if (ZOb::DatabaseOf(&source) != ZOb::DatabaseOf(this)) field.bomCell = {};
  // In another document, the number of the picture's container item would name an unrelated one.
  if (field.category == kGraphicImage && ZPxSceneDoc::Of(&source) != ZPxSceneDoc::Of(this)) field.defId = 0;
  m_field = std::move(field);
}

/// A container item in `target` for the copy of a picture: a copy of the source's, or else one made from its file.
static ZObRef<ZPxOleClientItem> OwnPictureItem(const KQxTextParameter& picture, ZPxSceneDoc* target) {
  if (!target) return nullptr;
  const ZPxSceneDoc* const origin = ZPxSceneDoc::Of(&picture);
  // Without an item to copy, the picture is made anew from the file named by its primary string,
  // linked or embedded as its link flag says.
  if (const auto item = origin ? origin->GetCntrItem(picture.GetDefinitionID()) : nullptr) {
    return ZPxCntrItemUtil::CopyItem(*item, *target);
  }
  using enum ZPxOleClientItem::EType;
  HBxResultMessageParent messages;
  const auto item = ZPxCntrItemUtil::CreateNonOLECntr(*target, HBxFile::PathOf(picture.GetPrimString()),
                                                      picture.GetLinkFlag() ? kLinked : kEmbedded);
  // A link may well lead nowhere for now.
  if (picture.GetLinkFlag()) messages.AbortMessages();
  return item;
}

void KQxTextParameter::PostClone(const ZObVMeta& source, ZObCloneCommander& commander) {
  WNxState::PostClone(source, commander);
  const ZObDatabase* const origin = ZOb::DatabaseOf(&source);
  // A copy within one document is not announced; only one that comes from another owner is.
  if (origin && origin->Owner() && origin->Owner() != ZPxSceneDoc::Of(this)) TellDrawing(ZPxSceneDoc::Of(this));
  if (GetCategory() == kGraphicImage) TakeOwnPicture(static_cast<const KQxTextParameter&>(source));
}

void KQxTextParameter::TakeOwnPicture(const KQxTextParameter& source) {
  // Without an item the definition stays as CloneFrom left it: 0 in another document, the source's
  // number in the same one, where both then share the item.
  if (const auto item = OwnPictureItem(source, ZPxSceneDoc::Of(this))) SetDefinitionID(item->GetItemNumber());
}

void KQxTextParameter::Dump_Attributes(ZObStream& dump) const {
  const WNxTextField& field = m_field;
  if (IsDrawOnTop()) DumpAttribute(dump, "Flags", std::u16string(u"DrawOnTop"));
  if (HasPathOverride()) {
    DumpAttribute(dump, "Flags", std::u16string(u"OverridesPath"));
    DumpAttribute(dump, "PathOverride", field.pathOverride);
  }
  DumpAttribute(dump, "CachedValueString", field.cachedValue);
  // A model-based category takes two lines: kModelBased + 2 is dumped as "ModelBased" and then
  // "DTCustom".
  const bool modelBased = field.category >= kModelBased;
  if (modelBased) DumpAttribute(dump, "Category", std::u16string(u"ModelBased"));
  DumpAttribute(dump, "Category", NameOf(modelBased ? field.category - kModelBased : field.category));
  DumpAttribute(dump, "PropSetName", field.propSetName);
  DumpAttribute(dump, "DefID", field.defId);
  DumpAttribute(dump, "PrimString", field.primString);
  DumpAttribute(dump, "UniqueID", field.uniqueId);
  if (field.category == kGraphicImage) DumpAttribute(dump, "ImageParameterSettings", ImageSection{field.image});
  if (field.category == kLocalBOM) DumpAttribute(dump, "LocalBOMInfo", CellSection{field.bomCell});
}
