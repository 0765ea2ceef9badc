/*
 * Turns the rows of a spreadsheet table into creation and edit requests, runs them one after
 * another, and files the parameters they build in a folder. With a file name, `_Execute` attaches
 * the file, parses it and queues the rows; with an item number, the rows are those passed in
 * through `AddParamReq`. `RowsInOrder` then settles the sequence and `RunRows` carries it out,
 * keeping the last failure. The update request shares `RunRows` but brings a ready list of
 * requests. The file name also decides which of two transcript forms is written.
 */
#include "src/Request/Parameters/Linked/KQxLinkedParamRequests.h"

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Links/ZPxCntrItemUtil.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Parameters/WNxParamFolders.h"
#include "host/Kernel/Units/WNxUnitManager.h"
#include "host/Utility/HBxFile.h"
#include "host/Utility/HBxResultMessageParent.h"
#include "src/Main/KQxMessages.h"
#include "src/Request/Parameters/KQxParameterMessages.h"
#include "src/Request/Parameters/Linked/KQxLinkedParamMessages.h"
#include "src/Request/Parameters/Linked/KQxLinkedParamUtil.h"

namespace {

/// Changes nothing. It keeps a name known that older transcripts hold.
class KQxCreateLinkedParamsReq : public ZPxNoTxnRequest {
 public:
  KQxCreateLinkedParamsReq() : ZPxNoTxnRequest(kEditParameterIdentity, Classification::kShapeEdit) {}

  HBxResult Script(ZPxSceneDoc* doc) override { return ZPxRecordWriter(doc, u"Create Parameter").Write(); }

 private:
  HBxResult _Execute(ZPxSceneDoc*) override { return {}; }
};

// Both the registration and `Script` use this text, so changing it would leave existing
// transcripts with a name that no longer matches.
constexpr std::u16string_view kRequestName = u"Create Linked Params";
const ZPxRequestRegistration<KQxLinkedParamCreateRequest> registration{kRequestName};
const ZPxRequestRegistration<KQxCreateLinkedParamsReq> olderRegistration{u"Create Linked Parameters"};

std::u16string CreatedKey(size_t index) { return HBxFormat(u"{}{}", u"Created Param", index); }

// A user parameter is free when it has no link or when its link is broken. One with a working link
// stays with its own table, and a null reference gives false.
bool CanBeTakenOver(const ZObRef<WNxScalar>& parameter) {
  return parameter && parameter->IsUserParameter() &&
         (!parameter->IsLinkedParameter() || parameter->IsBrokenParameter());
}

}  // namespace

HBxResult KQxLinkedRowsRequest::RunRows(const Requests& rows, ZPxSceneDoc* doc) {
  HBxResultMessageParent messages;
  // Cleared first, so that a second run does not report a failure of the first.
  m_lastFailure = {};
  for (const auto& row : rows) {
    // There is no early exit: if rows 2 and 5 of 6 fail, the others still run and the result of
    // row 5 is the one kept.
    if (const HBxResult result = ExecuteInner(*row, doc); result.Failed()) m_lastFailure = result;
  }
  if (m_lastFailure.IsOk()) return {};
  // The row that was to bring the model up to date may be among those that failed.
  KQxEditParamEqnReq::UpdateEquations(*doc->GetDesignUnit()->GetFragment()).Ignore();
  return messages.Adopt(HBxWarning(kLinkedRowsSkipped));
}

KQxLinkedParamCreateRequest::KQxLinkedParamCreateRequest() : KQxLinkedRowsRequest(kEditModelIdentity) {}

KQxLinkedParamCreateRequest::KQxLinkedParamCreateRequest(std::u16string fileName, bool link, std::u16string startCell)
    : KQxLinkedRowsRequest(kEditModelIdentity),
      m_fileName(std::move(fileName)),
      m_link(link),
      m_startCell(std::move(startCell)) {}

// Leaves `m_fileName` empty, which is how `_Execute` and `Script` tell that there is no file to
// attach.
KQxLinkedParamCreateRequest::KQxLinkedParamCreateRequest(uint32_t linkedFileId, std::u16string startCell)
    : KQxLinkedRowsRequest(kEditModelIdentity), m_linkedFileId(linkedFileId), m_startCell(std::move(startCell)) {}

void KQxLinkedParamCreateRequest::MakeLinked(KQxCreateParamEqnReq& request) {
  request.SetUserParameter();
  request.SetUserVisible();
  request.SetExternallyLinked();
}

void KQxLinkedParamCreateRequest::AddParamReq(SmartPtr<KQxCreateParamEqnReq> request) {
  MakeLinked(*request);
  m_creations.push_back(std::move(request));
}

HBxResult KQxLinkedParamCreateRequest::_Execute(ZPxSceneDoc* doc) {
  if (!doc->GetDesignUnit()) return HBxError(kCannotEditParameter);
  if (!m_fileName.empty()) HBX_TRY(AttachAndRead(*doc));

  // The result is held rather than returned at once, because the rows that succeeded must be filed
  // even when others failed.
  const HBxResult result = RunRows(RowsInOrder(), doc);
  for (const auto& creation : m_creations) {
    if (creation->GetBuiltParam()) m_created.push_back(creation->GetBuiltParam());
  }
  FileParameters(*doc);
  return result;
}

HBxResult KQxLinkedParamCreateRequest::AttachAndRead(ZPxSceneDoc& doc) {
  using enum ZPxOleClientItem::EType;
  ZPxCreateCntrItemRequest attach(HBxFile::PathOf(m_fileName), m_link ? kLinked : kEmbedded);
  HBX_TRY(attach.Execute(&doc));
  // This number is the handle by which `FileParameters` looks up the folder, so it must be set
  // before the rows are filed.
  m_linkedFileId = attach.GetCntrItem()->GetItemNumber();
  return QueueRows(KQxLinkedParamUtil::Parse(*attach.GetCntrItem(), m_startCell), doc);
}

HBxResult KQxLinkedParamCreateRequest::QueueRows(const std::vector<ParamData>& records, ZPxSceneDoc& doc) {
  const ZObRef<WNxFragment> fragment = doc.GetDesignUnit()->GetFragment();
  const WNxUnitContext units = doc.GetUnitMgr();
  SmartPtr<KQxEditParamEqnReq> lastEquation;
  for (const ParamData& record : records) {
    const auto holder = fragment->FindVariable(record.GetName().value_or(u""));
    const bool takenOver = CanBeTakenOver(holder);
    // Gives up on the whole table, not just this row. `RunRows` has not started yet, so no
    // parameter has been edited.
    if (takenOver && !holder.IsKindOf<WNxReal>()) return HBxResult(kCancelled);
    if (takenOver && holder->IsLinkedParameter()) {
      // A linked parameter gets this far only when its link is broken. It is made local first, and
      // `RowsInOrder` puts that edit ahead of the creations.
      const auto localize = MakeSmart<KQxEditParamEqnReq>(holder);
      localize->LocalizeParameter();
      AddParamReq(localize);
    }

    // For A = 2 and B = A*3, A is created with its own equation, while B is created as 1.0 and
    // given A*3 by a later edit. A parameter that is taken over goes the second way even when its
    // equation stands alone.
    const bool editLater = takenOver || !KQxLinkedParamUtil::StandsAlone(record, units);
    AddParamReq(
        MakeSmart<KQxCreateParamEqnReq>(fragment, units, editLater ? KQxLinkedParamUtil::Placeholder(record) : record));
    m_creations.back()->SetSyncModel(false);
    if (!editLater) continue;
    lastEquation = new KQxEditParamEqnReq(fragment, record);
    AddParamReq(lastEquation);
  }

  // The flag belongs on the request that runs last. Equation edits run after the creations, so the
  // last edit gets it if there is one, and otherwise the last creation.
  if (lastEquation) {
    lastEquation->SetSyncModel(true);
  } else if (!m_creations.empty()) {
    m_creations.back()->SetSyncModel(true);
  }
  return {};
}

// Localizing edits come first, then the creations, then the equations, since an equation may name
// a parameter from a row further down. Each group keeps its queued order, which `QueueRows` relies
// on when it picks the last request.
ZPxCompositChangeRequest::Requests KQxLinkedParamCreateRequest::RowsInOrder() const {
  Requests rows;
  const auto localizes = [](const auto& edit) { return edit->IsLocalizeParameter(); };
  std::ranges::copy_if(m_edits, std::back_inserter(rows), localizes);
  rows.insert(rows.end(), m_creations.begin(), m_creations.end());
  std::ranges::copy_if(m_edits, std::back_inserter(rows), std::not_fn(localizes));
  return rows;
}

void KQxLinkedParamCreateRequest::FileParameters(ZPxSceneDoc& doc) {
  const WNxDesignUnit& unit = *doc.GetDesignUnit();
  WNxExternalParamMgr& folders = *unit.GetExternalParamMgr();
  const auto present = folders.FindFoldersWithHandle(m_linkedFileId);
  // The folder is made even when no row produced a parameter. Its name is stored now, as a
  // fallback for when the item can no longer be found.
  if (present.empty()) {
    const std::u16string name = KQxLinkedParamUtil::GetFolderFileName(doc, m_linkedFileId, true);
    m_folder = ZObNew<WNxExternalParamFolder>(unit.GetDCSegment(), m_linkedFileId, m_startCell, name);
    folders.AddFolder(m_folder);
  } else {
    m_folder = present.front();
  }
  for (const auto& parameter : m_created) m_folder->AddParam(parameter);
}

HBxResult KQxLinkedParamCreateRequest::Script(ZPxSceneDoc* doc) {
  ZPxRecordWriter record(doc, kRequestName);
  if (!m_fileName.empty()) {
    return record.Put(u"XLS File", m_fileName)
        .Put(u"Link File", m_link)
        .Put(u"Initial Cell to Parse", m_startCell)
        .Write();
  }
  // The row requests are recorded ahead of this record, so that on replay the parameters exist by
  // the time their keys are read. Replay then has no rows of its own to run and just files
  // `m_created`.
  HBX_TRY(KQxLinkedRowsRequest::Script(doc));
  record.Put(u"Linked File Id", m_linkedFileId).Put(u"Initial Cell to Parse", m_startCell);
  for (size_t i = 0; i < m_created.size(); ++i) record.Put(CreatedKey(i), m_created[i]);
  return record.Put(u"Number of Params", m_created.size()).Write();
}

HBxResult KQxLinkedParamCreateRequest::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  ZPxRecordReader reader(line);
  if (reader.Has(u"XLS File")) {
    return reader.Get(u"XLS File", m_fileName)
        .Get(u"Link File", m_link)
        .Get(u"Initial Cell to Parse", m_startCell)
        .Result();
  }
  int32_t count = 0;
  reader.Get(u"Linked File Id", m_linkedFileId)
      .Get(u"Initial Cell to Parse", m_startCell)
      .Get(u"Number of Params", count);
  HBX_TRY(reader.Result());
  // Stops at the count or at the first missing key, whichever comes first. With a count of 3 the
  // keys are `Created Param0` to `Created Param2`.
  for (int32_t i = 0; i < count && reader.Has(CreatedKey(i)); ++i) {
    ZObRef<WNxReal> real;
    // A separate reader for each key keeps a parameter that cannot be resolved out of the overall
    // result: it is left out and the rest still load.
    if (ZPxRecordReader(line).Get(CreatedKey(i), real).Result().IsOk() && real) m_created.push_back(real);
  }
  return {};
}

KQxLinkedParamUpdateRequest::KQxLinkedParamUpdateRequest(ZObRef<ZPxOleClientItem> item)
    : KQxLinkedRowsRequest(kUpdateLinkedParametersIdentity, Classification::kNonShapeEdit), m_item(item) {}

HBxResult KQxLinkedParamUpdateRequest::_Execute(ZPxSceneDoc* doc) {
  // Done before the rows run, so the item counts as up to date even if some of them fail.
  m_item->MarkUpToDate();
  return RunRows(GetRequests(), doc);
}
