#pragma once

#include "host/Framework/Requests/ZPxChangeRequest.h"
#include "host/Kernel/Parameters/WNxDerivedParameterCopier.h"

/// Which parameters of which file a component is to derive.
class DerivedParamsData {
 public:
  DerivedParamsData() = default;
  /// Unless `selectedOnly` is set, `parameters` gives way to all that the base exports.
  DerivedParamsData(ZObRef<WNxComponent> component, std::u16string baseFileName, WNxScalars parameters,
                    bool selectedOnly)
      : m_component(component),
        m_baseFileName(std::move(baseFileName)),
        m_parameters(std::move(parameters)),
        m_allParameters(!selectedOnly) {}

  const ZObRef<WNxComponent>& GetContainingComponent() const { return m_component; }
  void SetContainingComponent(ZObRef<WNxComponent> component) { m_component = component; }
  const std::u16string& GetBaseFileName() const { return m_baseFileName; }
  bool GetAllParamsFlag() const { return m_allParameters; }
  void SetAllParamsFlag(bool all) { m_allParameters = all; }

  /// With a base, and the flag for all parameters, the list is first filled from that base.
  const WNxScalars& GetParameters(const ZObRef<WNxComponent>& base = {});
  void SetParameters(WNxScalars parameters) { m_parameters = std::move(parameters); }
  /// The document of the first parameter, or null.
  ZPxSceneDoc* GetSrcDoc() const;

 private:
  ZObRef<WNxComponent> m_component;
  std::u16string m_baseFileName;
  WNxScalars m_parameters;
  bool m_allParameters = true;
};

/// Gives a component copies of parameters of another file, or changes which ones it has from there.
class JTxDeriveParamsRequest : public ZPxChangeRequest {
 public:
  explicit JTxDeriveParamsRequest(DerivedParamsData data = {});

  /// The copier through which `component` derives from `base`, or null.
  static ZObRef<WNxDerivedParameterCopier> GetDerivedParameterCopier(const WNxComponent& component,
                                                                     const ZObRef<WNxComponent>& base);
  const ZObRef<WNxDerivedParameterCopier>& GetCopier() const { return m_copier; }

  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

  DerivedParamsData m_data;
  ZObRef<WNxDerivedParameterCopier> m_copier;
};

/// Opens a document and lists its visible parameters. The document stays open, for the caller to close.
class JTxGetParametersRequest : public ZPxNoTxnRequest {
 public:
  /// `memberName` is that of a member of the family in the file, or empty.
  explicit JTxGetParametersRequest(std::u16string baseFileName = {}, std::u16string memberName = {});

  ZPxSceneDoc* GetSourceDocument() const { return m_source; }
  const WNxScalars& GetParameters() const { return m_parameters; }

  HBxResult ValidateInputs(ZPxSceneDoc* doc) override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

  std::u16string m_baseFileName;
  std::u16string m_memberName;
  ZPxSceneDoc* m_source = nullptr;
  WNxScalars m_parameters;
};
