#pragma once

#include "host/Framework/Requests/ZPxChangeRequest.h"
#include "host/Kernel/Parameters/WNxReal.h"
#include "src/Request/Parameters/ParamData.h"

/// Applies a `ParamData` record to one parameter, and may also convert it, file it in a folder, or delete it.
class KQxEditParamEqnReq : public ZPxChangeRequest {
 public:
  enum class EParamConvertType : int32_t {
    kUserToModel,
    kUserToReference,
    kReferenceToModel,
    kModelToReference,
    /// These two are only for a parameter that a client program made.
    kModelToUser,
    kReferenceToUser,
  };

  explicit KQxEditParamEqnReq(ZObRef<WNxScalar> parameter = {}, ParamData data = {});
  /// Finds the parameter, when it runs, by the name in the record. It does not sync the model unless told to.
  KQxEditParamEqnReq(ZObRef<WNxFragment> fragment, ParamData data);

  /// Computes the parameters that are behind, and tells the observers of the design unit.
  static HBxResult UpdateEquations(const WNxFragment& fragment);

  void SetScalar(ZObRef<WNxScalar> parameter) { m_target = parameter; }
  /// Whether the request ends with `UpdateEquations`.
  bool SyncModel() const { return m_syncModel; }
  void SetSyncModel(bool sync) { m_syncModel = sync; }
  /// Makes a record without a comment remove the parameter's.
  void SetCommentChanged(bool changed) { m_commentChanged = changed; }
  /// Unless this or the record says so, an edit mends a broken parameter.
  void MarkBroken(bool broken) { m_markBroken = broken; }
  /// Turns a linked parameter into a user parameter.
  void LocalizeParameter() { m_localize = true; }
  bool IsLocalizeParameter() const { return m_localize; }
  void SetComputeType(WNxReal::EComputeType type) { m_computeType = type; }
  void SetParamConvertType(EParamConvertType conversion) { m_conversion = conversion; }
  /// By the folder's internal name.
  void AddToCustomFolder(std::u16string name);
  void RemoveFromCustomFolder(std::u16string name);
  /// A parameter that something outside `keptNodes` uses stays: as a user parameter, or else as it was.
  void DeleteParameter(bool keepAsUser = false, const WNxNodeSet& keptNodes = {});

  HBxResult ValidateInputs(ZPxSceneDoc* doc) override;
  HBxResult CacheInputStrings(ZPxSceneDoc* doc) override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  // TODO(KQxPartDeselUtil::AutoCaptureParameter): in a family, _PreMemberExecute notes the parameter's cell and
  // tolerance, and _PostMemberExecute relabels, fills or removes its columns and writes the member table out.
  HBxResult _Execute(ZPxSceneDoc* doc) override;

 private:
  HBxResult Rename() const;
  void ChangeComment() const;
  HBxResult ChangeUnit() const;
  HBxResult ChangeValue() const;
  HBxResult ChangeListAndEquation(ZPxSceneDoc& doc) const;
  void ChangeFlags() const;
  void ChangeCustomFolder() const;
  HBxResult Convert() const;
  void Delete() const;

  ZObRef<WNxScalar> m_target;
  /// Only for finding the target by name.
  ZObRef<WNxFragment> m_fragment;
  ParamData m_data;
  bool m_localize = false;
  bool m_markBroken = false;
  bool m_delete = false;
  std::optional<WNxReal::EComputeType> m_computeType;
  bool m_commentChanged = false;
  bool m_syncModel = true;
  bool m_removeFromFolder = false;
  bool m_addToFolder = false;
  std::u16string m_folderName;
  std::optional<EParamConvertType> m_conversion;
  bool m_keepAsUser = false;
  WNxNodes m_keptNodes;
};
