#include "host/Drawing/OZxPlwnBridgeUtil.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/QHxApp.h"
#include "host/Utility/HBxLibrary.h"
#include "host/Utility/HBxPref_Reg.h"
#include "src/Main/KQxUtil.h"

OZxDocument::EType KQxUtil::GetDocType(const ZPxSceneDoc* doc) {
  const auto* const document = GetDocInterface<OZxDocument>(doc);
  return document ? document->GetDocumentType() : kNoDocType;
}

bool KQxUtil::TreatImplicitUpdateAsSmudge() {
  uint32_t smudge = 0;
  HBxPref_Reg().OpenKey(u"System").OpenKey(u"Preferences").OpenKey(u"File").Read(u"ImplicitUpdateSmudge", smudge);
  return smudge != 0;
}

void KQxUtil::DirtyDatabase(ZPxSceneDoc* doc, std::optional<ZObDirtyKind> kind) {
  if (!doc) return;
  if (!kind) kind = TreatImplicitUpdateAsSmudge() ? ZObDirtyKind::kSmudge : ZObDirtyKind::kImplicitUpdate;
  if (!IsConsideredDirty(*kind)) return;
  if (!doc->IsDirty()) ZObNotifier::NotifyOf(ZPxFileDirtyEvent(doc, *kind));
  doc->GetZObDb()->SetDirty(true);
}

OZxPlwnBridgeUtil* KQxUtil::GetOZxPlwnBridgeUtil() {
  std::u16string library;
  if (!GetStaticInterface<OZxPlwnBridgeUtil>() &&
      HBxPref_Reg().OpenKey(u"System").Read(u"DrawingTranslator", library)) {
    HBxLibrary::LoadRunnable(library);
  }
  return GetStaticInterface<OZxPlwnBridgeUtil>();
}
