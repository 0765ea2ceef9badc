#pragma once

#include "host/Framework/Requests/ZPxChangeRequest.h"
#include "host/Kernel/Parameters/WNxReal.h"
#include "src/Request/Parameters/ParamData.h"

class WNxExternalParamFolder;

/// Creates one parameter. A name that is taken gives a warning, and the parameter another name; but a linked parameter
/// takes over a user parameter of its name, and an internal one gives its name up.
class KQxCreateParamEqnReq : public ZPxChangeRequest {
 public:
  KQxCreateParamEqnReq();
  /// A text or true/false parameter; its value is set afterwards.
  KQxCreateParamEqnReq(ZObRef<WNxFragment> fragment, std::u16string name, std::u16string comment,
                       ParamData::ValueType type, bool useDefaultName = false);
  KQxCreateParamEqnReq(ZObRef<WNxFragment> fragment, std::u16string name, std::u16string equation,
                       std::u16string comment, const WNxUnitComplex& unit);
  /// Under the next generated name.
  KQxCreateParamEqnReq(ZObRef<WNxFragment> fragment, std::u16string equation, std::u16string comment,
                       const WNxUnitComplex& unit);
  /// Without a unit it is a length. The flags and the value list of the record are not used.
  KQxCreateParamEqnReq(ZObRef<WNxFragment> fragment, const WNxUnitContext& units, const ParamData& data,
                       ZObRef<WNxExternalParamFolder> folder = {});

  void SetBooleanValue(bool value) { m_boolean = value; }
  void SetStringValue(std::u16string value) { m_text = std::move(value); }

  /// All of these start false, so the parameter is internal unless it is made visible.
  bool IsUserVisible() const { return IsFlagOn(kUserVisible); }
  void SetUserVisible(bool on = true) { SetFlag(kUserVisible, on); }
  bool IsUserParameter() const { return IsFlagOn(kUserParameter); }
  void SetUserParameter(bool on = true) { SetFlag(kUserParameter, on); }
  bool IsExternallyLinked() const { return IsFlagOn(kExternallyLinked); }
  void SetExternallyLinked(bool on = true) { SetFlag(kExternallyLinked, on); }
  bool IsReferenceParameter() const { return IsFlagOn(kReference); }
  void SetReferenceParameter(bool on = true) { SetFlag(kReference, on); }
  bool IsAPICreated() const { return IsFlagOn(kAPICreated); }
  void SetAPICreated() { SetFlag(kAPICreated, true); }
  bool IsExportedParameter() const { return IsFlagOn(kExported); }
  void SetExportedParameter(bool on = true) { SetFlag(kExported, on); }

  /// Whether the observers of the design unit are told.
  bool SyncModel() const { return m_syncModel; }
  void SetSyncModel(bool sync) { m_syncModel = sync; }

  const ZObRef<WNxScalar>& GetBuiltParam() const { return m_built; }
  /// Null unless the expression names other parameters.
  const ZObRef<WNxEquation>& GetBuiltEquation() const { return m_builtEquation; }

  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

 private:
  enum Flag : uint32_t {
    kUserVisible = 0x2,
    kUserParameter = 0x4,
    kExternallyLinked = 0x8,
    kReference = 0x10,
    kAPICreated = 0x20,
    kExported = 0x40,
  };

  bool IsFlagOn(Flag flag) const { return (m_flags & flag) != 0; }
  void SetFlag(Flag flag, bool on) { m_flags = on ? m_flags | flag : m_flags & ~flag; }

  HBxResult Build(ZPxSceneDoc& doc);
  bool FreeName(WNxScalar& holder) const;
  ZObRef<WNxScalar> NewParameter(ZPxSceneDoc& doc) const;
  void ApplyFlags() const;
  void RegisterBuilt() const;

  ParamData::ValueType m_type = ParamData::ValueType::kNumeric;
  ZObRef<WNxFragment> m_fragment;
  std::u16string m_name, m_equation, m_comment;
  std::optional<WNxUnitComplex> m_unit;
  ZObRef<WNxExternalParamFolder> m_folder;
  uint32_t m_flags = 0;
  bool m_boolean = false;
  std::u16string m_text;
  ZObRef<WNxScalar> m_built;
  ZObRef<WNxEquation> m_builtEquation;
  bool m_syncModel = true;
};
